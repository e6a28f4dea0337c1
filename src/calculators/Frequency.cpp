/*
 * Builds the two payment frequency lists; each entry pairs payments per year with the days between
 * due dates.
 */
#include "calculators/Frequency.h"

FrequencyList FrequencyList::Annuity()
{
    FrequencyList list;
    list.entries_ = {
        {"Daily", 365.0, 1.0},          {"Weekly", 52.0, 7.0},       {"Monthly", 12.0, 365.0 / 12.0},
        {"Quarterly", 4.0, 365.0 / 4.0}, {"Half Yearly", 2.0, 182.5}, {"Yearly", 1.0, 365.0},
    };
    return list;
}

FrequencyList FrequencyList::Loan(const QString& fortnightText)
{
    FrequencyList list;
    // The loan list counts Weekly as 365 / 7 ≈ 52.14 payments a year, where the annuity list uses
    // 52.
    list.entries_ = {
        {"Daily", 365.0, 1.0},
        {"Weekly", 365.0 / 7.0, 7.0},
        {fortnightText, 365.0 / 14.0, 14.0},
        {"Monthly", 12.0, 365.0 / 12.0},
        {"Quarterly", 4.0, 91.25},
        {"Half Yearly", 2.0, 182.5},
        {"Yearly", 1.0, 365.0},
    };
    return list;
}

QStringList FrequencyList::texts() const
{
    QStringList texts;
    for (const Frequency& entry : entries_)
        texts << entry.text;
    return texts;
}

Frequency FrequencyList::at(int index) const
{
    if (index >= 0 && index < count())
        return entries_[std::size_t(index)];
    // An index outside the list gets the default entry: Monthly's 12 payments and 365 / 12 days,
    // with no text.
    return {};
}
