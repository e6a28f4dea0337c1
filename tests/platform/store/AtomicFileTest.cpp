#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "HeldWrite.h"
#include "platform/store/AtomicFile.h"
#include "support/ChildProcess.h"

namespace {

void writeAged(const QString& path, const QDateTime& changed)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("partial");
    f.flush(); // before the time is set, so the close leaves it
    ASSERT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
}

// The folder's hidden files with a six-letter ending, by name.
std::string hiddenTemporaries(const QString& folder)
{
    return QDir(folder).entryList({".*.??????"}, QDir::Files | QDir::Hidden).join(' ').toStdString();
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(AtomicFileLeftovers, OnlyTheFilesTemporaryFilesLeftBeforeTheStartGo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Quillora.Ini");
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime before = start.addSecs(-60), after = start.addSecs(5);
    writeAged(target, before);
    struct Leftover {
        const char* name;
        QDateTime changed;
        bool removed;
    };
    const Leftover files[] = {
        {".Quillora.Ini.a1B2c3", before, true},   {".Quillora.Ini.zzzzzz", before, true},
        {".Quillora.Ini.Q9q9Q9", after, false},   // a write of this run
        {".Quillora.Ini.a1B2c", before, false},   // not the temporary name
        {".Quillora.Ini.a1B2c3d", before, false}, // not the temporary name
        {".ToDo.Txt.a1B2c3", before, false},      // another file's
        {"Quillora.Ini.a1B2c3", before, false},   // not hidden
    };
    for (const Leftover& f : files)
        writeAged(dir.filePath(f.name), f.changed);

    EXPECT_EQ(AtomicFile::removeLeftovers(target, start), 2);

    for (const Leftover& f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(f.name)), !f.removed) << f.name;
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.filePath("missing/Quillora.Ini"), start), 0);

    // A folder's files by a pattern of names.
    writeAged(dir.filePath(".RptExp.fr3.a1B2c3"), before);
    writeAged(dir.filePath(".Mine.FR3.a1B2c3"), before);
    writeAged(dir.filePath(".config.backup"), before);
    EXPECT_EQ(
        AtomicFile::removeLeftoversIn(
            dir.path(), QRegularExpression(".+\\.fr3", QRegularExpression::CaseInsensitiveOption), start),
        2);
    EXPECT_EQ(hiddenTemporaries(dir.path()), ".config.backup .Quillora.Ini.Q9q9Q9 .ToDo.Txt.a1B2c3");
}

// A clean-up started after the writes began, in this process (as a run's
// start does while its own page cache is open) and beside another running
// program, takes no file still being written; a writer killed before its
// rename leaves one that goes.
TEST(AtomicFileLeftovers, AWriteStillRunningIsLeftAloneAndAKilledOnesFileGoes)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("ToDo.Txt");
    writeAged(target, QDateTime::currentDateTime().addSecs(-60));
    const QDateTime later = QDateTime::currentDateTime().addSecs(60);

    AtomicFile own(target);
    ASSERT_TRUE(own.open());
    ASSERT_TRUE(own.append("this run's"));
    {
        HeldWrite other(target, "another program's");
        ASSERT_TRUE(other.ready());
        ASSERT_EQ(QDir(dir.path()).entryList({".ToDo.Txt.*"}, QDir::Files | QDir::Hidden).size(), 2);
        EXPECT_EQ(AtomicFile::removeLeftovers(target, later), 0);
        EXPECT_EQ(other.commit(), "");
        EXPECT_EQ(contentOf(target), "another program's");

        HeldWrite killed(target, "never renamed");
        ASSERT_TRUE(killed.ready());
    }
    ASSERT_EQ(QDir(dir.path()).entryList({".ToDo.Txt.*"}, QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(AtomicFile::removeLeftovers(target, later), 1);
    ASSERT_TRUE(own.commit()) << own.error().toStdString();
    EXPECT_EQ(contentOf(target), "this run's");
    EXPECT_EQ(hiddenTemporaries(dir.path()), "");
}

TEST(AtomicFileWrite, ReplacesTheFileWithItsPermissionsOrTheGivenOnes)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Impt.Txt");
    QString error;
    ASSERT_TRUE(AtomicFile::write(target, "first", error)) << error.toStdString();
    EXPECT_EQ(QFile::permissions(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(AtomicFile::write(target, "second", error));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    ASSERT_TRUE(AtomicFile::write(target, "third", error, QFileDevice::ReadOwner | QFileDevice::ExeGroup));
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0410u);
    EXPECT_EQ(contentOf(target), "third");

    // Pieces larger and smaller than what is gathered into one write.
    AtomicFile pieces(target);
    ASSERT_TRUE(pieces.open());
    QByteArray expected;
    for (const qsizetype size : {10, 70000, 3, 65536, 200000, 1}) {
        const QByteArray piece(size, char('a' + size % 26));
        ASSERT_TRUE(pieces.append(piece));
        expected += piece;
    }
    ASSERT_TRUE(pieces.commit());
    EXPECT_EQ(contentOf(target), expected);
    EXPECT_EQ(hiddenTemporaries(dir.path()), "");
}

// A write the system cuts short says why, whether its bytes go at once or in
// pieces, and leaves the old file and no temporary one. Under a file-size
// limit in a child, so that this process's own files stay unlimited.
TEST(AtomicFileWrite, AWriteCutShortGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Quillora.Ini");
    QString error;
    ASSERT_TRUE(AtomicFile::write(target, "old", error));
    const struct {
        const char* what;
        std::function<bool(AtomicFile&)> write;
    } cases[] = {
        {"at once", [](AtomicFile& f) { return f.append(QByteArray(1000, 'x')); }},
        {"in one large piece", [](AtomicFile& f) { return f.append(QByteArray(300000, 'x')); }},
        {"in many small pieces",
         [](AtomicFile& f) {
             for (int i = 0; i < 10000; ++i)
                 if (!f.append("0123456789", 10))
                     return false;
             return true;
         }},
    };
    for (const auto& c : cases) {
        const ChildOutcome outcome = RunInChild({}, [&] {
            const FileSizeLimit limit(100);
            AtomicFile file(target);
            if (!file.open())
                return 10;
            const bool failed = !c.write(file) || !file.commit();
            if (!failed)
                return 11;
            if (file.error() != "File too large") {
                std::fprintf(stderr, "%s: %s\n", c.what, qPrintable(file.error()));
                return 12;
            }
            return file.commit() || file.error() != "File too large" ? 13 : 0;
        });
        EXPECT_TRUE(outcome.passed()) << c.what << ": " << outcome.describe();
        EXPECT_EQ(contentOf(target), "old") << c.what;
        EXPECT_EQ(hiddenTemporaries(dir.path()), "") << c.what;
    }
}

} // namespace
