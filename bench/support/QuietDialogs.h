#pragma once

#include "common/Dialogs.h"

// The dialogs of a benchmark run: nobody is there to answer, so every
// message goes to stderr (a benchmark that shows one is not measuring a
// plain run) and every question gets the answer that goes on (No, Cancel,
// nothing chosen).
class QuietDialogs : public Dialogs {
public:
    int shown() const { return shown_; }

    void ShowMessage(const QString& text) override;
    ModalResult MessageDlg(const QString& text, MsgType type, MsgButtons buttons) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& defaultText,
                                      InputEcho echo) override;
    void ShowException(const QString& text) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString FolderName(const QString& caption, const QString& folder) override;
    bool ChooseColour(QColor& colour) override;
    bool ChooseFont(QFont& font, QColor& colour) override;

private:
    void note(const QString& kind, const QString& text);

    int shown_ = 0;
};
