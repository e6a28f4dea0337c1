/*
 * Tests the reader that looks through a file's bytes for a version block: a marker, "1:", four
 * dot-separated numbers and a closing semicolon. ReadFileVersion returns the four numbers or
 * nothing. FileVersionText shows the first three numbers, or "0.0.0" when there is no block.
 * ScanForVersionBlock reads any QIODevice in chunks of a given size. The cases cover stray
 * markers, malformed blocks, blocks split across reads, and the running test program itself.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/os/FileVersion.h"

namespace {

// Built at run time, so that this test program holds no block of its own.
QByteArray Block(const char* numbers, const char* end = ";")
{
    // With the default end the block is complete. Passing "" or "," gives a block without its
    // closing semicolon.
    return QByteArray("QLVB") + "1:" + numbers + end;
}

class FileVersionTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileVersionTest, FindsTheBlockAmongOtherBytes)
{
    const QByteArray bytes = QByteArray("\x7f"
                                        "ELF\0\0QLVB",
                                        10) +
                             QByteArray(300, '\0') + Block("6.2.2.0") + QByteArray("1.2.3.4;tail");
    const QString path = write("Glancet.exe", bytes);
    EXPECT_EQ(ReadFileVersion(path), (FileVersion{6, 2, 2, 0}));
    EXPECT_EQ(FileVersionText(path), "6.2.2");
}

TEST_F(FileVersionTest, FilesWithoutAWellFormedBlockGiveNone)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no block", QByteArray(5000, 'x')},     {"three numbers", Block("6.2.2")},
        {"a letter", Block("6.2.x.0")},          {"an empty number", Block("6..2.0")},
        {"above 16 bits", Block("65536.0.0.0")}, {"six digits", Block("000001.0.0.0")},
        {"no closing ;", Block("6.2.2.0", "")},  {"a comma", Block("6.2.2.0", ",")},
    };
    for (const auto& c : cases) {
        const QString path = write("case.bin", c.bytes);
        EXPECT_EQ(ReadFileVersion(path), std::nullopt) << c.name;
        EXPECT_EQ(FileVersionText(path), "0.0.0") << c.name;
    }
    EXPECT_EQ(ReadFileVersion(dir.filePath("missing.exe")), std::nullopt);
    EXPECT_EQ(FileVersionText(dir.filePath("missing.exe")), "0.0.0");
}

TEST_F(FileVersionTest, AMalformedBlockDoesNotHideALaterOne)
{
    // The first block has only two numbers, so the reader has to resume after it and accept the
    // second one, whose 65535 is the top of the 16-bit range.
    const QString path = write("two.bin", Block("6.2") + "junk" + Block("65535.1.22.333"));
    EXPECT_EQ(ReadFileVersion(path), (FileVersion{65535, 1, 22, 333}));
}

TEST_F(FileVersionTest, ABlockSplitAcrossChunksIsFound)
{
    const QByteArray block = Block("12.34.56.78");
    // Every chunk size from 1 byte to twice the block's length, with every lead shorter than a
    // chunk, places the block's start at each offset within a read. This splits the marker and the
    // numbers at every possible point.
    for (qint64 chunk = 1; chunk <= 2 * block.size(); ++chunk) {
        for (int lead = 0; lead < chunk; ++lead) {
            QByteArray bytes = QByteArray(lead, 'Q') + block + "rest";
            QBuffer in(&bytes);
            in.open(QIODevice::ReadOnly);
            EXPECT_EQ(ScanForVersionBlock(in, chunk), (FileVersion{12, 34, 56, 78}))
                << "chunk " << chunk << ", lead " << lead;
        }
    }
    // And through the file reader, across its own chunk boundary near 64 KiB.
    for (int lead : {65536 - 9, 65536 - 3, 65536})
        EXPECT_EQ(ReadFileVersion(write("big.bin", QByteArray(lead, 'Q') + block)),
                  (FileVersion{12, 34, 56, 78}));
}

TEST_F(FileVersionTest, TheRunningProgramWithoutABlockIsVersionZero)
{
    // The test program holds no block, so the version falls back to zeros.
    EXPECT_EQ(GetVersionText(), "0.0.0");
    const TAppVersion v = GetAppVersion();
    EXPECT_EQ(v.Major + v.Minor + v.Release, 0);
}
