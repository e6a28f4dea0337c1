/*
 * Stands in for every dialog. Each call is counted in shown_ and echoed to stderr with its kind.
 * It then returns the answer that lets the caller go on without a choice being made.
 */
#include "support/QuietDialogs.h"

#include <cstdio>

void QuietDialogs::note(const QString& kind, const QString& text)
{
    ++shown_;
    std::fprintf(stderr, "%s: %s\n", kind.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

void QuietDialogs::ShowMessage(const QString& text) { note("message", text); }

ModalResult QuietDialogs::MessageDlg(const QString& text, MsgType, MsgButtons buttons)
{
    note("question", text);
    // No is preferred over Cancel, and OK is returned only when neither is offered. For example,
    // Yes|No|Cancel yields No.
    if (buttons & mbNo)
        return ModalResult::No;
    if (buttons & mbCancel)
        return ModalResult::Cancel;
    return ModalResult::OK;
}

QString QuietDialogs::InputBox(const QString& caption, const QString&, const QString& defaultText)
{
    note("input", caption);
    // The caller goes on with its own default text, as if the user had accepted it.
    return defaultText;
}

std::optional<QString> QuietDialogs::InputQuery(const QString& caption, const QString&, const QString&, InputEcho)
{
    note("input", caption);
    return std::nullopt;
}

void QuietDialogs::ShowException(const QString& text) { note("exception", text); }

QString QuietDialogs::OpenFileName(const QString& caption, const QString&, const QString&)
{
    note("open file", caption);
    // An empty name stands for nothing chosen, here and in the save and folder questions.
    return {};
}

QString QuietDialogs::SaveFileName(const QString& caption, const QString&, const QString&)
{
    note("save file", caption);
    return {};
}

QString QuietDialogs::FolderName(const QString& caption, const QString&)
{
    note("folder", caption);
    return {};
}

bool QuietDialogs::ChooseColour(QColor&)
{
    note("colour", "");
    // Returning false leaves the passed colour or font as it was.
    return false;
}

bool QuietDialogs::ChooseFont(QFont&, QColor&)
{
    note("font", "");
    return false;
}
