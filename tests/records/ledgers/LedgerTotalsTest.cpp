/*
 * Tests ExpenseTotals and IncomeTotals on the fixture's datasets: Recompute walks the dataset
 * summing each amount column with empty fields as zero, and FooterTexts formats the sums as dollar
 * strings, IncomeTotals also taking an ExpenseTotals for its balance lines. Further tests check
 * where the balance colour turns from blue to red, that a walk raises one summary warning per
 * unbalanced row whichever row it starts on, that a pending edit is posted before the walk, and
 * that a walk that throws zeroes the totals and re-enables the dataset's controls.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/IncomeTotals.h"
#include "records/ledgers/LedgerFixture.h"
#include "records/ledgers/SummaryCheck.h"

using LedgerTotalsTest = LedgerFixture;

TEST_F(LedgerTotalsTest, ExpenseTotalsCountEmptyFieldsAsZeroAndLeaveTaxAndBankOutOfTotal)
{
    AppendRow(*expend, {{"Office", 100.0}, {"Tax", 10.0}, {"Bank", 110.0}});
    AppendRow(*expend, {{"Phone", 20.5}, {"F7", 4.0}, {"Bank", 24.5}});
    AppendRow(*expend, {{"F1", 1000.0}, {"F6", 234.5}, {"Tax", 1.25}, {"Bank", 1235.75}});
    expend->First();

    ExpenseTotals t;
    ExpenseTotals::Recompute(*expend, t);

    EXPECT_EQ(t.Count, 3);
    EXPECT_DOUBLE_EQ(t.Tax, 11.25);
    EXPECT_DOUBLE_EQ(t.Bank, 1370.25);
    EXPECT_DOUBLE_EQ(t.Office, 100);
    EXPECT_DOUBLE_EQ(t.Other, 0);
    // Total is the amount columns alone, 100 + 20.5 + 4 + 1000 + 234.5 = 1359, without Tax (11.25)
    // or Bank (1370.25).
    EXPECT_DOUBLE_EQ(t.Total, 100 + 20.5 + 4 + 1000 + 234.5);
    EXPECT_EQ(expend->RecNo(), 3) << "the grid shows the last row afterwards";

    const ExpenseTotals::Texts texts = t.FooterTexts();
    EXPECT_EQ(texts.count, "3");
    EXPECT_EQ(texts.tax, "$11.25");
    EXPECT_EQ(texts.bank, "$1,370.25");
    EXPECT_EQ(texts.office, "$100.00");
    EXPECT_EQ(texts.other, "$0.00");
    EXPECT_EQ(texts.phone, "$20.50");
    EXPECT_EQ(texts.f,
              (std::array<QString, 7>{"$1,000.00", "$0.00", "$0.00", "$0.00", "$0.00", "$234.50", "$4.00"}));
    EXPECT_EQ(texts.total, "$1,359.00");
}

TEST_F(LedgerTotalsTest, IncomeTotalsWithBalanceAgainstTheLastExpenseSum)
{
    AppendRow(*income, {{"Interest", 5.0}, {"Sales", 100.0}, {"F5", 10.0}, {"Tax", 10.0}, {"Bank", 125.0}});
    AppendRow(*income, {{"F2", 40.0}, {"Bank", 40.0}});
    ExpenseTotals expenses;
    expenses.Total = 200;
    expenses.Tax = 4;

    IncomeTotals t;
    IncomeTotals::Recompute(*income, t);

    EXPECT_EQ(t.Count, 2);
    // 5 + 100 + 10 + 40 = 155; Tax and Bank stay out of the total.
    EXPECT_DOUBLE_EQ(t.Total, 155);
    const IncomeTotals::Texts texts = t.FooterTexts(expenses);
    EXPECT_EQ(texts.count, "2");
    EXPECT_EQ(texts.tax, "$10.00");
    // Bank sums 125 + 40 = 165.
    EXPECT_EQ(texts.bank, "$165.00");
    EXPECT_EQ(texts.interest, "$5.00");
    EXPECT_EQ(texts.sales, "$100.00");
    EXPECT_EQ(texts.f, (std::array<QString, 5>{"$0.00", "$40.00", "$0.00", "$0.00", "$10.00"}));
    EXPECT_EQ(texts.total, "$155.00");
    // Balance is income total minus expense total, 155 - 200 = -45; gstBal comes out as expense
    // Tax minus income Tax, 4 - 10 = -6.
    EXPECT_EQ(texts.balance, "-$45.00");
    EXPECT_EQ(texts.gstBal, "-$6.00");
}

TEST_F(LedgerTotalsTest, EmptyQueryGivesZeroTotalsAndBalanceIsMinusTheExpenseTotal)
{
    ExpenseTotals e;
    ExpenseTotals::Recompute(*expend, e);
    EXPECT_EQ(e.FooterTexts().count, "0");
    EXPECT_EQ(e.FooterTexts().total, "$0.00");

    IncomeTotals i;
    IncomeTotals::Recompute(*income, i);
    ExpenseTotals spent;
    spent.Total = 12.5;
    // With no income the balance is just minus the expense total, and zero when there are no
    // expenses either.
    EXPECT_EQ(i.FooterTexts(spent).balance, "-$12.50");
    EXPECT_EQ(i.FooterTexts(ExpenseTotals()).balance, "$0.00");
}

TEST(LedgerBalanceColour, BlueFromZeroCentsUpRedBelow)
{
    const struct {
        double balance;
        QColor colour;
    } cases[] = {{0, QColor(0, 0, 255)},        {0.01, QColor(0, 0, 255)},   {-0.01, QColor(255, 0, 0)},
                 {-5.6e-17, QColor(0, 0, 255)}, {-0.004, QColor(0, 0, 255)}, {-0.005, QColor(255, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(IncomeTotals::BalanceColour(c.balance), c.colour) << c.balance;
}

TEST_F(LedgerTotalsTest, WalkWarnsOncePerUnbalancedRowWhereverItStartsAndStillCountsIt)
{
    AppendRow(*expend, {{"Office", 10.0}, {"Bank", 12.0}});
    AppendRow(*expend, {{"Office", 20.0}, {"Bank", 20.0}});
    AppendRow(*expend, {{"Office", 30.0}, {"Bank", 33.0}});
    for (int startRow : {1, 3}) {
        SCOPED_TRACE(startRow);
        // Cleared while moving to the start row so the positioning counts no warnings.
        expend->BeforeScroll = nullptr;
        expend->MoveBy(startRow - expend->RecNo());
        ASSERT_EQ(expend->RecNo(), startRow);
        int warnings = 0;
        expend->BeforeScroll = [&warnings](Dataset& d) {
            // Counts only rows being left that are unbalanced, not a move at the end; here the
            // first (10 against 12) and third (30 against 33).
            if (!d.Eof() && !SummaryCheck::IsBalanced(d, SummaryCheck::ExpenseColumns))
                ++warnings;
        };

        ExpenseTotals t;
        ExpenseTotals::Recompute(*expend, t);

        // Exactly two from either start, so no unbalanced row is counted twice.
        EXPECT_EQ(warnings, 2);
        // The unbalanced rows are still summed: 10 + 20 + 30 and 12 + 20 + 33.
        EXPECT_DOUBLE_EQ(t.Office, 60);
        EXPECT_DOUBLE_EQ(t.Bank, 65);
    }
}

TEST_F(LedgerTotalsTest, PendingEditIsPostedBeforeTheWalk)
{
    AppendRow(*expend, {{"Office", 10.0}, {"Bank", 10.0}});
    expend->Edit();
    expend->FieldByName("Office").setAsFloat(15);

    ExpenseTotals t;
    ExpenseTotals::Recompute(*expend, t);
    EXPECT_DOUBLE_EQ(t.Office, 15);
    // The edited value reached the totals and the dataset is back in Browse.
    EXPECT_EQ(expend->state(), DatasetState::Browse);
}

TEST_F(LedgerTotalsTest, FailedWalkLeavesNoPartialTotalsAndControlsResumed)
{
    AppendRow(*expend, {{"Office", 10.0}, {"Bank", 10.0}});
    AppendRow(*expend, {{"Office", 20.0}, {"Bank", 20.0}});
    AppendRow(*expend, {{"Office", 30.0}, {"Bank", 30.0}});
    int moves = 0;
    expend->BeforeScroll = [&moves](Dataset&) {
        // Throws on the third move, partway through the walk.
        if (++moves == 3)
            throw std::runtime_error("disk gone");
    };

    ExpenseTotals held;
    held.Count = 9;
    held.Office = 99;
    EXPECT_THROW(ExpenseTotals::Recompute(*expend, held), std::runtime_error);

    // The values held before the call are reset to zero, not left as they were or as a partial
    // sum.
    EXPECT_EQ(held.Count, 0);
    EXPECT_EQ(held.Office, 0);
    EXPECT_FALSE(expend->ControlsDisabled());
}
