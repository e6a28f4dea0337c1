/*
 * Turns the two ledgers' last sums and the seventeen percentage texts into the texts of the
 * breakdown window. Compute resets the outcome, then drives a RowWriter over the expense rows and
 * then the income rows. The writer pairs each kRows entry with the total RowTotals puts at the
 * same index, so the table, RowTotals and the Outcome arrays must keep one order.
 */
#include "records/ledgers/TaxationBreakdown.h"

#include <array>

#include "common/NumberText.h"
#include "records/ledgers/TotalsText.h"
#include "shell/settings/IniSettings.h"

namespace {

// Office, Other, Phone, F1 ... F7, then Interest, Sales, F1 ... F5.
constexpr TaxationBreakdown::Row kRows[] = {
    {"Expense%Office", true}, {"Expense%Other", true}, {"Expense%Phone", true},   {"Expense%1", false},
    {"Expense%2", false},     {"Expense%3", false},    {"Expense%4", false},      {"Expense%5", false},
    {"Expense%6", false},     {"Expense%7", false},    {"Income%Interest", true}, {"Income%Salary", true},
    {"Income%1", false},      {"Income%2", false},     {"Income%3", false},       {"Income%4", false},
    {"Income%5", false},
};
// Keeps the table as long as the Outcome arrays and the percentage list it indexes.
static_assert(std::size(kRows) == TaxationBreakdown::AllRows);

std::array<double, std::size(kRows)> RowTotals(const ExpenseTotals& e, const IncomeTotals& i)
{
    // Same order as kRows: a total's index is the index of its key.
    return {e.Office, e.Other,    e.Phone, e.F1, e.F2, e.F3, e.F4, e.F5, e.F6,
            e.F7,     i.Interest, i.Sales, i.F1, i.F2, i.F3, i.F4, i.F5};
}

// Fills one side of the outcome's rows.
class RowWriter {
public:
    RowWriter(const TaxationBreakdown::Inputs& in, TaxationBreakdown::Outcome& out)
        : in_(in), out_(out), totals_(RowTotals(in.expenses, in.income))
    {
    }

    void totals(int first, int count)
    {
        for (int r = first; r < first + count; ++r)
            out_.totals[r] = TotalsText::Money(totals_[r]);
    }

    // The rows' amounts, summed unrounded: the sum may differ by a cent
    // from the sum of the texts shown.
    double amounts(int first, int count)
    {
        double sum = 0;
        for (int r = first; r < first + count; ++r) {
            const QString& percentage = in_.percentages.at(r);
            if (percentage.isEmpty()) {
                // An empty percentage adds nothing to the side's sum.
                out_.amounts[r] = kRows[r].zeroWhenEmpty ? QStringLiteral("0") : QString();
                continue;
            }
            // StrToFloat throws here for a text that is no number, leaving this row and the later
            // ones unset. A percentage of 50 on a total of 300 gives 150, shown in the currency
            // format.
            const double amount = StrToFloat(percentage) * totals_[r] / 100;
            out_.amounts[r] = TotalsText::Money(amount);
            sum += amount;
        }
        return sum;
    }

private:
    const TaxationBreakdown::Inputs& in_;
    TaxationBreakdown::Outcome& out_;
    std::array<double, std::size(kRows)> totals_;
};

} // namespace

std::span<const TaxationBreakdown::Row> TaxationBreakdown::Rows()
{
    return kRows;
}

void TaxationBreakdown::Compute(const Inputs& in, Outcome& out)
{
    Q_ASSERT(in.percentages.size() == qsizetype(std::size(kRows)));
    // Resetting first is what leaves the rows after a failing one unset rather than holding an
    // earlier computation's texts.
    out = Outcome();
    out.heading = Heading(in.selection);
    RowWriter rows(in, out);
    const ExpenseTotals& e = in.expenses;
    const IncomeTotals& i = in.income;
    using TotalsText::Money;

    rows.totals(0, ExpenseRows);
    // An error in an expense percentage stops here, before any income text is written.
    const double deductible = rows.amounts(0, ExpenseRows);
    out.expenseCount = TotalsText::Count(e.Count);
    out.expenseTotal = Money(e.Total);
    out.deductible = Money(deductible);

    // The income totals always show here: the window opens only after the
    // Income page's "Sum" has filled the footer they stand for.
    rows.totals(ExpenseRows, IncomeRows);
    const double taxable = rows.amounts(ExpenseRows, IncomeRows);
    out.incomeCount = TotalsText::Count(i.Count);
    out.incomeTotal = Money(i.Total);
    out.taxable = Money(taxable);

    out.expenseBank = Money(e.Bank);
    out.incomeBank = Money(i.Bank);
    const double balance = i.Balance(e);
    out.balanceColour = IncomeTotals::BalanceColour(balance);
    out.balance = Money(balance);
    const double gstBal = i.GSTBal(e);
    out.gstBalColour = IncomeTotals::BalanceColour(gstBal);
    out.gstBal = Money(gstBal);
}

QString TaxationBreakdown::Heading(const Selection& s)
{
    QString heading = QStringLiteral("Taxation Breakdown for ") + s.incomeSel;
    // An empty filter adds no trailing blank ("... for All").
    if (s.expendSel == s.incomeSel && s.expendFilter == s.incomeFilter &&
        s.incomeFilter != QLatin1String("y") && !s.incomeFilter.isEmpty())
        heading += ' ' + s.incomeFilter;
    return heading;
}

bool TaxationBreakdown::Readable(const QString& percentage)
{
    double value = 0;
    // TryStrToFloat reports failure instead of throwing, so checking a stored text never raises
    // ConvertError.
    return percentage.isEmpty() || TryStrToFloat(percentage, value);
}

QString TaxationBreakdown::StoredPercentage(const QMap<QString, QString>& stored, const QString& key)
{
    const auto it = stored.constFind(key);
    if (it != stored.constEnd() && Readable(*it))
        return *it;
    // A key with no default entry gives an empty percentage, which Compute treats as having no
    // amount.
    for (const auto& [name, defaultValue] : IniSettings::PercentageKeys())
        if (name == key)
            return defaultValue;
    return {};
}
