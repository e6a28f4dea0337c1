/*
 * Gathers machine facts from Linux sources: memory sizes from the meminfo text, the distribution
 * name from the first os-release file that gives a PRETTY_NAME, and the kernel's name and release
 * from uname. When uname fails, QSysInfo is used instead. Every query rereads its files, and the
 * only state kept is the file paths.
 */
#include "platform/os/SystemInfo.h"

#include <sys/utsname.h>

#include <QFile>
#include <QSysInfo>
#include <utility>

namespace {

// A value of os-release, which follows shell quoting: "..." or '...', with
// backslash escapes inside double quotes.
QString Unquote(const QString& value)
{
    // Single quotes are only stripped. Inside double quotes a backslash is dropped and the next
    // character kept, so the value "a\"b" (quotes included) reads a"b. A lone trailing backslash
    // stays.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return value.mid(1, value.size() - 2);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    QString out;
    const QString inner = value.mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\' && i + 1 < inner.size())
            ++i;
        out += inner[i];
    }
    return out;
}

QString PrettyName(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        // 12 is the length of "PRETTY_NAME=". The first such line wins; a file without one gives
        // empty, so the caller tries the next file.
        if (line.startsWith(QLatin1String("PRETTY_NAME=")))
            return Unquote(line.mid(12)).trimmed();
    }
    return {};
}

QString KernelText()
{
    utsname names{};
    if (::uname(&names) != 0)
        return QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
    return QString::fromLocal8Bit(names.sysname) + ' ' + QString::fromLocal8Bit(names.release);
}

} // namespace

SystemInfo::SystemInfo() : SystemInfo("/proc/meminfo", {"/etc/os-release", "/usr/lib/os-release"}) {}

SystemInfo::SystemInfo(QString memInfoFile, QStringList osReleaseFiles)
    : memInfoFile_(std::move(memInfoFile)), osReleaseFiles_(std::move(osReleaseFiles))
{
}

quint64 SystemInfo::memInfoBytes(const QByteArray& key) const
{
    QFile in(memInfoFile_);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // The kernel's files report a size of 0, so atEnd() holds at once: the
    // whole text is read instead. Lines read "MemTotal:       16318480 kB".
    for (const QByteArray& raw : in.readAll().split('\n')) {
        const QByteArray line = raw.simplified();
        // The colon keeps a key from matching a longer key that starts with it. "MemFree: 2048 kB"
        // gives 2048 × 1024 = 2097152 bytes. A value without "kB" is taken as bytes, and one that
        // is not a number gives 0.
        if (!line.startsWith(key + ':'))
            continue;
        const QList<QByteArray> parts = line.mid(key.size() + 1).trimmed().split(' ');
        bool ok = false;
        const quint64 amount = parts.value(0).toULongLong(&ok);
        if (!ok)
            return 0;
        return parts.value(1) == "kB" ? amount * 1024 : amount;
    }
    return 0;
}

quint64 SystemInfo::totalPhysicalMemory() const
{
    return memInfoBytes("MemTotal");
}

quint64 SystemInfo::freePhysicalMemory() const
{
    // Older kernels lack MemAvailable; MemFree understates but is still true.
    const quint64 available = memInfoBytes("MemAvailable");
    // A MemAvailable of 0, whether the line is absent or really reads 0, also falls back to
    // MemFree.
    return available ? available : memInfoBytes("MemFree");
}

QString SystemInfo::osVersionText() const
{
    for (const QString& file : osReleaseFiles_) {
        const QString name = PrettyName(file);
        if (!name.isEmpty())
            return name;
    }
    return KernelText();
}

KernelVersion SystemInfo::kernelVersion() const
{
    utsname names{};
    if (::uname(&names) != 0)
        return ParseKernelRelease(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    return ParseKernelRelease(QString::fromLocal8Bit(names.sysname), QString::fromLocal8Bit(names.release));
}

KernelVersion SystemInfo::ParseKernelRelease(const QString& name, const QString& release)
{
    KernelVersion v;
    v.name = name;
    // Only the part before the first '-' counts. "5" gives 5 and 0, and a part that is no number,
    // such as "6.x", gives a minor of 0.
    const QStringList numbers = release.section('-', 0, 0).split('.');
    v.major = numbers.value(0).toInt();
    v.minor = numbers.value(1).toInt();
    return v;
}

QString SystemInfo::computerName() const
{
    return QSysInfo::machineHostName();
}
