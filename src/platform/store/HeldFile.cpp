#include "platform/store/HeldFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A clean-up takes the lock of a new file only in the moment between its
// making and its locking, and then removes it; a new name is drawn then.
constexpr int kAttempts = 16;

bool RemoveIfAbandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a named pipe of that name must not stop the start.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool removed = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

int HeldFile::create(QByteArray& name)
{
    const QByteArray pattern = name;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = pattern;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                return fd; // no locks here (ENOLCK): nothing can take it either
            ::close(fd);   // another start's clean-up holds it and removes it
            continue;
        }
        // The clean-up may also have come and gone before the lock was taken.
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

int HeldFile::removeAbandoned(const QString& folder, const QRegularExpression& names, const QDateTime& before)
{
    int removed = 0;
    // The name first: an export's folder may hold thousands of other files.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
        it.next();
        if (!names.match(it.fileName()).hasMatch())
            continue;
        const QFileInfo file = it.fileInfo();
        if (!file.isSymLink() && file.lastModified() < before && RemoveIfAbandoned(file.filePath()))
            ++removed;
    }
    return removed;
}
