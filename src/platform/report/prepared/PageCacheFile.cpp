/*
 * Keeps a report's bytes in a private file that is removed when the object goes. The constructor
 * makes the folder and the file. append buffers bytes in memory up to 1 MiB and writes them out
 * through writeOut. read flushes first whenever the wanted range reaches into the buffer, then
 * reads with pread. The first failed write is stored, and every later append or flush raises it
 * again.
 */
#include "platform/report/prepared/PageCacheFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/os/UserFolders.h"
#include "platform/report/ReportError.h"
#include "platform/store/HeldFile.h"

namespace {

// "Pages.a1B2c3": mkostemp's six letters and digits after the prefix.
const QString kPrefix = QStringLiteral("Pages.");
constexpr qsizetype kBufferBytes = 1 << 20;

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

PageCacheFile::PageCacheFile(const QString& folder) : folder_(QDir::cleanPath(folder))
{
    if (!MakePrivateFolder(folder_))
        throw ReportError(
            QStringLiteral("Cannot make the folder \"%1\" for the pages of the report.").arg(folder_));
    // HeldFile::create fills in the six X's, so the path is read back from `name` after the call.
    QByteArray name = QFile::encodeName(folder_ + QLatin1Char('/') + kPrefix) + "XXXXXX";
    // Made with mode 0600, so it is never readable by others, and held while
    // it is open, so another run's start leaves it alone.
    fd_ = HeldFile::create(name);
    if (fd_ < 0)
        throw ReportError(QStringLiteral("Cannot make a file for the pages of the report in \"%1\": %2.")
                              .arg(folder_, ErrorText(errno)));
    path_ = QFile::decodeName(name);
    buffer_.reserve(kBufferBytes);
}

PageCacheFile::~PageCacheFile()
{
    if (fd_ >= 0) {
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
    }
}

void PageCacheFile::failWrite(int error)
{
    if (!failure_) {
        // A write that returns zero counts as a full disk, and the stored error is never zero, so
        // the failure stays recorded.
        failure_ = error ? error : ENOSPC;
        buffer_ = QByteArray();
        // No half file stays behind: what was written is of no use to anyone.
        ::unlink(QFile::encodeName(path_).constData());
        // The unlinked file keeps its blocks while the descriptor is open; truncating it gives the
        // room back at once.
        if (::ftruncate(fd_, 0) == 0)
            written_ = 0;
    }
    throw ReportError(
        QStringLiteral("The pages of the report cannot be written to \"%1\": %2. Free some room "
                       "on the disk and run the report again.")
            .arg(folder_, ErrorText(failure_)));
}

void PageCacheFile::writeOut(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, std::size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        // A short write goes round again for the rest. Zero bytes written is taken as a full disk.
        if (done <= 0)
            failWrite(done < 0 ? errno : ENOSPC);
        data += done;
        size -= done;
        written_ += done;
    }
}

qint64 PageCacheFile::append(const char* data, qsizetype size)
{
    if (failure_)
        failWrite(failure_);
    // The offset is taken before the flush, which moves bytes from the buffer to the file without
    // changing size(). With 900 KiB buffered and 200 KiB appended, the offset is 900 KiB; the 900
    // KiB are written out and the 200 KiB are buffered.
    const qint64 offset = this->size();
    // Flushing first keeps the bytes in order when a block of 1 MiB or more goes straight to the
    // file.
    if (buffer_.size() + size > kBufferBytes)
        flush();
    if (size >= kBufferBytes)
        writeOut(data, size);
    else
        buffer_.append(data, size);
    return offset;
}

void PageCacheFile::flush()
{
    if (failure_)
        failWrite(failure_);
    if (buffer_.isEmpty())
        return;
    writeOut(buffer_.constData(), buffer_.size());
    buffer_.resize(0);
}

void PageCacheFile::read(qint64 offset, qsizetype size, QByteArray& out)
{
    // Bytes past written_ are still in the buffer, where pread cannot see them.
    if (offset + size > written_)
        flush();
    out.resize(size);
    char* data = out.data();
    while (size > 0) {
        const ssize_t done = ::pread(fd_, data, std::size_t(size), off_t(offset));
        if (done < 0 && errno == EINTR)
            continue;
        // pread returning zero means the file ends before the range does.
        if (done <= 0)
            unreadable(done < 0 ? ErrorText(errno) : QStringLiteral("it is cut short"));
        data += done;
        size -= done;
        offset += done;
    }
}

void PageCacheFile::unreadable(const QString& reason) const
{
    throw ReportError(
        QStringLiteral("The pages of the report cannot be read back from \"%1\": %2.").arg(path_, reason));
}

QString PageCacheFile::defaultFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Falls back to the temporary folder when the platform gives no cache location.
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

int PageCacheFile::removeLeftovers(const QString& folder, const QDateTime& startedAt)
{
    // Matches only names made here: the prefix and six letters or digits.
    static const QRegularExpression name(QStringLiteral("^Pages\\.[A-Za-z0-9]{6}$"));
    return HeldFile::removeAbandoned(folder, name, startedAt);
}
