#include "platform/os/FileVersion.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

namespace {

constexpr qint64 ScanChunkBytes = 64 * 1024;
constexpr int MaxDigits = 5; // each number is 16 bits
// Four numbers of at most five digits, three dots and the closing ';'.
constexpr int MaxBodyBytes = 4 * MaxDigits + 4;

// Put together at run time: were the whole marker a literal here, the reader's
// own executable would hold it, and a scan of that file could stop on it.
const QByteArray& Marker()
{
    static const QByteArray marker = QByteArray("QLVB") + QByteArray::number(1) + ':';
    return marker;
}

enum class Parse { Found, Malformed, NeedMore };

// Reads "<n>.<n>.<n>.<n>;" starting at pos.
Parse ParseBody(const QByteArray& buf, qsizetype pos, FileVersion& out)
{
    quint32 numbers[4] = {};
    for (int n = 0; n < 4; ++n) {
        int digits = 0;
        while (pos < buf.size() && buf[pos] >= '0' && buf[pos] <= '9') {
            if (++digits > MaxDigits)
                return Parse::Malformed;
            numbers[n] = numbers[n] * 10 + quint32(buf[pos] - '0');
            ++pos;
        }
        if (pos == buf.size())
            return Parse::NeedMore;
        if (digits == 0 || numbers[n] > 0xFFFF)
            return Parse::Malformed;
        const char separator = n < 3 ? '.' : ';';
        if (buf[pos] != separator)
            return Parse::Malformed;
        ++pos;
    }
    out = {quint16(numbers[0]), quint16(numbers[1]), quint16(numbers[2]), quint16(numbers[3])};
    return Parse::Found;
}

} // namespace

std::optional<FileVersion> ScanForVersionBlock(QIODevice& in, qint64 chunkSize)
{
    const QByteArray& marker = Marker();
    QByteArray buf;
    bool atEnd = false;
    while (!atEnd) {
        const QByteArray chunk = in.read(chunkSize);
        atEnd = chunk.isEmpty();
        buf += chunk;

        qsizetype from = 0;
        qsizetype keepFrom = qMax<qsizetype>(0, buf.size() - (marker.size() - 1));
        for (;;) {
            const qsizetype at = buf.indexOf(marker, from);
            if (at < 0)
                break;
            FileVersion found;
            const Parse result = ParseBody(buf, at + marker.size(), found);
            if (result == Parse::Found)
                return found;
            if (result == Parse::NeedMore && !atEnd) {
                keepFrom = at; // the block runs on into the next chunk
                break;
            }
            from = at + 1;
        }
        // Keep only what a block that starts here could still need.
        buf = buf.mid(keepFrom);
        Q_ASSERT(buf.size() <= marker.size() + MaxBodyBytes);
    }
    return std::nullopt;
}

std::optional<FileVersion> ReadFileVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ScanForVersionBlock(file, ScanChunkBytes);
}

QString FileVersionText(const QString& path)
{
    const FileVersion v = ReadFileVersion(path).value_or(FileVersion{});
    return QString::asprintf("%d.%d.%d", v.major, v.minor, v.release);
}

TAppVersion GetAppVersion()
{
    const FileVersion v = ReadFileVersion(QCoreApplication::applicationFilePath()).value_or(FileVersion{});
    return {v.major, v.minor, v.release};
}

QString GetVersionText()
{
    const TAppVersion v = GetAppVersion();
    return QString::asprintf("%d.%d.%d", v.Major, v.Minor, v.Release);
}
