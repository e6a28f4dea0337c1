#pragma once

#include <QString>

#include "common/Dialogs.h"

// The Dialogs the user sees: Qt message boxes with the captions, buttons,
// default and Escape button of the classic Windows message boxes, Qt's file,
// folder and colour choosers, and our font chooser that also picks a colour.
class QtDialogs : public Dialogs {
public:
    void ShowMessage(const QString& text) override;
    ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons) override;
    ModalResult CaptionedMessageDlg(const QString& text, MsgType type, MsgButtons buttons,
                                    const ButtonCaptions& captions) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& defaultText,
                                      InputEcho echo) override;
    void ShowException(const QString& text) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString FolderName(const QString& caption, const QString& folder) override;
    bool ChooseColour(QColor& colour) override;
    bool ChooseFont(QFont& font, QColor& colour) override;

    // "Text files|*.Txt|All|*.*" as Qt writes it: "Text files (*.Txt);;All (*)".
    // A filter without '|' is taken to be in Qt's form already.
    static QString QtFilter(const QString& filter);
};
