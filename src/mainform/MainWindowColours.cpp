/*
 * Gathers fixed lists of controls from the five pages once, in the constructor, and paints them
 * with the colours it is given at the three moments the class offers. The public paint methods
 * share four private helpers: panels take a start and end colour and also set the diary clock's
 * hour hand, grids get every column coloured, reading controls get a background colour, and
 * buttons get a gradient. The lists and diary_ hold pointers and a reference into the pages, so
 * the pages must outlive this object.
 */
#include "mainform/MainWindowColours.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/Clock.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/office/OfficePage.h"
#include "shell/settings/ColourScheme.h"

// The lists are copied from the page members here, so a control that a page creates or replaces
// afterwards is not painted by any of the methods below.
MainWindowColours::MainWindowColours(DiaryPage& d, ClientsPage& c, ExpensesPage& e, IncomePage& i,
                                     OfficePage& o)
    : diary_(d)
{
    panels_ = {d.CalHead,      c.ClientHead, c.ClientSubHead, d.DiaryHeadPanel, e.ExpendFooter,
               e.ExpHeadPanel, e.ExpSubHead, i.IncHeadPanel,  i.IncomeFooter,   i.IncSubHead,
               o.LocalHead,    o.OwnerPanel, d.TealPanel};
    grids_ = {d.DiaryGrid, e.ExpendGrid, i.IncomeGrid, c.NamesGrid};
    readingControls_ = {d.ToDo,    d.Event,      d.Calendar,    d.Daytime,     c.ClientNotes, e.NoteExp,
                        i.NoteInc, c.NamesCombo, e.ExpendCombo, i.IncomeCombo, o.Impt};
    // These three groups are shared by shownButtons_ and savedButtons_, so a button added to one
    // group is painted at both moments.
    const QList<ShapeButton*> diaryButtons = {d.NowBtn,       d.MateBtn,      d.NextWeekBtn, d.Next2WeekBtn,
                                              d.NextMonthBtn, d.SixMthBtn,    d.NextYrBtn,   d.PrevWeekBtn,
                                              d.Prev2WeekBtn, d.PrevMonthBtn, d.PrevYrBtn,   d.DateBtn};
    const QList<ShapeButton*> expenseButtons = {e.TotExpBtn, e.TaxnBtn1, e.ExpCopyBtn, e.GSTBtn, e.AddGSTBtn};
    const QList<ShapeButton*> incomeButtons = {i.IncCopyBtn, i.SplitIncGSTBtn, i.AddIncGSTBtn, i.TotIncBtn,
                                               i.TaxnBtn2};
    shownButtons_ = diaryButtons + QList<ShapeButton*>{o.FontBtn1, o.FontBtn2, o.FontBtn3, o.FontBtn4} +
                    expenseButtons + incomeButtons;
    // The saved scheme reaches the withholding button too, but not the
    // Office font buttons; both differences hold until the next start.
    savedButtons_ = diaryButtons + expenseButtons + incomeButtons + QList<ShapeButton*>{i.WithHoldBtn};
}

void MainWindowColours::PaintAtCreation(const ColourScheme& scheme)
{
    paintPanels(scheme.Grad1(), scheme.Grad2());
    paintColumns(scheme.Grad3());
    paintBackgrounds(readingControls_, scheme.Grad3());
    // Painting the diary heading here, outside readingControls_, is what keeps PaintSaved from
    // changing it.
    SetBackgroundColour(*diary_.DiaryHead, scheme.Grad3());
}

void MainWindowColours::PaintAtShow(const ColourScheme& scheme)
{
    paintButtons(shownButtons_, scheme.Grad1(), scheme.Grad2());
}

void MainWindowColours::PaintSaved(const QColor& grad1, const QColor& grad2, const QColor& grad3)
{
    paintPanels(grad1, grad2);
    paintColumns(grad3);
    paintBackgrounds(readingControls_, grad3);
    paintButtons(savedButtons_, grad2, grad1);
}

// The calendar is also in readingControls_, so this repaints it alone without touching the panels,
// columns or other controls.
void MainWindowColours::PaintCalendar(const QColor& grad3)
{
    SetBackgroundColour(*diary_.Calendar, grad3);
}

// CalHead is one of panels_, so this and HeadEndColour report the colours that the last
// paintPanels call set on every panel.
QColor MainWindowColours::HeadStartColour() const
{
    return diary_.CalHead->startColor();
}

QColor MainWindowColours::HeadEndColour() const
{
    return diary_.CalHead->endColor();
}

QColor MainWindowColours::DiaryGridColour() const
{
    // Reads the grid widget's own background through BackgroundColour, not the column colour that
    // paintColumns sets.
    return BackgroundColour(*diary_.DiaryGrid);
}

void MainWindowColours::paintPanels(const QColor& start, const QColor& end)
{
    for (GradientPanel* panel : panels_) {
        panel->setStartColor(start);
        panel->setEndColor(end);
    }
    // The hour hand goes with the panels' end colour, colour 2.
    diary_.Clock->setHourHandColor(end);
}

void MainWindowColours::paintColumns(const QColor& colour)
{
    // For example, a grid of four columns gets columns 0 to 3 coloured; a grid with no columns
    // only gets its viewport updated.
    for (DBGrid* grid : grids_) {
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->column(c).setColor(colour);
        // Columns that are not entered yet show the colour at once.
        grid->viewport()->update();
    }
}

void MainWindowColours::paintBackgrounds(const QList<QWidget*>& controls, const QColor& colour)
{
    for (QWidget* control : controls)
        SetBackgroundColour(*control, colour);
}

void MainWindowColours::paintButtons(const QList<ShapeButton*>& buttons, const QColor& start,
                                     const QColor& end)
{
    for (ShapeButton* button : buttons) {
        button->setStartColor(start);
        button->setEndColor(end);
    }
}
