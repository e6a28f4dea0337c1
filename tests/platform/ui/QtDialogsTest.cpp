/*
 * Drives QtDialogs and FontColourDialog through Qt's real widgets. Each dialog test arms WhenModal
 * before making the call, because the QtDialogs call blocks inside the dialog until the callback
 * answers it. The callback receives the modal widget, records its caption, text or state, then
 * answers by a button click, a key event or close(). After the call returns, the test compares the
 * result and the recorded values. FilterQt-form rewriting and FontColourDialog's chosen font and
 * colour are tested directly, without a modal loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/FontColourDialog.h"
#include "platform/ui/QtDialogs.h"
#include "support/WhenModal.h"

namespace {

// Clicks a standard button in the dialog's first QDialogButtonBox child, which is how QInputDialog
// lays out OK and Cancel.
void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

} // namespace

// Text is typed before either button is pressed: Cancel must still return the default given as the
// third argument, and only OK returns "typed".
TEST(QtDialogs, InputBoxCancelGivesTheDefaultAndOKTheText)
{
    QtDialogs dialogs;
    for (auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        QString caption, prompt;
        WhenModal([&](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            caption = input->windowTitle();
            prompt = input->labelText();
            input->setTextValue("typed");
            Press(w, button);
        });
        const QString answer = dialogs.InputBox("Format dd/mm/yyyy", "Enter DOB", "01/01/2000");
        EXPECT_EQ(answer, button == QDialogButtonBox::Ok ? "typed" : "01/01/2000");
        EXPECT_EQ(caption, "Format dd/mm/yyyy");
        EXPECT_EQ(prompt, "Enter DOB");
    }

    // Starts at Normal so that the check below sees the change that InputEcho::Hidden makes to
    // Password.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    WhenModal([&](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        echo = input->textEchoMode();
        input->setTextValue("secret");
        Press(w, QDialogButtonBox::Cancel);
    });
    // InputQuery returns an optional; a Cancel gives nullopt even though text was typed.
    EXPECT_EQ(dialogs.InputQuery("Enter Your Current Password", "Enter (CASE SENSITIVE) Password", QString(),
                                 InputEcho::Hidden),
              std::nullopt);
    EXPECT_EQ(echo, QLineEdit::Password);

    // An empty answer confirmed with OK comes back as an empty string, not nullopt, so callers can
    // tell it apart from a Cancel.
    for (const QString& typed : {QString(), QString("pw")}) {
        WhenModal([&](QWidget* w) {
            auto* input = qobject_cast<QInputDialog*>(w);
            echo = input->textEchoMode();
            input->setTextValue(typed);
            Press(w, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(dialogs.InputQuery("Caption", "Prompt", "start", InputEcho::Shown), typed);
        EXPECT_EQ(echo, QLineEdit::Normal);
    }
}

TEST(QtDialogs, InputBoxIsWideEnoughForItsWholeCaption)
{
    // The window manager cuts a title wider than its window; several prompts of
    // one command differ only by their caption.
    QtDialogs dialogs;
    const QString caption = "Confirm (case sensitive) New Password";
    int width = 0;
    QFont titleFont;
    WhenModal([&](QWidget* w) {
        width = w->width();
        titleFont = w->font();
        Press(w, QDialogButtonBox::Cancel);
    });
    dialogs.InputQuery(caption, "Re-Enter New Password", QString(), InputEcho::Hidden);
    // A bold copy of the widget's font stands for the title bar's font. For example, at a line
    // height of 16 pixels the box must be at least 64 pixels wider than the caption's advance.
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Room for the caption and for the icon and three buttons beside it.
    EXPECT_GE(width, metrics.horizontalAdvance(caption) + 4 * metrics.height());
}

TEST(QtDialogs, MessageBoxesTakeTheClassicCaptionsDefaultAndEscapeButtons)
{
    // 0 is not a key code, so this row value selects closing the box with close() instead of
    // sending a key.
    constexpr int Close = 0;
    const struct {
        MsgType type;
        MsgButtons buttons;
        int key;
        ModalResult expected;
        QString caption;
    } cases[] = {
        {MsgType::Confirmation, mbYesNo, Qt::Key_Escape, ModalResult::No, "Confirm"},
        {MsgType::Confirmation, mbYesNo, Qt::Key_Return, ModalResult::Yes, "Confirm"},
        {MsgType::Confirmation, mbYesNo, Close, ModalResult::No, "Confirm"},
        {MsgType::Confirmation, mbYesNoCancel, Qt::Key_Escape, ModalResult::Cancel, "Confirm"},
        {MsgType::Warning, mbYesNoCancel, Close, ModalResult::Cancel, "Warning"},
        {MsgType::Error, mbOK, Qt::Key_Escape, ModalResult::OK, "Error"},
        {MsgType::Information, mbOKCancel, Qt::Key_Return, ModalResult::OK, "Information"},
        {MsgType::Information, mbOKCancel, Qt::Key_Escape, ModalResult::Cancel, "Information"},
        {MsgType::Custom, mbOK, Qt::Key_Return, ModalResult::OK, QCoreApplication::applicationName()},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        QString caption, text;
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            caption = box->windowTitle();
            text = box->text();
            if (c.key == Close) {
                box->close();
                return;
            }
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
        });
        // The box's text has each \r\n turned into \n, and the markup is passed through unchanged.
        EXPECT_EQ(dialogs.MessageDlg("Line one\r\nLine <b>two</b>", c.type, c.buttons), c.expected)
            << c.caption.toStdString() << " key " << c.key;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(text, "Line one\nLine <b>two</b>");
    }

    QString caption;
    WhenModal([&](QWidget* w) {
        caption = w->windowTitle();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    });
    // ShowMessage takes its caption from the application name, just as MsgType::Custom does.
    dialogs.ShowMessage("Sorry, Nobody Home");
    EXPECT_EQ(caption, QCoreApplication::applicationName());
}

TEST(QtDialogs, MessageBoxesAreWideEnoughForTheirWholeCaptionWhateverTheirText)
{
    // "Login Failed" alone made the box narrower than "Information" in its bar.
    QtDialogs dialogs;
    // Uses the short text "OK" so that only the caption can set the width; the margin here is six
    // line heights.
    for (const MsgType type :
         {MsgType::Information, MsgType::Warning, MsgType::Error, MsgType::Confirmation, MsgType::Custom}) {
        int width = 0;
        QString caption;
        QFont titleFont;
        WhenModal([&](QWidget* w) {
            width = w->width();
            caption = w->windowTitle();
            titleFont = w->font();
            qobject_cast<QMessageBox*>(w)->defaultButton()->click();
        });
        dialogs.MessageDlg("OK", type, mbOK);
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        // Room for the caption and for the icon and three buttons beside it.
        EXPECT_GE(width, metrics.horizontalAdvance(caption) + 6 * metrics.height()) << caption.toStdString();
    }
}

TEST(QtDialogs, ABoxAnsweredByAButtonsLetterClosesOnThatKey)
{
    // Closed before anything else runs, so the keys typed next reach the window.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        ModalResult expected;
    } cases[] = {
        {Qt::Key_N, Qt::NoModifier, ModalResult::No},
        {Qt::Key_Y, Qt::NoModifier, ModalResult::Yes},
        {Qt::Key_N, Qt::AltModifier, ModalResult::No},
        {Qt::Key_Y, Qt::AltModifier, ModalResult::Yes},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        bool openAfterKey = true;
        WhenModal([&](QWidget* box) {
            box->activateWindow();
            // The box must be the active window before the key is sent, or keyClick would not
            // reach its focus widget.
            EXPECT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(c.key), c.modifiers);
            // Read right after the key, to check that the box closes at once and not on a later
            // event.
            openAfterKey = box->isVisible();
        });
        EXPECT_EQ(dialogs.MessageDlg("Input Todays Date ?", MsgType::Confirmation, mbYesNo), c.expected)
            << c.key << " " << c.modifiers;
        EXPECT_FALSE(openAfterKey) << c.key << " " << c.modifiers;
    }
}

TEST(QtDialogs, CaptionedButtonsReadAsGivenAndAnswerAsTheButtonsTheyStandFor)
{
    // The & marks each button's mnemonic letter, so S answers Yes and D answers No; Return picks
    // the default, Yes, and Escape picks Cancel.
    const ButtonCaptions captions{{mbYes, "&Save"}, {mbNo, "&Discard"}};
    const struct {
        int key;
        ModalResult expected;
    } cases[] = {
        {Qt::Key_S, ModalResult::Yes},
        {Qt::Key_D, ModalResult::No},
        {Qt::Key_Return, ModalResult::Yes},
        {Qt::Key_Escape, ModalResult::Cancel},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        QStringList shown;
        WhenModal([&](QWidget* w) {
            for (const QAbstractButton* button : qobject_cast<QMessageBox*>(w)->buttons())
                shown << button->text();
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &press);
        });
        EXPECT_EQ(dialogs.CaptionedMessageDlg("Save the changes?", MsgType::Confirmation, mbYesNoCancel, captions),
                  c.expected)
            << c.key;
        // Sorted so that the check does not depend on how the platform orders the buttons. Cancel,
        // which has no entry in captions, keeps its standard text.
        shown.sort();
        EXPECT_EQ(shown, QStringList({"&Discard", "&Save", "Cancel"}));
    }
}

// Each "description|patterns" pair becomes "description (patterns)". Pairs are joined with ";;", a
// ';' between patterns becomes a space, and "*.*" becomes "*". Text already in Qt's form, and an
// empty string, pass through unchanged.
TEST(QtDialogs, FiltersAreRewrittenInQtsForm)
{
    const struct {
        QString given, expected;
    } cases[] = {
        {"Text files|*.Txt", "Text files (*.Txt)"},
        {"All|*.*", "All (*)"}, // every file, also those without a dot
        {"Pictures|*.jpg;*.bmp|All|*.*", "Pictures (*.jpg *.bmp);;All (*)"},
        {"", ""},
        {"Images (*.png)", "Images (*.png)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtDialogs::QtFilter(c.given), c.expected) << c.given.toStdString();
}

// The Manuals offer documents that no install brings, from the Letters folder
// beside the program: the dialog must open in that folder, which the build
// (and the install) puts there with its read-me, and not in the folder it
// falls back to when the one named is missing; and it shows what is there.
TEST(QtDialogs, OpenDialogForAMissingManualStartsInTheLettersFolderBesideTheProgram)
{
    const QString letters = QCoreApplication::applicationDirPath() + "/Letters";
    ASSERT_TRUE(QFileInfo(letters + "/ReadMe.Txt").isFile());
    QString shownFolder, shownName;
    QStringList listed;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        // Finds the dialog's child widgets by object name, which needs Qt's own widget-based file
        // dialog and not a native one.
        shownName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        auto* view = dialog->findChild<QListView*>("listView");
        ASSERT_NE(view, nullptr);
        // The folder is read in the background; a list that stays empty is
        // the fault the check below names.
        static_cast<void>(
            QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }, 3000));
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        // Rejecting the dialog makes OpenFileName return an empty string.
        dialog->reject();
    });
    // The initial path names a file that does not exist; the dialog must open in that file's
    // folder with the name already filled in.
    EXPECT_EQ(QtDialogs().OpenFileName(QString(), letters + "/Manual.Doc", "All|*.*|Doc|*.Doc"), QString());
    EXPECT_EQ(shownFolder, letters);
    EXPECT_EQ(shownName, "Manual.Doc");
    EXPECT_TRUE(listed.contains("ReadMe.Txt")) << listed.join(", ").toStdString();
}

TEST(FontColourDialog, GivesBackTheFontAsEditedWithItsColour)
{
    QFont start("DejaVu Sans");
    start.setPointSize(14);
    start.setBold(true);
    FontColourDialog dialog(start, Qt::red);
    EXPECT_EQ(dialog.chosenFont().family(), "DejaVu Sans");
    EXPECT_EQ(dialog.chosenFont().pointSize(), 14);
    EXPECT_TRUE(dialog.chosenFont().bold());
    EXPECT_FALSE(dialog.chosenFont().italic());

    // The style checkboxes are found by object name; changing them alters chosenFont() without any
    // OK being pressed.
    dialog.findChild<QCheckBox*>("ItalicCheck")->setChecked(true);
    dialog.findChild<QCheckBox*>("StrikeOutCheck")->setChecked(true);
    dialog.setChosenColour(Qt::blue);
    EXPECT_TRUE(dialog.chosenFont().italic());
    EXPECT_TRUE(dialog.chosenFont().strikeOut());
    EXPECT_FALSE(dialog.chosenFont().underline());
    EXPECT_EQ(dialog.chosenColour(), QColor(Qt::blue));

    // A family the user picks replaces the given one.
    auto* family = dialog.findChild<QFontComboBox*>("FamilyCombo");
    const int other = family->currentIndex() == 0 ? 1 : 0;
    ASSERT_GT(family->count(), 1);
    family->setCurrentIndex(other);
    // setCurrentIndex does not emit activated, which Qt sends only on a user's pick, so the test
    // emits it by hand.
    emit family->activated(other);
    EXPECT_EQ(dialog.chosenFont().family(), family->currentFont().family());
}

TEST(FontColourDialog, KeepsAFamilyThatIsNotInstalledAndGivesPixelFontsInPoints)
{
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(13);
    const FontColourDialog dialog(tahoma, Qt::black);
    EXPECT_EQ(dialog.chosenFont().family(), "Tahoma");
    // QFont::pointSize() is -1 for a font sized in pixels, so a positive value shows that the
    // dialog converted the pixel size into points.
    EXPECT_GT(dialog.chosenFont().pointSize(), 0);
}
