/*
 * Runs the password-change dialogue against scripted prompts. Each case queues answers or cancels
 * for the current, new and confirm prompts and expects exactly one closing message. The test then
 * checks what is left in the entry text. Hashing runs at the least cost while these tests run and
 * is put back afterwards.
 */
#include <gtest/gtest.h>

#include "shell/windows/PasswordChange.h"
#include "shell/windows/PasswordHash.h"
#include "support/ScriptedDialogs.h"

namespace {

const QString kIncorrect = "The Password given is incorrect";
const QString kNotChanged = "The Password Was NOT changed ";

// One run of the change dialogue: the answers to its prompts in order (a
// missing answer is a Cancel), and the message it ends with.
struct ChangeCase {
    const char* name;
    QString entry; // EntryStr before
    QList<std::optional<QString>> answers;
    QString message;
};

class PasswordChangeRun : public ::testing::Test {
protected:
    // The least cost keeps each case quick. The destructor sets Interactive back so later tests
    // hash at the program's cost.
    PasswordChangeRun() { PasswordHash::SetCost(PasswordHash::Least); }
    ~PasswordChangeRun() override { PasswordHash::SetCost(PasswordHash::Interactive); }
    QString run(const ChangeCase& c)
    {
        // PasswordChange writes its result into the entry it is given, so a copy is used and then
        // returned.
        QString entry = c.entry;
        // All answers are queued before the run, because the scripted dialogs hand them out in the
        // order the prompts come.
        for (const std::optional<QString>& answer : c.answers)
            answer ? dialogs.answerInput(*answer) : dialogs.cancelInput();
        dialogs.expectInformation(c.message);
        PasswordChange(entry, dialogs).Run();
        dialogs.verifyAllConsumed();
        return entry;
    }
    ScriptedDialogs dialogs;
};

TEST_F(PasswordChangeRun, SetsChangesAndRemovesThePasswordWithTheExactTexts)
{
    const QString pwHash = PasswordHash::Hash("pw");
    // With no password set, an empty or cancelled current answer is accepted, and two empty new
    // answers leave the entry empty. A set password answered correctly and followed by two empties
    // is removed.
    const ChangeCase cases[] = {
        {"none set, empty current, two empties", "", {"", "", ""}, PasswordChange::ChangedText},
        {"none set, cancelled current, two empties", "", {std::nullopt, "", ""}, PasswordChange::ChangedText},
        {"set, then emptied", pwHash, {"pw", "", ""}, PasswordChange::ChangedText},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c), "");
    }

    // A new password is stored as a hash, never as the typed text, and it matches only with the
    // same letter case.
    const QString stored = run({"none set, then pw", "", {"", "pw", "pw"}, PasswordChange::ChangedText});
    EXPECT_TRUE(PasswordHash::IsHashed(stored));
    EXPECT_TRUE(PasswordHash::Matches("pw", stored));
    EXPECT_FALSE(PasswordHash::Matches("PW", stored));

    // The dialogs accumulate across runs, so the first three are the prompts of the first case,
    // each with hidden typing.
    const QList<ShownDialog>& shown = dialogs.shown();
    ASSERT_GE(shown.size(), 4);
    const QStringList expected[] = {
        {"Enter Your Current Password", "Enter (CASE SENSITIVE) Password"},
        {"Enter New (case sensitive) Password", "Enter New Password"},
        {"Confirm (case sensitive) New Password", "Re-Enter New Password"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].kind, DialogKind::Password) << "typing hidden";
        EXPECT_EQ(shown[i].caption, expected[i][0]);
        EXPECT_EQ(shown[i].text, expected[i][1]);
    }
    EXPECT_EQ(PasswordChange::ChangedText,
              "The Password has been changed.\r\n\r\nAn empty or a non-existant password stops the software "
              "startup prompt from appearing.\r\nie NO Password is set.");
    // No shown dialog, whether prompt or message, contains the typed password.
    for (const ShownDialog& d : shown)
        EXPECT_FALSE(d.text.contains("pw")) << "no password in a message";
}

TEST_F(PasswordChangeRun, AWrongCurrentPasswordOrADifferingOrCancelledNewOneKeepsTheEntry)
{
    const QString pwHash = PasswordHash::Hash("pw");
    // A set password needs its exact text: an empty, cancelled or differently cased answer is
    // refused, and with none set any typed answer is refused. Once the current password is
    // accepted, differing new answers or any cancel give the not-changed message, and the entry is
    // returned unchanged.
    const ChangeCase cases[] = {
        {"wrong current", pwHash, {"PW"}, kIncorrect},
        {"empty current for a set password", pwHash, {""}, kIncorrect},
        {"cancelled current for a set password", pwHash, {std::nullopt}, kIncorrect},
        {"typed current with none set", "", {"x"}, kIncorrect},
        {"differing new ones", pwHash, {"pw", "a", "b"}, kNotChanged},
        {"cancelled new", pwHash, {"pw", std::nullopt}, kNotChanged},
        {"cancelled confirm", pwHash, {"pw", "new", std::nullopt}, kNotChanged},
        {"empty new, cancelled confirm", pwHash, {"pw", "", std::nullopt}, kNotChanged},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c), c.entry);
    }
}

} // namespace
