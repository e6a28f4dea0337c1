// The Diary page's reports: the year tagging and its printout, the diary and
// to-do reports.
#include "ClientReportFixture.h"

#include "common/AppError.h"
#include "platform/report/paint/PageGeometry.h"
#include "records/selection/DiarySelection.h"

namespace {

class DiaryYearTest : public ClientReportFixture {
protected:
    // The dates of the tagged rows in the table, whatever the page holds.
    QList<QDate> taggedDates()
    {
        Dataset probe(state.FDCon);
        probe.setSQL("SELECT \"Date\" FROM \"Diary\" WHERE \"Tag\" = 'y' ORDER BY \"Date\"");
        probe.open();
        QList<QDate> dates;
        for (probe.First(); !probe.Eof(); probe.Next())
            dates << probe.FieldByName("Date").AsDate();
        return dates;
    }

    void TagYear(const QString& answer)
    {
        services.scripted().expectInput("Calendar Year", answer);
        diary.TagYrBtnClick();
    }

    void ExpectAllAndToday()
    {
        EXPECT_EQ(diary.DiarySel->currentText(), "All");
        EXPECT_EQ(state.Diary.FieldByName("Date").AsDate(), services.today());
    }
};

} // namespace

TEST_F(DiaryYearTest, AYearWithANoteEveryDayTagsAndPrintsItsDaysThenShowsAllAndToday)
{
    struct YearCase {
        const char* answer;
        QDate first, last; // the notes
        QDate from, to;    // the tagged days
    };
    const YearCase cases[] = {
        {"2015", QDate(2014, 12, 1), QDate(2016, 1, 31), QDate(2015, 1, 1), QDate(2015, 12, 31)},
        // A leap year: 365 days from 1 January leave 31 December out.
        {"2016", QDate(2016, 1, 1), QDate(2016, 12, 31), QDate(2016, 1, 1), QDate(2016, 12, 30)},
        // The first note on 3 March: the window reaches into the next year.
        {"2014", QDate(2014, 3, 3), QDate(2015, 6, 30), QDate(2014, 3, 3), QDate(2015, 3, 2)},
        // The diary ends within the year: the walk stops after the last row.
        {"2013", QDate(2013, 1, 1), QDate(2013, 5, 31), QDate(2013, 1, 1), QDate(2013, 5, 31)},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.answer);
        Transaction::run(state.FDCon, [&] { state.FDCon.execute("DELETE FROM Diary"); });
        state.Diary.Refresh();
        AddNotes(c.first, c.last);
        // An earlier tag outside the window goes.
        state.Diary.First();
        state.Diary.Edit();
        state.Diary.FieldByName("Tag").setAsString("y");
        state.Diary.Post();
        viewer.clear();
        TagYear(c.answer);

        QList<QDate> expected;
        for (QDate d = c.from; d <= c.to; d = d.addDays(1))
            expected << d;
        EXPECT_EQ(taggedDates(), expected);
        ASSERT_EQ(viewer.count(), 1);
        const QStringList dates = printed("RowDate");
        ASSERT_EQ(dates.size(), expected.size());
        EXPECT_EQ(dates.first(), c.from.toString("dd/MM/yyyy"));
        EXPECT_EQ(dates.last(), c.to.toString("dd/MM/yyyy"));
        EXPECT_EQ(printed("Count"), QStringList{QString("%1 Records").arg(expected.size())});
        ExpectAllAndToday();
    }
}

TEST_F(DiaryYearTest, CancelOrAnEmptyAnswerTagsTheDefaultYear)
{
    AddNotes(QDate(2014, 12, 30), QDate(2015, 1, 2));
    TagYear(""); // the scripted input gives "" for an empty answer and for Cancel alike
    EXPECT_EQ(taggedDates(), (QList<QDate>{QDate(2014, 12, 30), QDate(2014, 12, 31), QDate(2015, 1, 1),
                                           QDate(2015, 1, 2)}));
}

TEST_F(DiaryYearTest, AnAnswerThatMakesNoDateRaisesBeforeAnyTagChanges)
{
    AddNotes(QDate(2015, 1, 1), QDate(2015, 1, 3));
    state.Diary.First();
    state.Diary.Edit();
    state.Diary.FieldByName("Tag").setAsString("y");
    state.Diary.Post();
    for (const char* answer : {"abc", "99999"}) {
        services.scripted().expectInput("Calendar Year", answer);
        EXPECT_THROW(diary.TagYrBtnClick(), ConvertError) << answer;
        EXPECT_EQ(taggedDates(), QList<QDate>{QDate(2015, 1, 1)});
        EXPECT_EQ(viewer.count(), 0);
    }
}

TEST_F(DiaryYearTest, AYearAfterTheLastNoteTagsNothingAndSaysSoOnce)
{
    AddNotes(QDate(2015, 1, 1), QDate(2015, 1, 3));
    services.scripted().expectInput("Calendar Year", "2030");
    services.scripted().expectInformation(DiarySelection::NoTagMessage);
    diary.TagYrBtnClick();
    // Today's row (2026) is before 2030, and no earlier row is taken instead.
    EXPECT_TRUE(taggedDates().isEmpty());
    ASSERT_EQ(viewer.count(), 1); // the rows the page held
    ExpectAllAndToday();
}

TEST_F(ClientReportFixture, TheDiaryReportPrintsTheNotesHeldInDateOrder)
{
    AddNotes(QDate(2026, 1, 1), QDate(2026, 1, 3));
    diary.DiaryBtn->click();
    EXPECT_EQ(viewer.last().name, "RptDiary");
    EXPECT_EQ(printed("RowDate"), (QStringList{"01/01/2026", "02/01/2026", "03/01/2026"}));
    EXPECT_EQ(printed("RowDay").first(), "note 2026-01-01");
    EXPECT_EQ(printed("Title1"), QStringList{"Diary  Report"});
    EXPECT_FALSE(viewer.last().pages[0]->firstNamed("Picture1")->image.isNull());
}

TEST_F(ClientReportFixture, AToDoMemoLongerThanAPagePrintsWholeOverTwoPages)
{
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QString("Job number %1").arg(i);
    diary.ToDo->setPlainText(lines.join('\n'));
    diaryReports.PrintToDoBtnClick();
    ASSERT_EQ(viewer.last().pageCount(), 2);
    QStringList printedLines;
    for (const QString& part : printed("ToDoNote"))
        printedLines << part.split('\n');
    EXPECT_EQ(printedLines, lines);
    EXPECT_EQ(printed("Title1"), QStringList{"ToDo  Report"});
}
