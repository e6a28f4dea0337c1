#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/Dialogs.h"

// Which dialog was shown. Message boxes of MessageDlg carry their type.
enum class DialogKind {
    Message, // ShowMessage
    Warning,
    Error,
    Information,
    Confirmation,
    Custom,
    Exception, // ShowException
    Input,
    Password,
    OpenFile,
    SaveFile,
    Folder,
    Colour,
    Font,
};
const char* DialogKindName(DialogKind kind);

struct ShownDialog {
    DialogKind kind = DialogKind::Message;
    QString text = {};      // the message; the prompt of an input box; the caption of a chooser
    MsgButtons buttons = 0; // the buttons offered by a message box (mbOK for the plain ones), else 0
    ButtonCaptions captions = {}; // the buttons of a message box captioned otherwise than as standard
    QString caption = {};   // input boxes and choosers
    QString folder = {};    // where a file or folder chooser started (it may name a file)
    QString filter = {};    // the filter of a file chooser
};

// The Dialogs of a test. The test queues the dialogs it expects, in order,
// with their answers; every dialog shown is recorded. A dialog that was not
// queued next (nothing queued, another kind or another text) is a test
// failure naming its text, and is answered safely: Cancel or No where
// offered, the default of an input box, nothing chosen in a chooser.
class ScriptedDialogs : public Dialogs {
public:
    // Message boxes with their exact text.
    void expectMessage(const QString& text); // ShowMessage
    void expectDlg(MsgType type, const QString& text, ModalResult answer);
    void expectConfirm(const QString& text, ModalResult answer);
    void expectWarning(const QString& text, ModalResult answer = ModalResult::OK);
    void expectError(const QString& text, ModalResult answer = ModalResult::OK);
    void expectInformation(const QString& text, ModalResult answer = ModalResult::OK);
    void expectException(const QString& text); // ShowException
    // The next message box of any kind and text (plain boxes take only OK).
    void answer(ModalResult answer);

    // The next input or password box, whatever it asks; or one with this prompt.
    void answerInput(const QString& text);
    void expectInput(const QString& prompt, const QString& answer);
    void cancelInput();

    // The next chooser of the kind; an empty path cancels it.
    void answerOpenFile(const QString& path);
    void answerSaveFile(const QString& path);
    void answerFolder(const QString& path);
    void answerColour(const QColor& colour);
    void answerFont(const QFont& font, const QColor& colour);
    void cancelColour();
    void cancelFont();

    const QList<ShownDialog>& shown() const { return shown_; }
    QStringList shownTexts() const;
    // Fails for every queued dialog that never came.
    // Runs once inside the next dialog shown, before it is answered: a look
    // at what the program left while it waits for the user.
    void whileNextShown(std::function<void()> look) { whileShown_ = std::move(look); }

    void verifyAllConsumed();

    void ShowMessage(const QString& text) override;
    ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons) override;
    // Answered as MessageDlg: with the result of the button, whatever its caption.
    ModalResult CaptionedMessageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                    const ButtonCaptions& captions) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    // Recorded as an input box, or a password box when the typing is hidden.
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& defaultText,
                                      InputEcho echo) override;
    void ShowException(const QString& text) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString FolderName(const QString& caption, const QString& folder) override;
    bool ChooseColour(QColor& colour) override;
    bool ChooseFont(QFont& font, QColor& colour) override;

private:
    struct Expected {
        QList<DialogKind> kinds = {};
        std::optional<QString> text = std::nullopt; // none: any text
        ModalResult result = ModalResult::OK;
        std::optional<QString> textAnswer = std::nullopt; // none: cancelled
        bool accepted = true;                             // colour and font choosers
        QColor colour = QColor();
        QFont font = QFont();
    };

    void queue(Expected e) { queue_.append(std::move(e)); }
    // Records the dialog and hands back its queued answer, or fails.
    std::optional<Expected> take(const ShownDialog& dialog);
    QString chosenPath(const ShownDialog& dialog);

    QList<Expected> queue_;
    std::function<void()> whileShown_;
    QList<ShownDialog> shown_;
};
