/*
 * Sums the expense columns of every row the walk visits and turns the sums into (object name,
 * text) pairs for the footer. FooterEdits takes its names from that same list, so the edits built
 * from it and the texts later written into them share one order.
 */
#include "records/ExpenseTotals.h"

#include <QStringList>

#include "platform/data/Dataset.h"
#include "records/TotalsText.h"
#include "records/TotalsWalk.h"

void ExpenseTotals::Recompute(Dataset& expend, ExpenseTotals& held)
{
    // held is cleared before the walk and assigned only at the end, so a walk that throws leaves
    // held at its default rather than half-summed.
    held = ExpenseTotals();
    ExpenseTotals t;
    TotalsWalk::EachRow(expend, [&t](Dataset& row) {
        auto add = [&row](const char* column) { return row.FieldByName(column).AsFloat(); };
        t.Count += 1;
        t.Tax += add("Tax");
        t.Bank += add("Bank");
        t.Office += add("Office");
        t.Other += add("Other");
        t.Phone += add("Phone");
        t.F1 += add("F1");
        t.F2 += add("F2");
        t.F3 += add("F3");
        t.F4 += add("F4");
        t.F5 += add("F5");
        t.F6 += add("F6");
        t.F7 += add("F7");
    });
    // Tax and Bank stay out of Total: e.g. Office 100, Phone 20, Tax 12, Bank 132 gives Total 120.
    t.Total = t.Office + t.Other + t.Phone + t.F1 + t.F2 + t.F3 + t.F4 + t.F5 + t.F6 + t.F7;
    held = t;
}

QList<QPair<QString, QString>> ExpenseTotals::FooterTexts() const
{
    using TotalsText::Count;
    using TotalsText::Money;
    return {{"NoExp", Count(this->Count)}, {"GSTExp", Money(Tax)},     {"BankExp", Money(Bank)},
            {"OfficeExp", Money(Office)},  {"OtherExp", Money(Other)}, {"PhoneExp", Money(Phone)},
            {"EdF1", Money(F1)},           {"EdF2", Money(F2)},        {"EdF3", Money(F3)},
            {"EdF4", Money(F4)},           {"EdF5", Money(F5)},        {"EdF6", Money(F6)},
            {"EdF7", Money(F7)},           {"TotalExp", Money(Total)}};
}

// Built from a default instance, so only the names count here, not the values.
QStringList ExpenseTotals::FooterEdits()
{
    QStringList names;
    for (const auto& edit : ExpenseTotals().FooterTexts())
        names << edit.first;
    return names;
}
