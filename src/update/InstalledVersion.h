#pragma once

#include <QString>

// What the window says when the installed file is missing or carries no
// version block; the check goes on regardless.
extern const char* const UnknownVersionText;

// "major.minor.release" of the installed executable, or UnknownVersionText.
QString GetFileVersionText(const QString& path);
