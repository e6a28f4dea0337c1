/*
 * Tests the two ExpenseFixes repairs on the Expense table: renaming the category "R&M" to "RM",
 * and blanking zero amounts. Results are read back from the database through StoredColumn, not
 * through the dataset, so only posted values count. A third test makes a database trigger refuse
 * one update partway through and checks what the repair leaves behind. TearDown checks that every
 * scripted dialog answer was used.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "records/RecordsFixture.h"
#include "records/ledgers/ExpenseFixes.h"
#include "support/DatasetRows.h"

namespace {

class ExpenseFixesTest : public RecordsFixture {
protected:
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    Dataset& expend() { return state.Expend; }
    void addExpense(const QMap<QString, QVariant>& values) { AppendRow(expend(), values); }
    QStringList stored(const char* field) { return StoredColumn(state.FDCon, "Expense", field); }
};

TEST_F(ExpenseFixesTest, CategoryRenameUnderACategorySortTurnsEveryExactRandMIntoRM)
{
    // Only the exact text "R&M" is renamed; "r&m", "R&M " with a trailing space and "Fuel" stay as
    // they are. Under the Cat sort, each renamed row moves in the index, and all four R&M rows
    // must still end as RM.
    for (const char* cat : {"R&M", "r&m", "R&M ", "RM", "R&M", "Fuel", "R&M"})
        addExpense({{"Cat", cat}, {"Bus", "B"}, {"Office", 5}, {"Bank", 5}});
    expend().setIndexFieldNames("Cat;Bus;Date"); // renamed rows move in this order

    ExpenseFixes::RenameRepairsCategory(expend());

    EXPECT_EQ(stored("Cat"), QStringList({"RM", "r&m", "R&M ", "RM", "RM", "Fuel", "RM"}));
}

TEST_F(ExpenseFixesTest, BlankingZeroAmountsLeavesOtherAmountsAndEmptyOnes)
{
    // Tax, Phone and F7 hold zero and become null. F1 is already null and stays so. Office and
    // Bank are not zero and keep their values, and the second row has no zeros at all.
    addExpense({{"Tax", 0.0}, {"Office", 10}, {"Phone", 0}, {"F1", QVariant()}, {"F7", 0}, {"Bank", 10}});
    addExpense({{"Tax", 1.5}, {"Office", 13.5}, {"Bank", 15}});

    ExpenseFixes::BlankZeroAmounts(expend());

    Dataset probe(state.FDCon);
    probe.setSQL("SELECT Tax, Phone, F7 FROM Expense WHERE Ref = 1");
    probe.open();
    for (const char* blanked : {"Tax", "Phone", "F7"})
        EXPECT_TRUE(probe.FieldByName(blanked).IsNull()) << blanked;
    // StoredColumn gives "" for the blanked null Tax of Ref 1.
    EXPECT_EQ(stored("Tax"), QStringList({"", "1.5"}));
    EXPECT_EQ(stored("Office"), QStringList({"10", "13.5"}));
    EXPECT_EQ(stored("Bank"), QStringList({"10", "15"}));
}

TEST_F(ExpenseFixesTest, APostRefusedHalfwayKeepsTheRowsBeforeAndLeavesTheRowsUsable)
{
    for (int i = 0; i < 4; ++i)
        addExpense({{"Cat", "R&M"}, {"Office", 5}, {"Bank", 5}});
    // The trigger aborts only the update of Ref 3, so Refs 1 and 2 are renamed before the throw
    // and Refs 3 and 4 keep R&M. The checks below require the dataset back in Browse, its controls
    // enabled and no override cursor left, even after the failure.
    state.FDCon.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'the disk refused it'); END");

    EXPECT_ANY_THROW(ExpenseFixes::RenameRepairsCategory(expend()));

    EXPECT_EQ(stored("Cat"), QStringList({"RM", "RM", "R&M", "R&M"}));
    EXPECT_EQ(expend().state(), DatasetState::Browse);
    EXPECT_FALSE(expend().ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
