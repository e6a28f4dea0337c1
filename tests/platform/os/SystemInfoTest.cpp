/*
 * Tests SystemInfo, which reads memory sizes from a meminfo-style file and the system's name from
 * the first readable os-release-style file in a list. The default constructor reads the running
 * kernel's files. Memory is given in kB in the file and returned in bytes.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/os/SystemInfo.h"

namespace {

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return f.fileName();
}

} // namespace

TEST(SystemInfo, ReadsMemoryAndTheSystemsName)
{
    QTemporaryDir dir;
    const QString mem = Write(dir, "meminfo",
                              "MemTotal:       16318480 kB\n"
                              "MemFree:         1000000 kB\n"
                              "MemAvailable:    8000000 kB\n");
    const QString release = Write(dir, "os-release",
                                  "NAME=\"Debian GNU/Linux\"\n"
                                  "PRETTY_NAME=\"Debian GNU/Linux 12 \\\"bookworm\\\"\"\n");
    // The first os-release path does not exist, so the second one is read.
    const SystemInfo info(mem, {dir.filePath("missing"), release});
    EXPECT_EQ(info.totalPhysicalMemory(), 16318480ull * 1024);
    // Free memory comes from MemAvailable when it is present, not from MemFree: 8000000 kB gives
    // 8192000000 bytes.
    EXPECT_EQ(info.freePhysicalMemory(), 8000000ull * 1024);
    // The outer quotes of PRETTY_NAME are removed and the escaped inner quotes are unescaped.
    EXPECT_EQ(info.osVersionText(), "Debian GNU/Linux 12 \"bookworm\"");
    EXPECT_EQ(info.computerName(), QSysInfo::machineHostName());
}

TEST(SystemInfo, FallsBackWhereTheSystemSaysLess)
{
    QTemporaryDir dir;
    const QString oldKernel = Write(dir, "meminfo", "MemTotal: 2048 kB\nMemFree: 1024 kB\n");
    const QString noPretty = Write(dir, "os-release", "NAME=Plain\n");
    const SystemInfo info(oldKernel, {noPretty});
    // Without a MemAvailable line, MemFree is used: 1024 kB gives 1048576 bytes.
    EXPECT_EQ(info.freePhysicalMemory(), 1024ull * 1024);

    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    // Without PRETTY_NAME, the name falls back to the kernel's name and release as uname reports
    // them.
    EXPECT_EQ(info.osVersionText(), QString(names.sysname) + ' ' + QString(names.release));

    const SystemInfo nothing(dir.filePath("missing"), {});
    // An unreadable memory file gives zero for both sizes.
    EXPECT_EQ(nothing.totalPhysicalMemory(), 0u);
    EXPECT_EQ(nothing.freePhysicalMemory(), 0u);
}

TEST(SystemInfo, ReadsTheRunningKernelsMemoryFile)
{
    if (!QFile::exists("/proc/meminfo"))
        GTEST_SKIP() << "no /proc/meminfo here";
    const SystemInfo info;
    EXPECT_GT(info.totalPhysicalMemory(), 0u);
    EXPECT_GT(info.freePhysicalMemory(), 0u);
}
