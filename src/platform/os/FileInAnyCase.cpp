/*
 * Finds a file whose name matches in any letter case by listing its folder newest first, so the
 * latest of several such files wins.
 */
#include "platform/os/FileInAnyCase.h"

#include <QDir>
#include <QFileInfo>

QString FileInAnyCase(const QString& path)
{
    const QFileInfo wanted(path);
    const QFileInfoList candidates = wanted.dir().entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo& candidate : candidates)
        if (candidate.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return candidate.filePath();
    return path;
}
