#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Which clients the Clients page's tag tools mark "y".
class ClientTagRules {
public:
    // Tax or tax-exempt amount owed and no PaidDate; pay before tax alone
    // (Taxable) counts as nothing owed.
    static bool Unpaid(double tax, double taxExempt, bool paidDateEmpty);
    static bool Paid(bool paidDateEmpty) { return !paidDateEmpty; }

    // "DOB Tool": birthdays of this month, and from the 23rd on also the 1st
    // to the 14th of the next month.
    static bool BirthdayThisMonth(const QDate& dob, const QDate& today);
    // From today to the day before the same day of the next month.
    static bool BirthdayWithinMonth(const QDate& dob, const QDate& today);

    // The names a client is known by for the duplicate check, joined as they
    // stand (letter case counts).
    static QString NamesKey(const QString& company, const QString& firstName, const QString& surname);
};

// Walks a run of keys in order: a key equal to the one just before it
// repeats it. The first key never repeats anything.
class RepeatedKeys {
public:
    bool repeats(const QString& key);

private:
    std::optional<QString> previous_;
};
