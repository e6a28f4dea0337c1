#pragma once

#include <QDate>
#include <QWidget>
#include <functional>

#include "records/diary/DiaryView.h"
#include "records/pagekit/PageViews.h"

class AppState;
class BlinkLabel;
class Clock;
class DBGrid;
class DBMemo;
class DBNavigator;
class GradientPanel;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class Services;
class ShapeButton;

// The Diary page (tab sheet TabDiary): one note per calendar day in query
// Diary, the calendar that picks the day, the to-do memo and the event
// reminder. It also keeps the files of the to-do memo and of the important
// memo, which sits on the Office page.
class DiaryPage : public QWidget, public DiaryPageView {
    Q_OBJECT
public:
    DiaryPage(AppState& state, Services& services, QPlainTextEdit& impt, QWidget* parent = nullptr);

    // Gives the calendar a date; CalendarChange runs also when it shows that date already.
    void SetCalendarDate(const QDate& date);
    // Heading and blink for the calendar's date; finds that day's row, or
    // appends and posts one; the caret to the end of the note.
    void CalendarChange();
    // A line added at the end of the note of the day the page holds, posted,
    // the caret after it. When the rows held have no day (a selection found
    // none), the calendar's day is found or made first, so no line ever goes
    // into a row without a date.
    void AppendToNote(const QString& line);
    // The note gets the focus; the grid's text black.
    void CalendarClick();
    void NowBtnClick();
    // The week steps count from the current row's date, the month and year
    // steps from the calendar's own date.
    void NextWeekBtnClick();
    void PrevWeekBtnClick();
    void Next2WeekBtnClick();
    void Prev2WeekBtnClick();
    void NextMonthBtnClick();
    void PrevMonthBtnClick();
    void NextYrBtnClick();
    void PrevYrBtnClick();
    // Six months on from the current row's date; TempDate1 := that day.
    void SixMthBtnClick();
    // Asks a date (offering TempDate1Str) and goes there.
    void DateBtnClick();
    // Date-time line appended to the note and posted.
    void DaytimeDblClick();
    // Caret to the note's end from its start, else to its start.
    void DayPosClick();
    // The day's whole note onto the clipboard.
    void DiaryCopyNotesBtnClick();
    void TabDiaryEnter();
    // Clears every tag of the rows held, then shows today.
    void ClearDiaryTagsBtnClick();
    // Asks a year, tags a year of notes from its first note and prints them
    // through DiaryBtn, then shows all notes and today. A year that makes no
    // date raises before any tag changes.
    void TagYrBtnClick();
    // The reminder's caption and hint from the event date Estr.
    void EventClick();
    // Asks the event date and hint.
    void EventDblClick();
    void ToDoDblClick();
    void ImptDblClick();

    // The Diary selector: all notes, tagged notes, notes holding a text,
    // notes within two dates. Any failure shows the query error message.
    void DiarySelChange();
    // The searches of the heading's glyph buttons; each hit is held on
    // screen for a second (the backward scan holds none).
    void PriorBtnClick();
    void RevScanBtnClick();
    void SearchBtnClick();
    void ScanBtnClick();
    void NextBtnClick();
    // Every occurrence in the note on screen, in turn.
    void ScrollBtnClick();
    // Find and replace through every note held, asking at each hit.
    void ReplaceBtnClick();
    // What holds a shown hit on screen; tests put one that takes no time.
    void setSearchPause(std::function<void()> pause);

    // What the to-do report prints.
    QString toDoText() const override;

    void LoadToDo();
    void LoadImpt();
    void SaveToDo();
    void SaveImpt();

    GradientPanel* DiaryHeadPanel;
    BlinkLabel* DiaryHead;
    QComboBox* DiarySel;
    GradientPanel* CalHead;
    QCalendarWidget* Calendar;
    DBMemo* Daytime;
    DBGrid* DiaryGrid;
    DBNavigator* DiaryNavigator;
    GradientPanel* TealPanel;
    ::Clock* Clock;
    QPlainTextEdit* ToDo;
    QLabel* Event;
    ShapeButton* NowBtn;
    ShapeButton* PrevYrBtn;
    ShapeButton* PrevMonthBtn;
    ShapeButton* Prev2WeekBtn;
    ShapeButton* PrevWeekBtn;
    ShapeButton* NextWeekBtn;
    ShapeButton* Next2WeekBtn;
    ShapeButton* NextMonthBtn;
    ShapeButton* NextYrBtn;
    ShapeButton* SixMthBtn;
    ShapeButton* DateBtn;
    ShapeButton* MateBtn;
    ShapeButton* ClearDiaryTagsBtn;
    ShapeButton* DayPos;
    ShapeButton* DiaryCopyNotesBtn;
    ShapeButton* PriorBtn;
    ShapeButton* RevScanBtn;
    ShapeButton* SearchBtn;
    ShapeButton* ScanBtn;
    ShapeButton* NextBtn;
    ShapeButton* ScrollBtn;
    ShapeButton* ReplaceBtn;
    // The report buttons: the main window connects them to their reports.
    ShapeButton* DiaryBtn;
    ShapeButton* PrintToDoBtn;
    ShapeButton* BusCardBtn;
    ShapeButton* TagYrBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the page, built in this order.
    // The heading with its date, search and report buttons, and the tag and
    // notes buttons beside the calendar: made in the order the keyboard's
    // focus goes through them.
    void buildButtons();
    // The calendar, the day's note, the date grid, the clock, the to-do list and the layout.
    void buildBody();
    // The buttons' handlers and what the page watches.
    void bindHandlers();
    ShapeButton* button(const char* name, const QString& caption, const QString& hint);
    void showAll();
    QDate rowDate();
    void stepDays(int days);
    void stepMonths(int months);
    void stepYears(int years);
    void blackGridText();
    void gridText(const QColor& colour);
    ShapeButton* glyphButton(const char* name, int glyph, const QString& hint);
    // The Diary selector's rows, from the first one held.
    void showFirstRow(const QColor& colour);
    DiaryView searchView();
    void selectInNote(const NoteHit& hit);
    template <class Run> void search(ShapeButton& button, Run run);
    void jumpTo(const QDate& target);
    void postEdit();
    void caretToEnd();
    void stamp(QPlainTextEdit& memo);

    AppState& state_;
    Services& services_;
    QPlainTextEdit& impt_;
    // Qt follows a double click with one more release; it is no single click.
    bool eventDoubleClicked_ = false;
    std::function<void()> pause_;
};
