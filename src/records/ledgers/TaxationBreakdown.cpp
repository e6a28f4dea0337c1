#include "records/ledgers/TaxationBreakdown.h"

#include <array>

#include "common/NumberText.h"
#include "records/ledgers/TotalsText.h"
#include "shell/settings/IniSettings.h"

namespace {

constexpr TaxationBreakdown::Row kRows[] = {
    {"Office", "OfficeExp", "Off", "Expense%Office", "OfficeTot", true},
    {"Other", "OtherExp", "Oth", "Expense%Other", "OtherTot", true},
    {"Phone", "PhoneExp", "Pho", "Expense%Phone", "PhoneTot", true},
    {nullptr, "EdF1", "E1", "Expense%1", "E1Tot", false},
    {nullptr, "EdF2", "E2", "Expense%2", "E2Tot", false},
    {nullptr, "EdF3", "E3", "Expense%3", "E3Tot", false},
    {nullptr, "EdF4", "E4", "Expense%4", "E4Tot", false},
    {nullptr, "EdF5", "E5", "Expense%5", "E5Tot", false},
    {nullptr, "EdF6", "E6", "Expense%6", "E6Tot", false},
    {nullptr, "EdF7", "E7", "Expense%7", "E7Tot", false},
    {"Interest", "Interest", "Int", "Income%Interest", "InterestTot", true},
    {"Sales", "EdSales", "Sal", "Income%Salary", "SalesTot", true},
    {nullptr, "SpareInc1", "I1", "Income%1", "I1Tot", false},
    {nullptr, "SpareInc2", "I2", "Income%2", "I2Tot", false},
    {nullptr, "SpareInc3", "I3", "Income%3", "I3Tot", false},
    {nullptr, "SpareInc4", "I4", "Income%4", "I4Tot", false},
    {nullptr, "SpareInc5", "I5", "Income%5", "I5Tot", false},
};
static_assert(std::size(kRows) == TaxationBreakdown::ExpenseRows + TaxationBreakdown::IncomeRows);

std::array<double, std::size(kRows)> RowTotals(const ExpenseTotals& e, const IncomeTotals& i)
{
    return {e.Office, e.Other,    e.Phone, e.F1, e.F2, e.F3, e.F4, e.F5, e.F6,
            e.F7,     i.Interest, i.Sales, i.F1, i.F2, i.F3, i.F4, i.F5};
}

// Writes the outcome in the order the window shows it.
class Writer {
public:
    Writer(const TaxationBreakdown::Inputs& in, TaxationBreakdown::Outcome& out)
        : in_(in), out_(out), totals_(RowTotals(in.expenses, in.income))
    {
    }

    void text(const char* box, const QString& text) { out_.texts.append({QString::fromLatin1(box), text}); }
    void money(const char* box, double amount) { text(box, TotalsText::Money(amount)); }

    void totals(int first, int count)
    {
        for (int r = first; r < first + count; ++r)
            money(kRows[r].totalBox, totals_[r]);
    }

    // The rows' amounts, summed unrounded: the sum may differ by a cent
    // from the sum of the texts shown.
    double amounts(int first, int count)
    {
        double sum = 0;
        for (int r = first; r < first + count; ++r) {
            const QString& percentage = in_.percentages.at(r);
            if (percentage.isEmpty()) {
                text(kRows[r].amountBox, kRows[r].zeroWhenEmpty ? QStringLiteral("0") : QString());
                continue;
            }
            const double amount = StrToFloat(percentage) * totals_[r] / 100;
            money(kRows[r].amountBox, amount);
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
    out = Outcome();
    out.heading = Heading(in.selection);
    Writer w(in, out);
    const ExpenseTotals& e = in.expenses;
    const IncomeTotals& i = in.income;

    w.totals(0, ExpenseRows);
    const double claimed = w.amounts(0, ExpenseRows);
    w.text("NoF", TotalsText::Count(e.Count));
    w.money("TotF", e.Total);
    w.money("TotE", claimed);

    // The income total boxes always hold text here: the window opens only
    // after the Income page's "Sum" has filled the footer it copies them from.
    w.totals(ExpenseRows, IncomeRows);
    const double taxable = w.amounts(ExpenseRows, IncomeRows);
    w.text("NoI", TotalsText::Count(i.Count));
    w.money("TotI", i.Total);
    w.money("TotTI", taxable);

    w.money("BankExp", e.Bank);
    w.money("BankInc", i.Bank);
    const double balance = i.Balance(e);
    out.balanceColour = IncomeTotals::BalanceColour(balance);
    w.money("Balance", balance);
    const double gstBal = i.GSTBal(e);
    out.gstBalColour = IncomeTotals::BalanceColour(gstBal);
    w.money("GSTBal", gstBal);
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
    return percentage.isEmpty() || TryStrToFloat(percentage, value);
}

QString TaxationBreakdown::StoredPercentage(const QMap<QString, QString>& stored, const QString& key)
{
    const auto it = stored.constFind(key);
    if (it != stored.constEnd() && Readable(*it))
        return *it;
    for (const auto& [name, defaultValue] : IniSettings::PercentageKeys())
        if (name == key)
            return defaultValue;
    return {};
}
