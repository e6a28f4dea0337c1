/*
 * Decides for each client whether a tag rule holds, using plain values rather than rows, and
 * tracks repeated keys across an ordered walk.
 */
#include "records/clients/ClientTagRules.h"

namespace {

int NextMonth(int month)
{
    // Wraps month 12 to month 1, so the next-month rules work across the year end.
    return month == 12 ? 1 : month + 1;
}

} // namespace

bool ClientTagRules::Unpaid(double tax, double taxExempt, bool paidDateEmpty)
{
    // Zero or negative amounts count as nothing owed.
    return (tax > 0 || taxExempt > 0) && paidDateEmpty;
}

bool ClientTagRules::BirthdayThisMonth(const QDate& dob, const QDate& today)
{
    if (!dob.isValid())
        return false;
    // Example: on the 25th of month 12, a birthday on the 10th of month 1 counts; on the 20th of
    // month 12 it would not.
    return dob.month() == today.month() ||
           (today.day() >= 23 && dob.month() == NextMonth(today.month()) && dob.day() <= 14);
}

bool ClientTagRules::BirthdayWithinMonth(const QDate& dob, const QDate& today)
{
    if (!dob.isValid())
        return false;
    // Example: on the 20th of month 5, birthdays from the 20th of month 5 to the 19th of month 6
    // count; the year of birth plays no part.
    return (dob.month() == today.month() && dob.day() >= today.day()) ||
           (dob.month() == NextMonth(today.month()) && dob.day() < today.day());
}

QString ClientTagRules::NamesKey(const QString& company, const QString& firstName, const QString& surname)
{
    return company + firstName + surname;
}

bool RepeatedKeys::repeats(const QString& key)
{
    // previous_ is replaced on every call, so a run of three equal keys gives two repeats.
    const bool same = previous_ && *previous_ == key;
    previous_ = key;
    return same;
}
