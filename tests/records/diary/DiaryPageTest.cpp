#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

#include "records/RecordsFixture.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPage.h"
#include "records/diary/MemoFile.h"

namespace {

class DiaryPageTest : public RecordsFixture {
protected:
    // Walks the whole dataset and leaves its cursor at the end. Each row adds its bool comparison
    // as 0 or 1, so a result of 1 means the date has a single row.
    int rowsFor(const QDate& date)
    {
        int n = 0;
        for (state.Diary.First(); !state.Diary.Eof(); state.Diary.Next())
            n += state.Diary.FieldByName("Date").AsDate() == date;
        return n;
    }
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the bytes "missing", so the comparison fails visibly
        // instead of matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    QPlainTextEdit impt;
    // Declared after impt because members are built in declaration order, and the page is handed a
    // reference to that edit.
    DiaryPage page{state, services, impt};
};

TEST_F(DiaryPageTest, TodayFindsOrCreatesTheDaysOneRow)
{
    const QDate today(2026, 12, 14);
    page.NowBtn->click();
    EXPECT_EQ(page.Calendar->selectedDate(), today);
    EXPECT_EQ(page.DiaryHead->text(), "Diary for Monday 14 December 2026");
    EXPECT_FALSE(page.DiaryHead->blinking());
    EXPECT_EQ(state.Diary.FieldByName("Date").AsDate(), today);

    state.Diary.Edit();
    state.Diary.FieldByName("Day").setAsString("note");
    state.Diary.Post();
    page.SetCalendarDate(QDate(2026, 12, 20));
    // The header starts blinking once the calendar shows a day other than today.
    EXPECT_TRUE(page.DiaryHead->blinking());
    page.NowBtn->click(); // again, while the calendar may show today already
    page.NowBtn->click();
    EXPECT_EQ(state.Diary.FieldByName("Day").AsString(), "note");
    EXPECT_EQ(page.Daytime->toPlainText(), "note");
    // Two more clicks leave today's row single and keep its edited note, shown in the memo as
    // well.
    EXPECT_EQ(rowsFor(today), 1);
    EXPECT_EQ(state.Diary.RecordCount(), 2);
}

TEST_F(DiaryPageTest, TheEventReminderCountsTheDays)
{
    page.EventClick(); // a fresh install: the date becomes today, the caption stays
    EXPECT_EQ(state.settings.Estr, "14/12/2026");
    EXPECT_EQ(page.Event->text(), "Event");
    page.EventClick();
    // The second call shows the stored date and its distance from today: 14/12 to 14/12 is 0 days.
    EXPECT_EQ(page.Event->text(), "14/12/2026 - In 0 Days");

    state.settings.Estr = "11/12/2026";
    state.settings.Ehint = "Dentist";
    page.EventClick();
    // A past date gives a negative count, because 11/12 is three days before 14/12.
    EXPECT_EQ(page.Event->text(), "11/12/2026 - In -3 Days");
    EXPECT_EQ(page.Event->toolTip(), "Dentist 11/12/2026\r\n Double click to change");
}

TEST_F(DiaryPageTest, MemosRoundTripTheirFilesByteForByte)
{
    page.LoadToDo();
    page.LoadImpt();
    EXPECT_EQ(page.ToDo->toPlainText(), "");
    EXPECT_EQ(impt.toPlainText(), "");

    const QByteArray ansi("Buy milk\r\nPay 5\x80 fee\r\nno break at the end");
    {
        QFile file(state.paths.ToDoFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ansi);
    }
    // A file with no leading mark is read in the single-byte code page, and each CR LF pair
    // becomes one line break in the editor.
    page.LoadToDo();
    EXPECT_EQ(page.ToDo->toPlainText(),
              QString::fromUtf8("Buy milk\nPay 5\xe2\x82\xac fee\nno break at the end"));
    impt.setPlainText(QString::fromUtf8("Call \xce\xa9mega Ltd")); // not in the code page
    page.SaveToDo();
    page.SaveImpt();
    // Saving writes CR LF and the same code page back, so the bytes equal the original, still with
    // no break at the end.
    EXPECT_EQ(fileBytes(state.paths.ToDoFileName), ansi);
    // Text that the code page cannot hold is saved as the three-byte mark followed by its UTF-8
    // bytes.
    EXPECT_EQ(fileBytes(state.paths.ImptFileName), QByteArray("\xEF\xBB\xBF") + "Call \xce\xa9mega Ltd");
    page.LoadImpt();
    EXPECT_EQ(impt.toPlainText(), QString::fromUtf8("Call \xce\xa9mega Ltd"));
}

TEST_F(DiaryPageTest, AMemoFileThatCannotBeReadRaises)
{
    // A directory at the memo's path makes both the read and the write fail, and each must raise
    // MemoFileError.
    ASSERT_TRUE(QDir().mkpath(state.paths.ImptFileName));
    EXPECT_THROW(page.LoadImpt(), MemoFileError);
    EXPECT_THROW(page.SaveImpt(), MemoFileError);
}

} // namespace
