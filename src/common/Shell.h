#pragma once

#include <QString>
#include <QStringList>

// Hands documents, addresses and programs to the desktop. Production uses
// platform/os/DesktopShell; tests record the calls.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document or an address with the desktop's default application.
    virtual bool openDocument(const QString& pathOrUrl) = 0;
    // Starts a program by its absolute path, without a shell; true when it really started.
    virtual bool startProgram(const QString& absolutePath, const QStringList& arguments) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};
