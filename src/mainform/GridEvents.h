#pragma once

#include <QObject>

class AppState;
class ClientsPage;
class DBGrid;
class DiaryPage;
class ExpensesPage;
class IncomePage;
class QKeyEvent;
class Services;
struct DBGridCell;
struct DBGridCellStyle;

// The main window's handlers for its four record grids, hooked onto the
// grids when built: the current column stands out, the client and ledger
// grids band their rows, fill in today on entering an empty date column and
// sort by a title click, Enter moves like Tab in all four, and the Diary grid
// takes the calendar to the row the user picks.
class GridEvents : public QObject {
    Q_OBJECT
public:
    GridEvents(AppState& state, Services& services, DiaryPage& diary, ClientsPage& clients,
               ExpensesPage& expenses, IncomePage& income);

    void NamesGridColEnter();
    void NamesGridColExit();
    void ExpendGridColEnter();
    void ExpendGridColExit();
    void IncomeGridColEnter();
    void IncomeGridColExit();
    void DiaryGridColEnter();
    void DiaryGridColExit();
    void DiaryGridMouseUp();
    // Paints the cells of the client and ledger grids.
    void NamesGridDrawColumnCell(const DBGridCell& cell, DBGridCellStyle& style);
    // Enter in any of the four grids; true when the key was taken.
    bool NamesGridKeyPress(DBGrid& grid, const QKeyEvent& key);
    void NamesGridTitleClick();
    void ExpendGridTitleClick();
    void IncomeGridTitleClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterColumn(DBGrid& grid, bool boldTitle);
    void exitColumn(DBGrid& grid, bool boldTitle);
    void calendarToRow();

    AppState& state_;
    Services& services_;
    DiaryPage& diary_;
    ClientsPage& clients_;
    ExpensesPage& expenses_;
    IncomePage& income_;
};
