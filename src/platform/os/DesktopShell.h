#pragma once

#include <QUrl>

#include "common/Shell.h"

// Hands documents and addresses to the desktop and starts programs, never
// through a shell command line, so no text from a record or a setting can
// turn into a command.
class DesktopShell : public Shell {
public:
    // http, https and mailto addresses open as addresses; any other text is a
    // local path (a missing file gives false). Other URL schemes are not
    // passed on, since a stored text could otherwise start any handler.
    bool openDocument(const QString& pathOrUrl) override;
    // Only an existing executable file given by its absolute path; no PATH search.
    bool startProgram(const QString& absolutePath, const QStringList& arguments) override;

    // The address that openDocument hands to the desktop; empty when it opens nothing.
    static QUrl DocumentUrl(const QString& pathOrUrl);
};
