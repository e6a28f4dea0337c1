#include "records/DiaryPage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/GridColumns.h"
#include "records/MemoFile.h"
#include "records/PageHeader.h"
#include "shell/AppState.h"
#include "shell/NamedControl.h"

namespace {

// FormatDateTime uses this format for the header's "Diary for" text.
const QString kLongDate = QStringLiteral("dddd d mmmm yyyy");

// The memo files keep CR LF line breaks, as the memos are typed on the
// desktop the files come from; the memo controls work with LF.
void ShowFile(QPlainTextEdit& memo, const QString& path)
{
    memo.clear();
    memo.setPlainText(MemoFile::Load(path).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void SaveFile(const QPlainTextEdit& memo, const QString& path)
{
    // This reverses ShowFile, so "x\ny" in the memo is written as "x\r\ny".
    MemoFile::Save(path, memo.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

} // namespace

// DiaryHeadPanel must already exist, because each button is created as its child.
ShapeButton* DiaryPage::button(const char* name, const QString& caption, const QString& hint)
{
    auto* b = Named(new ShapeButton(DiaryHeadPanel), name, hint);
    b->setText(caption);
    return b;
}

DiaryPage::DiaryPage(AppState& state, Services& services, QPlainTextEdit& impt, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), impt_(impt)
{
    Named(this, "TabDiary");
    DiaryHeadPanel = Named(new GradientPanel(this), "DiaryHeadPanel");
    DiaryHead = Named(new BlinkLabel(DiaryHeadPanel), "DiaryHead");
    DiaryHead->setBlinkColor(Qt::black);
    DiaryHead->setMinimumWidth(320);
    // NowBtnClick resets this picker to index 0.
    DiarySel = PageHeader::Picker(DiaryHeadPanel, "DiarySel",
                                  "Filter Diary Records / Search for records containing Information.",
                                  {"All", "Tag", "Find Text", "Within Dates"}, false);
    NowBtn = button("NowBtn", "Today", "Return to Today");
    PrevYrBtn = button("PrevYrBtn", " Year", "Prior Year (from current Calendar date)");
    PrevMonthBtn = button("PrevMonthBtn", "Month", "Prior Month (from current Calendar date)");
    Prev2WeekBtn = button("Prev2WeekBtn", "-2 Wk", "Prior Week (from current Calendar date)");
    PrevWeekBtn = button("PrevWeekBtn", "Week", "Prior Week (from current Calendar date)");
    NextWeekBtn = button("NextWeekBtn", "Week ", "Next Week (from current Calendar date)");
    Next2WeekBtn = button("Next2WeekBtn", "+2 Wk", "Next Week (from current Calendar date)");
    NextMonthBtn = button("NextMonthBtn", "Month", "Next Month (from current Calendar date)");
    NextYrBtn = button("NextYrBtn", "Year ", "Next Year (from current Calendar date)");
    SixMthBtn = button("SixMthBtn", "6 Mth", "Next Month (from current Calendar date)");
    DateBtn = button("DateBtn", "Date ", "Find a specific date");
    MateBtn = button("MateBtn", "Mate", "Start another program file.");
    ClearDiaryTagsBtn =
        button("ClearDiaryTagsBtn", "Clear Tags", "Turn Filter off and Clear Tags from all Records.");
    // ClearDiaryTagsBtn is left out here. It is added to the left column below, and once that
    // layout is installed it moves onto the page.
    PageHeader::Arrange(DiaryHeadPanel,
                        {DiaryHead, DiarySel, PrevYrBtn, PrevMonthBtn, Prev2WeekBtn, PrevWeekBtn, NowBtn,
                         NextWeekBtn, Next2WeekBtn, NextMonthBtn, NextYrBtn, SixMthBtn, DateBtn, MateBtn});

    CalHead = Named(new GradientPanel(this), "CalHead");
    CalHead->setMinimumHeight(24);
    Calendar = Named(new QCalendarWidget(this), "Calendar", "Click to Select");
    Calendar->setFirstDayOfWeek(Qt::Sunday);
    Calendar->setGridVisible(true);

    Daytime = Named(new DBMemo(this), "Daytime",
                    "Double click to append Date and Time, Right click to Cut/Copy/Paste hilighted text.");
    // The memo edits the "Day" field of the Diary record that the calendar selects.
    Daytime->setDataset(&state_.Diary);
    Daytime->setFieldName("Day");
    Daytime->setLineWrapMode(QPlainTextEdit::NoWrap);
    DiaryGrid = Named(new DBGrid(this), "DiaryGrid");
    GridColumns::Add(*DiaryGrid, {{"Tag", "", 30}, {"Date", "", 90}});
    DiaryGrid->setDataset(&state_.Diary);
    DiaryNavigator = Named(new DBNavigator(services_.dlg(), this), "DiaryNavigator");
    DiaryNavigator->setDataset(&state_.Diary);

    TealPanel = Named(new GradientPanel(this), "TealPanel");
    ToDo = Named(new QPlainTextEdit(TealPanel), "ToDo",
                 "ToDo List: Right click to Copy/Cut/Paste hilighted text.\r\nAutomatically saved on exit.");
    ToDo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Event = Named(new QLabel("Event", TealPanel), "Event");
    Event->setAlignment(Qt::AlignCenter);
    Event->setStyleSheet("color: navy");
    // QLabel has no click signal, so eventFilter catches the mouse release and calls EventClick.
    Event->installEventFilter(this);
    auto* teal = new QVBoxLayout(TealPanel);
    teal->addWidget(new QLabel("ToDo", TealPanel));
    teal->addWidget(ToDo, 1);
    teal->addWidget(Event);

    auto* left = new QVBoxLayout;
    left->addWidget(CalHead);
    left->addWidget(Calendar);
    left->addWidget(ClearDiaryTagsBtn);
    left->addWidget(TealPanel, 1);
    auto* grid = new QVBoxLayout;
    grid->addWidget(DiaryNavigator);
    grid->addWidget(DiaryGrid, 1);
    auto* body = new QHBoxLayout;
    // The calendar column, day memo and grid column share the width in the ratio 2:5:1.
    body->addLayout(left, 2);
    body->addWidget(Daytime, 5);
    body->addLayout(grid, 1);

    auto* page = new QVBoxLayout(this);
    // Zero margins let the header panel reach the page edges.
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(DiaryHeadPanel);
    page->addLayout(body, 1);

    connect(Calendar, &QCalendarWidget::selectionChanged, this, &DiaryPage::CalendarChange);
    connect(NowBtn, &QAbstractButton::clicked, this, &DiaryPage::NowBtnClick);
}

bool DiaryPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Event && event->type() == QEvent::MouseButtonRelease)
        EventClick();
    // Passing the event on to the base lets the label still receive the release.
    return QWidget::eventFilter(watched, event);
}

void DiaryPage::SetCalendarDate(const QDate& date)
{
    {
        // The blocker stops setSelectedDate from firing selectionChanged, so CalendarChange runs
        // only once, from the next line.
        const QSignalBlocker quiet(Calendar);
        Calendar->setSelectedDate(date);
    }
    CalendarChange();
}

void DiaryPage::CalendarChange()
{
    Dataset& diary = state_.Diary;
    // The dataset is opened on first use.
    if (!diary.active())
        diary.open();
    const QDate date = Calendar->selectedDate();
    DiaryHead->setBlinking(date != services_.today());
    DiaryHead->setText("Diary for " + FormatDateTime(kLongDate, date));
    diary.Locate(QStringLiteral("Date"), date);
    // If the locate finds no record for the date, either because the table is empty or because it
    // stopped elsewhere, a record holding only that date is appended and posted. As a result,
    // every date that is picked ends up with a record.
    if (diary.IsEmpty() || diary.FieldByName(QStringLiteral("Date")).AsDate() != date) {
        diary.Append();
        diary.FieldByName(QStringLiteral("Date")).setAsDate(date);
        diary.Post();
    }
    // The cursor is put at the end of the day's text, ready for typing.
    Daytime->setFocus();
    Daytime->moveCursor(QTextCursor::End);
}

void DiaryPage::NowBtnClick()
{
    DiarySel->setCurrentIndex(0);
    SetCalendarDate(services_.today());
}

void DiaryPage::EventClick()
{
    QString& estr = state_.settings.Estr;
    // With no event date stored, a click stores today's date as text and leaves the label as it
    // is; a later click shows the countdown.
    if (estr.isEmpty()) {
        estr = DateToStr(services_.today());
        return;
    }
    // This is negative once the event date is past. For example, a date three days back shows "In
    // -3 Days".
    const qint64 days = services_.today().daysTo(StrToDate(estr));
    Event->setText(estr + " - In " + QString::number(days) + " Days");
    Event->setToolTip(state_.settings.Ehint + " " + estr + "\r\n" + " Double click to change");
}

void DiaryPage::LoadToDo()
{
    ShowFile(*ToDo, state_.paths.ToDoFileName);
}

void DiaryPage::LoadImpt()
{
    ShowFile(impt_, state_.paths.ImptFileName);
}

void DiaryPage::SaveToDo()
{
    SaveFile(*ToDo, state_.paths.ToDoFileName);
}

void DiaryPage::SaveImpt()
{
    SaveFile(impt_, state_.paths.ImptFileName);
}
