/*
 * Drives TaxAllocation, which fills the Tax and Bank fields of one ledger row when a button is
 * pressed. The table test appends one dated row for each case and presses one button with the date
 * column off and a fixed Today. It then checks that the dataset is back in Browse, every field
 * listed for the case, the untouched Date, and that SummaryCheck finds the row balanced. The plain
 * tests cover the rest: rates that cannot be read or that divide by zero must leave the rows and
 * the record count as they were. They also cover the numbered row an empty page gets, which rows
 * the date column fills, and AskRate's input box.
 */
#include <gtest/gtest.h>

#include <optional>

#include "records/ledgers/LedgerFixture.h"
#include "common/AppError.h"
#include "records/ledgers/SummaryCheck.h"
#include "records/ledgers/TaxAllocation.h"

// Named rather than unnamed: the parameterised fixture below derives from a
// type of it, and the test programs are built several files to a unit.
namespace allocation_cases {

// Press maps each value to the TaxAllocation method of the same name; only Copy takes no rate.
enum class Button { Split, Add, Copy, WithHeld };

using RowValues = QMap<QString, QVariant>;
using Expected = QMap<QString, std::optional<double>>; // nullopt: the field is empty

// One row of the table: the ledger, the button, the rate text, the row before the press and the
// fields expected after. In ExpenseSplitWorkedExample at 10 %, Office 110 becomes 100 with 10 tax
// and Phone 55 becomes 50 with 5 tax. F7 stays 20 untaxed, so Tax is 15, Bank is 100 + 50 + 20 +
// 15 = 185, and Other stays empty.
struct AllocationCase {
    const char* name;
    Ledger ledger;
    Button button;
    const char* rate;
    RowValues row;
    Expected after;
    // Set where the row holds nothing the button can allocate; the test then expects the ledger's
    // information box and skips the balance check.
    bool zeroMessage = false;
};

const QDate Today(2026, 12, 14);
// Written into every table row; the Date check after the press shows that the allocation leaves
// the date alone when the date column is off.
const QDate RowDate(2026, 3, 5);

// Passes the rate text on unconverted, so a bad text reaches the method's own conversion; Copy
// ignores it, and its cases give an empty rate.
void Press(TaxAllocation& allocation, Button button, const QString& rate)
{
    switch (button) {
    case Button::Split:
        allocation.Split(rate);
        break;
    case Button::Add:
        allocation.Add(rate);
        break;
    case Button::Copy:
        allocation.Copy();
        break;
    case Button::WithHeld:
        allocation.WithHeld(rate);
        break;
    }
}

// Marks a field that must be null after the press. In the half-cent cases a split of 0.01 at 100 %
// puts half a cent on each side, and both shown values round away from zero to 0.01, so Bank is
// 0.02. WithHeld at 20 % grosses Sales 80 up to 100 and F1 40 up to 50, so Tax is 30 and Bank is
// 150, while F5 is added untaxed.
const std::optional<double> Empty = std::nullopt;

// clang-format off
const AllocationCase Cases[] = {
    {"ExpenseSplitWorkedExample", Ledger::Expense, Button::Split, "10",
     {{"Office", 110.0}, {"Phone", 55.0}, {"F7", 20.0}},
     {{"Office", 100.0}, {"Phone", 50.0}, {"F7", 20.0}, {"Tax", 15.0}, {"Bank", 185.0}, {"Other", Empty}}},
    {"ExpenseSplitOneColumn", Ledger::Expense, Button::Split, "10",
     {{"Office", 11.0}}, {{"Office", 10.0}, {"Tax", 1.0}, {"Bank", 11.0}}},
    {"ExpenseSplitNegative", Ledger::Expense, Button::Split, "10",
     {{"Office", -11.0}}, {{"Office", -10.0}, {"Tax", -1.0}, {"Bank", -11.0}}},
    {"ExpenseSplitOtherRate", Ledger::Expense, Button::Split, "12.5",
     {{"F3", 112.5}}, {{"F3", 100.0}, {"Tax", 12.5}, {"Bank", 112.5}}},
    {"ExpenseSplitHalfCentAwayFromZero", Ledger::Expense, Button::Split, "100",
     {{"Other", 0.01}}, {{"Other", 0.01}, {"Tax", 0.01}, {"Bank", 0.02}}},
    {"ExpenseSplitTaxFreeOnly", Ledger::Expense, Button::Split, "10",
     {{"F7", 50.0}}, {{"F7", 50.0}, {"Tax", 0.0}, {"Bank", 50.0}}},
    {"ExpenseSplitNothing", Ledger::Expense, Button::Split, "10",
     {}, {{"Tax", Empty}, {"Bank", Empty}}, true},
    {"ExpenseAdd", Ledger::Expense, Button::Add, "10",
     {{"Office", 100.0}, {"F7", 20.0}}, {{"Office", 100.0}, {"Tax", 10.0}, {"Bank", 130.0}}},
    {"ExpenseAddOtherRate", Ledger::Expense, Button::Add, "12.5",
     {{"Phone", -100.0}}, {{"Phone", -100.0}, {"Tax", -12.5}, {"Bank", -112.5}}},
    {"ExpenseAddNothing", Ledger::Expense, Button::Add, "10", {}, {{"Bank", Empty}}, true},
    {"ExpenseCopyEmptiesTax", Ledger::Expense, Button::Copy, "",
     {{"Office", 30.0}, {"F7", 2.0}, {"Tax", 5.0}}, {{"Tax", Empty}, {"Bank", 32.0}}},
    {"ExpenseCopyNothing", Ledger::Expense, Button::Copy, "", {{"Tax", 5.0}}, {{"Tax", 5.0}}, true},
    {"IncomeSplit", Ledger::Income, Button::Split, "10",
     {{"Sales", 110.0}, {"F5", 20.0}, {"Tax", 3.0}}, {{"Sales", 100.0}, {"F5", 20.0}, {"Tax", 10.0}, {"Bank", 130.0}}},
    {"IncomeSplitHalfCentNegative", Ledger::Income, Button::Split, "100",
     {{"Interest", -0.01}}, {{"Interest", -0.01}, {"Tax", -0.01}, {"Bank", -0.02}}},
    {"IncomeAdd", Ledger::Income, Button::Add, "10",
     {{"Interest", 100.0}, {"F5", 20.0}}, {{"Interest", 100.0}, {"Tax", 10.0}, {"Bank", 130.0}}},
    {"IncomeCopyKeepsTax", Ledger::Income, Button::Copy, "",
     {{"Sales", 30.0}, {"Tax", 5.0}}, {{"Tax", 5.0}, {"Bank", 35.0}}},
    {"IncomeWithHeld", Ledger::Income, Button::WithHeld, "10",
     {{"Sales", 90.0}}, {{"Sales", 90.0}, {"Tax", 10.0}, {"Bank", 100.0}}},
    {"IncomeWithHeldNegativeRoundsAwayFromZero", Ledger::Income, Button::WithHeld, "10",
     {{"Sales", -90.0}}, {{"Sales", -90.0}, {"Tax", -10.0}, {"Bank", -100.0}}},
    {"IncomeWithHeldOtherRate", Ledger::Income, Button::WithHeld, "20",
     {{"Sales", 80.0}, {"F1", 40.0}}, {{"Sales", 80.0}, {"F1", 40.0}, {"Tax", 30.0}, {"Bank", 150.0}}},
    {"IncomeWithHeldTaxFreeZero", Ledger::Income, Button::WithHeld, "10",
     {{"Sales", 90.0}, {"F5", 0.0}}, {{"Tax", 10.0}, {"Bank", 100.0}}},
    {"IncomeWithHeldTaxFreeAddedUntaxed", Ledger::Income, Button::WithHeld, "10",
     {{"Sales", 90.0}, {"F5", 20.0}}, {{"Sales", 90.0}, {"F5", 20.0}, {"Tax", 10.0}, {"Bank", 120.0}}},
    {"IncomeWithHeldNothing", Ledger::Income, Button::WithHeld, "10", {}, {{"Bank", Empty}}, true},
};
// clang-format on

} // namespace allocation_cases

using namespace allocation_cases;

// GoogleTest builds a new fixture for every table row, so each case starts on empty expense and
// income datasets.
class TaxAllocationCases : public LedgerFixture, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(TaxAllocationCases, WritesTaxAndBank)
{
    const AllocationCase& c = GetParam();
    Dataset& rows = c.ledger == Ledger::Expense ? *expend : *income;
    RowValues row = c.row;
    row.insert("Date", RowDate);
    AppendRow(rows, row);
    // Registered before the allocation is made, because the box is shown during the press.
    if (c.zeroMessage)
        dialogs.expectInformation(c.ledger == Ledger::Expense ? "Allocate Expense" : "Allocate Income");

    // The fourth argument switches the date column; false keeps Today out of the row, so the Date
    // check below holds.
    TaxAllocation allocation(rows, c.ledger, dialogs, false, Today);
    Press(allocation, c.button, c.rate);

    // Browse shows that the press left no edit open.
    EXPECT_EQ(rows.state(), DatasetState::Browse);
    for (auto it = c.after.begin(); it != c.after.end(); ++it) {
        const Field f = rows.FieldByName(it.key());
        // A nullopt expectation demands a null field; the streamed text shows what the field held
        // instead.
        if (!it.value()) {
            EXPECT_TRUE(f.IsNull()) << it.key().toStdString() << " = " << f.AsString().toStdString();
        } else {
            EXPECT_NEAR(f.AsFloat(), *it.value(), 1e-9) << it.key().toStdString();
        }
    }
    EXPECT_EQ(rows.FieldByName("Date").AsDate(), RowDate);
    // A zero-message case writes nothing, so its row is not required to balance.
    if (!c.zeroMessage) {
        const auto& columns =
            c.ledger == Ledger::Expense ? SummaryCheck::ExpenseColumns : SummaryCheck::IncomeColumns;
        EXPECT_TRUE(SummaryCheck::IsBalanced(rows, columns));
    }
}

INSTANTIATE_TEST_SUITE_P(, TaxAllocationCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

using TaxAllocationTest = LedgerFixture;

// Both rows start with Tax 7 and Bank 1, which do not balance, so any write by a failed press
// would show.
TEST_F(TaxAllocationTest, UnreadableRateChangesNothing)
{
    const struct {
        Ledger ledger;
        Button button;
    } buttons[] = {{Ledger::Expense, Button::Split},
                   {Ledger::Expense, Button::Add},
                   {Ledger::Income, Button::Split},
                   {Ledger::Income, Button::Add},
                   {Ledger::Income, Button::WithHeld}};
    AppendRow(*expend, {{"Office", 110.0}, {"Tax", 7.0}, {"Bank", 1.0}});
    AppendRow(*income, {{"Sales", 110.0}, {"Tax", 7.0}, {"Bank", 1.0}});
    for (const auto& b : buttons) {
        Dataset& rows = b.ledger == Ledger::Expense ? *expend : *income;
        const QString amount = b.ledger == Ledger::Expense ? "Office" : "Sales";
        // An empty text, a word and a comma decimal must all fail conversion.
        for (const QString rate : {"", "ten", "1,5"}) {
            // The date column is on here, yet Date stays null, so the rate is converted before
            // anything is written.
            TaxAllocation allocation(rows, b.ledger, dialogs, true, Today);
            EXPECT_THROW(Press(allocation, b.button, rate), ConvertError) << rate.toStdString();
            EXPECT_EQ(rows.state(), DatasetState::Browse);
            EXPECT_DOUBLE_EQ(rows.FieldByName(amount).AsFloat(), 110);
            EXPECT_DOUBLE_EQ(rows.FieldByName("Tax").AsFloat(), 7);
            EXPECT_DOUBLE_EQ(rows.FieldByName("Bank").AsFloat(), 1);
            EXPECT_TRUE(rows.FieldByName("Date").IsNull()) << "not even the date is filled";
        }
    }
    EXPECT_EQ(expend->RecordCount(), 1);
}

// On an empty page an allocation appends a row before it works; a bad rate must throw before that,
// leaving no row and the page in Browse.
TEST_F(TaxAllocationTest, UnreadableRateAppendsNoRowToAnEmptyPage)
{
    TaxAllocation allocation(*expend, Ledger::Expense, dialogs, true, Today);
    EXPECT_THROW(allocation.Split("x"), ConvertError);
    EXPECT_EQ(expend->RecordCount(), 0);
    EXPECT_EQ(expend->state(), DatasetState::Browse);
}

// These are the rates that make the divisor zero. Split divides an amount by 1 + rate / 100 (110
// at 10 % gives 100), and WithHeld divides by 1 - rate / 100 (90 at 10 % gives 100).
TEST_F(TaxAllocationTest, RateThatDividesByZeroLeavesTheAmounts)
{
    AppendRow(*expend, {{"Office", 50.0}});
    AppendRow(*income, {{"Sales", 90.0}});
    TaxAllocation split(*expend, Ledger::Expense, dialogs, false, Today);
    EXPECT_THROW(split.Split("-100"), AppError);
    EXPECT_DOUBLE_EQ(expend->FieldByName("Office").AsFloat(), 50);
    EXPECT_TRUE(expend->FieldByName("Tax").IsNull());

    TaxAllocation withHeld(*income, Ledger::Income, dialogs, false, Today);
    EXPECT_THROW(withHeld.WithHeld("100"), AppError);
    EXPECT_TRUE(income->FieldByName("Bank").IsNull());
}

// The date column is on for the expense page and off for the income page. An empty page holds
// nothing to allocate, so the information box shows, but a row numbered in Ref is appended first.
TEST_F(TaxAllocationTest, EmptyPageGetsANumberedRowDatedTodayInTheDateColumn)
{
    for (const bool inDateColumn : {true, false}) {
        Dataset& rows = inDateColumn ? *expend : *income;
        const Ledger ledger = inDateColumn ? Ledger::Expense : Ledger::Income;
        dialogs.expectInformation(inDateColumn ? "Allocate Expense" : "Allocate Income");

        TaxAllocation allocation(rows, ledger, dialogs, inDateColumn, Today);
        allocation.Split("10");

        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_FALSE(rows.FieldByName("Ref").IsNull());
        EXPECT_EQ(rows.FieldByName("Date").IsNull(), !inDateColumn);
        if (inDateColumn) {
            EXPECT_EQ(rows.FieldByName("Date").AsDate(), Today);
        }
    }
}

// The first Copy acts on the undated second row and dates it Today; First() then moves to the
// dated row, whose date Copy must keep.
TEST_F(TaxAllocationTest, DateColumnFillsOnlyAnUndatedRow)
{
    AppendRow(*expend, {{"Office", 11.0}, {"Date", RowDate}});
    AppendRow(*expend, {{"Office", 11.0}});
    TaxAllocation allocation(*expend, Ledger::Expense, dialogs, true, Today);

    allocation.Copy();
    EXPECT_EQ(expend->FieldByName("Date").AsDate(), Today);
    expend->First();
    allocation.Copy();
    EXPECT_EQ(expend->FieldByName("Date").AsDate(), RowDate);
}

// AskRate offers the current rate in its input box: a cancelled box returns that rate unchanged,
// and an answered one returns the typed text.
TEST_F(TaxAllocationTest, SetRateOffersTheCurrentRateSoCancelKeepsIt)
{
    dialogs.cancelInput();
    EXPECT_EQ(TaxAllocation::AskRate(dialogs, "12.5"), "12.5");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().at(0).caption, "Set GST Rate");
    EXPECT_EQ(dialogs.shown().at(0).text, "Enter Rate");

    dialogs.answerInput("15");
    EXPECT_EQ(TaxAllocation::AskRate(dialogs, "12.5"), "15");
}
