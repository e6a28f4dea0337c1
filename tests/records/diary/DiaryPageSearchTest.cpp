#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QStringList>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPageFixture.h"
#include "records/diary/DiaryReplace.h"
#include "records/diary/DiarySearch.h"
#include "records/selection/DiarySelection.h"
#include "records/selection/SelectionPlan.h"
#include "shell/AppState.h"

namespace {

// The Diary page over a small diary (besides today's row, 14/12/2026):
//   01/01/2026 "apple pie" / "banana" / "apple tart"
//   02/01/2026 "plain"
//   03/01/2026 "Apple and apple" / "apple"
// Each held hit is recorded as "<date> <memo offset> <selected text>", so a
// test sees the note on screen and the selection the user would see.
class DiaryPageSearch : public DiaryPageFixture {
protected:
    void SetUp() override
    {
        DiaryPageFixture::SetUp();
        add(QDate(2026, 1, 1), "apple pie\r\nbanana\r\napple tart");
        add(QDate(2026, 1, 2), "plain");
        add(QDate(2026, 1, 3), "Apple and apple\r\napple");
        ApplySelection(diary(), DiarySelection::all());
        page().setSearchPause([this] {
            const QTextCursor c = page().Daytime->textCursor();
            held << rowDate() + " " + QString::number(c.selectionStart()) + " " + c.selectedText();
        });
    }

    ScriptedDialogs& dlg() { return services.scripted(); }
    void add(const QDate& date, const QString& note, const QString& tag = QString())
    {
        diary().Append();
        diary().FieldByName("Date").setValue(date);
        diary().FieldByName("Day").setAsString(note);
        if (!tag.isEmpty())
            diary().FieldByName("Tag").setAsString(tag);
        diary().Post();
    }
    QString rowDate() { return diary().FieldByName("Date").AsDate().toString(Qt::ISODate); }
    QStringList heldDates()
    {
        QStringList out;
        for (diary().First(); !diary().Eof(); diary().Next())
            out << rowDate();
        return out;
    }
    QString noteOf(const QDate& date)
    {
        diary().Locate("Date", date);
        return diary().FieldByName("Day").AsString();
    }
    void pickSel(const QString& text)
    {
        const int index = page().DiarySel->findText(text);
        ASSERT_GE(index, 0);
        page().DiarySel->setCurrentIndex(index);
        emit page().DiarySel->activated(index);
    }
    QColor gridText() { return page().DiaryGrid->palette().color(QPalette::Text); }

    QStringList held;
};

const QString kTodayRow = "2026-12-14";

TEST_F(DiaryPageSearch, ForwardSearchNextAndTheirEndMessages)
{
    dlg().expectInput(DiarySearch::Prompt, "apple");
    page().SearchBtn->click();
    // Lines 0 and 2 of the first day, in the memo's own offsets (one break per line end).
    EXPECT_EQ(held, (QStringList{"2026-01-01 0 apple", "2026-01-01 17 apple"}));
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 1));

    held.clear();
    page().NextBtn->click(); // only the first "apple" of a line; "Apple" is another word
    EXPECT_EQ(held, (QStringList{"2026-01-03 10 apple", "2026-01-03 16 apple"}));

    held.clear();
    dlg().expectInformation(DiarySearch::NoMoreEntries);
    page().NextBtn->click();
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(page().Calendar->selectedDate(), services.today());
    EXPECT_EQ(rowDate(), kTodayRow);
    // The rows passed unseen are shown again: the memo follows the query.
    EXPECT_FALSE(diary().ControlsDisabled());
    EXPECT_EQ(page().Daytime->toPlainText(), "");

    dlg().expectInput(DiarySearch::Prompt, "zebra");
    dlg().expectInformation(DiarySearch::NoEntries);
    page().SearchBtn->click();
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(rowDate(), kTodayRow);
}

TEST_F(DiaryPageSearch, ScanFromTheCalendarDayAndBackward)
{
    page().SetCalendarDate(QDate(2026, 1, 2));
    dlg().expectInput(DiarySearch::Prompt, "apple");
    page().ScanBtn->click();
    EXPECT_EQ(held, (QStringList{"2026-01-03 10 apple", "2026-01-03 16 apple"}));

    held.clear();
    page().PriorBtn->click(); // past 02/01, which has none
    EXPECT_EQ(held, (QStringList{"2026-01-01 0 apple", "2026-01-01 17 apple"}));
    held.clear();
    page().PriorBtn->click(); // on the first row: that row once more
    EXPECT_EQ(held, (QStringList{"2026-01-01 0 apple", "2026-01-01 17 apple"}));

    // The backward scan holds no hit on screen; it ends on the day of its hits.
    held.clear();
    page().SetCalendarDate(QDate(2026, 1, 2));
    dlg().cancelInput(); // Cancel searches for the previous text
    page().RevScanBtn->click();
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(rowDate(), "2026-01-01");
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 1));
    EXPECT_EQ(state.LastSearchText, "apple");
}

TEST_F(DiaryPageSearch, AnEmptySearchTextStartsNoWalk)
{
    page().SetCalendarDate(QDate(2026, 1, 3));
    dlg().expectInput(DiarySearch::Prompt, "");
    dlg().expectInformation(DiarySearch::NoEntries);
    page().SearchBtn->click();
    dlg().expectInformation(DiarySearch::NoMoreEntries);
    page().PriorBtn->click();
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(rowDate(), kTodayRow);
}

TEST_F(DiaryPageSearch, HighlightAllSelectsEachOccurrenceOfTheNoteOnScreen)
{
    page().SetCalendarDate(QDate(2026, 1, 3));
    dlg().expectInput(DiarySearch::Prompt, "apple"); // asked only while there is no text
    page().ScrollBtn->click();
    EXPECT_EQ(held, (QStringList{"2026-01-03 10 apple", "2026-01-03 16 apple", "2026-01-03 16 apple"}));

    held.clear();
    page().SetCalendarDate(QDate(2026, 1, 1));
    page().ScrollBtn->click();
    EXPECT_EQ(held, (QStringList{"2026-01-01 0 apple", "2026-01-01 17 apple", "2026-01-01 17 apple"}));
}

TEST_F(DiaryPageSearch, ReplaceAsksAtEachHitAndWritesYesIntoTheNote)
{
    dlg().expectInput(DiaryReplace::FindPrompt, "apple");
    dlg().expectInput(DiaryReplace::ReplacePrompt, "pear!!");
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::Yes);
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::No);
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::No);
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::Yes);
    dlg().expectInformation(DiaryReplace::madeMessage(2));
    page().ReplaceBtn->click();
    // Each question shows its hit in the note on screen; the second hit of
    // 01/01 sits one character on after the first replacement.
    EXPECT_EQ(held, (QStringList{"2026-01-01 0 apple", "2026-01-01 18 apple", "2026-01-03 10 apple",
                                 "2026-01-03 16 apple"}));
    EXPECT_EQ(noteOf(QDate(2026, 1, 1)), "pear!! pie\r\nbanana\r\napple tart");
    EXPECT_EQ(noteOf(QDate(2026, 1, 3)), "Apple and apple\r\npear!!");
    EXPECT_EQ(services.memoryClipboard().text(), "pear!!");
    EXPECT_EQ(state.settings.Finda, "apple");
    EXPECT_EQ(state.settings.Replaca, "pear!!");
}

TEST_F(DiaryPageSearch, ReplaceCancelStopsAtOnceAndNothingFoundSaysSo)
{
    dlg().expectInput(DiaryReplace::FindPrompt, "banana");
    dlg().expectInput(DiaryReplace::ReplacePrompt, "kiwi");
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::Cancel);
    page().ReplaceBtn->click();
    EXPECT_EQ(held, QStringList{"2026-01-01 10 banana"});
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 1));
    EXPECT_EQ(noteOf(QDate(2026, 1, 1)), "apple pie\r\nbanana\r\napple tart");

    // Cancel on a prompt keeps the last text; No everywhere is no "nothing found".
    dlg().cancelInput();
    dlg().expectInput(DiaryReplace::ReplacePrompt, "x");
    dlg().expectConfirm(DiaryReplace::Question, ModalResult::No);
    dlg().expectInformation(DiaryReplace::madeMessage(0));
    page().ReplaceBtn->click();
    EXPECT_EQ(noteOf(QDate(2026, 1, 1)), "apple pie\r\nbanana\r\napple tart");
    EXPECT_EQ(services.memoryClipboard().text(), "x");

    dlg().expectInput(DiaryReplace::FindPrompt, "zebra");
    dlg().cancelInput();
    dlg().expectInformation(DiaryReplace::NothingFound);
    page().ReplaceBtn->click();
    EXPECT_EQ(rowDate(), kTodayRow);
}

TEST_F(DiaryPageSearch, SelectorAllTagAndTheTagGuard)
{
    // No row is tagged: "Tag" says so and the rows stay; "All" still works.
    ApplySelection(diary(), DiarySelection::withinDates(QDate(2026, 1, 3), QDate(2026, 12, 31)));
    dlg().expectInformation(DiarySelection::NoTagMessage);
    pickSel("Tag");
    EXPECT_EQ(heldDates(), (QStringList{"2026-01-03", kTodayRow}));
    pickSel("All");
    EXPECT_EQ(heldDates(), (QStringList{"2026-01-01", "2026-01-02", "2026-01-03", kTodayRow}));
    EXPECT_EQ(page().Calendar->selectedDate(), services.today());
    EXPECT_EQ(gridText(), QColor(Qt::black));

    diary().Locate("Date", QDate(2026, 1, 3));
    diary().Edit();
    diary().FieldByName("Tag").setAsString("y");
    pickSel("Tag");
    EXPECT_EQ(heldDates(), QStringList{"2026-01-03"});
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 3));
    EXPECT_TRUE(page().DiaryHead->text().contains("January"));
    EXPECT_EQ(gridText(), QColor(Qt::red));
}

TEST_F(DiaryPageSearch, SelectorFindTextAndWithinDates)
{
    add(QDate(2026, 1, 4), "tagged", "y");
    state.SelField = "Supplier";
    dlg().expectInput("Enter Search Criteria", "Apple"); // with case: 01/01 holds only "apple"
    pickSel("Find Text");
    EXPECT_EQ(heldDates(), QStringList{"2026-01-03"});
    EXPECT_EQ(state.SelField, "Apple");
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 3));
    EXPECT_EQ(gridText(), QColor(Qt::blue));

    pickSel("All");
    dlg().expectInput("Enter Search Criteria", "");
    dlg().expectMessage(DiarySelection::NoTextMessage);
    pickSel("Find Text");
    EXPECT_EQ(heldDates().size(), 5);

    dlg().expectInput("Enter START DATE d/m/yy", "02/01/2026");
    dlg().expectInput("Enter END DATE d/m/yy", "04/01/2026");
    pickSel("Within Dates");
    EXPECT_EQ(heldDates(), (QStringList{"2026-01-02", "2026-01-03", "2026-01-04"}));
    EXPECT_EQ(state.TempDate1, QDate(2026, 1, 2));
    EXPECT_EQ(state.settings.TempDate2Str, "04/01/2026");
    EXPECT_EQ(page().Calendar->selectedDate(), QDate(2026, 1, 2));

    dlg().expectInput("Enter START DATE d/m/yy", "not a date");
    dlg().expectError(DiarySelection::QueryErrorMessage);
    pickSel("Within Dates");
    EXPECT_EQ(heldDates().size(), 3);

    // The prompt offers the field a page selector chose last; a text no note
    // holds leaves no row held and makes none for the calendar's day.
    state.SelField = "Supplier";
    const QDate shown = page().Calendar->selectedDate();
    dlg().cancelInput();
    pickSel("Find Text");
    EXPECT_TRUE(heldDates().isEmpty());
    EXPECT_EQ(page().Calendar->selectedDate(), shown);
    pickSel("All");
    EXPECT_EQ(heldDates().size(), 5);
}

} // namespace
