#pragma once

#include <QDate>
#include <QWidget>

class AppState;
class BlinkLabel;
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
class DiaryPage : public QWidget {
    Q_OBJECT
public:
    DiaryPage(AppState& state, Services& services, QPlainTextEdit& impt, QWidget* parent = nullptr);

    // Gives the calendar a date; CalendarChange runs also when it shows that date already.
    void SetCalendarDate(const QDate& date);
    // Heading and blink for the calendar's date; finds that day's row, or
    // appends and posts one; the caret to the end of the note.
    void CalendarChange();
    void NowBtnClick();
    // The reminder's caption and hint from the event date Estr.
    void EventClick();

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShapeButton* button(const char* name, const QString& caption, const QString& hint);

    AppState& state_;
    Services& services_;
    QPlainTextEdit& impt_;
};
