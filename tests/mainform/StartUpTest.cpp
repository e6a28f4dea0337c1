/*
 * Tests the start of the main window and what it leaves on disk and in the registry. It covers
 * removing temporary files left by killed writes, leaving another copy's unfinished write alone, a
 * registry value of the wrong type, the start-up password prompt, and changing the password. The
 * fixture lowers the password hashing cost while a test runs. typePassword must be called before
 * createAndShow: it queues an answer that runs inside the prompt's modal loop and records whether
 * a page was visible. diaryRows opens a separate AppState on the same paths to count diary rows
 * after endRun.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "MainFormFixture.h"
#include "platform/store/HeldWrite.h"
#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPage.h"
#include "shell/AppState.h"
#include "shell/windows/PasswordChange.h"
#include "shell/windows/PasswordHash.h"
#include "shell/windows/TPasswordDlg.h"

namespace {

class StartUp : public MainFormFixture {
protected:
    // The Least cost keeps hashing fast in tests; the destructor restores Interactive for whatever
    // runs next.
    StartUp() { PasswordHash::SetCost(PasswordHash::Least); }
    ~StartUp() override { PasswordHash::SetCost(PasswordHash::Interactive); }
    // How the prompt is left: its OK button, its Cancel button, or closing the window.
    enum class Leave { OK, Cancel, Close };
    // Answers the start-up password window once it is up.
    void typePassword(const QString& text, Leave leave = Leave::OK)
    {
        // Set to true first. If no prompt appears, the answer below stops before it can clear the
        // flag, and tests expecting false fail.
        pageSeenDuringPrompt = true;
        // A zero-delay timer fires only once an event loop runs. Here that is the modal prompt
        // opened by createAndShow, so the dialog is already active when this lambda runs.
        QTimer::singleShot(0, [this, text, leave] {
            // A failed ASSERT here only leaves the lambda. The run goes on and the flag stays
            // true.
            auto* dlg = qobject_cast<TPasswordDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg) << "no password window";
            EXPECT_EQ(dlg->windowTitle(), " Password  Required");
            // True if the page control or the diary tab was visible while the prompt was up.
            pageSeenDuringPrompt = form->PageControl->isVisible() || form->TabDiary->isVisible();
            dlg->PasswordInfo->setText(text);
            if (leave == Leave::Close)
                dlg->close();
            else
                (leave == Leave::Cancel ? dlg->CancelBtn : dlg->OKBtn)->click();
        });
    }
    bool pageSeenDuringPrompt = false;

    int diaryRows()
    {
        // A fresh AppState reads the database as stored on disk. It is meant to be called after
        // endRun, once the form's own run is over.
        AppState check(FixedPaths::From(services.paths));
        check.FDCon.open(services.paths.dataFolder + "Quillora.db");
        check.Diary.open();
        return check.Diary.RecordCount();
    }
};

// The temporary files that writes killed in an earlier run left, one beside each file.
QStringList LeftBehind(const QStringList& files)
{
    // A modification time one minute back makes each leftover older than the run being started.
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    QStringList leftovers;
    for (const QString& file : files) {
        const QFileInfo info(file);
        // The leftover is a hidden file named with a dot, the file's own name and a fixed suffix,
        // in the same folder.
        leftovers << info.absolutePath() + "/." + info.fileName() + ".Xy12ab";
        QFile f(leftovers.last());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a write");
        f.flush();
        EXPECT_TRUE(f.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    return leftovers;
}

TEST_F(StartUp, TemporaryFilesOfWritesKilledInAnEarlierRunAreRemoved)
{
    // This value is read back at the end to show that the cleanup of leftovers does not touch
    // registry settings.
    programKey().WriteString("ColourStr", "clNavy");
    // Covers the ini file, the memo, the store file and a template, one leftover each.
    const QStringList leftovers = LeftBehind({iniFile(), services.paths.dataFolder + "ToDo.Txt", storeFile(),
                                              services.paths.programFolder + "RptExp.fr3"});

    createAndShow();

    ASSERT_FALSE(terminated());
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << qPrintable(leftover);
    EXPECT_EQ(programKey().ReadString("ColourStr"), "clNavy");
}

// Installed for every user, the designer saves templates into the owner's folder.
TEST_F(StartUp, ATemplateSaveKilledInTheOwnersFolderLeavesNothingThere)
{
    // With a separate owner's folder, the template leftover sits there instead of in the program
    // folder.
    const QString own = services.separateOwnersFolder();
    const QStringList leftovers = LeftBehind({own + "RptExp.fr3"});

    createAndShow();

    ASSERT_FALSE(terminated());
    EXPECT_FALSE(QFile::exists(leftovers.first()));
}

// Two copies of the program on one data folder: the second one's start,
// while the first is saving a memo (its temporary file written, not yet
// renamed), leaves that save alone, and the save lands.
TEST_F(StartUp, ASecondCopysStartLeavesTheSaveTheFirstIsMakingAlone)
{
    const QString memo = services.paths.dataFolder + "ToDo.Txt";
    // HeldWrite leaves its temporary file in place until commit, standing for a copy caught
    // between writing and renaming.
    HeldWrite first(memo, "Ring Tarnwick");
    ASSERT_TRUE(first.ready());

    createAndShow();

    ASSERT_FALSE(terminated());
    // After the second start, commit is expected to return empty text, and the memo then holds the
    // text the first copy wrote.
    EXPECT_EQ(first.commit(), "");
    QFile saved(memo);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "Ring Tarnwick");
}

TEST_F(StartUp, AWrongTypedRegistryValueShowsTheReadErrorOnceAndTheStartGoesOn)
{
    // NameStr is stored as an integer where text is read. The valid Addr2Str shows that reading
    // goes on past the bad value.
    programKey().WriteInteger("NameStr", 5);
    programKey().WriteString("Addr2Str", "12 High St");
    // The read error is scripted once; verifyAllConsumed and the strict script together check it
    // is shown exactly once.
    services.scripted().expectError("Exception 01: Registry Read Error.");
    TMainForm& f = createAndShow();
    services.scripted().verifyAllConsumed();
    // The owner name field shows "Your Name" in place of the unreadable value.
    EXPECT_EQ(f.findChild<QLineEdit*>("OwnerName")->text(), "Your Name");
    EXPECT_EQ(f.findChild<QLineEdit*>("Addr2")->text(), "12 High St");
    endRun();
    // After the run, NameStr is still an integer, so reading it as text throws; nothing was
    // written over it.
    EXPECT_THROW(programKey().ReadString("NameStr"), RegistryError); // no placeholder over it
}

TEST_F(StartUp, AnUnreadablePasswordEndsTheProgramWithoutAnyPage)
{
    // An integer where the password text is read makes the password unreadable, which must stop
    // the start.
    programKey().WriteInteger("EntryStr", 5);
    programKey().WriteString("NameStr", "Jo");
    services.scripted().expectError("Exception 01: Registry Read Error.");
    createAndShow();
    EXPECT_TRUE(terminated());
    EXPECT_FALSE(form->isVisible());
    endRun();
    services.scripted().verifyAllConsumed();
    // Both values are left as written, and the database file is never created.
    EXPECT_EQ(programKey().ReadInteger("EntryStr"), 5);
    EXPECT_EQ(programKey().ReadString("NameStr"), "Jo");
    EXPECT_FALSE(QFile::exists(services.paths.dataFolder + "Quillora.db"));
}

TEST_F(StartUp, APlainStoredPasswordIsAcceptedAndKeptHashed)
{
    // The password is stored as plain text. Once accepted, it must be stored hashed, and the match
    // must respect letter case.
    programKey().WriteString("EntryStr", "Secret");
    typePassword("Secret");
    TMainForm& f = createAndShow();
    EXPECT_FALSE(terminated());
    EXPECT_TRUE(f.windowTitle().startsWith(" Quillora   -   Registered Owner"));
    endRun();
    const QString stored = programKey().ReadString("EntryStr");
    EXPECT_TRUE(PasswordHash::IsHashed(stored));
    EXPECT_TRUE(PasswordHash::Matches("Secret", stored));
    EXPECT_FALSE(PasswordHash::Matches("secret", stored));
}

TEST_F(StartUp, AStoredHashLetsTheRightPasswordInAndShowsNoPageWhileAsking)
{
    // The stored hash must be left as it is after a correct entry.
    const QString hash = PasswordHash::Hash("Secret");
    programKey().WriteString("EntryStr", hash);
    typePassword("Secret");
    TMainForm& f = createAndShow();
    services.scripted().verifyAllConsumed();
    EXPECT_FALSE(terminated());
    EXPECT_FALSE(pageSeenDuringPrompt);
    EXPECT_TRUE(f.TabDiary->isVisible());
    endRun();
    // One diary row shows the start reached its normal end after the prompt.
    EXPECT_EQ(diaryRows(), 1) << "the start went on to today's diary row";
    EXPECT_EQ(programKey().ReadString("EntryStr"), hash);
}

TEST_F(StartUp, ARefusedPasswordEndsTheProgramTouchingNoData)
{
    struct Case {
        const char* typed;
        Leave leave;
        MsgType type;
        const char* message;
    };
    // A wrong-case entry and an empty entry give a warning; Cancel gives information; closing the
    // window gives an error. Each ends the program.
    const Case cases[] = {
        {"secret", Leave::OK, MsgType::Warning, "You MUST enter the correct PASSWORD."},
        {"", Leave::OK, MsgType::Warning, "You MUST enter the correct PASSWORD."},
        {"Secret", Leave::Cancel, MsgType::Information, "Login Failed"},
        {"Secret", Leave::Close, MsgType::Error, "You are NOT permitted to close the form this way."},
    };
    for (const Case& c : cases) {
        // The hash is written again for each case, since every case starts a fresh run.
        programKey().WriteString("EntryStr", PasswordHash::Hash("Secret"));
        services.scripted().expectDlg(c.type, c.message, ModalResult::OK);
        typePassword(c.typed, c.leave);
        createAndShow();
        EXPECT_TRUE(terminated()) << c.message;
        EXPECT_FALSE(pageSeenDuringPrompt) << c.message;
        EXPECT_FALSE(form->PageControl->isVisible()) << c.message;
        endRun();
        services.scripted().verifyAllConsumed();
        EXPECT_EQ(diaryRows(), 0) << "no diary row for today";
        // No ini file is written by a refused start.
        EXPECT_FALSE(QFile::exists(iniFile()));
    }
}

TEST_F(StartUp, PasswordChangeStoresAHashThatTheNextStartAsksFor)
{
    TMainForm& f = createAndShow();
    auto* change = f.findChild<QAction*>("Change1");
    ASSERT_TRUE(change);
    ScriptedDialogs& dialogs = services.scripted();
    // A space never occurs in a hash's text, so the password found in it
    // can only have been stored as typed.
    const QString password = "open sesame";
    // Three input answers are queued in order: an empty one, then the new password twice.
    dialogs.answerInput("");
    dialogs.answerInput(password);
    dialogs.answerInput(password);
    dialogs.expectInformation(PasswordChange::ChangedText);
    change->trigger();
    dialogs.verifyAllConsumed();
    endRun();
    const QString stored = programKey().ReadString("EntryStr");
    EXPECT_TRUE(PasswordHash::IsHashed(stored));
    EXPECT_TRUE(PasswordHash::Matches(password, stored));
    EXPECT_FALSE(stored.contains(password));

    // The next start must prompt for the new password and accept it.
    typePassword(password);
    createAndShow();
    EXPECT_FALSE(terminated());
    EXPECT_FALSE(pageSeenDuringPrompt);
}

// Activating the main window after another window sets BirthdayPromptCount back to 0.
TEST_F(StartUp, ActivationResetsTheBirthdayPrompt)
{
    TMainForm& f = createAndShow();
    QWidget other;
    other.show();
    // Another window is made active first, so the next call is a real change of active window.
    QApplication::setActiveWindow(&other);
    f.state().BirthdayPromptCount = 3;
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.state().BirthdayPromptCount, 0);
}

TEST_F(StartUp, TheMouseSnapsToAModalWindowsFocusedPushButtonWhenTheDesktopAsks)
{
    TMainForm& f = createAndShow();
    QDialog dialog(&f);
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* push = new QPushButton("OK", &dialog);
    auto* shape = new ShapeButton(&dialog);
    layout->addWidget(push);
    layout->addWidget(shape);
    dialog.resize(200, 120);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Centre of the push button in screen coordinates, where the cursor should land when it snaps.
    const QPoint centre = push->mapToGlobal(QPoint(push->width() / 2, push->height() / 2));
    const QPoint away(1, 1);

    struct Case {
        bool snapSetting;
        QWidget* focused;
        bool moves;
    };
    // The cursor should move only when the setting is on and a QPushButton has focus; a focused
    // ShapeButton leaves it where it is.
    const Case cases[] = {{true, push, true}, {false, push, false}, {true, shape, false}};
    for (const Case& c : cases) {
        services.snapToDefaultButton = c.snapSetting;
        c.focused->setFocus();
        QCursor::setPos(away);
        // Called directly, so each case's setting and focus are in place before the handler runs.
        f.OnActiveFormChange();
        EXPECT_EQ(QCursor::pos(), c.moves ? centre : away) << c.snapSetting;
    }
    // The same dialog is shown again without being modal. With the setting on and the push button
    // focused, the cursor must stay put.
    dialog.setModal(false);
    dialog.hide();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    push->setFocus();
    services.snapToDefaultButton = true;
    QCursor::setPos(away);
    f.OnActiveFormChange();
    EXPECT_EQ(QCursor::pos(), away) << "a window that is not modal";
}

} // namespace
