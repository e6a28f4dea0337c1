#include <gtest/gtest.h>

#include <QTextCursor>
#include <QWidget>

#include "platform/ui/db/DBMemo.h"
#include "records/RecordsFixture.h"
#include "records/notes/NotesSearch.h"
#include "support/DatasetRows.h"

namespace {

// The expense rows searched through their notes memo, as the Expenses page
// holds them; the grid is any widget whose painting the search holds.
class NotesSearchTest : public RecordsFixture {
protected:
    NotesSearchTest()
    {
        memo.setDataset(&rows());
        memo.setFieldName("Notes");
    }
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    Dataset& rows() { return state.Expend; }
    void addExpense(const QString& supplier, const QString& notes)
    {
        AppendRow(rows(), {{"Supplier", supplier}, {"Notes", notes}, {"Office", 10}, {"Bank", 10}});
    }
    int currentRef() { return rows().FieldByName("Ref").AsInteger(); }
    QString selected() { return memo.textCursor().selectedText(); }

    DBMemo memo;
    QWidget grid;
    NotesSearch search{rows(), memo, grid, *services.dialogs, state.LastSearchText, state.SearchPending};
};

// The grid's painting holds from the move to the first row until that row
// has been examined, the question for the text included; it is never left
// held, also when the search ends in its message.
TEST_F(NotesSearchTest, TheGridHoldsItsPaintingOnlyUntilTheFirstRowIsExamined)
{
    addExpense("a", "pear");
    addExpense("b", "plum");

    bool heldDuringQuestion = false;
    services.scripted().whileNextShown([&] { heldDuringQuestion = !grid.updatesEnabled(); });
    services.scripted().expectInput(NotesSearch::Prompt, "plum");
    search.SearchFromStart();
    EXPECT_TRUE(heldDuringQuestion);
    EXPECT_TRUE(grid.updatesEnabled());
    EXPECT_EQ(currentRef(), 2);

    bool heldDuringMessage = true;
    services.scripted().whileNextShown([&] { heldDuringMessage = !grid.updatesEnabled(); });
    services.scripted().expectInformation(NotesSearch::NoMoreEntries);
    search.Next();
    EXPECT_FALSE(heldDuringMessage); // released once the first row was examined
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(NotesSearchTest, SearchStopsOnTheFirstRowInTheRowsOrderAndNextGoesOnAfterItsEndMessage)
{
    addExpense("c", "nothing here");
    addExpense("a", "an apple\r\nnone\r\napple pie");
    addExpense("b", "apple");
    rows().setIndexFieldNames("Supplier");

    services.scripted().expectInput(NotesSearch::Prompt, "apple");
    search.SearchFromStart();
    // Ref 2 comes first by Supplier; its lines 1 and 3 hold the text and the last stays selected.
    EXPECT_EQ(currentRef(), 2);
    EXPECT_EQ(selected(), "apple");
    EXPECT_EQ(memo.textCursor().selectionStart(), QString("an apple\nnone\n").size());
    EXPECT_EQ(state.LastSearchText, "apple");

    search.Next();
    EXPECT_EQ(currentRef(), 3);

    services.scripted().expectInformation(NotesSearch::NoMoreEntries);
    search.Next();
    EXPECT_EQ(currentRef(), 2); // the first row
    EXPECT_EQ(state.SearchPending, 0);

    // The next press starts with the second row.
    search.Next();
    EXPECT_EQ(currentRef(), 3);
}

TEST_F(NotesSearchTest, AnEmptyOrMissingTextEndsOnTheLastRowAndTheTextIsComparedWithCase)
{
    addExpense("a", "alpha");
    addExpense("b", "beta");
    for (const QString text : {"", "gamma", "Alpha"}) {
        rows().First();
        services.scripted().expectInput(NotesSearch::Prompt, text);
        services.scripted().expectInformation(NotesSearch::NoEntries);
        search.SearchFromStart();
        services.scripted().verifyAllConsumed();
        EXPECT_EQ(currentRef(), 2) << text.toStdString();
    }
}

} // namespace
