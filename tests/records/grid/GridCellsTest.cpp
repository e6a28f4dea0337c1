/*
 * Tests the grid helpers against the GridFixture's Expend grid and its Names data. The constructor
 * puts the banding colours into settings and routes each cell draw through
 * GridBanding::DrawColumnCell, so cellStyle shows what a painted cell gets. The cases cover
 * several helpers. Banding follows screen position, with the current row drawn in the highlight
 * colour and bold. A column is highlighted on enter and restored on exit. An empty date is filled
 * with today without a post. Clients with a tax amount are asked for the paid date.
 */
#include "records/grid/GridFixture.h"
#include "records/grid/GridBanding.h"
#include "records/grid/GridColour.h"
#include "records/grid/GridColumnHighlight.h"
#include "records/grid/GridDateDefaults.h"

namespace {

class GridCellsTest : public GridFixture {
protected:
    GridCellsTest()
    {
        // Grad4 gives the band colour and StartCol the current-row highlight, matching band and
        // lime below.
        state.settings.Grad3Str = "clWhite";
        state.settings.Grad4Str = "$00FF9191";
        state.settings.StartColStr = "clLime";
        // Installed as the grid's draw hook, so every cellStyle query passes through the banding
        // code.
        grid.OnDrawColumnCell = [this](const DBGridCell& cell, DBGridCellStyle& style) {
            GridBanding::DrawColumnCell(state.settings, cell, style);
        };
    }
    QColor background(int row, int column) { return grid.cellStyle(row, column).background; }

    // Parsed by the same GridColour function the settings go through, so the expectations compare
    // like with like.
    const QColor band = GridColour("$00FF9191");
    const QColor lime = GridColour("clLime");
};

TEST_F(GridCellsTest, OddRowsOfTheCurrentOrderAreBandedAndTheCurrentRowIsBoldOnTheHighlight)
{
    grid.column(1).setColor(Qt::white);
    // With Ref 2 current, screen rows 0 and 2, the first and third, are banded, and row 1 takes
    // the highlight in every column.
    state.Expend.Locate("Ref", 2); // the second row
    EXPECT_EQ(background(0, 1), band);
    EXPECT_EQ(background(2, 1), band);
    EXPECT_EQ(background(1, 0), lime);
    EXPECT_EQ(background(1, 1), lime); // the focused cell too
    // Only the current row's text is bold.
    EXPECT_TRUE(grid.cellStyle(1, 2).font.bold());
    EXPECT_FALSE(grid.cellStyle(0, 2).font.bold());

    // By date the rows come in the other order: the bands follow the places, not the rows.
    state.Expend.setIndexFieldNames("Date");
    state.Expend.Locate("Ref", 1);                  // last by date
    EXPECT_EQ(background(0, 1), band);              // Ref 3
    // Column 1 was set white above, and an unbanded, non-current row keeps that colour.
    EXPECT_EQ(background(1, 1), QColor(Qt::white)); // Ref 2: its column's own colour
    EXPECT_EQ(background(2, 1), lime);              // Ref 1, current
}

TEST_F(GridCellsTest, TheEnteredColumnStandsOutUntilLeft)
{
    DBGridColumn& column = grid.column(2);
    // Entering paints the cells in the StartCol colour with a red, bold title. Leaving restores
    // white cells and a black, regular title.
    GridColumnHighlight::Enter(column, state.settings, true);
    EXPECT_EQ(column.color(), lime);
    EXPECT_EQ(column.titleColor(), QColor(Qt::red));
    EXPECT_TRUE(column.titleBold());
    GridColumnHighlight::Exit(column, state.settings, true);
    EXPECT_EQ(column.color(), QColor(Qt::white));
    EXPECT_EQ(column.titleColor(), QColor(Qt::black));
    EXPECT_FALSE(column.titleBold());

    // The Diary grid's titles keep their weight.
    column.setTitleBold(true);
    // With false, the title weight is left as it was on both enter and exit.
    GridColumnHighlight::Enter(column, state.settings, false);
    GridColumnHighlight::Exit(column, state.settings, false);
    EXPECT_TRUE(column.titleBold());
}

TEST_F(GridCellsTest, AnEmptyDateBecomesTodayWithoutAPost)
{
    const QDate today = services.today();
    // FillToday sets the date without posting, so the state stays Insert, and RecordCount remains
    // at the fixture's three rows.
    state.Expend.Append();
    GridDateDefaults::FillToday(state.Expend, "Date", today);
    EXPECT_EQ(state.Expend.state(), DatasetState::Insert);
    EXPECT_EQ(state.Expend.FieldByName("Date").AsDate(), today);
    EXPECT_EQ(state.Expend.RecordCount(), 3);
    state.Expend.Post();
    EXPECT_EQ(state.Expend.FieldByName("Date").AsDate(), today);

    // A row with a date keeps it and stays unedited.
    state.Expend.Locate("Ref", 1);
    // A row that already has a date is left untouched in Browse.
    GridDateDefaults::FillToday(state.Expend, "Date", today);
    EXPECT_EQ(state.Expend.state(), DatasetState::Browse);
    EXPECT_EQ(state.Expend.FieldByName("Date").AsDate(), QDate(2026, 3, 3));

    // An empty row that is already there goes into edit state.
    state.Expend.Locate("Ref", 2);
    // Posting the cleared date first makes FillToday meet a stored empty date. It then opens an
    // edit itself and leaves it unposted.
    state.Expend.Edit();
    state.Expend.FieldByName("Date").Clear();
    state.Expend.Post();
    GridDateDefaults::FillToday(state.Expend, "Date", today);
    EXPECT_EQ(state.Expend.state(), DatasetState::Edit);
    EXPECT_EQ(state.Expend.FieldByName("Date").AsDate(), today);
}

// Describes one client row: its Tax, TaxExempt and PaidDate texts, the answer given, and the
// PaidDate expected afterwards.
struct PaidCase {
    const char* tax;
    const char* taxExempt;
    const char* paidDate;
    std::optional<ModalResult> answer; // none: no question
    const char* paidAfter;
};

TEST_F(GridCellsTest, AClientWithAnAmountIsAskedForThePaidDateOnEveryEntry)
{
    // A non-empty Tax or TaxExempt brings the question. Yes writes today, 14/12/2026, even over a
    // date, and No keeps the date. With neither amount there is no question, and PaidDate stays
    // empty.
    const PaidCase cases[] = {
        {"10", "", "", ModalResult::Yes, "14/12/2026"},
        {"", "5", "01/01/2026", ModalResult::Yes, "14/12/2026"}, // asked even with a date
        {"10", "5", "01/01/2026", ModalResult::No, "01/01/2026"},
        {"", "", "", std::nullopt, ""},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tax << "/" << c.taxExempt << "/" << c.paidDate);
        AddRow(state.Names,
               {{"Surname", "Client"}, {"Tax", c.tax}, {"TaxExempt", c.taxExempt}, {"PaidDate", c.paidDate}});
        const int ref = state.Names.FieldByName("Ref").AsInteger();
        if (c.answer)
            services.scripted().expectConfirm("Input Todays Date ?", *c.answer);
        // Whatever the answer, the dataset ends in Browse; Refresh and Locate then read back the
        // stored value.
        GridDateDefaults::AskPaidToday(state.Names, services.dlg(), services.today());
        EXPECT_EQ(state.Names.state(), DatasetState::Browse);
        state.Names.Refresh();
        state.Names.Locate("Ref", ref);
        EXPECT_EQ(state.Names.FieldByName("PaidDate").AsString(), c.paidAfter);
        services.scripted().verifyAllConsumed();
    }
}

} // namespace
