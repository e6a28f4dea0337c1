#pragma once

#include <QString>

class Dialogs;

// Password > "Change": asks for the current password (the empty text when
// none is set), then the new one twice, and sets, changes or removes the
// start-up password in entry (the stored form, see PasswordHash). Every
// prompt hides the typed characters; no password is ever shown or kept in
// clear.
class PasswordChange {
public:
    PasswordChange(QString& entry, Dialogs& dialogs) : entry_(entry), dialogs_(dialogs) {}

    void Run();

    static const QString ChangedText;

private:
    QString& entry_;
    Dialogs& dialogs_;
};
