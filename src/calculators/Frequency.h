#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One entry of a calculator's payment frequency list: its text, the payments
// per year f and the days D from one due date to the next.
struct Frequency {
    QString text;
    double perYear = 12.0;
    double days = 365.0 / 12.0;
};

// The two frequency lists. An index outside the list (-1: nothing selected,
// text typed into the list) computes as Monthly.
class FrequencyList {
public:
    // Annuities and investing: Weekly is 52 payments a year.
    static FrequencyList Annuity();
    // The loan windows: Weekly and fortnightly count 365 days a year; the
    // fortnightly entry is spelt as each window shows it.
    static FrequencyList Loan(const QString& fortnightText);

    QStringList texts() const;
    int count() const { return int(entries_.size()); }
    // The entry at the index, or Monthly's figures for no entry.
    Frequency at(int index) const;

private:
    std::vector<Frequency> entries_;
};
