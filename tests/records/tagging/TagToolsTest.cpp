/*
 * Tests for TagTools over the expense dataset held in the fixture's state. Each test adds balanced
 * expense rows and builds a TagTools from the fixture's selector combo, filter edit, grid and sum
 * button, plus two lambdas that log to `ran`. It then calls TagAll, ClearTags or Swap and checks
 * four things: the Tag column as stored in the database, the selector and filter texts, the
 * current record, and which callbacks ran. tools() builds a new TagTools for every call, so
 * anything that lasts between calls within a test lives in the controls, `ran` and the database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/RecordsFixture.h"
#include "records/tagging/TagTools.h"
#include "support/DatasetRows.h"

namespace {

// The tag tools over the expense rows, with the controls a ledger page gives
// them; showAll and selectorChanged note that they ran.
class TagToolsTest : public RecordsFixture {
protected:
    // Index 1 must stay "Tag" and index 0 "All": one test selects index 1 directly and the loop
    // resets to index 0 between passes.
    TagToolsTest()
    {
        selector.addItems({"All", "Tag", "Cat"});
        grid.setDataset(&rows());
    }

    Dataset& rows() { return state.Expend; }
    // Balanced rows, as the ledger keeps them.
    void addExpenses(const QStringList& tags)
    {
        // An empty entry is appended as a null QVariant, which storedTags reads back as an empty
        // string.
        for (const QString& tag : tags)
            AppendRow(rows(), {{"Office", 10}, {"Bank", 10}, {"Tag", tag.isEmpty() ? QVariant() : tag}});
    }
    // The selectorChanged lambda logs the selector's text at the moment it runs, so `ran` shows
    // which selection was fired, not only that one was.
    TagTools tools(bool endOnFirstRow = false)
    {
        return TagTools({.rows = rows(),
                         .selector = selector,
                         .filter = filter,
                         .grid = grid,
                         .sum = &sum,
                         .endOnFirstRow = endOnFirstRow,
                         .showAll = [this] { ran << "showAll"; },
                         .selectorChanged = [this] { ran << "selectorChanged:" + selector.currentText(); }},
                        state.settings);
    }
    // Reads the Expense table through the connection, not the dataset, so the checks see only what
    // was posted.
    QStringList storedTags() { return StoredColumn(state.FDCon, "Expense", "Tag"); }

    QComboBox selector;
    QLineEdit filter;
    DBGrid grid;
    ShapeButton sum;
    // Passed to ClearTags and Swap, but the tests never click it.
    ShapeButton pressed;
    QStringList ran;
};

TEST_F(TagToolsTest, TagAllMarksEveryRowHeldInTheOrderShownAndEndsOnTheTaggedSelection)
{
    // The second pass orders the rows by the very column the walk rewrites, and every row must
    // still end tagged.
    for (const QString index : {"Ref", "Tag"}) {
        SCOPED_TRACE(index.toStdString());
        // Mixes null, a different tag "X" and an existing "y"; all four end as "y".
        addExpenses({"", "X", "y", ""});
        rows().setIndexFieldNames(index); // "Tag": a title click in the Tag column
        int sums = 0;
        QObject::connect(&sum, &ShapeButton::clicked, [&sums] { ++sums; });

        tools().TagAll();

        EXPECT_EQ(storedTags(), QStringList(4, "y"));
        EXPECT_EQ(selector.currentText(), "Tag");
        EXPECT_EQ(filter.text(), "y");
        EXPECT_EQ(rows().RecNo(), 4); // on the last row
        EXPECT_EQ(sums, 0);           // no new totals
        EXPECT_TRUE(ran.isEmpty());
        // Resets between passes. The disconnect is required because the lambda holds a reference
        // to the loop-local `sums`, which ends with this pass.
        state.FDCon.execute("DELETE FROM Expense");
        rows().Refresh();
        sum.disconnect();
        filter.clear();
        selector.setCurrentIndex(0);
    }
}

TEST_F(TagToolsTest, ClientsEndOnTheFirstRow)
{
    addExpenses({"", "", ""});
    // With endOnFirstRow set, both walks leave the dataset on record 1 instead of the last row.
    tools(true).TagAll();
    EXPECT_EQ(rows().RecNo(), 1);
    tools(true).ClearTags(pressed);
    EXPECT_EQ(rows().RecNo(), 1);
    EXPECT_EQ(storedTags(), QStringList({"", "", ""}));
}

TEST_F(TagToolsTest, ClearTagsUnmarksTheRowsHeldAndKeepsTheSelection)
{
    addExpenses({"y", "X", "", "y"});
    // The page's selection of the tagged rows.
    rows().close();
    // Reopens the dataset on only the two "y" rows, ordered by Ref. The "X" row and the null row
    // stay outside the selection.
    rows().setSQL("select * from expense WHERE Tag = 'y' ORDER BY Ref");
    rows().open();
    selector.setCurrentIndex(1);
    filter.setText("y");
    ASSERT_EQ(rows().RecordCount(), 2);

    // Only the held rows are unmarked: the "X" row outside the selection keeps its tag.
    tools().ClearTags(pressed);

    EXPECT_EQ(storedTags(), QStringList({"", "X", "", ""}));
    // Both rows no longer match the WHERE clause, yet two are still held, so ClearTags does not
    // rerun the query.
    EXPECT_EQ(rows().RecordCount(), 2); // the same rows, unmarked
    EXPECT_EQ(selector.currentText(), "Tag");
    EXPECT_EQ(filter.text(), "y");
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(TagToolsTest, SwapReversesEveryMarkOfTheTableAndShowsTheRowsTaggedNow)
{
    addExpenses({"", "", ""});
    int sums = 0;
    QObject::connect(&sum, &ShapeButton::clicked, [&sums] { ++sums; });

    // Unlike TagAll and ClearTags, Swap runs both callbacks and clicks the sum button once.
    tools().Swap(pressed);
    EXPECT_EQ(storedTags(), QStringList({"y", "y", "y"}));
    // Every row is shown before the walk; the tagged rows are selected after it, then summed.
    EXPECT_EQ(ran, QStringList({"showAll", "selectorChanged:Tag"}));
    EXPECT_EQ(sums, 1);

    tools().Swap(pressed);
    EXPECT_EQ(storedTags(), QStringList({"", "", ""}));

    // An "X" loses its mark on the first swap and carries "y" after the second.
    state.FDCon.execute("UPDATE Expense SET Tag = 'X' WHERE Ref = 2");
    rows().Refresh();
    tools().Swap(pressed);
    EXPECT_EQ(storedTags(), QStringList({"y", "", "y"}));
    tools().Swap(pressed);
    EXPECT_EQ(storedTags(), QStringList({"", "y", ""}));
}

TEST_F(TagToolsTest, APostRefusedMidWalkKeepsTheRowsBeforeItAndStillFinishes)
{
    addExpenses({"", "", "", ""});
    // The trigger makes posting the third row fail with an SQLite error.
    state.FDCon.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'the disk refused it'); END");

    EXPECT_ANY_THROW(tools().TagAll());

    // The walk stops at the refused row. Rows 1 and 2 stay tagged, and row 4 is never reached.
    EXPECT_EQ(storedTags(), QStringList({"y", "y", "", ""}));
    // The selection, Browse state, enabled controls and restored cursor show that the closing
    // steps still run on the exception path.
    EXPECT_EQ(selector.currentText(), "Tag");
    EXPECT_EQ(filter.text(), "y");
    EXPECT_EQ(rows().state(), DatasetState::Browse);
    EXPECT_FALSE(rows().ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
