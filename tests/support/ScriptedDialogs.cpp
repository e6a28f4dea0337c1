/*
 * Implements the scripted Dialogs double. Each expect or answer method appends an Expected entry
 * to the queue. Each Dialogs override describes its call as a ShownDialog and passes it to take.
 * take records the dialog, runs any pending whileNextShown look, and pops the front entry only
 * when that entry's kinds include the shown kind and its text, if set, matches exactly. On an
 * empty queue or a mismatch, take adds a gtest failure and returns nothing, and the override falls
 * back to a harmless answer; verifyAllConsumed reports entries no dialog took.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Kinds that a bare answer() accepts: every message-box kind, including the plain message and
// exception boxes.
const QList<DialogKind> MessageKinds = {DialogKind::Message,     DialogKind::Warning,      DialogKind::Error,
                                        DialogKind::Information, DialogKind::Confirmation, DialogKind::Custom,
                                        DialogKind::Exception};
// An input expectation matches either echo mode, so the helpers need not say whether typing is
// hidden.
const QList<DialogKind> InputKinds = {DialogKind::Input, DialogKind::Password};

// Maps a MessageDlg type to its recorded kind; Custom, and any value outside the listed cases,
// becomes DialogKind::Custom.
DialogKind KindOf(MsgType type)
{
    switch (type) {
    case MsgType::Warning:
        return DialogKind::Warning;
    case MsgType::Error:
        return DialogKind::Error;
    case MsgType::Information:
        return DialogKind::Information;
    case MsgType::Confirmation:
        return DialogKind::Confirmation;
    case MsgType::Custom:
        break;
    }
    return DialogKind::Custom;
}

// Turns a result into the button flag that gives it, so CaptionedMessageDlg can check that the
// queued answer is offered; None gives 0, which no button set contains.
MsgButtons ButtonOf(ModalResult result)
{
    switch (result) {
    case ModalResult::OK:
        return mbOK;
    case ModalResult::Cancel:
        return mbCancel;
    case ModalResult::Abort:
        return mbAbort;
    case ModalResult::Retry:
        return mbRetry;
    case ModalResult::Ignore:
        return mbIgnore;
    case ModalResult::Yes:
        return mbYes;
    case ModalResult::No:
        return mbNo;
    case ModalResult::All:
        return mbAll;
    case ModalResult::NoToAll:
        return mbNoToAll;
    case ModalResult::YesToAll:
        return mbYesToAll;
    case ModalResult::None:
        break;
    }
    return 0;
}

// The fallback answer, chosen in the order Cancel, No, OK: mbYes|mbNo gives No, mbOK alone gives
// OK, and a set with none of the three gives Cancel.
ModalResult SafeAnswer(MsgButtons buttons)
{
    if (buttons & mbCancel)
        return ModalResult::Cancel;
    if (buttons & mbNo)
        return ModalResult::No;
    if (buttons & mbOK)
        return ModalResult::OK;
    return ModalResult::Cancel;
}

// Failure text: the kind name and the quoted text, with the caption appended only when it is
// non-empty.
std::string Describe(const ShownDialog& d)
{
    std::string s = std::string(DialogKindName(d.kind)) + " \"" + d.text.toStdString() + "\"";
    if (!d.caption.isEmpty())
        s += " (caption \"" + d.caption.toStdString() + "\")";
    return s;
}

} // namespace

// Names used in failure messages; a value outside the enumerators gives "dialog".
const char* DialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message:
        return "message";
    case DialogKind::Warning:
        return "warning";
    case DialogKind::Error:
        return "error";
    case DialogKind::Information:
        return "information";
    case DialogKind::Confirmation:
        return "confirmation";
    case DialogKind::Custom:
        return "custom message";
    case DialogKind::Exception:
        return "exception";
    case DialogKind::Input:
        return "input box";
    case DialogKind::Password:
        return "password box";
    case DialogKind::OpenFile:
        return "open-file chooser";
    case DialogKind::SaveFile:
        return "save-file chooser";
    case DialogKind::Folder:
        return "folder chooser";
    case DialogKind::Colour:
        return "colour chooser";
    case DialogKind::Font:
        return "font chooser";
    }
    return "dialog";
}

void ScriptedDialogs::expectMessage(const QString& text)
{
    queue({.kinds = {DialogKind::Message}, .text = text});
}

void ScriptedDialogs::expectDlg(MsgType type, const QString& text, ModalResult answer)
{
    queue({.kinds = {KindOf(type)}, .text = text, .result = answer});
}

void ScriptedDialogs::expectConfirm(const QString& text, ModalResult answer)
{
    expectDlg(MsgType::Confirmation, text, answer);
}

void ScriptedDialogs::expectWarning(const QString& text, ModalResult answer)
{
    expectDlg(MsgType::Warning, text, answer);
}

void ScriptedDialogs::expectError(const QString& text, ModalResult answer)
{
    expectDlg(MsgType::Error, text, answer);
}

void ScriptedDialogs::expectInformation(const QString& text, ModalResult answer)
{
    expectDlg(MsgType::Information, text, answer);
}

void ScriptedDialogs::expectException(const QString& text)
{
    queue({.kinds = {DialogKind::Exception}, .text = text});
}

// No text is set, so this entry matches a message box of any listed kind with any text.
void ScriptedDialogs::answer(ModalResult answer)
{
    queue({.kinds = MessageKinds, .result = answer});
}

void ScriptedDialogs::answerInput(const QString& text)
{
    queue({.kinds = InputKinds, .textAnswer = text});
}

void ScriptedDialogs::expectInput(const QString& prompt, const QString& answer)
{
    queue({.kinds = InputKinds, .text = prompt, .textAnswer = answer});
}

// No textAnswer is queued, so InputBox returns its default and InputQuery returns nullopt.
void ScriptedDialogs::cancelInput()
{
    queue({.kinds = InputKinds});
}

void ScriptedDialogs::answerOpenFile(const QString& path)
{
    queue({.kinds = {DialogKind::OpenFile}, .textAnswer = path});
}

void ScriptedDialogs::answerSaveFile(const QString& path)
{
    queue({.kinds = {DialogKind::SaveFile}, .textAnswer = path});
}

void ScriptedDialogs::answerFolder(const QString& path)
{
    queue({.kinds = {DialogKind::Folder}, .textAnswer = path});
}

void ScriptedDialogs::answerColour(const QColor& colour)
{
    queue({.kinds = {DialogKind::Colour}, .colour = colour});
}

void ScriptedDialogs::answerFont(const QFont& font, const QColor& colour)
{
    queue({.kinds = {DialogKind::Font}, .colour = colour, .font = font});
}

// Cancelling sets accepted to false; the default colour or font in the entry is then never handed
// out.
void ScriptedDialogs::cancelColour()
{
    queue({.kinds = {DialogKind::Colour}, .accepted = false});
}

void ScriptedDialogs::cancelFont()
{
    queue({.kinds = {DialogKind::Font}, .accepted = false});
}

QStringList ScriptedDialogs::shownTexts() const
{
    QStringList texts;
    for (const ShownDialog& d : shown_)
        texts << d.text;
    return texts;
}

// Reports each leftover entry by its first kind and its text, then empties the queue, so a second
// call reports nothing.
void ScriptedDialogs::verifyAllConsumed()
{
    for (const Expected& e : queue_) {
        ADD_FAILURE() << "Expected dialog never shown: " << DialogKindName(e.kinds.front()) << " \""
                      << e.text.value_or("<any text>").toStdString() << "\"";
    }
    queue_.clear();
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::take(const ShownDialog& dialog)
{
    // Recorded before any check, so shown() also lists dialogs that fail.
    shown_.append(dialog);
    // std::exchange clears the look before calling it, so it runs once, and a dialog that the look
    // itself opens does not run it again.
    if (whileShown_)
        std::exchange(whileShown_, nullptr)();
    if (queue_.isEmpty()) {
        ADD_FAILURE() << "Unexpected " << Describe(dialog) << ": nothing was queued";
        return std::nullopt;
    }
    const Expected& next = queue_.front();
    // Both the kind and, where the entry fixes one, the exact text must match; on a mismatch the
    // front entry stays, so every later dialog is compared against it too.
    if (!next.kinds.contains(dialog.kind) || (next.text && *next.text != dialog.text)) {
        // The queued answer stays for the dialog it was meant for.
        ADD_FAILURE() << "Unexpected " << Describe(dialog) << ": the next expected was "
                      << DialogKindName(next.kinds.front()) << " \""
                      << next.text.value_or("<any text>").toStdString() << "\"";
        return std::nullopt;
    }
    // Only a match consumes the entry.
    return queue_.takeFirst();
}

void ScriptedDialogs::ShowMessage(const QString& text)
{
    // A plain box records mbOK as its only button.
    const std::optional<Expected> e = take({.kind = DialogKind::Message, .text = text, .buttons = mbOK});
    // An answer() entry may carry another result; that is reported, and the box still returns
    // nothing.
    if (e && e->result != ModalResult::OK)
        ADD_FAILURE() << "A plain message box has only OK: \"" << text.toStdString() << "\"";
}

ModalResult ScriptedDialogs::MessageDlg(const QString& text, MsgType type, MsgButtons buttons)
{
    return CaptionedMessageDlg(text, type, buttons, {});
}

ModalResult ScriptedDialogs::CaptionedMessageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                                 const ButtonCaptions& captions)
{
    const std::optional<Expected> e =
        take({.kind = KindOf(type), .text = text, .buttons = buttons, .captions = captions});
    if (!e)
        return SafeAnswer(buttons);
    // A result whose button is not offered fails: Yes queued for an mbOK|mbCancel box reports and
    // returns Cancel.
    if (!(ButtonOf(e->result) & buttons)) {
        ADD_FAILURE() << "The queued answer is not a button of \"" << text.toStdString() << "\"";
        return SafeAnswer(buttons);
    }
    return e->result;
}

QString ScriptedDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    const std::optional<Expected> e = take({.kind = DialogKind::Input, .text = prompt, .caption = caption});
    // An unmatched entry, or one without textAnswer, gives back the default text.
    return e && e->textAnswer ? *e->textAnswer : defaultText;
}

std::optional<QString> ScriptedDialogs::InputQuery(const QString& caption, const QString& prompt,
                                                   const QString&, InputEcho echo)
{
    // The default text argument is unused; a hidden echo is recorded as Password, which shown()
    // tells apart from Input.
    const DialogKind kind = echo == InputEcho::Hidden ? DialogKind::Password : DialogKind::Input;
    const std::optional<Expected> e = take({.kind = kind, .text = prompt, .caption = caption});
    return e ? e->textAnswer : std::nullopt;
}

void ScriptedDialogs::ShowException(const QString& text)
{
    const std::optional<Expected> e = take({.kind = DialogKind::Exception, .text = text, .buttons = mbOK});
    if (e && e->result != ModalResult::OK)
        ADD_FAILURE() << "An error box has only OK: \"" << text.toStdString() << "\"";
}

QString ScriptedDialogs::chosenPath(const ShownDialog& dialog)
{
    const std::optional<Expected> e = take(dialog);
    // Shared by the file and folder choosers: no match, or an entry without a path, yields an
    // empty string.
    return e ? e->textAnswer.value_or(QString()) : QString();
}

QString ScriptedDialogs::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // The caption is also recorded as the text, which is what shownTexts lists for a chooser.
    return chosenPath({.kind = DialogKind::OpenFile,
                       .text = caption,

                       .caption = caption,
                       .folder = folder,
                       .filter = filter});
}

QString ScriptedDialogs::SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return chosenPath({.kind = DialogKind::SaveFile,
                       .text = caption,

                       .caption = caption,
                       .folder = folder,
                       .filter = filter});
}

QString ScriptedDialogs::FolderName(const QString& caption, const QString& folder)
{
    return chosenPath({.kind = DialogKind::Folder, .text = caption, .caption = caption, .folder = folder});
}

bool ScriptedDialogs::ChooseColour(QColor& colour)
{
    // Colour choosers carry no text or caption, so only the kind is matched.
    const std::optional<Expected> e = take({.kind = DialogKind::Colour});
    // When unmatched or cancelled, the caller's colour is left untouched.
    if (!e || !e->accepted)
        return false;
    colour = e->colour;
    return true;
}

bool ScriptedDialogs::ChooseFont(QFont& font, QColor& colour)
{
    const std::optional<Expected> e = take({.kind = DialogKind::Font});
    if (!e || !e->accepted)
        return false;
    // Font and colour are written only when the entry is accepted.
    font = e->font;
    colour = e->colour;
    return true;
}
