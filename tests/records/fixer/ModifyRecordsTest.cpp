/*
 * Tests ModifyRecords, which changes one field's value across the rows a named query holds,
 * against the records fixture's database. choose sets the query name, field, find text and
 * replacement text in state, and run executes ModifyRecords expecting exactly one message. stored
 * reads the column straight from the table, so each check sees what was written rather than the
 * dataset's held rows. The cases cover exact matches limited to held rows, rows that move in the
 * index order, errors partway through, and a run with no field chosen.
 */
#include <gtest/gtest.h>

#include "records/RecordsFixture.h"
#include "records/fixer/ModifyRecords.h"
#include "support/DatasetRows.h"

namespace {

// Modify Records as its selection window leaves it: the query and field
// chosen, the find and replacement texts in the settings.
class ModifyRecordsTest : public RecordsFixture {
protected:
    // Every scripted answer a test queues must have been used by the end.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    void choose(const QString& query, const QString& field, const QString& find, const QString& replace)
    {
        state.ModifyTable = query;
        state.ModifyField = field;
        state.settings.FindStr = find;
        state.settings.ReplaceStr = replace;
    }
    // Runs it, answering the message it shows.
    void run(const QString& message)
    {
        services.scripted().expectMessage(message);
        ModifyRecords(state, *services.dialogs).Run();
        services.scripted().verifyAllConsumed();
    }
    QStringList stored(const char* field, const char* table)
    {
        return StoredColumn(state.FDCon, table, field);
    }
};

TEST_F(ModifyRecordsTest, ReplacesExactMatchesAmongTheRowsTheQueryHolds)
{
    // Only whole values equal to "A", with the same case, qualify; "AB" and "a" stay as they are.
    for (const char* company : {"A", "AB", "A", "a", "A"})
        AppendRow(state.Names, {{"Company", company}});
    // The page's selection: the last client is not held.
    state.Names.close();
    // The filter leaves out Ref 5, so only Refs 1 and 3 change and the count is 2.
    state.Names.setSQL("SELECT * FROM Names WHERE Ref < 5");
    state.Names.open();
    choose("Names", "Company", "A", "B");

    run("2  Records Changed.");

    EXPECT_EQ(stored("Company", "Names"), QStringList({"B", "AB", "B", "a", "A"}));
}

TEST_F(ModifyRecordsTest, ChangedRowsThatMoveInTheOrderAreNotSkipped)
{
    for (int i = 0; i < 4; ++i)
        AppendRow(state.Expend, {{"Supplier", "S"}, {"Office", 10}, {"Bank", 10}});
    // Ordering by Supplier then Ref moves each row changed from S to Z to the end of the order,
    // yet all four rows change.
    state.Expend.setIndexFieldNames("Supplier;Ref");
    choose("Expend", "Supplier", "S", "Z");

    run("4  Records Changed.");

    EXPECT_EQ(stored("Supplier", "Expense"), QStringList({"Z", "Z", "Z", "Z"}));
}

TEST_F(ModifyRecordsTest, AnyErrorShowsTheErrorTextWithTheEditCancelledAndTheRowsBeforeItChanged)
{
    for (int i = 0; i < 2; ++i)
        AppendRow(state.Expend,
                  {{"Date", QDate(2026, 1, 2)}, {"Supplier", "S"}, {"Office", 10}, {"Bank", 10}});
    state.Expend.setIndexFieldNames("Ref");

    // A replacement that is not a date fails on the first row. Nothing is stored, and the dataset
    // is back in Browse.
    choose("Expend", "Date", "02/01/2026", "not a date");
    run(ModifyRecords::ErrorText);
    EXPECT_EQ(state.Expend.state(), DatasetState::Browse);
    EXPECT_EQ(stored("Date", "Expense"), QStringList({"02/01/2026", "02/01/2026"}));

    // The trigger refuses only the update of Ref 2, so Ref 1 is already stored as T when the error
    // ends the run.
    state.FDCon.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 2 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    choose("Expend", "Supplier", "S", "T");
    run(ModifyRecords::ErrorText);
    EXPECT_EQ(state.Expend.state(), DatasetState::Browse);
    EXPECT_EQ(stored("Supplier", "Expense"), QStringList({"T", "S"}));
}

TEST_F(ModifyRecordsTest, NothingRunsWithoutAChosenFieldAndOnlyTheThreeRecordQueriesAreNamed)
{
    AppendRow(state.Names, {{"Company", "A"}});
    // With "Select" as the field nothing counts as chosen: Run shows no message and changes
    // nothing.
    choose("Names", "Select", "A", "B");
    ModifyRecords(state, *services.dialogs).Run(); // no message
    EXPECT_EQ(stored("Company", "Names"), QStringList({"A"}));
    // QueryNamed maps a query name to its dataset in state and gives nullptr for any other name.
    EXPECT_EQ(ModifyRecords::QueryNamed(state, "Income"), &state.Income);
    EXPECT_EQ(ModifyRecords::QueryNamed(state, "BC"), nullptr);
}

} // namespace
