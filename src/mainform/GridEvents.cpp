/*
 * Hooks handlers onto the four record grids: column enter and exit, key presses, cell painting,
 * title clicks, and mouse releases on the Diary grid. Each handler passes the matching AppState
 * dataset or setting to a shared helper: highlighting, date defaults, banding, Enter keys or title
 * sorting. All wiring happens in the constructor, so the pages' grids must exist by then, and the
 * pages, state and services must outlive this object. The Diary grid gets neither banding nor
 * title sorting; instead, column entry and mouse release move the page's calendar to the current
 * row's Date.
 */
#include "mainform/GridEvents.h"

#include <QComboBox>
#include <QEvent>

#include "common/Services.h"
#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/grid/GridBanding.h"
#include "records/grid/GridColumnHighlight.h"
#include "records/grid/GridDateDefaults.h"
#include "records/grid/GridEnterKeys.h"
#include "records/grid/GridTitleSort.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"

GridEvents::GridEvents(AppState& state, Services& services, DiaryPage& diary, ClientsPage& clients,
                       ExpensesPage& expenses, IncomePage& income)
    : state_(state), services_(services), diary_(diary), clients_(clients), expenses_(expenses),
      income_(income)
{
    // Each row pairs a grid with the member handlers for its colEnter and colExit signals.
    struct Wiring {
        DBGrid* grid;
        void (GridEvents::*colEnter)();
        void (GridEvents::*colExit)();
    };
    const Wiring wirings[] = {
        {clients_.NamesGrid, &GridEvents::NamesGridColEnter, &GridEvents::NamesGridColExit},
        {expenses_.ExpendGrid, &GridEvents::ExpendGridColEnter, &GridEvents::ExpendGridColExit},
        {income_.IncomeGrid, &GridEvents::IncomeGridColEnter, &GridEvents::IncomeGridColExit},
        {diary_.DiaryGrid, &GridEvents::DiaryGridColEnter, &GridEvents::DiaryGridColExit},
    };
    for (const Wiring& w : wirings) {
        connect(w.grid, &DBGrid::colEnter, this, w.colEnter);
        connect(w.grid, &DBGrid::colExit, this, w.colExit);
        // All four grids, the Diary included, get this one Enter-key handler. The grid is captured
        // by value, so the handler knows which grid fired.
        w.grid->OnKeyPress = [this, grid = w.grid](QKeyEvent& key) { return NamesGridKeyPress(*grid, key); };
    }
    // Only the client and ledger grids are banded.
    for (DBGrid* grid : {clients_.NamesGrid, expenses_.ExpendGrid, income_.IncomeGrid})
        grid->OnDrawColumnCell = [this](const DBGridCell& cell, DBGridCellStyle& style) {
            NamesGridDrawColumnCell(cell, style);
        };
    connect(clients_.NamesGrid, &DBGrid::titleClicked, this, &GridEvents::NamesGridTitleClick);
    connect(expenses_.ExpendGrid, &DBGrid::titleClicked, this, &GridEvents::ExpendGridTitleClick);
    connect(income_.IncomeGrid, &DBGrid::titleClicked, this, &GridEvents::IncomeGridTitleClick);
    // Mouse releases on the Diary grid's viewport are watched by eventFilter, which calls
    // DiaryGridMouseUp.
    diary_.DiaryGrid->viewport()->installEventFilter(this);
}

void GridEvents::enterColumn(DBGrid& grid, bool boldTitle)
{
    // An empty grid has no column to mark. The column is looked up by its screen position from
    // selectedIndex; boldTitle is false only for the Diary grid.
    if (grid.columnCount() > 0)
        GridColumnHighlight::Enter(grid.columnAtPosition(grid.selectedIndex()), state_.settings, boldTitle);
}

void GridEvents::exitColumn(DBGrid& grid, bool boldTitle)
{
    if (grid.columnCount() > 0)
        GridColumnHighlight::Exit(grid.columnAtPosition(grid.selectedIndex()), state_.settings, boldTitle);
}

void GridEvents::NamesGridColEnter()
{
    DBGrid& grid = *clients_.NamesGrid;
    enterColumn(grid, true);
    const QString field = grid.selectedField();
    // Field names are compared exactly, case included. PaidDate goes through a dialog, so it also
    // needs services_.dlg().
    if (field == QLatin1String("EntryDate"))
        GridDateDefaults::FillToday(state_.Names, field, services_.today());
    else if (field == QLatin1String("PaidDate"))
        GridDateDefaults::AskPaidToday(state_.Names, services_.dlg(), services_.today());
}

void GridEvents::NamesGridColExit()
{
    exitColumn(*clients_.NamesGrid, true);
}

void GridEvents::ExpendGridColEnter()
{
    DBGrid& grid = *expenses_.ExpendGrid;
    enterColumn(grid, true);
    // Only an exact "Date" column triggers the fill.
    if (grid.selectedField() == QLatin1String("Date"))
        GridDateDefaults::FillToday(state_.Expend, QStringLiteral("Date"), services_.today());
}

void GridEvents::ExpendGridColExit()
{
    exitColumn(*expenses_.ExpendGrid, true);
}

void GridEvents::IncomeGridColEnter()
{
    DBGrid& grid = *income_.IncomeGrid;
    enterColumn(grid, true);
    if (grid.selectedField() == QLatin1String("Date"))
        GridDateDefaults::FillToday(state_.Income, QStringLiteral("Date"), services_.today());
}

void GridEvents::IncomeGridColExit()
{
    exitColumn(*income_.IncomeGrid, true);
}

void GridEvents::DiaryGridColEnter()
{
    enterColumn(*diary_.DiaryGrid, false);
    // Runs after the highlight and before CalendarChange, so the calendar already holds the row's
    // date when the page refreshes.
    calendarToRow();
    // The day's heading and note follow the row once more, as they always have.
    diary_.CalendarChange();
}

void GridEvents::DiaryGridColExit()
{
    exitColumn(*diary_.DiaryGrid, false);
}

void GridEvents::DiaryGridMouseUp()
{
    calendarToRow();
}

void GridEvents::calendarToRow()
{
    Dataset& day = state_.Diary;
    // An inactive or empty Diary has no Date to read.
    if (!day.active() || day.IsEmpty())
        return;
    const QDate date = day.FieldByName(QStringLiteral("Date")).AsDate();
    // A null or invalid date leaves the calendar where it is.
    if (date.isValid())
        diary_.SetCalendarDate(date);
}

void GridEvents::NamesGridDrawColumnCell(const DBGridCell& cell, DBGridCellStyle& style)
{
    GridBanding::DrawColumnCell(state_.settings, cell, style);
}

bool GridEvents::NamesGridKeyPress(DBGrid& grid, const QKeyEvent& key)
{
    return GridEnterKeys::KeyPress(grid, key);
}

void GridEvents::NamesGridTitleClick()
{
    // Passes the grid, the page's selector, and the AppState sort field kept for that dataset.
    GridTitleSort::Sort(*clients_.NamesGrid, *clients_.NamesSel, state_.NamesSortField);
}

void GridEvents::ExpendGridTitleClick()
{
    GridTitleSort::Sort(*expenses_.ExpendGrid, *expenses_.ExpendSel, state_.ExpendSortField);
}

void GridEvents::IncomeGridTitleClick()
{
    GridTitleSort::Sort(*income_.IncomeGrid, *income_.IncomeSel, state_.IncomeSortField);
}

bool GridEvents::eventFilter(QObject* watched, QEvent* event)
{
    // Only releases on the Diary viewport matter here. The base eventFilter returns false, so the
    // event still reaches the viewport.
    if (event->type() == QEvent::MouseButtonRelease && watched == diary_.DiaryGrid->viewport())
        DiaryGridMouseUp();
    return QObject::eventFilter(watched, event);
}
