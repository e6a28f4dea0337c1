#pragma once

#include <QImage>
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

// The clipboard holds one thing at a time, as the desktop's does: putting a
// text there drops a picture, and putting a picture there drops the text.
// Texts the program puts there have CR LF line breaks.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual void setImage(const QImage& image) = 0;
    // A null image when the clipboard holds no picture.
    virtual QImage image() const = 0;
};
