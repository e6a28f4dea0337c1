#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/os/FolderCopy.h"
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

} // namespace
