/*
 * Exercises DiaryReplace over the DiaryFixture's diary, with scripted dialogs answering the find
 * and replacement prompts and then each per-hit question. The shown list records the view's calls
 * as the walk moves: the day shown, the selection as offset+length, each pause, and a final return
 * to today. The tests check where each hit is selected and how Yes, No and Cancel change the
 * notes. They also check the closing count message and the texts left in finda, replaca and the
 * clipboard.
 */
#include "records/diary/DiaryReplace.h"
#include "records/diary/DiaryFixture.h"
#include "support/MemoryClipboard.h"

namespace {

const QString CRLF = "\r\n";

class DiaryReplaceTest : public DiaryFixture {
protected:
    // Queues the answers in the order Run asks for them: the find text first, then the
    // replacement.
    void ask(const QString& find, const QString& replacement)
    {
        dialogs.expectInput(DiaryReplace::FindPrompt, find);
        dialogs.expectInput(DiaryReplace::ReplacePrompt, replacement);
    }

    MemoryClipboard clipboard;
    QString finda = "old find";
    QString replaca = "old replacement";
    // Declared last so that the clipboard and both text fields it takes by reference already
    // exist.
    DiaryReplace replace{diary, dialogs, clipboard, finda, replaca, view()};
};

TEST_F(DiaryReplaceTest, YesReplacesAtTheTrueHitAfterAnEarlierReplacement)
{
    ask("apple", "banana");
    for (int i = 0; i < 3; ++i)
        dialogs.expectConfirm(DiaryReplace::Question, ModalResult::Yes);
    dialogs.expectInformation(DiaryReplace::madeMessage(3));
    // After the first Yes the first line reads "banana pie", so the third line starts at 10 + 2 +
    // 7 + 2 = 21, the offset of the second selection.
    replace.Run();

    EXPECT_EQ(note("2026-01-01"), "banana pie" + CRLF + "nothing" + CRLF + "banana again");
    // Only the first of the line's two is offered.
    EXPECT_EQ(note("2026-01-03"), "Apple upper" + CRLF + "big banana apple");
    // The second hit of the first day starts after the longer first line.
    EXPECT_EQ(shown, (QStringList{"day 2026-01-01", "sel 0+5", "pause", "day 2026-01-01", "sel 21+5", "pause",
                                  "day 2026-01-03", "sel 17+5", "pause", "today"}));
    // This run's texts end up on the clipboard and in finda and replaca, where a later Cancel on
    // the prompts reuses them.
    EXPECT_EQ(clipboard.text(), "banana");
    EXPECT_EQ(finda, "apple");
    EXPECT_EQ(replaca, "banana");
}

TEST_F(DiaryReplaceTest, NoEverywhereChangesNothingAndSaysNoneWereMade)
{
    ask("apple", "pear");
    for (int i = 0; i < 3; ++i)
        dialogs.expectConfirm(DiaryReplace::Question, ModalResult::No);
    dialogs.expectInformation(DiaryReplace::madeMessage(0));
    replace.Run();
    EXPECT_EQ(note("2026-01-03"), "Apple upper" + CRLF + "big apple apple");
    EXPECT_EQ(clipboard.text(), "pear");
}

TEST_F(DiaryReplaceTest, CancelEndsAtOnceWithoutAMessage)
{
    ask("apple", "pear");
    dialogs.expectConfirm(DiaryReplace::Question, ModalResult::Yes);
    dialogs.expectConfirm(DiaryReplace::Question, ModalResult::Cancel);
    replace.Run();
    // Cancel stops on its own pause, with no count message and no return to today. The first Yes
    // stays in the note, and the dataset's controls are enabled again.
    EXPECT_EQ(shown.last(), "pause");
    EXPECT_FALSE(shown.contains("today"));
    EXPECT_EQ(diary.FieldByName("Day").AsString(), "pear pie" + CRLF + "nothing" + CRLF + "apple again");
    EXPECT_FALSE(diary.ControlsDisabled());
}

TEST_F(DiaryReplaceTest, NothingFoundOrNoTextSaysNoEntries)
{
    // Matching keeps case, so "APPLE" finds nothing, and an empty find text counts as nothing
    // found. Both go straight back to today.
    for (const char* find : {"APPLE", ""}) {
        shown.clear();
        ask(find, "x");
        dialogs.expectInformation(DiaryReplace::NothingFound);
        replace.Run();
        EXPECT_EQ(shown, QStringList{"today"}) << find;
    }
    // Cancel keeps the texts of the last replace.
    finda = "fruit";
    replaca = "veg";
    // Cancelling both prompts reuses finda and replaca. "fruit" occurs once, on 2 January, so a
    // single Yes gives a count of one.
    dialogs.cancelInput();
    dialogs.cancelInput();
    dialogs.expectConfirm(DiaryReplace::Question, ModalResult::Yes);
    dialogs.expectInformation(DiaryReplace::madeMessage(1));
    replace.Run();
    EXPECT_EQ(note("2026-01-02"), "no veg");
}

} // namespace
