#include "platform/store/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The temporary file's name: the file's own, hidden, with six letters or
// digits after it in place of the template's XXXXXX.
QString temporaryTemplate(const QFileInfo& target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

} // namespace

int AtomicFile::removeLeftovers(const QString& path, const QDateTime& startedAt)
{
    const QFileInfo target(path);
    const QRegularExpression leftover(QStringLiteral("^\\.") + QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QString prefix = QStringLiteral(".") + target.fileName() + QStringLiteral(".");
    int removed = 0;
    const QFileInfoList candidates =
        QDir(target.absolutePath()).entryInfoList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : candidates) {
        if (file.isSymLink() || !leftover.match(file.fileName()).hasMatch())
            continue;
        if (file.lastModified() < startedAt && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString& error,
                       std::optional<QFileDevice::Permissions> permissions)
{
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isDir()) {
        error = QStringLiteral("the folder %1 does not exist").arg(target.absolutePath());
        return false;
    }
    if (target.isDir()) {
        error = QStringLiteral("%1 is a folder").arg(path);
        return false;
    }
    QTemporaryFile temporary(temporaryTemplate(target));
    if (!temporary.open()) {
        error = temporary.errorString();
        return false;
    }
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        error = temporary.errorString();
        return false;
    }
    if (::fsync(temporary.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QFileDevice::Permissions wanted = permissions ? *permissions
                                            : target.exists()
                                                ? QFile::permissions(path)
                                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!temporary.setPermissions(wanted)) {
        error = temporary.errorString();
        return false;
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temporary.setAutoRemove(false); // it now is the file itself
    return true;
}
