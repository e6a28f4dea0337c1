#include "platform/store/AtomicFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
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
