#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The message boxes and standard dialogs the program shows. Production shows
// Qt dialogs (platform/ui/QtDialogs); tests install a scripted double that
// answers from a queue and records every text shown.
enum class MsgType { Warning, Error, Information, Confirmation, Custom };

enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
};
using MsgButtons = unsigned;
constexpr MsgButtons mbYesNo = mbYes | mbNo;
constexpr MsgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgButtons mbOKCancel = mbOK | mbCancel;

// Captions in place of the standard ones, for the buttons they name, so that a
// question's buttons say what they do: {{mbYes, "&Save"}, {mbNo, "&Discard"}}.
// A button still answers as itself (the Yes button captioned "&Save" gives Yes).
using ButtonCaptions = QMap<MsgButton, QString>;

// How an input box shows what is typed.
enum class InputEcho { Shown, Hidden };

enum class ModalResult { None, OK, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A plain box with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // A box of the given kind with the given buttons; returns the button chosen.
    virtual ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons) = 0;
    // The same box with some of its buttons captioned otherwise. Dialogs that
    // show nothing may leave it as it is, which forgets the captions.
    virtual ModalResult CaptionedMessageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                            const ButtonCaptions& captions)
    {
        (void)captions;
        return MessageDlg(text, type, buttons);
    }
    // Asks for one line of text; Cancel returns the default.
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
    // Asks for one line of text starting from defaultText; nothing when the
    // user cancels, so that Cancel can be told from an empty answer.
    virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                              const QString& defaultText, InputEcho echo) = 0;
    // The platform's standard error box for an exception (message, OK).
    virtual void ShowException(const QString& text) = 0;

    // File choosers: an empty result means the user cancelled. The filter is
    // written as pairs "Text files|*.Txt|All|*.*" (several patterns of one
    // pair separated by ';'); a folder argument may also name a file to preselect.
    virtual QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString FolderName(const QString& caption, const QString& folder) = 0;
    // Colour and font choosers: false means the user cancelled, and the value is untouched.
    virtual bool ChooseColour(QColor& colour) = 0;
    virtual bool ChooseFont(QFont& font, QColor& colour) = 0;
};
