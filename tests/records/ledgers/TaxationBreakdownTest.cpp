/*
 * Checks TaxationBreakdown, which turns the expense and income totals, seventeen percentage texts
 * and the two pages' selections into an Outcome of display texts. Compute multiplies each row's
 * column total by its percentage and shows the amount through TotalsText::Money. It sums the
 * unrounded amounts into the deductible and taxable totals, then the bank totals and the two
 * balances. Every Outcome text is optional, so a percentage that is no number leaves the fields
 * after its row unset. Heading and StoredPercentage are checked on their own.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "common/AppError.h"
#include "records/ledgers/TaxationBreakdown.h"
#include "records/ledgers/TotalsText.h"
#include "shell/settings/IniSettings.h"

namespace {

using Breakdown = TaxationBreakdown;

// The default percentages, as a fresh settings file gives them, in row order.
QStringList DefaultPercentages()
{
    // Looks each row's key up in an empty map, so every key gives its default text.
    QStringList texts;
    for (const Breakdown::Row& row : Breakdown::Rows())
        texts << Breakdown::StoredPercentage({}, QString::fromLatin1(row.key));
    return texts;
}

// Rows by what they break down, in Rows() order.
enum RowOf {
    // Positions in the Outcome arrays: kOffice to kF7 are the expense rows and kInterest to kI5
    // the income rows.
    kOffice,
    kOther,
    kPhone,
    kF1,
    kF2,
    kF3,
    kF4,
    kF5,
    kF6,
    kF7,
    kInterest,
    kSales,
    kI1,
    kI2,
    kI3,
    kI4,
    kI5
};

// Compute fills an Outcome passed in, so after a throw the Outcome keeps whatever it had set; this
// wrapper is only for inputs that must not throw.
Breakdown::Outcome Computed(const Breakdown::Inputs& in)
{
    Breakdown::Outcome out;
    Breakdown::Compute(in, out);
    return out;
}

// Total and Bank are derived from the columns, so each side agrees with itself. Expenses total
// 1863.38 with bank 2043.38; income totals 6512.5 with bank 7012.5.
Breakdown::Inputs SomeBooks()
{
    Breakdown::Inputs in;
    ExpenseTotals& e = in.expenses;
    e.Count = 12;
    e.Office = 1000;
    e.Other = 333.33;
    e.Phone = 250;
    e.F1 = 10;
    e.F2 = 20;
    e.F3 = 30.05;
    e.F4 = 40;
    e.F5 = 50;
    e.F6 = 60;
    e.F7 = 70;
    e.Total = e.Office + e.Other + e.Phone + e.F1 + e.F2 + e.F3 + e.F4 + e.F5 + e.F6 + e.F7;
    e.Tax = 180;
    e.Bank = e.Total + e.Tax;
    IncomeTotals& i = in.income;
    i.Count = 4;
    i.Interest = 12.5;
    i.Sales = 5000;
    i.F1 = 100;
    i.F2 = 200;
    i.F3 = 300;
    i.F4 = 400;
    i.F5 = 500;
    i.Total = i.Interest + i.Sales + i.F1 + i.F2 + i.F3 + i.F4 + i.F5;
    i.Tax = 500;
    i.Bank = i.Total + i.Tax;
    in.percentages = DefaultPercentages();
    // The same selector and an empty filter on both pages give the heading "for All".
    in.selection = {"All", "", "All", ""};
    return in;
}

} // namespace

TEST(TaxationBreakdownTest, DefaultPercentagesSplitEveryColumnAndSumTheUnroundedAmounts)
{
    // Expenses come first; F7 and I5 default to 0, so by default those columns add nothing.
    EXPECT_EQ(DefaultPercentages(), QStringList({"100", "50", "80", "100", "80", "60", "40", "20", "100", "0",
                                                 "100", "100", "100", "100", "100", "100", "0"}));
    struct Case {
        const char* name;
        Breakdown::Inputs in;
        // Row amounts in row order (the default percentages of each column).
        std::vector<double> amounts;
        double totF, totE, totI, totTI;
    };
    Breakdown::Inputs zero;
    zero.percentages = DefaultPercentages();
    Breakdown::Inputs refunds = SomeBooks();
    // Other becomes a refund of -10.01, and Total drops by the old 333.33 and the new 10.01 to
    // 1520.04. Other's 50 % share is -5.005, which cuts the deductible to 1325.025.
    refunds.expenses.Other = -10.01;
    refunds.expenses.Total -= 333.33 + 10.01;
    // For the books, the deductible is 1000 + 166.665 + 200 + 10 + 16 + 18.03 + 16 + 10 + 60 + 0 =
    // 1496.695. The taxable figure is the income total 6512.5 less I5's 500, which counts at 0 %,
    // giving 6012.5.
    const Case cases[] = {
        {"books",
         SomeBooks(),
         {1000, 166.665, 200, 10, 16, 18.03, 16, 10, 60, 0, 12.5, 5000, 100, 200, 300, 400, 0},
         1863.38,
         1496.695,
         6512.5,
         6012.5},
        {"nothing summed", zero, std::vector<double>(17, 0.0), 0, 0, 0, 0},
        {"a refund column",
         refunds,
         {1000, -5.005, 200, 10, 16, 18.03, 16, 10, 60, 0, 12.5, 5000, 100, 200, 300, 400, 0},
         1520.04,
         1325.025,
         6512.5,
         6012.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Breakdown::Outcome out = Computed(c.in);
        for (int r = 0; r < Breakdown::AllRows; ++r)
            EXPECT_EQ(out.amounts[r], TotalsText::Money(c.amounts[r])) << r;
        EXPECT_EQ(out.expenseTotal, TotalsText::Money(c.totF));
        EXPECT_EQ(out.deductible, TotalsText::Money(c.totE));
        EXPECT_EQ(out.incomeTotal, TotalsText::Money(c.totI));
        EXPECT_EQ(out.taxable, TotalsText::Money(c.totTI));
    }

    // Beside them: the column totals, counts and banked totals.
    const Breakdown::Outcome out = Computed(SomeBooks());
    // The totals row shows each column's whole total, whatever its percentage.
    EXPECT_EQ(out.totals[kOther], "$333.33");
    EXPECT_EQ(out.totals[kF3], "$30.05");
    EXPECT_EQ(out.totals[kInterest], "$12.50");
    EXPECT_EQ(out.totals[kI5], "$500.00");
    EXPECT_EQ(out.expenseCount, "12");
    EXPECT_EQ(out.incomeCount, "4");
    EXPECT_EQ(out.expenseBank, "$2,043.38");
    EXPECT_EQ(out.incomeBank, "$7,012.50");
    // Other at 50 % is 166.665: shown $166.67 (halves away from zero), summed unrounded.
    EXPECT_EQ(out.amounts[kOther], "$166.67");
    EXPECT_EQ(out.deductible, "$1,496.70");
}

// Office 1000 at 150 % gives 1500, and Phone 250 at -25 % gives -62.50. Sales 5000 at " 12.5 "
// gives 625, so surrounding spaces are accepted.
TEST(TaxationBreakdownTest, PercentagesAreUsedAsTyped)
{
    Breakdown::Inputs in = SomeBooks();
    in.percentages[0] = "150";     // Office
    in.percentages[2] = "-25";     // Phone
    in.percentages[11] = " 12.5 "; // Sales
    const Breakdown::Outcome out = Computed(in);
    EXPECT_EQ(out.amounts[kOffice], "$1,500.00");
    EXPECT_EQ(out.amounts[kPhone], "-$62.50");
    EXPECT_EQ(out.amounts[kSales], "$625.00");
}

// Balance is the income total less the expense total; the tax balance is expense tax less income
// tax. Both are blue at zero and above and red below, so the last case, one cent short on each,
// turns both red.
TEST(TaxationBreakdownTest, BalancesAreBlueFromZeroUpAndRedBelow)
{
    const QColor blue(0, 0, 255), red(255, 0, 0);
    struct Case {
        double incomeTotal, expenseTotal, expenseTax, incomeTax;
        const char* balance;
        QColor balanceColour;
        const char* gstBal;
        QColor gstBalColour;
    } cases[] = {
        {500, 200, 30, 10, "$300.00", blue, "$20.00", blue},
        {200, 500, 10, 30, "-$300.00", red, "-$20.00", red},
        {100, 100, 5, 5, "$0.00", blue, "$0.00", blue},
        {100, 100.01, 5, 5.01, "-$0.01", red, "-$0.01", red},
    };
    for (const Case& c : cases) {
        Breakdown::Inputs in;
        in.percentages = DefaultPercentages();
        in.income.Total = c.incomeTotal;
        in.income.Tax = c.incomeTax;
        in.expenses.Total = c.expenseTotal;
        in.expenses.Tax = c.expenseTax;
        const Breakdown::Outcome out = Computed(in);
        EXPECT_EQ(out.balance, c.balance);
        EXPECT_EQ(out.balanceColour, c.balanceColour) << c.balance;
        EXPECT_EQ(out.gstBal, c.gstBal);
        EXPECT_EQ(out.gstBalColour, c.gstBalColour) << c.gstBal;
    }
}

// A cleared named row shows "0" and a cleared numbered column shows nothing, and neither adds to
// the sums. Only Other counts, so the deductible is 333.33 and the taxable figure is zero.
TEST(TaxationBreakdownTest, AnEmptyPercentageLeavesItsRowOutOfTheSums)
{
    Breakdown::Inputs in = SomeBooks();
    for (QString& percentage : in.percentages)
        percentage.clear();
    in.percentages[1] = "100"; // Other stays in
    const Breakdown::Outcome out = Computed(in);
    for (const int zero : {kOffice, kPhone, kInterest, kSales})
        EXPECT_EQ(out.amounts[zero], "0") << zero;
    for (const int empty : {kF1, kF4, kF7, kI1, kI5})
        EXPECT_EQ(out.amounts[empty], "") << empty;
    EXPECT_EQ(out.amounts[kOther], "$333.33");
    EXPECT_EQ(out.deductible, "$333.33");
    EXPECT_EQ(out.taxable, "$0.00");
    // The totals still show every column.
    EXPECT_EQ(out.expenseTotal, TotalsText::Money(SomeBooks().expenses.Total));
    EXPECT_EQ(out.totals[kPhone], "$250.00");
}

// Each bad text sits on a different expense or income row. Compute throws ConvertError naming the
// text and keeps what it had filled before reaching that row.
TEST(TaxationBreakdownTest, APercentageThatIsNoNumberStopsAtItsRow)
{
    struct Case {
        int row;
        const char* text;
    } cases[] = {{kF3, "5o"}, {kOffice, "-"}, {kI2, "."}, {kI5, "--5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Breakdown::Inputs in = SomeBooks();
        in.percentages[c.row] = c.text;
        // A selection shared by both pages, so the heading check shows the heading is set before
        // any row fails.
        in.selection = {"Cat", "Rent", "Cat", "Rent"};
        Breakdown::Outcome out;
        try {
            Breakdown::Compute(in, out);
            ADD_FAILURE() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.message(), QString("'%1' is not a valid floating point value").arg(c.text));
        }
        EXPECT_EQ(out.heading, "Taxation Breakdown for Cat Rent");
        // Every total of the row's side and the amounts before it; the sums
        // under the expenses only after an income row.
        const bool expense = c.row < Breakdown::ExpenseRows;
        // The set fields trace the order Compute follows: a side's totals first, then its amounts
        // row by row, then its count, total and deductible sum. The income side comes next, and
        // the banks and balances come only after both.
        for (int r = 0; r < Breakdown::AllRows; ++r) {
            EXPECT_EQ(out.totals[r].has_value(), r < (expense ? Breakdown::ExpenseRows : Breakdown::AllRows))
                << r;
            EXPECT_EQ(out.amounts[r].has_value(), r < c.row) << r;
        }
        for (const Breakdown::Text* sum : {&out.expenseCount, &out.expenseTotal, &out.deductible})
            EXPECT_EQ(sum->has_value(), !expense);
        for (const Breakdown::Text* later : {&out.incomeCount, &out.incomeTotal, &out.taxable,
                                             &out.expenseBank, &out.incomeBank, &out.balance, &out.gstBal})
            EXPECT_FALSE(later->has_value());
    }
}

// The selector name appears only when both pages use the same selector. The filter text is added
// only when both texts also match exactly, so a trailing space drops it.
TEST(TaxationBreakdownTest, HeadingNamesTheFilterOnlyWhenBothPagesSelectAlike)
{
    struct Case {
        Breakdown::Selection selection;
        const char* heading;
    } cases[] = {
        {{"All", "", "All", ""}, "Taxation Breakdown for All"},
        {{"Tag", "y", "Tag", "y"}, "Taxation Breakdown for Tag"},
        {{"Cat", "Rent", "Cat", "Rent"}, "Taxation Breakdown for Cat Rent"},
        {{"Cat", "Rent", "Cat", "Fees"}, "Taxation Breakdown for Cat"},
        {{"Code", "Rent", "Cat", "Rent"}, "Taxation Breakdown for Cat"},
        // The same text at different places in the two lists still matches.
        {{"Year", "2024", "Year", "2024"}, "Taxation Breakdown for Year 2024"},
        {{"Year", "2024", "Year", "2024 "}, "Taxation Breakdown for Year"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Breakdown::Heading(c.selection), c.heading);
}

// A stored text that is no number gives that key's default. A stored number or an empty text comes
// back as stored, and a key not stored at all gives its default.
TEST(TaxationBreakdownTest, AStoredPercentageThatIsNoNumberGivesItsKeysDefaultAlone)
{
    const QMap<QString, QString> stored = {
        {"Expense%Other", "half"}, {"Expense%7", "1e"}, {"Income%5", "--5"},
        {"Expense%1", "75"},       {"Expense%2", ""},   {"Income%Salary", "12.5"},
    };
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"Expense%Other", "50"}, {"Expense%7", "0"},        {"Income%5", "0"},       {"Expense%1", "75"},
        {"Expense%2", ""},       {"Income%Salary", "12.5"}, {"Expense%Phone", "80"}, // not stored at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(Breakdown::StoredPercentage(stored, c.key), c.text) << c.key;
    // With nothing stored, each key returns the default that IniSettings lists for it.
    for (const auto& [key, defaultValue] : IniSettings::PercentageKeys())
        EXPECT_EQ(Breakdown::StoredPercentage({}, key), defaultValue) << key.toStdString();
}
