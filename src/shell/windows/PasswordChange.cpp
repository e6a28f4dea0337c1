#include "shell/windows/PasswordChange.h"

#include <optional>

#include "common/Dialogs.h"
#include "shell/windows/PasswordHash.h"

const QString PasswordChange::ChangedText = QStringLiteral(
    "The Password has been changed.\r\n\r\nAn empty or a non-existant password stops the software startup "
    "prompt from appearing.\r\nie NO Password is set.");

void PasswordChange::Run()
{
    auto ask = [this](const QString& caption, const QString& prompt) {
        return dialogs_.InputQuery(caption, prompt, QString(), InputEcho::Hidden);
    };
    // Cancel on the first prompt is the empty answer: the right one when no password is set.
    const QString current =
        ask(QStringLiteral("Enter Your Current Password"), QStringLiteral("Enter (CASE SENSITIVE) Password"))
            .value_or(QString());
    if (!PasswordHash::Accept(current, entry_)) {
        dialogs_.MessageDlg(QStringLiteral("The Password given is incorrect"), MsgType::Information, mbOK);
        return;
    }
    // Cancel on either of the new prompts keeps the password: a cancelled
    // change must never remove it.
    const std::optional<QString> first =
        ask(QStringLiteral("Enter New (case sensitive) Password"), QStringLiteral("Enter New Password"));
    const std::optional<QString> second =
        first ? ask(QStringLiteral("Confirm (case sensitive) New Password"), QStringLiteral("Re-Enter New Password"))
              : std::nullopt;
    if (!first || !second || *first != *second) {
        dialogs_.MessageDlg(QStringLiteral("The Password Was NOT changed "), MsgType::Information, mbOK);
        return;
    }
    entry_ = first->isEmpty() ? QString() : PasswordHash::Hash(*first);
    dialogs_.MessageDlg(ChangedText, MsgType::Information, mbOK);
}
