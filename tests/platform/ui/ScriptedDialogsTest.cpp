/*
 * Exercises the scripted dialog double and the test services bundle. Answers are queued in advance
 * by the expect, answer and cancel calls, and each dialog the code opens takes the next one in
 * order. Every dialog shown is recorded with its kind, buttons, caption, folder and filter. A
 * dialog with no matching answer raises a nonfatal failure and returns a conservative result, and
 * an answer queued for another text or kind stays queued. TestServices builds the fixed clock, the
 * fresh folders, the connection, the shell and clipboard doubles and the dialogs that tests read
 * back.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/ScriptedDialogs.h"
#include "support/TestServices.h"

TEST(ScriptedDialogs, AnswersFromTheQueueInOrderAndRecordsEveryDialog)
{
    // Eight answers are queued, one for each dialog shown below and in the same order.
    // expectMessage and expectConfirm also pin the text, while answer and answerInput accept
    // whatever dialog comes next.
    ScriptedDialogs d;
    d.expectMessage("Sorry, Nobody Home");
    d.expectConfirm("Do you wish to Quit ?", ModalResult::Yes);
    d.answerInput("42");
    d.answer(ModalResult::Cancel);
    d.cancelInput();
    d.answerOpenFile("/x/Letters/Manual.pdf");
    d.answerColour(Qt::red);
    d.cancelFont();

    // ShowMessage takes a queued entry like any other dialog and is recorded as a Message with
    // only the OK button, as shown[0] checks.
    d.ShowMessage("Sorry, Nobody Home");
    EXPECT_EQ(d.MessageDlg("Do you wish to Quit ?", MsgType::Confirmation, mbYesNo), ModalResult::Yes);
    EXPECT_EQ(d.InputBox("Format dd/mm/yyyy", "Enter DOB", "01/01/2000"), "42");
    EXPECT_EQ(d.MessageDlg("Any text", MsgType::Warning, mbOKCancel), ModalResult::Cancel);
    // A cancelled input query yields nullopt rather than an empty string, and the hidden echo
    // makes it recorded as a Password dialog.
    EXPECT_EQ(d.InputQuery("Enter Your Current Password", "Enter (CASE SENSITIVE) Password", "", InputEcho::Hidden),
              std::nullopt);
    EXPECT_EQ(d.OpenFileName("Open", "/x/Letters/", "All|*.*"), "/x/Letters/Manual.pdf");
    // ChooseColour writes the queued colour into its argument and returns true. The cancelled font
    // returns false and leaves both the font and the colour untouched.
    QColor colour = Qt::blue;
    EXPECT_TRUE(d.ChooseColour(colour));
    EXPECT_EQ(colour, QColor(Qt::red));
    QFont font("Tahoma");
    EXPECT_FALSE(d.ChooseFont(font, colour));
    EXPECT_EQ(font.family(), "Tahoma");
    d.verifyAllConsumed();

    // The silent ShowMessage is counted as well, so all eight dialogs appear in showing order.
    const QList<ShownDialog>& shown = d.shown();
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown[0].kind, DialogKind::Message);
    EXPECT_EQ(shown[0].buttons, MsgButtons(mbOK));
    EXPECT_EQ(shown[1].kind, DialogKind::Confirmation);
    EXPECT_EQ(shown[1].buttons, mbYesNo);
    EXPECT_EQ(shown[2].caption, "Format dd/mm/yyyy");
    EXPECT_EQ(shown[4].kind, DialogKind::Password);
    EXPECT_EQ(shown[5].folder, "/x/Letters/");
    EXPECT_EQ(shown[5].filter, "All|*.*");
    // shownTexts lists the text of each dialog, not its caption, so the input box contributes its
    // prompt.
    EXPECT_EQ(d.shownTexts().mid(0, 3),
              (QStringList{"Sorry, Nobody Home", "Do you wish to Quit ?", "Enter DOB"}));
}

TEST(ScriptedDialogs, AnUnexpectedDialogFailsAndGetsASafeAnswer)
{
    ScriptedDialogs d;
    ModalResult r = ModalResult::None;

    // With nothing queued, a confirmation returns the least destructive button it offers: No for
    // Yes/No, and Cancel when Cancel is present. The failure message names the dialog's text.
    EXPECT_NONFATAL_FAILURE(r = d.MessageDlg("Delete ?", MsgType::Confirmation, mbYesNo), "Delete ?");
    EXPECT_EQ(r, ModalResult::No);
    EXPECT_NONFATAL_FAILURE(r = d.MessageDlg("Delete ?", MsgType::Confirmation, mbYesNoCancel), "Delete ?");
    EXPECT_EQ(r, ModalResult::Cancel);
    QString typed;
    // An unanswered input box returns its default text unchanged.
    EXPECT_NONFATAL_FAILURE(typed = d.InputBox("Find", "Text", "old"), "Text");
    EXPECT_EQ(typed, "old");

    // Another text, or another kind, leaves the queued answer for its own dialog.
    d.expectConfirm("Do you wish to Quit ?", ModalResult::Yes);
    EXPECT_NONFATAL_FAILURE(r = d.MessageDlg("Quit now ?", MsgType::Confirmation, mbYesNo), "Quit now ?");
    EXPECT_EQ(r, ModalResult::No);
    // Here the text matches but the kind does not. The failure names the kind, and the queued Yes
    // still waits for the matching confirmation on the next line.
    EXPECT_NONFATAL_FAILURE(d.MessageDlg("Do you wish to Quit ?", MsgType::Warning, mbYesNo), "warning");
    EXPECT_EQ(d.MessageDlg("Do you wish to Quit ?", MsgType::Confirmation, mbYesNo), ModalResult::Yes);

    d.answer(ModalResult::Yes);
    // A queued result that is not one of the dialog's buttons fails and falls back to the dialog's
    // own OK.
    EXPECT_NONFATAL_FAILURE(r = d.MessageDlg("Saved.", MsgType::Information, mbOK), "not a button");
    EXPECT_EQ(r, ModalResult::OK);

    d.expectMessage("never shown");
    // verifyAllConsumed reports each leftover answer by its expected text.
    EXPECT_NONFATAL_FAILURE(d.verifyAllConsumed(), "never shown");
}

TEST(TestServices, BuildsDoublesAndFreshFolders)
{
    TestServices s;
    // The services pin the clock to a fixed moment, so date and time checks are exact.
    EXPECT_EQ(s.today(), QDate(2026, 12, 14));
    EXPECT_EQ(s.now().time(), QTime(9, 5, 31));
    // Each folder lies under rootFolder, already exists, and ends with a slash so that file names
    // can be appended directly, as done with programFolder below.
    for (const QString& folder :
         {s.paths.programFolder, s.paths.dataFolder, s.paths.configFolder}) {
        EXPECT_TRUE(folder.startsWith(s.rootFolder())) << folder.toStdString();
        EXPECT_TRUE(folder.endsWith('/'));
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
    EXPECT_TRUE(s.connection->HasNetworkRoute());

    // The shell and the clipboard are doubles, and recordingShell and memoryClipboard expose what
    // was started or copied. scripted() gives the dialogs double, which must hold no unused
    // answer.
    s.shell->startProgram(s.paths.programFolder + "Novolift", {});
    s.clipboard->setText("copied");
    EXPECT_EQ(s.recordingShell().started, (QList<StartedProgram>{{s.paths.programFolder + "Novolift", {}}}));
    EXPECT_EQ(s.memoryClipboard().text(), "copied");
    s.scripted().verifyAllConsumed();
}
