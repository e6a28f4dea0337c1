#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "common/AppError.h"
#include "platform/store/FileSizeLimit.h"
#include "platform/ui/FolderCopy.h"
#include "support/ChildProcess.h"
#include "support/ScriptedDialogs.h"

namespace {

void WriteCopyTestFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray ReadCopyTestFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(FolderCopyAnswers, YesToAllAsksOnceThenReplacesEveryFileThereWithoutAsking)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Src");
    const QString target = dir.filePath("T");
    QDir().mkpath(source + "/Sub");
    QDir().mkpath(target + "/Src/Sub");
    const QStringList names{"a.txt", "Sub/b.txt", "c.txt"};
    for (const QString& name : names) {
        WriteCopyTestFile(source + '/' + name, "new " + name.toUtf8());
        WriteCopyTestFile(target + "/Src/" + name, "old");
    }
    WriteCopyTestFile(source + "/d.txt", "new d.txt"); // not there yet: never asked about
    ScriptedDialogs dialogs;
    // Folders come before what they hold, in name order: Sub/b.txt is first.
    dialogs.expectConfirm(QDir::toNativeSeparators(target + "/Src/Sub/b.txt") +
                              " is there already.\r\n\r\nReplace it?",
                          ModalResult::YesToAll);

    FolderCopy copy(dialogs, nullptr);
    EXPECT_TRUE(copy.Run(source, target));

    dialogs.verifyAllConsumed();
    EXPECT_EQ(dialogs.shown().size(), 1);
    for (const QString& name : names + QStringList{"d.txt"})
        EXPECT_EQ(ReadCopyTestFile(target + "/Src/" + name), "new " + name.toUtf8()) << name.toStdString();
    // Every file went in under a temporary name and was renamed: none is left over.
    EXPECT_EQ(QDir(target + "/Src").entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.txt", "c.txt", "d.txt"}));

    // The next run asks again: Yes to All holds for one run only.
    dialogs.expectConfirm(QDir::toNativeSeparators(target + "/Src/Sub/b.txt") +
                              " is there already.\r\n\r\nReplace it?",
                          ModalResult::Cancel);
    EXPECT_FALSE(copy.Run(source, target));
    dialogs.verifyAllConsumed();
}

// Every entry under folder with what it holds or where it points: a picture
// of the tree that any write, rename or new file would change, one entry a line.
std::string TreeOf(const QString& folder)
{
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            tree << name + " -> " + entry.symLinkTarget();
        else if (entry.isDir())
            tree << name + "/";
        else
            tree << name + " = " + ReadCopyTestFile(entry.filePath());
    }
    tree.sort();
    return tree.join('\n').toStdString();
}

TEST(FolderCopyRefusals, ACopyThatWouldLandOnItsOwnFolderIsRefusedWithNothingWritten)
{
    QTemporaryDir dir;
    const QString parent = dir.filePath("Quillora");
    const QString source = parent + "/Data";
    QDir().mkpath(source);
    WriteCopyTestFile(source + "/Quillora.db", "the books");
    WriteCopyTestFile(parent + "/beside.txt", "beside");
    // A folder whose entry of the same name is a link to the source, and a link to the source's parent.
    QDir().mkpath(dir.filePath("Elsewhere"));
    QFile::link(source, dir.filePath("Elsewhere/Data"));
    QFile::link(parent, dir.filePath("ToParent"));
    const std::string before = TreeOf(dir.path());

    for (const QString& chosen : {parent, parent + "/", dir.filePath("ToParent"), dir.filePath("Elsewhere")}) {
        ScriptedDialogs dialogs;
        dialogs.expectError("Copying " + QDir::toNativeSeparators(source) + " into " +
                            QDir::toNativeSeparators(QDir::cleanPath(chosen)) + " would write it over itself.");
        FolderCopy copy(dialogs, nullptr);
        EXPECT_FALSE(copy.Run(source, chosen)) << chosen.toStdString();
        dialogs.verifyAllConsumed();
        EXPECT_EQ(TreeOf(dir.path()), before) << chosen.toStdString();
    }
}

// A file keeps its permissions in the copy. One the system cuts short (here
// a file-size limit, in a child so that this process's files stay
// unlimited; a full disk alike) names the file and the system's reason, and
// leaves the file that was there whole.
TEST(FolderCopyFailures, AFileCutShortNamesItselfAndTheReasonAndLeavesTheOldCopy)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Src");
    const QString target = dir.filePath("T");
    QDir().mkpath(source);
    WriteCopyTestFile(source + "/run.sh", "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(source + "/run.sh", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner |
                                                              QFileDevice::ReadOther));
    ScriptedDialogs dialogs;
    FolderCopy copy(dialogs, nullptr);
    ASSERT_TRUE(copy.Run(source, target));
    struct stat copied {};
    ASSERT_EQ(::stat(QFile::encodeName(target + "/Src/run.sh").constData(), &copied), 0);
    EXPECT_EQ(copied.st_mode & 0777, 0704u);

    WriteCopyTestFile(source + "/big.txt", QByteArray(200000, 'b'));
    WriteCopyTestFile(target + "/Src/big.txt", "old");
    dialogs.expectConfirm(QDir::toNativeSeparators(target + "/Src/big.txt") +
                              " is there already.\r\n\r\nReplace it?",
                          ModalResult::Yes);
    const ChildOutcome outcome = RunInChild({}, [&] {
        const FileSizeLimit limit(1000);
        try {
            copy.Run(source, target);
        } catch (const AppError& e) {
            const QString expected =
                "Copying " + QDir::toNativeSeparators(source + "/big.txt") + " failed: File too large";
            if (e.message() == expected)
                return 0;
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        }
        return 1;
    });
    EXPECT_TRUE(outcome.passed()) << outcome.describe();
    EXPECT_EQ(ReadCopyTestFile(target + "/Src/big.txt"), "old");
    EXPECT_EQ(QDir(target + "/Src").entryList(QDir::Files | QDir::Hidden),
              QStringList({"big.txt", "run.sh"}));
}

// Src holds Sub/b.txt, a.txt and ln (a link to a.txt); Outside is a folder
// the copy must never touch, reached from the target only through links.
class FolderCopyLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(source + "/Sub");
        WriteCopyTestFile(source + "/Sub/b.txt", "new b");
        WriteCopyTestFile(source + "/a.txt", "new a");
        QFile::link("a.txt", source + "/ln");
        QDir().mkpath(outside);
        WriteCopyTestFile(outside + "/o.txt", "outside");
        QDir().mkpath(target);
    }
    QString native(const QString& path) const { return QDir::toNativeSeparators(path); }

    QTemporaryDir dir;
    const QString source = dir.filePath("Src");
    const QString outside = dir.filePath("Outside");
    const QString target = dir.filePath("T");
};

TEST_F(FolderCopyLinks, ALinkWhereAFolderIsToGoStopsTheCopyAndStaysPointingWhereItDid)
{
    const std::string outsideBefore = TreeOf(outside);
    for (const QString& link : {target + "/Src", target + "/Src/Sub"}) {
        QDir(target).removeRecursively();
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_TRUE(QFile::link(outside, link));
        ScriptedDialogs dialogs;
        dialogs.expectError(native(link) + " is a link. The copy stops here, so that nothing is written through it.");
        FolderCopy copy(dialogs, nullptr);
        EXPECT_FALSE(copy.Run(source, target)) << link.toStdString();
        dialogs.verifyAllConsumed();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), outside);
        EXPECT_EQ(TreeOf(outside), outsideBefore);
    }
}

TEST_F(FolderCopyLinks, ALinkWhereAFileIsToGoIsReplacedByTheSourcesOwnEntry)
{
    QDir().mkpath(target + "/Src");
    QFile::link(outside + "/o.txt", target + "/Src/a.txt");
    QFile::link(outside + "/o.txt", target + "/Src/ln");
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(native(target + "/Src/a.txt") + " is there already.\r\n\r\nReplace it?",
                          ModalResult::YesToAll);
    FolderCopy copy(dialogs, nullptr);
    EXPECT_TRUE(copy.Run(source, target));
    dialogs.verifyAllConsumed();
    EXPECT_EQ(TreeOf(target + "/Src"),
              QString::fromStdString(TreeOf(source)).replace(source, target + "/Src").toStdString());
    EXPECT_FALSE(QFileInfo(target + "/Src/a.txt").isSymLink());
    EXPECT_EQ(TreeOf(outside), "o.txt = outside");
}

} // namespace
