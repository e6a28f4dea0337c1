#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/store/AtomicFile.h"

namespace {

void writeAged(const QString& path, const QDateTime& changed)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("partial");
    f.flush(); // before the time is set, so the close leaves it
    ASSERT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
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
}

} // namespace
