/*
 * Sums the expense columns through TotalsWalk into an ExpenseTotals and formats the results for
 * the page footer.
 */
#include "records/ledgers/ExpenseTotals.h"

#include "platform/data/Dataset.h"
#include "records/ledgers/TotalsText.h"
#include "records/ledgers/TotalsWalk.h"

void ExpenseTotals::Recompute(Dataset& expend, ExpenseTotals& held)
{
    using T = ExpenseTotals;
    // Pairs each member with its field name. Being static, the table is built once and shared by
    // every call.
    static const TotalsWalk::Column<T> columns[] = {
        {&T::Tax, "Tax"},     {&T::Bank, "Bank"}, {&T::Office, "Office"}, {&T::Other, "Other"},
        {&T::Phone, "Phone"}, {&T::F1, "F1"},     {&T::F2, "F2"},         {&T::F3, "F3"},
        {&T::F4, "F4"},       {&T::F5, "F5"},     {&T::F6, "F6"},         {&T::F7, "F7"}};
    // Total is derived from the summed columns in this lambda. It adds Office, Other, Phone and F1
    // to F7, but not Tax or Bank. For example, Office 100, Phone 50 and Tax 15 give a Total of
    // 150.
    TotalsWalk::Resum(expend, held, columns, [](T& t) {
        t.Total = t.Office + t.Other + t.Phone + t.F1 + t.F2 + t.F3 + t.F4 + t.F5 + t.F6 + t.F7;
    });
}

ExpenseTotals::Texts ExpenseTotals::FooterTexts() const
{
    using TotalsText::Money;
    // The count goes through TotalsText::Count and every other total through Money.
    return {.count = TotalsText::Count(Count),
            .tax = Money(Tax),
            .bank = Money(Bank),
            .office = Money(Office),
            .other = Money(Other),
            .phone = Money(Phone),
            .f = {Money(F1), Money(F2), Money(F3), Money(F4), Money(F5), Money(F6), Money(F7)},
            .total = Money(Total)};
}
