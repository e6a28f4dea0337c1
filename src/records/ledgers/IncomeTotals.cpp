/*
 * Sums the Income query's columns into an IncomeTotals through TotalsWalk and derives Total from
 * the income columns alone. It then sets those totals against an ExpenseTotals to give the two
 * balances and the footer's texts. Balance and GSTBal read the expense totals as they stand, so
 * they are only as current as both sums.
 */
#include "records/ledgers/IncomeTotals.h"

#include "common/Money.h"
#include "platform/data/Dataset.h"
#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/TotalsText.h"
#include "records/ledgers/TotalsWalk.h"

void IncomeTotals::Recompute(Dataset& income, IncomeTotals& held)
{
    using T = IncomeTotals;
    // Each member is paired with the Income column it sums. Total is not listed, because the
    // lambda derives it once the columns are summed, leaving Tax and Bank out of it.
    static const TotalsWalk::Column<T> columns[] = {
        {&T::Tax, "Tax"},     {&T::Bank, "Bank"}, {&T::Interest, "Interest"},
        {&T::Sales, "Sales"}, {&T::F1, "F1"},     {&T::F2, "F2"},
        {&T::F3, "F3"},       {&T::F4, "F4"},     {&T::F5, "F5"}};
    TotalsWalk::Resum(income, held, columns,
                      [](T& t) { t.Total = t.Interest + t.Sales + t.F1 + t.F2 + t.F3 + t.F4 + t.F5; });
}

double IncomeTotals::Balance(const ExpenseTotals& expenses) const
{
    return Total - expenses.Total;
}

double IncomeTotals::GSTBal(const ExpenseTotals& expenses) const
{
    // This is positive when more tax was paid on expenses than is owed on income: expense Tax 150
    // and income Tax 100 give 50.
    return expenses.Tax - Tax;
}

QColor IncomeTotals::BalanceColour(double balance)
{
    // The sign of what the edit shows: a balance that rounds to $0.00 is no loss.
    return RoundCents(balance) >= 0 ? QColor(0x00, 0x00, 0xFF) : QColor(0xFF, 0x00, 0x00);
}

IncomeTotals::Texts IncomeTotals::FooterTexts(const ExpenseTotals& expenses) const
{
    using TotalsText::Money;
    return {.count = TotalsText::Count(Count),
            .tax = Money(Tax),
            .bank = Money(Bank),
            .interest = Money(Interest),
            .sales = Money(Sales),
            .f = {Money(F1), Money(F2), Money(F3), Money(F4), Money(F5)},
            .total = Money(Total),
            .balance = Money(Balance(expenses)),
            .gstBal = Money(GSTBal(expenses))};
}
