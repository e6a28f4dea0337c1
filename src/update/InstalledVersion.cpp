/*
 * Turns an executable's version block into three dotted numbers, for example major 2, minor 5,
 * release 1 gives "2.5.1"; a file with no readable block gives UnknownVersionText.
 */
#include "update/InstalledVersion.h"

#include "platform/os/FileVersion.h"

const char* const UnknownVersionText = "unknown";

QString GetFileVersionText(const QString& path)
{
    const auto version = ReadFileVersion(path);
    if (!version)
        return QString::fromLatin1(UnknownVersionText);
    return QStringLiteral("%1.%2.%3").arg(version->major).arg(version->minor).arg(version->release);
}
