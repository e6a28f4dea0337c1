/*
 * Replaces a file by writing a held temporary file beside it and renaming that file over it. open,
 * append and commit must run in that order. append gathers small writes in buffer_, and commit
 * writes out the rest, sets the permission bits, syncs and renames. Any failure keeps its first
 * reason in error_ and discards the temporary file. The discard leaves fd_ below zero, so every
 * later step fails. write and copy drive the same three steps, and removeLeftovers looks for
 * exactly the temporary names that open makes.
 */
#include "platform/store/AtomicFile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/HeldFile.h"

namespace {

// Small writes (an XML writer's) are gathered into writes of this size.
constexpr qsizetype kBufferBytes = 64 * 1024;

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Owner and user flags both map to the user bits. For example, ReadOwner|WriteOwner|ReadGroup
// gives S_IRUSR|S_IWUSR|S_IRGRP, which is 0640.
mode_t ModeOf(QFileDevice::Permissions permissions)
{
    static const struct {
        QFileDevice::Permissions qt;
        mode_t mode;
    } bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP},
        {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},
        {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& bit : bits)
        if (permissions & bit.qt)
            mode |= bit.mode;
    return mode;
}

} // namespace

AtomicFile::AtomicFile(const QString& path, std::optional<QFileDevice::Permissions> permissions) : path_(path)
{
    if (permissions)
        mode_ = ModeOf(*permissions);
}

AtomicFile::AtomicFile(const QString& path, unsigned mode) : path_(path), mode_(mode) {}

AtomicFile::~AtomicFile()
{
    discard();
}

// Does nothing once fd_ is below zero. After a commit the destructor therefore leaves the renamed
// file alone, and a second call is harmless.
void AtomicFile::discard()
{
    if (fd_ < 0)
        return;
    ::unlink(temporary_.constData());
    ::close(fd_);
    fd_ = -1;
    buffer_ = QByteArray();
}

// Only the first reason is kept, so the failures that follow it cannot hide the cause. It always
// returns false so callers can return its result directly.
bool AtomicFile::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = reason;
    discard();
    return false;
}

bool AtomicFile::failWithError(int error)
{
    return fail(ErrorText(error));
}

bool AtomicFile::open()
{
    const QFileInfo target(path_);
    // The parent folder is checked before anything is made, so a missing folder gives a readable
    // reason rather than an errno text.
    if (!QFileInfo(target.absolutePath()).isDir())
        return fail(QStringLiteral("the folder %1 does not exist").arg(target.absolutePath()));
    if (target.isDir())
        return fail(QStringLiteral("%1 is a folder").arg(path_));
    // The file's own name, hidden, with six letters or digits after it.
    temporary_ =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) + ".XXXXXX";
    // HeldFile::create replaces the six trailing X's in temporary_ in place, so discard and commit
    // work with the real name.
    fd_ = HeldFile::create(temporary_);
    if (fd_ < 0)
        return failWithError(errno);
    buffer_.reserve(kBufferBytes);
    return true;
}

bool AtomicFile::writeOut(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, std::size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        // A write cut short is followed by one that says why; none that
        // writes nothing at all says it, so that is taken as a full disk.
        if (done <= 0)
            return failWithError(done < 0 ? errno : ENOSPC);
        data += done;
        size -= done;
    }
    return true;
}

bool AtomicFile::append(const char* data, qsizetype size)
{
    if (fd_ < 0)
        return fail(QStringLiteral("the file %1 is not open").arg(path_));
    // With 65536 bytes of room: 60000 bytes buffered plus 4000 more still fit. A further 10000
    // first sends the 64000 out and then buffers the 10000. The buffer is always written before
    // new data, so the order is kept.
    if (buffer_.size() + size <= kBufferBytes) {
        buffer_.append(data, size);
        return true;
    }
    if (!writeOut(buffer_.constData(), buffer_.size()))
        return false;
    buffer_.resize(0);
    if (size >= kBufferBytes)
        return writeOut(data, size);
    buffer_.append(data, size);
    return true;
}

bool AtomicFile::commit()
{
    if (fd_ < 0)
        return fail(QStringLiteral("the file %1 is not open").arg(path_));
    if (!writeOut(buffer_.constData(), buffer_.size()))
        return false;
    buffer_ = QByteArray();
    const QByteArray target = QFile::encodeName(path_);
    // A mode given to the constructor wins. Otherwise the replaced file's bits are kept, masked to
    // 0777. With no file to stat, the mode falls back to 0600.
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat old {};
    if (mode_)
        mode = mode_t(*mode_);
    else if (::stat(target.constData(), &old) == 0)
        mode = old.st_mode & 0777;
    // The bits are set on the descriptor before the rename, so the target name never shows the
    // wrong mode. fsync puts the content on disk before the name changes.
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0)
        return failWithError(errno);
    // Still held through the rename: the name it had is then the file's own.
    if (std::rename(temporary_.constData(), target.constData()) != 0)
        return failWithError(errno);
    ::close(fd_);
    // Clearing fd_ keeps the destructor's discard from unlinking the name, which now belongs to
    // the target.
    fd_ = -1;
    return true;
}

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString& error,
                       std::optional<QFileDevice::Permissions> permissions)
{
    AtomicFile file(path, permissions);
    if (file.open() && file.append(bytes) && file.commit())
        return true;
    error = file.error();
    return false;
}

bool AtomicFile::copy(const QString& source, const QString& target, QString& error)
{
    // The source's permission bits are taken from fstat on the open descriptor, and the target
    // gets them through the private constructor.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (in < 0 || ::fstat(in, &status) != 0) {
        error = ErrorText(errno);
        if (in >= 0)
            ::close(in);
        return false;
    }
    AtomicFile file(target, unsigned(status.st_mode & 0777));
    bool copied = file.open();
    QByteArray chunk(kBufferBytes, Qt::Uninitialized);
    while (copied) {
        const ssize_t got = ::read(in, chunk.data(), std::size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        // A read of zero bytes is end of file, which commits the copy. A negative read records its
        // errno and discards the temporary file. A failed append also ends the loop.
        if (got <= 0) {
            copied = got == 0 ? file.commit() : file.failWithError(errno);
            break;
        }
        copied = file.append(chunk.constData(), got);
    }
    ::close(in);
    if (!copied)
        error = file.error();
    return copied;
}

// The file name is escaped, so its dots match only dots.
int AtomicFile::removeLeftovers(const QString& path, const QDateTime& startedAt)
{
    const QFileInfo target(path);
    return removeLeftoversIn(target.absolutePath(),
                             QRegularExpression(QRegularExpression::escape(target.fileName())), startedAt);
}

int AtomicFile::removeLeftoversIn(const QString& folder, const QRegularExpression& names,
                                  const QDateTime& startedAt)
{
    // For "settings.ini" the pattern matches ".settings.ini.a1B2c3", the same shape that open
    // gives its temporary file. The caller's pattern options are kept.
    const QRegularExpression leftover(QStringLiteral("^\\.(?:") + names.pattern() +
                                          QStringLiteral(")\\.[A-Za-z0-9]{6}$"),
                                      names.patternOptions());
    return HeldFile::removeAbandoned(folder, leftover, startedAt);
}
