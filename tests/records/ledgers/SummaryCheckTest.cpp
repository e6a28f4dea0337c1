/*
 * Tests SummaryCheck::IsBalanced on the current row: the amount columns plus Tax must equal Bank
 * within a rounding step, and an empty or all-zero row counts as unbalanced. Each test adds rows
 * through the fixture, then checks either the current row directly or the warnings shown when an
 * Expenses or Income page exists while its dataset moves off an unbalanced row.
 */
#include <gtest/gtest.h>

#include "records/RecordsFixture.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/ledgers/SummaryCheck.h"

namespace {

using Values = QList<QPair<QString, QString>>;

class SummaryCheckTest : public RecordsFixture {};

TEST_F(SummaryCheckTest, BalancedRows)
{
    struct Case {
        const char* name;
        Values values;
        bool balanced;
    };
    // A 0.003 gap passes while 0.01 fails, and an all-zero row fails although its columns agree.
    const Case cases[] = {
        {"split row", {{"Office", "100"}, {"Tax", "10"}, {"Bank", "110"}}, true},
        {"typed Bank, no Tax", {{"F3", "50.5"}, {"Bank", "50.5"}}, true},
        {"every amount column counts",
         {{"Other", "1"}, {"Phone", "2"}, {"F1", "3"}, {"F7", "4"}, {"Bank", "10"}},
         true},
        {"within the rounding step", {{"Office", "100.004"}, {"Bank", "100.001"}}, true},
        {"negative, one formula", {{"Office", "-10"}, {"Tax", "-1"}, {"Bank", "-11"}}, true},
        {"empty new row", {}, false},
        {"all zero", {{"Office", "0"}, {"Bank", "0"}}, false},
        {"no Bank", {{"Office", "10"}}, false},
        {"a cent out", {{"Office", "100"}, {"Tax", "10"}, {"Bank", "110.01"}}, false},
    };
    for (const Case& c : cases) {
        AddRow(state.Expend, c.values);
        EXPECT_EQ(SummaryCheck::IsBalanced(state.Expend, SummaryCheck::ExpenseColumns), c.balanced) << c.name;
    }
}

TEST_F(SummaryCheckTest, IncomeRowsSumTheirOwnColumns)
{
    AddRow(state.Income, {{"Interest", "5"}, {"Sales", "100"}, {"F5", "3"}, {"Tax", "10"}, {"Bank", "118"}});
    // 5 + 100 + 3 + 10 = 118, so the income columns with Tax match Bank.
    EXPECT_TRUE(SummaryCheck::IsBalanced(state.Income, SummaryCheck::IncomeColumns));
    AddRow(state.Income, {{"Sales", "100"}, {"Bank", "110"}});
    EXPECT_FALSE(SummaryCheck::IsBalanced(state.Income, SummaryCheck::IncomeColumns));
}

TEST_F(SummaryCheckTest, AWalkWarnsForEachUnbalancedRowAndNotAtItsEnd)
{
    AddRow(state.Expend, {{"Office", "10"}, {"Bank", "10"}});
    AddRow(state.Expend, {{"Office", "20"}, {"Bank", "25"}});
    AddRow(state.Expend, {{"Office", "30"}});
    ExpensesPage page(state, services);

    // First tests the row current before the walk (the third) once more,
    // then every row the walk leaves, the last one included.
    for (int i = 0; i < 3; ++i)
        services.scripted().expectWarning(SummaryCheck::ExpenseWarning);
    // Empty body: the moves alone raise the warnings.
    for (state.Expend.First(); !state.Expend.Eof(); state.Expend.Next()) {
    }
    services.scripted().verifyAllConsumed();

    // Standing at the end, the next move says nothing.
    state.Expend.First();
    // Still three messages: the move from the end back to First raised none.
    EXPECT_EQ(services.scripted().shown().size(), 3);
}

TEST_F(SummaryCheckTest, LeavingAnUnbalancedIncomeRowShowsTheIncomeWarning)
{
    AddRow(state.Income, {{"Sales", "100"}});
    AddRow(state.Income, {{"Sales", "100"}, {"Bank", "100"}});
    IncomePage page(state, services);
    state.Income.First(); // leaves the balanced row: no warning
    services.scripted().expectWarning(SummaryCheck::IncomeWarning);
    state.Income.Next(); // leaves the unbalanced one
    services.scripted().verifyAllConsumed();
    // The warning must open with this sentence and the demand to correct the record.
    EXPECT_TRUE(SummaryCheck::IncomeWarning.startsWith(
        "Income Summary amount did not equate with sum of income columns on the last record.\r\n\r\n"
        "THE RECORD MUST BE CORRECTED"));
}

} // namespace
