/*
 * Implements Dialogs with Qt widgets. Every message box goes through ShowBox, which turns
 * MsgButtons flags into QMessageBox buttons by way of the Buttons table, chooses the default and
 * Escape buttons, keeps room for the title, attaches LetterAnswers and maps the clicked button
 * back to a ModalResult. Text prompts go through AskText, and the file choosers convert
 * pipe-separated filters with QtFilter. Each box and chooser gets DialogParent as its parent: the
 * active modal widget, else the active window.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/FontColourDialog.h"
#include "platform/ui/TitleRoom.h"

namespace {

// Ties one MsgButtons flag to its result, its default caption with the & that gives its letter,
// and the role that places it in the box.
struct ButtonSpec {
    MsgButton button;
    ModalResult result;
    const char* caption;
    QMessageBox::ButtonRole role;
};

// In the order the boxes show them.
const ButtonSpec Buttons[] = {
    {mbYes, ModalResult::Yes, "&Yes", QMessageBox::YesRole},
    {mbNo, ModalResult::No, "&No", QMessageBox::NoRole},
    {mbOK, ModalResult::OK, "OK", QMessageBox::AcceptRole},
    {mbCancel, ModalResult::Cancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, ModalResult::Abort, "&Abort", QMessageBox::ActionRole},
    {mbRetry, ModalResult::Retry, "&Retry", QMessageBox::ActionRole},
    {mbIgnore, ModalResult::Ignore, "&Ignore", QMessageBox::ActionRole},
    {mbAll, ModalResult::All, "&All", QMessageBox::ActionRole},
    {mbNoToAll, ModalResult::NoToAll, "N&o to All", QMessageBox::ActionRole},
    {mbYesToAll, ModalResult::YesToAll, "Yes to &All", QMessageBox::ActionRole},
};

// Preferring the modal widget puts a box over an open dialog; with no active window the result is
// null and the box stands alone.
QWidget* DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

// Message texts are plain text with Windows line breaks; a '<' in a client's
// name must not turn a box into rich text.
QString DisplayText(const QString& text)
{
    // Only "\r\n" pairs are rewritten; a lone "\r" stays as it is.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

// A box answered by a button's letter (Y, N, with Alt or without) closes on
// that key, as the classic boxes do. Qt's box first shows the button pressed
// for a tenth of a second and takes every key typed meanwhile: a user who
// answers and types straight on would lose a Tab and the first letters.
class LetterAnswers : public QObject {
public:
    // Parented to the box, so it goes with it; it filters only the buttons the box holds now, so
    // it must be made after they are added.
    explicit LetterAnswers(QMessageBox& box) : QObject(&box), box_(box)
    {
        box.installEventFilter(this);
        for (QAbstractButton* button : box.buttons())
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A button's Alt letter arrives as a shortcut event; clicking at once skips the pressed
        // look and its delay. An ambiguous letter, shared by two buttons, is left to Qt.
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
                return false;
            button->click();
            return true;
        }
        // Past here only key presses on the box itself are handled.
        if (watched != &box_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Alt, Ctrl or Meta the key goes the shortcut way, or to Qt.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        for (QAbstractButton* button : box_.buttons()) {
            const QKeySequence shortcut = button->shortcut();
            // "&Yes" gives the shortcut Alt+Y, whose first key is Y, so a plain Y matches; "OK"
            // has no shortcut and is never matched.
            if (!shortcut.isEmpty() && shortcut[0].key() == key->key()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QMessageBox& box_;
};

ModalResult ShowBox(const QString& caption, QMessageBox::Icon icon, const QString& text, MsgButtons buttons,
                    const ButtonCaptions& captions = {})
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(caption);
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(text));

    // results maps each button to its answer; made, keyed by flag, is what the default and Escape
    // choices look in.
    QHash<QAbstractButton*, ModalResult> results;
    QMap<unsigned, QPushButton*> made;
    for (const ButtonSpec& spec : Buttons) {
        if (!(buttons & spec.button))
            continue;
        // A caption given for this flag replaces the table's.
        QPushButton* b = box.addButton(captions.value(spec.button, QString::fromUtf8(spec.caption)), spec.role);
        results.insert(b, spec.result);
        made.insert(spec.button, b);
    }
    // Flags naming no known button, or none at all, still get an OK so the box can be closed.
    if (made.isEmpty()) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        results.insert(ok, ModalResult::OK);
        made.insert(mbOK, ok);
    }
    // Enter presses OK, else Yes, else Retry; Escape and closing press
    // Cancel, else No, else OK, as the classic boxes do.
    for (MsgButton b : {mbOK, mbYes, mbRetry})
        if (made.contains(b)) {
            // Example: mbYes|mbNo|mbCancel makes Yes the default and Cancel the Escape button.
            box.setDefaultButton(made[b]);
            break;
        }
    for (MsgButton b : {mbCancel, mbNo, mbOK})
        if (made.contains(b)) {
            box.setEscapeButton(made[b]);
            break;
        }

    TitleRoom::Fit(box);
    // Made after the buttons exist, as its constructor requires.
    new LetterAnswers(box);
    box.exec();
    // A button not in results, or none clicked, counts as Cancel.
    return results.value(box.clickedButton(), ModalResult::Cancel);
}

QString CaptionOf(MsgType type)
{
    switch (type) {
    case MsgType::Warning:
        return QStringLiteral("Warning");
    case MsgType::Error:
        return QStringLiteral("Error");
    case MsgType::Information:
        return QStringLiteral("Information");
    case MsgType::Confirmation:
        return QStringLiteral("Confirm");
    case MsgType::Custom:
        break;
    }
    // Custom, and any value not listed, takes the application's name.
    return ApplicationTitle();
}

QMessageBox::Icon IconOf(MsgType type)
{
    switch (type) {
    case MsgType::Warning:
        return QMessageBox::Warning;
    case MsgType::Error:
        return QMessageBox::Critical;
    case MsgType::Information:
        return QMessageBox::Information;
    case MsgType::Confirmation:
        return QMessageBox::Question;
    case MsgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Returns the text whether or not the dialog was accepted; accepted tells the caller which.
QString AskText(const QString& caption, const QString& prompt, const QString& start, QLineEdit::EchoMode echo,
                bool* accepted)
{
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(echo);
    dialog.setTextValue(start);
    // The caption is often what tells the prompts of one command apart. The
    // dialog's layout sizes it from its contents, so the edit carries the width.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(TitleRoom::Width(dialog));
    *accepted = dialog.exec() == QDialog::Accepted;
    return dialog.textValue();
}

} // namespace

void QtDialogs::ShowMessage(const QString& text)
{
    ShowBox(ApplicationTitle(), QMessageBox::NoIcon, text, mbOK);
}

ModalResult QtDialogs::MessageDlg(const QString& text, MsgType type, MsgButtons buttons)
{
    return ShowBox(CaptionOf(type), IconOf(type), text, buttons);
}

ModalResult QtDialogs::CaptionedMessageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                           const ButtonCaptions& captions)
{
    return ShowBox(CaptionOf(type), IconOf(type), text, buttons, captions);
}

QString QtDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    bool accepted = false;
    const QString text = AskText(caption, prompt, defaultText, QLineEdit::Normal, &accepted);
    // On Cancel the default comes back, so a cancelled prompt looks like one left unchanged.
    return accepted ? text : defaultText;
}

std::optional<QString> QtDialogs::InputQuery(const QString& caption, const QString& prompt,
                                             const QString& defaultText, InputEcho echo)
{
    bool accepted = false;
    const QString text = AskText(caption, prompt, defaultText,
                                 echo == InputEcho::Hidden ? QLineEdit::Password : QLineEdit::Normal, &accepted);
    // Unlike InputBox, a cancel is told apart by an empty optional.
    if (!accepted)
        return std::nullopt;
    return text;
}

void QtDialogs::ShowException(const QString& text)
{
    ShowBox(ApplicationTitle(), QMessageBox::Critical, text, mbOK);
}

QString QtDialogs::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // Qt returns an empty string when the chooser is cancelled.
    return QFileDialog::getOpenFileName(DialogParent(), caption, folder, QtFilter(filter));
}

QString QtDialogs::SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // The program's save targets (report exports) replace an existing file
    // without asking, so the chooser must not ask either.
    return QFileDialog::getSaveFileName(DialogParent(), caption, folder, QtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::FolderName(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(DialogParent(), caption, folder);
}

bool QtDialogs::ChooseColour(QColor& colour)
{
    // Cancelling gives an invalid colour, and the caller's colour is left untouched.
    const QColor chosen = QColorDialog::getColor(colour, DialogParent());
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

bool QtDialogs::ChooseFont(QFont& font, QColor& colour)
{
    FontColourDialog dialog(font, colour, DialogParent());
    // Font and colour are written back only on OK.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.chosenFont();
    colour = dialog.chosenColour();
    return true;
}

// Trace: "Text files|*.Txt|All|*.*" splits into four parts; pair 0 gives "Text files (*.Txt)",
// pair 2 gives "All (*)", joined by ";;". An odd last part has no pattern and is dropped by the
// loop's bound.
QString QtDialogs::QtFilter(const QString& filter)
{
    if (!filter.contains('|'))
        return filter;
    const QStringList parts = filter.split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        // "*.a; *.b" yields "*.a" and "*.b"; empty pieces such as after a trailing ';' are
        // skipped.
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            // "*.*" means every file on Windows, but only names with a dot here.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // A pair with no patterns, as "Any|", shows every file.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        entries << parts[i].trimmed() + " (" + patterns.join(' ') + ')';
    }
    return entries.join(QLatin1String(";;"));
}
