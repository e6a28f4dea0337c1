/*
 * Exercises the three bulk repairs of ClientFixes over the Names dataset: replacing a work state,
 * tagging breaks in the Ref sequence, and clearing every client's notes. Each test appends rows
 * through the fixture, scripts the answers to any questions the repair will ask, runs one repair,
 * and then reads the stored columns back from the database rather than from the dataset. After the
 * repair, expectWalkRestored checks that the dataset is back in browse mode with its controls
 * enabled and no override cursor left. TearDown fails a test whose repair leaves a scripted answer
 * unasked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/RecordsFixture.h"
#include "records/clients/ClientFixes.h"
#include "support/DatasetRows.h"

namespace {

class ClientFixesTest : public RecordsFixture {
protected:
    // Runs after every test, so a scripted answer that the repair never asks for fails that test.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    Dataset& names() { return state.Names; }
    void addClients(const QList<std::pair<int, QVariant>>& rows)
    {
        // Each pair gives Ref and Wstate, and Surname is built from the Ref, so ref 3 gets "S3".
        for (const auto& [ref, wstate] : rows)
            AppendRow(names(), {{"Ref", ref}, {"Surname", QString("S%1").arg(ref)}, {"Wstate", wstate}});
    }
    QStringList stored(const char* field) { return StoredColumn(state.FDCon, "Names", field); }
    // stored() shows NULL and an empty string alike, so this counts NULLs with SQL. In the gap
    // test, three "" entries are shown to be NULLs and not empty strings.
    int nulls(const char* field)
    {
        Dataset probe(state.FDCon);
        probe.setSQL(QString("SELECT COUNT(*) AS n FROM Names WHERE %1 IS NULL").arg(field));
        probe.open();
        return probe.FieldByName("n").AsInteger();
    }
    // Holds after every walk, whether the walk changed rows or not.
    void expectWalkRestored()
    {
        EXPECT_EQ(names().state(), DatasetState::Browse);
        EXPECT_FALSE(names().ControlsDisabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // Built over state.Names and the dialog service, so the scripted answers are the ones
    // ReplaceWorkState reads.
    ClientFixes fixes{state.Names, *services.dialogs};
    DBGrid grid;
};

TEST_F(ClientFixesTest, WorkStateReplacementChangesExactMatchesOnlyUnderAWorkStateSort)
{
    // Only exact matches change: "nsw" (case) and "NSW " (trailing space) stay, while Refs 1, 4
    // and 6 become QLD.
    addClients({{1, "NSW"}, {2, "nsw"}, {3, "NSW "}, {4, "NSW"}, {5, "VIC"}, {6, "NSW"}});
    names().setIndexFieldNames("Wstate;Ref"); // replaced rows move in this order
    services.scripted().expectInput("Enter String", "NSW");
    services.scripted().expectInput("Enter Replacement String", "QLD");

    fixes.ReplaceWorkState(grid);

    EXPECT_EQ(stored("Wstate"), QStringList({"QLD", "nsw", "NSW ", "QLD", "VIC", "QLD"}));
    // The walk ends back on the first record, even though the replaced rows moved within the
    // Wstate sort.
    EXPECT_EQ(names().RecNo(), 1);
    expectWalkRestored();
}

TEST_F(ClientFixesTest, WorkStateReplacementCancelledOnEitherQuestionChangesNothing)
{
    // The first call is cancelled at the first question and the second call at the replacement
    // question, and neither writes a work state.
    addClients({{1, "NSW"}, {2, QVariant()}});
    names().Edit();
    // Row 2 ends as "ACT" in the check below, so the edit is posted although the question is
    // cancelled.
    names().FieldByName("Wstate").setAsString("ACT"); // a pending edit is still posted
    services.scripted().cancelInput();
    fixes.ReplaceWorkState(grid);
    services.scripted().expectInput("Enter String", "NSW");
    services.scripted().cancelInput();
    fixes.ReplaceWorkState(grid);
    EXPECT_EQ(stored("Wstate"), QStringList({"NSW", "ACT"}));

    // An empty first answer (OK, not Cancel) replaces the empty work states.
    services.scripted().expectInput("Enter String", "");
    services.scripted().expectInput("Enter Replacement String", "WA");
    // Row 2 is set back to NULL, so the empty search matches it, and WA replaces it while NSW is
    // left alone.
    names().Edit();
    names().FieldByName("Wstate").Clear();
    fixes.ReplaceWorkState(grid);
    EXPECT_EQ(stored("Wstate"), QStringList({"NSW", "WA"}));
}

TEST_F(ClientFixesTest, GapTaggingPressesClearTagsThenTagsClientsNotFollowingTheirNeighbour)
{
    // Sorted by Ref, a row is tagged when its Ref is not one more than the row before: 4 follows 2
    // and 9 follows 5. Ref 1 has no row before it and stays untagged.
    addClients({{1, {}}, {2, {}}, {4, {}}, {5, {}}, {9, {}}});
    state.FDCon.execute("UPDATE Names SET Tag = 'y' WHERE Ref IN (1, 2)");
    names().Refresh();
    names().setIndexFieldNames("Ref");
    ShapeButton clearTags;
    int cleared = 0;
    // Counts the presses and clears every Tag to NULL, so the tags set on Refs 1 and 2 are gone
    // before the gaps are tagged.
    QObject::connect(&clearTags, &ShapeButton::clicked, [&] {
        ++cleared;
        state.FDCon.execute("UPDATE Names SET Tag = NULL");
        names().Refresh();
    });

    fixes.TagRefGaps(clearTags);

    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(stored("Tag"), QStringList({"", "", "y", "", "y"}));
    // The three untagged rows are NULL, not empty strings.
    EXPECT_EQ(nulls("Tag"), 3);
    expectWalkRestored();
}

TEST_F(ClientFixesTest, ClearingNotesEmptiesEveryClientsNotesWithAPauseEach)
{
    addClients({{1, {}}, {2, {}}, {3, {}}});
    state.FDCon.execute("UPDATE Names SET Notes = 'called'");
    names().Refresh();
    QComboBox sortList;
    sortList.addItems({"first", "second", "third"});
    sortList.setCurrentIndex(2);
    int pauses = 0;
    // The hook replaces the pause between rows with a counter, and a count of 3 for three rows
    // means one pause per row.
    fixes.setNotesPause([&pauses] { ++pauses; });

    fixes.ClearNotes(sortList);

    EXPECT_EQ(nulls("Notes"), 3);
    EXPECT_EQ(pauses, 3);
    // The sort list is set from its third entry back to its first.
    EXPECT_EQ(sortList.currentIndex(), 0);
    expectWalkRestored();
}

} // namespace
