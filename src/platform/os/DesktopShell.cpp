/*
 * Turns a stored text into an address for the desktop, or starts a program directly. It refuses
 * anything other than web and mail addresses, existing local files, and existing executables.
 */
#include "platform/os/DesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool HasAddressScheme(const QString& text)
{
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QUrl DesktopShell::DocumentUrl(const QString& pathOrUrl)
{
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return {};
    if (HasAddressScheme(text)) {
        const QUrl url(text, QUrl::TolerantMode);
        return url.isValid() ? url : QUrl();
    }
    const QFileInfo file(text);
    // A relative path is resolved against the current working directory.
    if (!file.exists())
        return {};
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

bool DesktopShell::openDocument(const QString& pathOrUrl)
{
    const QUrl url = DocumentUrl(pathOrUrl);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

bool DesktopShell::startProgram(const QString& absolutePath, const QStringList& arguments)
{
    if (!QDir::isAbsolutePath(absolutePath))
        return false;
    const QFileInfo program(absolutePath);
    if (!program.isFile() || !program.isExecutable())
        return false;
    // The arguments go to the program as a list, with no shell parsing them.
    return QProcess::startDetached(program.absoluteFilePath(), arguments);
}
