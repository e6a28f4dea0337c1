/*
 * Tests DiaryPage's date controls on a RecordsFixture whose services give a fixed today. Each step
 * button must move both the calendar and the Diary cursor to the target day. That day must then
 * have exactly one stored row, however the dataset is narrowed. The prompts behind DateBtn and
 * Event are driven by scripted answers, and the tests check what is kept on Cancel, on an empty
 * answer and on text that cannot be read. The remaining tests cover the stamp helpers, the caret
 * toggle, clearing tags in one transaction, mouse events reaching the handlers, and a failed memo
 * write.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

#include "common/AppError.h"
#include "common/ColorText.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/RecordsFixture.h"
#include "records/diary/DiaryPage.h"
#include "records/diary/MemoFile.h"
#include "records/pagekit/StampText.h"
#include "records/selection/DiarySelection.h"
#include "records/selection/SelectionPlan.h"
#include "support/MouseInput.h"

namespace {

QDate D(const char* iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

class DiaryDatesTest : public RecordsFixture {
protected:
    // Rows stored in the table for the day, whatever the query holds.
    int storedRows(const QDate& date)
    {
        // A separate Dataset on the same connection counts the rows in the table, unaffected by
        // any selection on state.Diary.
        Dataset ds(state.Diary.connection());
        ds.setSQL("SELECT COUNT(*) AS N FROM Diary WHERE Date = :d");
        ds.setParam("d", date);
        ds.open();
        return ds.FieldByName("N").AsInteger();
    }
    QDate rowDate() { return state.Diary.FieldByName("Date").AsDate(); }
    void addDay(const char* iso, const QString& tag)
    {
        // Dates go in as dd/MM/yyyy text, built from the ISO form by DateToStrIso.
        AddRow(state.Diary, {{"Date", DateToStrIso(iso)}, {"Tag", tag}});
    }
    static QString DateToStrIso(const char* iso) { return D(iso).toString("dd/MM/yyyy"); }

    QPlainTextEdit impt;
    // impt is declared before page, so it is constructed first and is alive when page takes it by
    // reference.
    DiaryPage page{state, services, impt};
};

struct Step {
    const char* from;
    ShapeButton* DiaryPage::*button;
    const char* to;
};

TEST_F(DiaryDatesTest, EachDateButtonLandsOnItsDay)
{
    // The months clamp to their length, so 2026-04-30 plus one month is 2026-05-30. Six months on
    // from 2026-08-31 is 2027-02-28, and from 2027-08-31 it is the leap day 2028-02-29.
    const Step steps[] = {
        {"2026-01-31", &DiaryPage::NextMonthBtn, "2026-02-28"},
        {"2024-01-31", &DiaryPage::NextMonthBtn, "2024-02-29"},
        {"2026-04-30", &DiaryPage::NextMonthBtn, "2026-05-30"},
        {"2024-03-31", &DiaryPage::PrevMonthBtn, "2024-02-29"},
        {"2026-12-31", &DiaryPage::NextMonthBtn, "2027-01-31"},
        {"2025-02-28", &DiaryPage::NextYrBtn, "2026-02-28"},
        {"2024-02-29", &DiaryPage::PrevYrBtn, "2023-02-28"},
        {"2024-02-28", &DiaryPage::NextWeekBtn, "2024-03-06"},
        {"2026-03-03", &DiaryPage::PrevWeekBtn, "2026-02-24"},
        {"2024-02-20", &DiaryPage::Next2WeekBtn, "2024-03-05"},
        {"2026-03-10", &DiaryPage::Prev2WeekBtn, "2026-02-24"},
        {"2026-09-15", &DiaryPage::SixMthBtn, "2027-03-15"},
        {"2026-06-15", &DiaryPage::SixMthBtn, "2026-12-15"},
        {"2026-08-31", &DiaryPage::SixMthBtn, "2027-02-28"},
        {"2027-08-31", &DiaryPage::SixMthBtn, "2028-02-29"},
        {"2026-12-20", &DiaryPage::NowBtn, "2026-12-14"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.from) + " -> " + s.to);
        page.SetCalendarDate(D(s.from));
        (page.*s.button)->click();
        EXPECT_EQ(page.Calendar->selectedDate(), D(s.to));
        EXPECT_EQ(rowDate(), D(s.to));
        // After every step the target day has exactly one stored row, so repeated landings never
        // add a duplicate.
        EXPECT_EQ(storedRows(D(s.to)), 1);
        EXPECT_EQ(page.DiaryHead->blinking(), D(s.to) != D("2026-12-14"));
    }
    // TempDate1 keeps the last six-month target; the Now click that follows does not change it.
    EXPECT_EQ(state.TempDate1, D("2028-02-29"));
}

TEST_F(DiaryDatesTest, AYearOnFromLeapDayAlsoLeavesTheTwentyEighth)
{
    page.SetCalendarDate(D("2024-02-29"));
    page.NextYrBtn->click();
    EXPECT_EQ(page.Calendar->selectedDate(), D("2025-02-28"));
    EXPECT_EQ(page.DiaryHead->text(), "Diary for Friday 28 February 2025");
    // Stepping a year from a leap day also leaves a stored row for the 28th, the intermediate day
    // CalendarSteps::Years gives.
    EXPECT_EQ(storedRows(D("2024-02-28")), 1);
}

TEST_F(DiaryDatesTest, WeekStepsStartFromTheGridsRowNotTheCalendar)
{
    // The calendar visits the 1st and then the 14th, so both days have rows before the cursor is
    // moved back to the 1st.
    page.SetCalendarDate(D("2026-12-01"));
    page.SetCalendarDate(D("2026-12-14"));
    state.Diary.Locate("Date", D("2026-12-01")); // moved by keys in the grid
    page.NextWeekBtn->click();
    EXPECT_EQ(page.Calendar->selectedDate(), D("2026-12-08"));
    page.SetCalendarDate(D("2026-12-14"));
    state.Diary.Locate("Date", D("2026-12-08"));
    page.NextMonthBtn->click(); // the month counts from the calendar
    EXPECT_EQ(page.Calendar->selectedDate(), D("2027-01-14"));
}

TEST_F(DiaryDatesTest, ANarrowedSelectionNeverStoresASecondRowForADay)
{
    // Only the first day is tagged, so the tagged selection holds one row.
    addDay("2026-11-01", "y");
    addDay("2026-11-02", "");
    ApplySelection(state.Diary, DiarySelection::tagged());
    ASSERT_EQ(state.Diary.RecordCount(), 1);

    // The untagged day is outside the selection, yet reaching it must show its row without storing
    // a second one.
    page.SetCalendarDate(D("2026-11-02"));
    EXPECT_EQ(rowDate(), D("2026-11-02"));
    EXPECT_EQ(storedRows(D("2026-11-02")), 1);

    ApplySelection(state.Diary, DiarySelection::tagged());
    // TempDate1Str is the date DateBtn offers, and Cancel takes that offer.
    state.settings.TempDate1Str = "02/11/2026";
    services.scripted().cancelInput();
    page.DateBtn->click();
    EXPECT_EQ(rowDate(), D("2026-11-02"));
    EXPECT_EQ(storedRows(D("2026-11-02")), 1);
    // After DateBtn the selector is back at index 0.
    EXPECT_EQ(page.DiarySel->currentIndex(), 0);
}

TEST_F(DiaryDatesTest, DateOffersTodayForAnEmptyUnreadableOrZeroStoredDate)
{
    // None of these stored values gives a usable date, so today is offered each time and written
    // back to TempDate1Str.
    for (const char* stored : {"", "not a date", "30/12/1899", "01/01/1800"}) {
        SCOPED_TRACE(stored);
        state.settings.TempDate1Str = stored;
        services.scripted().cancelInput(); // Cancel takes the offered date
        page.DateBtn->click();
        EXPECT_EQ(page.Calendar->selectedDate(), D("2026-12-14"));
        EXPECT_EQ(state.settings.TempDate1Str, "14/12/2026");
    }
    // No row may be stored for either of the unusable dates.
    EXPECT_EQ(storedRows(D("1899-12-30")), 0);
    EXPECT_EQ(storedRows(D("1800-01-01")), 0);
}

TEST_F(DiaryDatesTest, TheTypedDateJumpsOrRaisesLeavingAllAsItWas)
{
    state.settings.TempDate1Str = "14/12/2026";
    // The leading space and single-digit day and month are accepted; the date is stored back as
    // "03/01/2027".
    services.scripted().answerInput(" 3/1/2027");
    page.DateBtnClick();
    EXPECT_EQ(page.Calendar->selectedDate(), D("2027-01-03"));
    EXPECT_EQ(state.TempDate1, D("2027-01-03"));
    EXPECT_EQ(state.settings.TempDate1Str, "03/01/2027");
    EXPECT_TRUE(page.DiaryHead->blinking());

    const int rows = state.Diary.RecordCount();
    services.scripted().answerInput("31/02/2026");
    // An impossible date throws ConvertError before any change: the calendar, TempDate1, the
    // stored string and the row count are all as they were.
    EXPECT_THROW(page.DateBtnClick(), ConvertError);
    EXPECT_EQ(page.Calendar->selectedDate(), D("2027-01-03"));
    EXPECT_EQ(state.TempDate1, D("2027-01-03"));
    EXPECT_EQ(state.settings.TempDate1Str, "03/01/2027");
    EXPECT_EQ(state.Diary.RecordCount(), rows);
}

TEST_F(DiaryDatesTest, StampsAppendTheDateTimeText)
{
    // A time of exactly midnight drops the time part, while one second past midnight keeps it.
    EXPECT_EQ(StampText::Of(QDateTime(D("2026-12-14"), QTime(9, 5, 31))), "14/12/2026 09:05:31");
    EXPECT_EQ(StampText::Of(QDateTime(D("2026-12-14"), QTime(0, 0))), "14/12/2026");
    EXPECT_EQ(StampText::Of(QDateTime(D("2026-12-14"), QTime(0, 0, 1))), "14/12/2026 00:00:01");

    page.NowBtn->click();
    // A double click appends a stamp line ending in CR LF and posts the row, leaving the dataset
    // in Browse.
    page.DaytimeDblClick();
    EXPECT_EQ(state.Diary.state(), DatasetState::Browse);
    EXPECT_EQ(state.Diary.FieldByName("Day").AsString(), "14/12/2026 09:05:31\r\n");
    page.DaytimeDblClick(); // on a note ending in CR LF: no bare LF, no empty line
    EXPECT_EQ(state.Diary.FieldByName("Day").AsString(), "14/12/2026 09:05:31\r\n14/12/2026 09:05:31\r\n");
    const QDateTime at(D("2026-12-14"), QTime(9, 5, 31));
    // AppendLine adds a CR LF only when the text lacks a line end, so "old\n" gets the stamp
    // straight after its LF.
    EXPECT_EQ(StampText::AppendLine("a\r\nb", at), "a\r\nb\r\n14/12/2026 09:05:31\r\n");
    EXPECT_EQ(StampText::AppendLine("old\n", at), "old\n14/12/2026 09:05:31\r\n");

    page.ToDo->setPlainText("milk");
    page.ToDoDblClick();
    // On the to-do memo the stamp follows a single LF and ends with two spaces, while the empty
    // impt memo gets no leading break.
    EXPECT_EQ(page.ToDo->toPlainText(), "milk\n14/12/2026 09:05:31  ");
    page.ImptDblClick();
    EXPECT_EQ(impt.toPlainText(), "14/12/2026 09:05:31  ");
    // The stamps do not write the to-do file.
    EXPECT_FALSE(QFile::exists(state.paths.ToDoFileName));
}

TEST_F(DiaryDatesTest, TheCaretToggleGoesToTheEndOnlyFromTheStart)
{
    page.NowBtn->click();
    page.Daytime->setPlainText("one\ntwo");
    page.Daytime->moveCursor(QTextCursor::Start);
    // From the start, the toggle moves the caret to the end, 7 characters in "one\ntwo"; from
    // anywhere else, it moves it back to 0.
    page.DayPos->click();
    EXPECT_EQ(page.Daytime->textCursor().position(), 7);
    page.Daytime->textCursor();
    QTextCursor c = page.Daytime->textCursor();
    c.setPosition(2);
    page.Daytime->setTextCursor(c);
    page.DayPos->click();
    EXPECT_EQ(page.Daytime->textCursor().position(), 0);
}

TEST_F(DiaryDatesTest, ClearingTagsClearsEveryTagAndShowsToday)
{
    addDay("2026-11-01", "y");
    addDay("2026-11-02", "X");
    addDay("2026-11-03", "");
    addDay("2026-12-14", "y");
    // Ordered by the field cleared, a row taken out of the walk's way would be passed over.
    state.Diary.setIndexFieldNames("Tag");
    int commits = 0;
    // The commit hook on the raw SQLite handle counts commits. Returning 0 lets each commit go
    // ahead.
    sqlite3_commit_hook(
        state.FDCon.handle(),
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &commits);
    page.ClearDiaryTagsBtnClick();
    // The hook is removed before the checks, so later work on the connection is not counted.
    sqlite3_commit_hook(state.FDCon.handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1) << "the walk writes its rows in one transaction";
    // Every tag, including "X", must now be NULL.
    for (state.Diary.First(); !state.Diary.Eof(); state.Diary.Next())
        EXPECT_TRUE(state.Diary.FieldByName("Tag").IsNull())
            << state.Diary.FieldByName("Date").AsString().toStdString();
    // Afterwards the cursor must be on today's row and the controls enabled again.
    EXPECT_EQ(rowDate(), D("2026-12-14"));
    EXPECT_FALSE(state.Diary.ControlsDisabled());
    // The button colours come from the settings' gradient strings, with clLime and clBlue as
    // fallbacks.
    EXPECT_EQ(page.ClearDiaryTagsBtn->startColor(), QColorOf(state.settings.Grad2Str, "clLime"));
    EXPECT_EQ(page.ClearDiaryTagsBtn->endColor(), QColorOf(state.settings.Grad1Str, "clBlue"));
}

TEST_F(DiaryDatesTest, TheEventDoubleClickAsksDateAndHint)
{
    // The two prompts are expected in this order, date first and then hint.
    services.scripted().expectInput("Enter dd/mm/yyyy", "24/12/2026");
    services.scripted().expectInput("Enter Hint", "Party");
    page.EventDblClick();
    // Ten days separate 14 and 24 December, so the label reads "In 10 Days" and the hint becomes
    // the tooltip.
    EXPECT_EQ(page.Event->text(), "24/12/2026  In 10 Days");
    EXPECT_EQ(page.Event->toolTip(), "Party");
    // A single click shows the dash form and a longer tooltip.
    page.EventClick();
    EXPECT_EQ(page.Event->text(), "24/12/2026 - In 10 Days");
    EXPECT_EQ(page.Event->toolTip(), "Party 24/12/2026\r\n Double click to change");

    services.scripted().answerInput("");
    services.scripted().answerInput("");
    page.EventDblClick(); // an empty date is today
    EXPECT_EQ(state.settings.Estr, "14/12/2026");
    EXPECT_EQ(page.Event->text(), "14/12/2026  In 0 Days");

    services.scripted().answerInput("soon");
    services.scripted().answerInput("");
    // "soon" cannot be read as a date. The label keeps its old text, but Estr already holds
    // "soon", so the click that follows throws too.
    EXPECT_THROW(page.EventDblClick(), ConvertError);
    EXPECT_EQ(page.Event->text(), "14/12/2026  In 0 Days");
    EXPECT_EQ(state.settings.Estr, "soon");
    EXPECT_THROW(page.EventClick(), ConvertError);
}

void Mouse(QWidget* w, QEvent::Type type)
{
    // Each event goes to the point (2, 2) in the widget's own coordinates.
    SendMouse(*w, type, QPointF(2, 2));
}

// The release that follows a double click is no single click.
TEST_F(DiaryDatesTest, TheMouseReachesTheHandlers)
{
    state.settings.Estr = "24/12/2026";
    Mouse(page.Event, QEvent::MouseButtonPress);
    Mouse(page.Event, QEvent::MouseButtonRelease);
    EXPECT_EQ(page.Event->text(), "24/12/2026 - In 10 Days");
    services.scripted().answerInput("25/12/2026");
    services.scripted().answerInput("");
    Mouse(page.Event, QEvent::MouseButtonDblClick);
    Mouse(page.Event, QEvent::MouseButtonRelease);
    EXPECT_EQ(page.Event->text(), "25/12/2026  In 11 Days");

    page.NowBtn->click();
    // A QPlainTextEdit takes mouse events through its viewport, so the double clicks are sent
    // there.
    Mouse(page.Daytime->viewport(), QEvent::MouseButtonDblClick);
    EXPECT_EQ(state.Diary.FieldByName("Day").AsString(), "14/12/2026 09:05:31\r\n");
    // After the stamp the caret sits at the end of the text.
    EXPECT_EQ(page.Daytime->textCursor().position(), page.Daytime->toPlainText().size());
    Mouse(page.ToDo->viewport(), QEvent::MouseButtonDblClick);
    EXPECT_EQ(page.ToDo->toPlainText(), "14/12/2026 09:05:31  ");
}

// A file size limit makes the write fail part way, as a full disk would.
TEST_F(DiaryDatesTest, AFailedMemoWriteLeavesTheOldFileWhole)
{
    {
        QFile file(state.paths.ToDoFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The old file's content must survive the failed save.
        file.write("old\r\nlist");
    }
    page.ToDo->setPlainText(QString(5000, QLatin1Char('x')));
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // The 100-byte soft limit is well under the 5000 characters to be written, so the save fails
    // part way through.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(page.SaveToDo(), MemoFileError);
    // The limit and the handler are restored before the checks, because EXPECT_THROW does not stop
    // the test on failure.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QFile file(state.paths.ToDoFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old\r\nlist"));
}

} // namespace
