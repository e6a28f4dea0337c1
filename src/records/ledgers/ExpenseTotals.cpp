#include "records/ledgers/ExpenseTotals.h"

#include <QStringList>

#include "platform/data/Dataset.h"
#include "records/ledgers/TotalsText.h"
#include "records/ledgers/TotalsWalk.h"

void ExpenseTotals::Recompute(Dataset& expend, ExpenseTotals& held)
{
    using T = ExpenseTotals;
    static const TotalsWalk::Column<T> columns[] = {
        {&T::Tax, "Tax"},     {&T::Bank, "Bank"}, {&T::Office, "Office"}, {&T::Other, "Other"},
        {&T::Phone, "Phone"}, {&T::F1, "F1"},     {&T::F2, "F2"},         {&T::F3, "F3"},
        {&T::F4, "F4"},       {&T::F5, "F5"},     {&T::F6, "F6"},         {&T::F7, "F7"}};
    TotalsWalk::Resum(expend, held, columns, [](T& t) {
        t.Total = t.Office + t.Other + t.Phone + t.F1 + t.F2 + t.F3 + t.F4 + t.F5 + t.F6 + t.F7;
    });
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

QStringList ExpenseTotals::FooterEdits()
{
    return TotalsText::Names(ExpenseTotals().FooterTexts());
}
