#include "records/diary/DiaryPage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/Clock.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/CalendarSteps.h"
#include "records/diary/DiaryDayRow.h"
#include "records/diary/DiaryReplace.h"
#include "records/diary/DiarySearch.h"
#include "records/diary/DiaryYearTag.h"
#include "records/diary/MemoFile.h"
#include "records/grid/GridColumns.h"
#include "records/notes/MemoHit.h"
#include "records/pagekit/BindClicks.h"
#include "records/pagekit/BulkEdit.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/ClipboardText.h"
#include "records/pagekit/PageExit.h"
#include "records/pagekit/PageHeader.h"
#include "records/pagekit/RowTag.h"
#include "records/pagekit/StampText.h"
#include "records/pagekit/WalkThenFinish.h"
#include "records/selection/DiarySelection.h"
#include "records/selection/SelectionPlan.h"
#include "shell/AppState.h"
#include "shell/windows/NamedControl.h"

namespace {

// This is the heading pattern for the selected day; FormatDateTime turns it into text.
const QString kLongDate = QStringLiteral("dddd d mmmm yyyy");
const QString kFirstRowDate = QStringLiteral("dddd, d mmmm , yyyy ");

// A button's busy look for as long as its handler runs, also when it fails.
class BusyButton {
public:
    // The guard holds references, so the button and settings must outlive it; copying is deleted
    // so the look is restored once.
    BusyButton(ShapeButton& button, const ProgramSettings& settings) : button_(button), settings_(settings)
    {
        BusyLook::Toggle(button_, settings_);
    }
    ~BusyButton() { BusyLook::Restore(button_, settings_); }
    BusyButton(const BusyButton&) = delete;
    BusyButton& operator=(const BusyButton&) = delete;

private:
    ShapeButton& button_;
    const ProgramSettings& settings_;
};

// The memo files keep CR LF line breaks, as the memos are typed on the
// desktop the files come from; the memo controls work with LF.
void ShowFile(QPlainTextEdit& memo, const QString& path)
{
    memo.clear();
    // Only CR LF pairs become LF; a lone CR stays in the text.
    memo.setPlainText(MemoFile::Load(path).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void SaveFile(const QPlainTextEdit& memo, const QString& path)
{
    // Every LF becomes CR LF, so a file read by ShowFile is written back with the breaks it had.
    MemoFile::Save(path, memo.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

} // namespace

// PageHeader puts the button on the header panel, with a standard style icon as its picture.
ShapeButton* DiaryPage::glyphButton(const char* name, int glyph, const QString& hint)
{
    return PageHeader::GlyphButton(DiaryHeadPanel, name, glyph, hint);
}

ShapeButton* DiaryPage::button(const char* name, const QString& caption, const QString& hint)
{
    // Named returns the widget it is given, here a button parented to the header panel, so it can
    // be captioned at once.
    auto* b = Named(new ShapeButton(DiaryHeadPanel), name, hint);
    b->setText(caption);
    return b;
}

// The order matters: buildBody places buttons made by buildButtons, and bindHandlers needs every
// widget to exist.
DiaryPage::DiaryPage(AppState& state, Services& services, QPlainTextEdit& impt, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), impt_(impt)
{
    Named(this, "TabDiary");
    buildButtons();
    buildBody();
    bindHandlers();
}

void DiaryPage::buildButtons()
{
    DiaryHeadPanel = Named(new GradientPanel(this), "DiaryHeadPanel");
    DiaryHead = Named(new BlinkLabel(DiaryHeadPanel), "DiaryHead");
    DiaryHead->setBlinkColor(Qt::black);
    DiaryHead->setMinimumWidth(320);
    // The list order must match the DiaryItem values, because TagYrBtnClick sets the index from
    // DiaryItem::Tag and DiaryItem::All, and showAll takes index 0 for All.
    DiarySel = PageHeader::FixedList(DiaryHeadPanel, "DiarySel",
                                     "Filter Diary Records / Search for records containing Information.",
                                     {"All", "Tag", "Find Text", "Within Dates"});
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
    // These three buttons are parented to the page, not the header, because buildBody lays them
    // out in the left column; they are also left out of Arrange.
    TagYrBtn = Named(new ShapeButton(this), "TagYrBtn", "Tag a Years Records");
    TagYrBtn->setText("Tag Year");
    DayPos = Named(new ShapeButton(this), "DayPos", "Toggle top to bottom of current Diary Note ");
    DayPos->setText("Pos");
    DiaryCopyNotesBtn = Named(new ShapeButton(this), "DiaryCopyNotesBtn", "Copy all notes to Clipboard");
    DiaryCopyNotesBtn->setText("Copy Notes");
    PriorBtn = glyphButton("PriorBtn", QStyle::SP_ArrowBack, "Search for prior entry.");
    RevScanBtn = glyphButton("RevScanBtn", QStyle::SP_MediaSeekBackward,
                             "Scan BACKWARDS from current calendar date for some text.");
    SearchBtn = glyphButton("SearchBtn", QStyle::SP_FileDialogContentsView,
                            "Search from beginning of Diary for some text.");
    ScanBtn =
        glyphButton("ScanBtn", QStyle::SP_MediaSeekForward, "Scan from current calendar date for some text.");
    NextBtn = glyphButton("NextBtn", QStyle::SP_ArrowForward, "Search for next.");
    ScrollBtn = glyphButton("ScrollBtn", QStyle::SP_FileDialogDetailedView,
                            "HighLight search text ON CURRENT DATE  -  Cycles thru this Diary date.");
    ReplaceBtn = glyphButton("ReplaceBtn", QStyle::SP_BrowserReload,
                             "Search and Replace throughout ENTIRE diary database");
    DiaryBtn = button("DiaryBtn", "Diary", "Preview / Print Diary Report");
    PrintToDoBtn = button("PrintToDoBtn", "ToDo", "Preview / Print ToDo Report");
    BusCardBtn = button("BusCardBtn", "Cards", "Preview / Print Business Cards on Avery J8413 Pre-Cut Card Medium ");
    // Arrange takes the widgets in the order they are shown across the header.
    PageHeader::Arrange(DiaryHeadPanel,
                        {DiaryHead,   DiarySel,  PriorBtn,    RevScanBtn,   SearchBtn,    ScanBtn,
                         NextBtn,     ScrollBtn, ReplaceBtn,  PrevYrBtn,    PrevMonthBtn, Prev2WeekBtn,
                         PrevWeekBtn, NowBtn,    NextWeekBtn, Next2WeekBtn, NextMonthBtn, NextYrBtn,
                         SixMthBtn,   DateBtn,   MateBtn,     DiaryBtn,     PrintToDoBtn, BusCardBtn});
}

void DiaryPage::buildBody()
{
    CalHead = Named(new GradientPanel(this), "CalHead");
    CalHead->setMinimumHeight(24);
    // Picking a date here runs CalendarChange through the selectionChanged connection made in
    // bindHandlers.
    Calendar = Named(new QCalendarWidget(this), "Calendar", "Click to Select");
    Calendar->setFirstDayOfWeek(Qt::Sunday);
    Calendar->setGridVisible(true);

    Daytime = Named(new DBMemo(this), "Daytime",
                    "Double click to append Date and Time, Right click to Cut/Copy/Paste hilighted text.");
    // The memo edits the Day field of whatever row the Diary dataset is on, so moving the dataset
    // changes the note shown.
    Daytime->setDataset(&state_.Diary);
    Daytime->setFieldName("Day");
    Daytime->setLineWrapMode(QPlainTextEdit::NoWrap);
    DiaryGrid = Named(new DBGrid(this), "DiaryGrid");
    // The grid shows only the tag and date columns, 30 and 90 wide.
    GridColumns::Add(*DiaryGrid, {{"Tag", "", 30}, {"Date", "", 90}});
    DiaryGrid->setDataset(&state_.Diary);
    DiaryNavigator = Named(new DBNavigator(services_.dlg(), this), "DiaryNavigator");
    DiaryNavigator->setDataset(&state_.Diary);

    Clock = Named(new ::Clock(this), "Clock");
    TealPanel = Named(new GradientPanel(this), "TealPanel");
    TealPanel->setLabelsReadable(true);
    ToDo = Named(new QPlainTextEdit(TealPanel), "ToDo",
                 "ToDo List: Right click to Copy/Cut/Paste hilighted text.\r\nAutomatically saved on exit.");
    ToDo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Event = Named(new QLabel("Event", TealPanel), "Event");
    Event->setAlignment(Qt::AlignCenter);
    Event->setStyleSheet("color: navy");
    // A QLabel has no click signal, so the label's mouse events are handled in eventFilter.
    Event->installEventFilter(this);
    auto* teal = new QVBoxLayout(TealPanel);
    teal->addWidget(new QLabel("ToDo", TealPanel));
    teal->addWidget(ToDo, 1);
    teal->addWidget(Event);

    auto* left = new QVBoxLayout;
    left->addWidget(CalHead);
    left->addWidget(Calendar);
    auto* tags = new QHBoxLayout;
    tags->addWidget(ClearDiaryTagsBtn);
    tags->addWidget(TagYrBtn);
    left->addLayout(tags);
    left->addWidget(DayPos);
    left->addWidget(DiaryCopyNotesBtn);
    left->addWidget(Clock, 0, Qt::AlignHCenter);
    left->addWidget(TealPanel, 1);
    auto* grid = new QVBoxLayout;
    grid->addWidget(DiaryNavigator);
    grid->addWidget(DiaryGrid, 1);
    auto* body = new QHBoxLayout;
    // The stretch factors give the left column, the note and the grid a 2:5:1 share of the width.
    body->addLayout(left, 2);
    body->addWidget(Daytime, 5);
    body->addLayout(grid, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(DiaryHeadPanel);
    page->addLayout(body, 1);
}

void DiaryPage::bindHandlers()
{
    // selectionChanged loads the day's row; clicked only moves focus, so a click on the date
    // already selected still focuses the memo.
    connect(Calendar, &QCalendarWidget::selectionChanged, this, &DiaryPage::CalendarChange);
    connect(Calendar, &QCalendarWidget::clicked, this, &DiaryPage::CalendarClick);
    BindClicks(*this, {
                          {NowBtn, &DiaryPage::NowBtnClick},
                          {NextWeekBtn, &DiaryPage::NextWeekBtnClick},
                          {PrevWeekBtn, &DiaryPage::PrevWeekBtnClick},
                          {Next2WeekBtn, &DiaryPage::Next2WeekBtnClick},
                          {Prev2WeekBtn, &DiaryPage::Prev2WeekBtnClick},
                          {NextMonthBtn, &DiaryPage::NextMonthBtnClick},
                          {PrevMonthBtn, &DiaryPage::PrevMonthBtnClick},
                          {NextYrBtn, &DiaryPage::NextYrBtnClick},
                          {PrevYrBtn, &DiaryPage::PrevYrBtnClick},
                          {SixMthBtn, &DiaryPage::SixMthBtnClick},
                          {DateBtn, &DiaryPage::DateBtnClick},
                          {DayPos, &DiaryPage::DayPosClick},
                          {DiaryCopyNotesBtn, &DiaryPage::DiaryCopyNotesBtnClick},
                          {ClearDiaryTagsBtn, &DiaryPage::ClearDiaryTagsBtnClick},
                          {TagYrBtn, &DiaryPage::TagYrBtnClick},
                          {PriorBtn, &DiaryPage::PriorBtnClick},
                          {RevScanBtn, &DiaryPage::RevScanBtnClick},
                          {SearchBtn, &DiaryPage::SearchBtnClick},
                          {ScanBtn, &DiaryPage::ScanBtnClick},
                          {NextBtn, &DiaryPage::NextBtnClick},
                          {ScrollBtn, &DiaryPage::ScrollBtnClick},
                          {ReplaceBtn, &DiaryPage::ReplaceBtnClick},
                      });
    // Double clicks are watched on the viewports, where a plain text edit receives its mouse
    // events; impt_ is passed in by reference, but its stamp is handled here too.
    for (QWidget* w : {static_cast<QWidget*>(Daytime->viewport()), ToDo->viewport(), impt_.viewport()})
        w->installEventFilter(this);
    // Leaving the grid or the teal panel for another control, or the page
    // hidden, posts the note being edited; a new row is left for its own step.
    new PageExit(*this, "TabDiaryExit", state_.Diary, {DiaryGrid, TealPanel}, PageExit::NewRows::LeftAlone);
    // activated is raised only by the user, which lets showAll change the item shown without
    // selecting rows again.
    connect(DiarySel, &QComboBox::activated, this, &DiaryPage::DiarySelChange);

    // The hit must be on screen before the window stops responding.
    pause_ = [this] {
        // repaint draws at once rather than queueing an update, because the sleep that follows
        // blocks the event loop.
        Daytime->viewport()->repaint();
        // The pause lasts one second; setSearchPause can replace the whole pause.
        QThread::msleep(1000);
    };
}

// The filter returns true only for the three double clicks it handles; events on the Event label
// and all others still reach their target.
bool DiaryPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == Event) {
        // Qt sends press, release, double click and release, so the first click's release has
        // already run EventClick.
        if (type == QEvent::MouseButtonDblClick) {
            eventDoubleClicked_ = true;
            EventDblClick();
        } else if (type == QEvent::MouseButtonRelease) {
            // The flag swallows the release that ends the double click, so EventClick does not run
            // a second time.
            if (eventDoubleClicked_)
                eventDoubleClicked_ = false;
            else
                EventClick();
        }
    } else if (type == QEvent::MouseButtonDblClick) {
        // Taken here, so the memo's own word selection does not move the caret
        // away from the stamp.
        if (watched == Daytime->viewport()) {
            DaytimeDblClick();
            return true;
        }
        if (watched == ToDo->viewport()) {
            ToDoDblClick();
            return true;
        }
        if (watched == impt_.viewport()) {
            ImptDblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each time the page is shown, focus goes back to the note memo.
void DiaryPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TabDiaryEnter();
}

// The blocker keeps CalendarChange from running twice, and the explicit call runs it even when the
// date is already selected and setSelectedDate would raise nothing.
void DiaryPage::SetCalendarDate(const QDate& date)
{
    {
        const QSignalBlocker quiet(Calendar);
        Calendar->setSelectedDate(date);
    }
    CalendarChange();
}

void DiaryPage::CalendarChange()
{
    Dataset& diary = state_.Diary;
    // The dataset is opened lazily, on the first date shown.
    if (!diary.active())
        diary.open();
    const QDate date = Calendar->selectedDate();
    // The header blinks for any day other than today.
    DiaryHead->setBlinking(date != services_.today());
    DiaryHead->setText("Diary for " + FormatDateTime(kLongDate, date));
    // This may append and post an empty row for the day when the table has none.
    DiaryDayRow::Show(diary, date);
    caretToEnd();
}

// On an empty dataset, CalendarChange first finds or makes the selected day's row, so Edit has a
// row to change.
void DiaryPage::AppendToNote(const QString& line)
{
    Dataset& diary = state_.Diary;
    if (!diary.active())
        diary.open();
    if (diary.IsEmpty())
        CalendarChange();
    diary.Edit();
    Field day = diary.FieldByName(QStringLiteral("Day"));
    // The line is added to the stored note and posted at once, not typed into the memo.
    day.setAsString(StampText::AppendTextLine(day.AsString(), line));
    diary.Post();
    caretToEnd();
}

void DiaryPage::CalendarClick()
{
    Daytime->setFocus();
    blackGridText();
}

// The date buttons show "All" without selecting again: the rows held stay.
void DiaryPage::showAll()
{
    const QSignalBlocker quiet(DiarySel);
    DiarySel->setCurrentIndex(0);
}

// When no row is held, for example after a filter that matched nothing, the date falls back to the
// calendar's date.
QDate DiaryPage::rowDate()
{
    Dataset& diary = state_.Diary;
    if (!diary.active())
        diary.open();
    if (diary.IsEmpty())
        return Calendar->selectedDate();
    return diary.FieldByName(QStringLiteral("Date")).AsDate();
}

void DiaryPage::blackGridText()
{
    gridText(Qt::black);
}

// Only the Text role of the grid's palette changes: black for all rows and date moves, red for
// tagged rows, blue for found text and date ranges.
void DiaryPage::gridText(const QColor& colour)
{
    QPalette palette = DiaryGrid->palette();
    palette.setColor(QPalette::Text, colour);
    DiaryGrid->setPalette(palette);
}

void DiaryPage::NowBtnClick()
{
    showAll();
    SetCalendarDate(services_.today());
}

// Week steps start from the current row's date, while month and year steps start from the
// calendar's date; the two differ after the grid or navigator moves the row. Example: with the row
// on 3 March, +7 shows 10 March.
void DiaryPage::stepDays(int days)
{
    showAll();
    SetCalendarDate(rowDate().addDays(days));
}

void DiaryPage::NextWeekBtnClick()
{
    stepDays(7);
}

void DiaryPage::PrevWeekBtnClick()
{
    stepDays(-7);
}

void DiaryPage::Next2WeekBtnClick()
{
    stepDays(14);
}

void DiaryPage::Prev2WeekBtnClick()
{
    stepDays(-14);
}

// Unlike week steps, month steps also reset the grid text to black.
void DiaryPage::stepMonths(int months)
{
    showAll();
    blackGridText();
    SetCalendarDate(CalendarSteps::Months(Calendar->selectedDate(), months));
}

void DiaryPage::NextMonthBtnClick()
{
    stepMonths(1);
}

void DiaryPage::PrevMonthBtnClick()
{
    stepMonths(-1);
}

// Each day the step passes through is shown, so that day's row is found or made too.
void DiaryPage::stepYears(int years)
{
    showAll();
    blackGridText();
    // Example: from 29 February 2024 with +1, the calendar shows 28 February 2024 and then 28
    // February 2025.
    for (const QDate& day : CalendarSteps::Years(Calendar->selectedDate(), years))
        SetCalendarDate(day);
}

void DiaryPage::NextYrBtnClick()
{
    stepYears(1);
}

void DiaryPage::PrevYrBtnClick()
{
    stepYears(-1);
}

void DiaryPage::DiaryCopyNotesBtnClick()
{
    BusyLook::Toggle(*DiaryCopyNotesBtn, state_.settings);
    ClipboardText::CopyAll(*Daytime, *services_.clipboard);
}

// Only a row in Edit state is posted; a row being inserted is left as it is. The dataset is then
// reopened if it is closed, before the caller moves it.
void DiaryPage::postEdit()
{
    Dataset& diary = state_.Diary;
    if (diary.state() == DatasetState::Edit)
        diary.Post();
    if (!diary.active())
        diary.open();
}

void DiaryPage::caretToEnd()
{
    Daytime->setFocus();
    Daytime->moveCursor(QTextCursor::End);
}

// Show places the dataset on the target row before the calendar follows; the blinking is then set
// from the row's date, not the calendar's.
void DiaryPage::jumpTo(const QDate& target)
{
    DiaryDayRow::Show(state_.Diary, target);
    SetCalendarDate(target);
    CalendarChange();
    DiaryHead->setBlinking(rowDate() != services_.today());
    caretToEnd();
}

// Six months on keeps the day, or takes the target month's last day when
// that month is shorter (31 August gives the end of February).
void DiaryPage::SixMthBtnClick()
{
    postEdit();
    const QDate from = rowDate();
    showAll();
    const QDate target = from.addMonths(6);
    // The target is kept in TempDate1, as DateBtnClick also does.
    state_.TempDate1 = target;
    jumpTo(target);
}

void DiaryPage::DateBtnClick()
{
    postEdit();
    showAll();
    // This is a reference, so the assignment below writes the new offer back into the settings.
    QString& offered = state_.settings.TempDate1Str;
    // A first run stores the zero date; a day of 1899 is never a useful offer (Cancel takes it).
    QDate stored;
    if (!TryStrToDate(offered, stored) || stored <= QDate(1899, 12, 30))
        offered = DateToStr(services_.today());
    const QDate date =
        StrToDate(services_.dlg().InputBox("Search for a Date", "Enter SPECIFIC DATE dd/mm/yyyy", offered));
    state_.TempDate1 = date;
    // The date entered, turned back into text, is what the next prompt offers.
    offered = DateToStr(date);
    jumpTo(date);
}

// The stamp is written through the dataset and posted at once, so the note is saved without any
// further edit; the caret then goes after the stamp.
void DiaryPage::DaytimeDblClick()
{
    Dataset& diary = state_.Diary;
    if (!diary.active())
        diary.open();
    diary.Edit();
    Field day = diary.FieldByName(QStringLiteral("Day"));
    day.setAsString(StampText::AppendLine(day.AsString(), services_.now()));
    diary.Post();
    caretToEnd();
}

void DiaryPage::stamp(QPlainTextEdit& memo)
{
    // Two blanks after the stamp leave room to type; these memos are not bound to the dataset, so
    // nothing is posted.
    memo.appendPlainText(StampText::Of(services_.now()) + QLatin1String("  "));
}

void DiaryPage::ToDoDblClick()
{
    stamp(*ToDo);
}

void DiaryPage::ImptDblClick()
{
    stamp(impt_);
}

void DiaryPage::DayPosClick()
{
    // A caret anywhere but the very start is sent to the start, and one at the start goes to the
    // end, so repeated clicks toggle.
    const int position = Daytime->textCursor().position();
    Daytime->setFocus();
    Daytime->moveCursor(position != 0 ? QTextCursor::Start : QTextCursor::End);
}

void DiaryPage::TabDiaryEnter()
{
    Daytime->setFocus();
}

void DiaryPage::ClearDiaryTagsBtnClick()
{
    BusyLook::Toggle(*ClearDiaryTagsBtn, state_.settings);
    // The walk clears the tags through BulkEdit, and the finish step clicks Now to show today's
    // row.
    WalkThenFinish([this] { BulkEdit::Run(state_.Diary, &RowTag::Clear); }, [this] { NowBtn->click(); });
    BusyLook::Restore(*ClearDiaryTagsBtn, state_.settings);
}

void DiaryPage::TagYrBtnClick()
{
    // An empty answer falls back to the year that was offered.
    QString year = services_.dlg().InputBox("Input Year To Print", "Calendar Year", "2014");
    if (year.isEmpty())
        year = QStringLiteral("2014");
    // Read before anything changes: a year that makes no date leaves every tag as it was.
    const QDate from = StrToDate("1/1/" + year);
    // click runs ClearDiaryTagsBtnClick before returning, so the old tags are gone before the year
    // is tagged.
    ClearDiaryTagsBtn->click();
    DiaryYearTag::Run(state_.Diary, from);
    // Chosen from code, the selector raises no change of its own.
    DiarySel->setCurrentIndex(int(DiaryItem::Tag));
    DiarySelChange();
    // The Diary report button is clicked while only the tagged rows are held; the selection then
    // goes back to all rows and today.
    DiaryBtn->click();
    DiarySel->setCurrentIndex(int(DiaryItem::All));
    DiarySelChange();
    NowBtn->click();
}

// With no event date stored, the first click stores today and leaves the label as it is; later
// clicks show the day count, which is 0 for today.
void DiaryPage::EventClick()
{
    QString& estr = state_.settings.Estr;
    if (estr.isEmpty()) {
        estr = DateToStr(services_.today());
        return;
    }
    // A past event gives a negative count: today the 10th and the event on the 7th give -3.
    const qint64 days = services_.today().daysTo(StrToDate(estr));
    Event->setText(estr + " - In " + QString::number(days) + " Days");
    Event->setToolTip(state_.settings.Ehint + " " + estr + "\r\n" + " Double click to change");
}

void DiaryPage::EventDblClick()
{
    ProgramSettings& settings = state_.settings;
    Dialogs& dlg = services_.dlg();
    // An empty answer is replaced by today, so the count below always has a date to parse.
    settings.Estr = dlg.InputBox("Event Date", "Enter dd/mm/yyyy", settings.Estr);
    if (settings.Estr.isEmpty())
        settings.Estr = DateToStr(services_.today());
    settings.Ehint = dlg.InputBox("Event Hint", "Enter Hint", settings.Ehint);
    // This tooltip holds the hint alone; EventClick's tooltip adds the date and the double-click
    // advice.
    Event->setToolTip(settings.Ehint);
    const qint64 days = services_.today().daysTo(StrToDate(settings.Estr));
    Event->setText(settings.Estr + "  In " + QString::number(days) + " Days");
}

QString DiaryPage::toDoText() const
{
    return ToDo->toPlainText();
}

void DiaryPage::LoadToDo()
{
    ShowFile(*ToDo, state_.paths.ToDoFileName);
}

void DiaryPage::LoadImpt()
{
    // impt_ is loaded from and saved to its own file, though the memo is passed in from outside
    // this page.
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

// The busy cursor covers the whole handler. An exception from the dialogs or the query ends in the
// query error message, with the rows left as the failed step left them.
void DiaryPage::DiarySelChange()
{
    Dialogs& dlg = services_.dlg();
    try {
        const BusyCursor busy;
        postEdit();
        // Text that names no item ends the handler quietly.
        const auto item = DiarySelection::item(DiarySel->currentText());
        if (!item)
            return;
        // A filter that needs tagged rows, with none tagged, shows the message and brings back
        // today's row instead of an empty grid.
        if (DiarySelection::needsTaggedRow(*item) && DiarySelection::CountTagged(state_.Diary) == 0) {
            dlg.MessageDlg(DiarySelection::NoTagMessage, MsgType::Information, mbOK);
            NowBtn->click();
            return;
        }
        switch (*item) {
        case DiaryItem::All:
            blackGridText();
            ApplySelection(state_.Diary, DiarySelection::all());
            // The click runs NowBtnClick, which sets the selector back to its first item and moves
            // the calendar to today.
            NowBtn->click();
            break;
        case DiaryItem::Tag:
            ApplySelection(state_.Diary, DiarySelection::tagged());
            showFirstRow(Qt::red);
            break;
        case DiaryItem::FindText: {
            QString& text = state_.SelField;
            // The last search text is offered, and the answer is kept in SelField even when it is
            // empty.
            text = dlg.InputBox("CASE SENSITIVE  search for", "Enter Search Criteria", text);
            ApplySelection(state_.Diary, DiarySelection::findText(text));
            // Empty text still applies the selection before the message is shown.
            if (text.isEmpty())
                dlg.ShowMessage(DiarySelection::NoTextMessage);
            showFirstRow(Qt::blue);
            break;
        }
        case DiaryItem::WithinDates: {
            ProgramSettings& settings = state_.settings;
            // Each answer is stored back as text, so the next prompt offers it.
            state_.TempDate1 =
                StrToDate(dlg.InputBox("Search for START", "Enter START DATE d/m/yy", settings.TempDate1Str));
            settings.TempDate1Str = DateToStr(state_.TempDate1);
            state_.TempDate2 =
                StrToDate(dlg.InputBox("Search for END  ", "Enter END DATE d/m/yy", settings.TempDate2Str));
            settings.TempDate2Str = DateToStr(state_.TempDate2);
            ApplySelection(state_.Diary, DiarySelection::withinDates(state_.TempDate1, state_.TempDate2));
            showFirstRow(Qt::blue);
            break;
        }
        }
    } catch (...) {
        dlg.MessageDlg(DiarySelection::QueryErrorMessage, MsgType::Error, mbOK);
    }
}

// With no row held the calendar stays where it is: moving it would make a
// row for its day.
void DiaryPage::showFirstRow(const QColor& colour)
{
    gridText(colour);
    Dataset& diary = state_.Diary;
    if (diary.IsEmpty())
        return;
    // The calendar follows the first row held, so CalendarChange finds that row rather than making
    // one.
    diary.First();
    const QDate date = diary.FieldByName(QStringLiteral("Date")).AsDate();
    DiaryHead->setText(" Diary for " + FormatDateTime(kFirstRowDate, date));
    SetCalendarDate(date);
}

// The pause can be replaced, for instance to run searches without the one-second wait.
void DiaryPage::setSearchPause(std::function<void()> pause)
{
    pause_ = std::move(pause);
}

DiaryView DiaryPage::searchView()
{
    // DiarySearch and DiaryReplace receive four callbacks in this order: select a hit in the memo,
    // pause, move the calendar (and so the row) to a date, and return to today.
    return DiaryView{[this](const NoteHit& hit) { selectInNote(hit); }, [this] { pause_(); },
                     [this](const QDate& date) { SetCalendarDate(date); }, [this] { NowBtn->click(); }};
}

void DiaryPage::selectInNote(const NoteHit& hit)
{
    // The note is read from the dataset, not the memo, and is empty when no row is held.
    const QString note =
        state_.Diary.IsEmpty() ? QString() : state_.Diary.FieldByName(QStringLiteral("Day")).AsString();
    MemoHit::Select(*Daytime, note, hit);
}

template <class Run> void DiaryPage::search(ShapeButton& button, Run run)
{
    // The guard restores the button's look even when the search throws.
    const BusyButton busy(button, state_.settings);
    blackGridText();
    // A new DiarySearch is built for each click; what lasts between clicks, the last text and the
    // pending flag, is kept in AppState.
    DiarySearch walk(state_.Diary, services_.dlg(), state_.LastSearchText, state_.SearchPending, searchView());
    run(walk);
}

void DiaryPage::SearchBtnClick()
{
    search(*SearchBtn, [](DiarySearch& s) { s.SearchFromStart(); });
}

void DiaryPage::ScanBtnClick()
{
    // Scans start from the calendar's date, not the current row's date.
    search(*ScanBtn, [this](DiarySearch& s) { s.ScanFrom(Calendar->selectedDate()); });
}

void DiaryPage::NextBtnClick()
{
    search(*NextBtn, [](DiarySearch& s) { s.Next(); });
}

void DiaryPage::RevScanBtnClick()
{
    search(*RevScanBtn, [this](DiarySearch& s) {
        // Only the reverse scan shows the hourglass while it runs.
        const BusyCursor hourglass;
        s.RevScanFrom(Calendar->selectedDate());
    });
}

void DiaryPage::PriorBtnClick()
{
    search(*PriorBtn, [](DiarySearch& s) { s.Prior(); });
}

void DiaryPage::ScrollBtnClick()
{
    const BusyButton busy(*ScrollBtn, state_.settings);
    Daytime->setFocus();
    Dataset& diary = state_.Diary;
    if (!diary.active())
        diary.open();
    // Highlighting works on the note as it is stored in the dataset, and on empty text when no row
    // is held.
    const QString note = diary.IsEmpty() ? QString() : diary.FieldByName(QStringLiteral("Day")).AsString();
    const BusyCursor hourglass;
    DiarySearch(diary, services_.dlg(), state_.LastSearchText, state_.SearchPending, searchView()).HighlightAll(note);
}

void DiaryPage::ReplaceBtnClick()
{
    const BusyButton busy(*ReplaceBtn, state_.settings);
    // A pending note edit is posted before the replace runs across the whole diary.
    postEdit();
    ProgramSettings& settings = state_.settings;
    // The last find and replace texts are taken from the settings and handed in by reference.
    DiaryReplace(state_.Diary, services_.dlg(), *services_.clipboard, settings.Finda, settings.Replaca,
                 searchView())
        .Run();
}
