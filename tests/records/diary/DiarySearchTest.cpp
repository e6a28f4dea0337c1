/*
 * Tests DiarySearch over the DiaryFixture's four-day diary. Here last carries the search text
 * between walks, and pending, read back through searchPending, is 0 once a walk ends. The shown
 * list records the view's calls in order: each hit's selection as offset+length, a pause, the
 * row's day, and today when a walk runs out. Walks differ in where they start: the first row, a
 * calendar day forward or backward, or the current row for Next and Prior. Highlighting within a
 * given text and the DiarySelection plans that choose the held rows are checked too.
 */
#include "records/diary/DiarySearch.h"
#include "records/diary/DiaryFixture.h"
#include "records/selection/DiarySelection.h"

namespace {

class DiarySearchTest : public DiaryFixture {
protected:
    QString last;
    int pending = 0;
    // Declared after last and pending, which it takes by reference, so a test can set last before
    // a call and read it afterwards.
    DiarySearch search{diary, dialogs, last, pending, view()};
};

TEST_F(DiarySearchTest, ForwardSearchShowsEachLineThenNextGoesOnToTheEnd)
{
    dialogs.expectInput(DiarySearch::Prompt, "apple");
    search.SearchFromStart();
    // Lines 0 and 2 of the first day; line 2 starts after 9 + 2 + 7 + 2.
    EXPECT_EQ(shown,
              (QStringList{"sel 0+5", "pause", "day 2026-01-01", "sel 20+5", "pause", "day 2026-01-01"}));
    EXPECT_EQ(last, "apple");

    shown.clear();
    search.Next();
    // Only the first "apple" of the line; "Apple" is another word.
    EXPECT_EQ(shown, (QStringList{"sel 17+5", "pause", "day 2026-01-03"}));

    shown.clear();
    dialogs.expectInformation(DiarySearch::NoMoreEntries);
    search.Next();
    EXPECT_EQ(shown, QStringList{"today"});
    // Once the walk has run off the end, the pending count is back to zero.
    EXPECT_EQ(search.searchPending(), 0);
}

TEST_F(DiarySearchTest, WalksStartWhereTheirButtonSays)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList shown;
    };
    // Scanning forward from 2 January, a day with no hit, reaches 3 January. Scanning backward
    // from 3 January examines that day itself before earlier ones.
    const std::vector<Case> cases{
        {"scan from the calendar day",
         [this] { search.ScanFrom(QDate(2026, 1, 2)); },
         {"sel 17+5", "pause", "day 2026-01-03"}},
        {"backward scan, no pauses",
         [this] { search.RevScanFrom(QDate(2026, 1, 2)); },
         {"sel 0+5", "day 2026-01-01", "sel 20+5", "day 2026-01-01"}},
        {"backward scan from its own day",
         [this] { search.RevScanFrom(QDate(2026, 1, 3)); },
         {"sel 17+5", "day 2026-01-03"}},
    };
    // Clearing shown for each case keeps every expectation to that one walk.
    for (const Case& c : cases) {
        shown.clear();
        dialogs.expectInput(DiarySearch::Prompt, "apple");
        c.run();
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(DiarySearchTest, PriorOnTheFirstRowExaminesItAgain)
{
    last = "apple";
    diary.First();
    // The first row has nothing before it, so Prior examines it again and shows both of its hits.
    search.Prior();
    EXPECT_EQ(shown,
              (QStringList{"sel 0+5", "pause", "day 2026-01-01", "sel 20+5", "pause", "day 2026-01-01"}));

    last = "plain";
    diary.Last();
    shown.clear();
    // Next from the last row still examines that row: "plain" starts at offset 0 on 4 January.
    search.Next();
    EXPECT_EQ(shown, (QStringList{"sel 0+5", "pause", "day 2026-01-04"}));

    last = "kiwi";
    diary.First();
    shown.clear();
    dialogs.expectInformation(DiarySearch::NoMoreEntries);
    // No row holds "kiwi", so Prior ends with the no-more message and a return to today.
    search.Prior();
    EXPECT_EQ(shown, QStringList{"today"});
}

TEST_F(DiarySearchTest, NothingFoundEndsWithTheMessageAndToday)
{
    const struct {
        const char* answer;
    } cases[] = {{"APPLE"}, {"zzz"}, {""}};
    for (const auto& c : cases) {
        shown.clear();
        dialogs.expectInput(DiarySearch::Prompt, c.answer);
        dialogs.expectInformation(DiarySearch::NoEntries);
        search.SearchFromStart();
        EXPECT_EQ(shown, QStringList{"today"}) << c.answer;
    }
    // An empty last text never starts the next or prior walks either.
    last.clear();
    dialogs.expectInformation(DiarySearch::NoMoreEntries);
    search.Next();
}

TEST_F(DiarySearchTest, CancelSearchesForThePreviousText)
{
    last = "fruit";
    // Cancel on the prompt keeps last, so the walk looks for "fruit" and finds it at offset 3 on 2
    // January.
    dialogs.cancelInput();
    search.SearchFromStart();
    EXPECT_EQ(shown, (QStringList{"sel 3+5", "pause", "day 2026-01-02"}));
}

TEST_F(DiarySearchTest, APendingEditIsPostedBeforeTheWalk)
{
    // The edit is left unposted here, and the walk posts it first, so the new note is both stored
    // and searched.
    diary.Locate("Date", QDate(2026, 1, 4));
    diary.Edit();
    diary.FieldByName("Day").setAsString("plain kiwi");
    dialogs.expectInput(DiarySearch::Prompt, "kiwi");
    search.SearchFromStart();
    EXPECT_EQ(note("2026-01-04"), "plain kiwi");
    EXPECT_EQ(shown.last(), "day 2026-01-04");
}

TEST_F(DiarySearchTest, HighlightAllSelectsEveryOccurrenceThenPausesOnceMore)
{
    last = "ab";
    // Offsets run across the line end. "ab ab" plus CR LF is 7 characters, so the second line's
    // hits are at 7, 10 and 12, and one extra pause ends the run.
    search.HighlightAll("ab ab\r\nab abab");
    EXPECT_EQ(shown, (QStringList{"sel 0+2", "pause", "sel 3+2", "pause", "sel 7+2", "pause", "sel 10+2",
                                  "pause", "sel 12+2", "pause", "pause"}));

    // Across a line end, and no overlaps.
    shown.clear();
    last = "aa";
    // After the hit at 0 the search resumes at 2, so the third "a" starts no overlapping hit; the
    // next hit is at 3 + 2 = 5.
    search.HighlightAll("aaa\r\naa");
    EXPECT_EQ(shown, (QStringList{"sel 0+2", "pause", "sel 5+2", "pause", "pause"}));

    shown.clear();
    last.clear();
    // With last empty the prompt is shown. An empty answer then brings the NoText message and
    // selects nothing.
    dialogs.expectInput(DiarySearch::Prompt, "");
    dialogs.expectMessage(DiarySearch::NoText);
    search.HighlightAll("anything");
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(DiarySearchTest, DiarySelectorItems)
{
    EXPECT_EQ(DiarySelection::item("Within Dates"), DiaryItem::WithinDates);
    EXPECT_FALSE(DiarySelection::item("Sometimes").has_value());
    EXPECT_FALSE(DiarySelection::needsTaggedRow(DiaryItem::All));
    EXPECT_TRUE(DiarySelection::needsTaggedRow(DiaryItem::FindText));

    // findText keeps case. "%" holds no row rather than every row, an empty text holds all four,
    // and withinDates includes both of its end dates.
    const struct {
        SelectionPlan plan;
        QStringList dates;
    } cases[] = {
        {DiarySelection::tagged(), {"2026-01-01", "2026-01-04"}},
        {DiarySelection::findText("Apple"), {"2026-01-03"}},
        {DiarySelection::findText("%"), {}},
        {DiarySelection::findText(""), {"2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04"}},
        {DiarySelection::withinDates(QDate(2026, 1, 2), QDate(2026, 1, 3)), {"2026-01-02", "2026-01-03"}},
        {DiarySelection::all(), {"2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04"}},
    };
    // Each plan is applied to the dataset, and the held rows are then read by index in held order.
    // The plan's SQL is printed if a case fails.
    for (const auto& c : cases) {
        ApplySelection(diary, c.plan);
        QStringList dates;
        for (int row = 0; row < diary.heldRowCount(); ++row)
            dates << diary.heldValue(row, diary.fieldIndex("Date")).toDate().toString(Qt::ISODate);
        EXPECT_EQ(dates, c.dates) << c.plan.sql.toStdString();
    }
    // Rows 1 and 4 January are tagged. Under a selection holding only 2 January the count is 0, so
    // CountTagged counts only held rows.
    EXPECT_EQ(DiarySelection::CountTagged(diary), 2);
    ApplySelection(diary, DiarySelection::findText("fruit"));
    EXPECT_EQ(DiarySelection::CountTagged(diary), 0);
}

} // namespace
