/*
 * Tests the main form's backup commands: the Back Up button, which copies the open database to a
 * fixed place under the home folder and then offers to copy a program folder, and the DeveloperBU
 * action, which copies the data folder into a chosen folder. Each test queues dialog answers
 * through services.scripted() before it clicks, and the raised dialogs use them in order. The
 * tests then check the files left on disk, the texts shown, that no override cursor is left and
 * that the open books still take posts. Helpers write the ini file's Backup keys, so a test can
 * redirect the database source, the database copy or the program folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

#include "MainFormFixture.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/store/IniFile.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "../platform/store/FileSizeLimit.h"

namespace {

class BackupCommands : public StartedMainForm {
protected:
    // The fixed file the button's database copy is checked at, under the home folder.
    QString copyPath() const { return QDir::homePath() + "/Software BackUp/Quillora/Quillora.db"; }
    // Reads the suppliers in Ref order on a connection of its own and also expects integrity_check
    // to answer "ok", so each call also checks that the file is a whole database.
    static QStringList backupSuppliers(const QString& file)
    {
        Connection c;
        c.open(file);
        Dataset rows(c);
        rows.setSQL("SELECT Supplier FROM Expense ORDER BY Ref");
        rows.open();
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName("Supplier").AsString();
        Dataset check(c);
        check.setSQL("PRAGMA integrity_check");
        check.open();
        EXPECT_EQ(check.Fields().at(0).AsString(), "ok");
        return values;
    }
    // The form's Back Up button, found by its object name.
    ShapeButton& backUpButton() { return *form->findChild<ShapeButton*>("BackUpBtn"); }
    void addExpense(const QString& supplier)
    {
        AppendRow(form->state().Expend, {{"Supplier", supplier}, {"Office", 5}, {"Bank", 5}});
    }
    // A folder of the backup section's own, so the copy does not take in the test's folders.
    QString programFolder(QTemporaryDir& dir)
    {
        const QString folder = dir.filePath("Prog");
        QDir().mkpath(folder + "/Sub");
        // Each file holds its own relative name, so a copied file's content shows which source
        // file it came from.
        for (const QString& name : {QString("Prog/a.txt"), QString("Prog/Sub/b.txt")}) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
        }
        // The link's target is relative, so a copy that keeps it as a link points at the copied
        // a.txt and not back into the source.
        QFile::link("a.txt", folder + "/link");
        IniFile ini(form->state().paths.IniFileName);
        ini.WriteString("Backup", "BackupProgramFolder", folder);
        return folder;
    }
};

TEST_F(BackupCommands, TheButtonCopiesTheDatabaseWithThePendingEditAndCancelCopiesNoFolder)
{
    EXPECT_TRUE(backUpButton().isVisible());
    // The row is appended, then put into Edit and changed without a Post; the click has to post
    // the pending edit before copying, or the copy would hold "Tarnwick".
    addExpense("Tarnwick");
    form->state().Expend.Edit();
    form->state().Expend.FieldByName("Supplier").setAsString("Brell");
    // An empty folder answers the folder picker as a cancel, so no program folder is copied.
    services.scripted().answerFolder(QString());

    backUpButton().click();

    EXPECT_EQ(backupSuppliers(copyPath()), QStringList({"Brell"}));
    EXPECT_EQ(form->state().Expend.state(), DatasetState::Browse);
    // The copy must be readable by neither group nor others.
    EXPECT_EQ(QFileInfo(copyPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // DataFolder is joined to ".." directly, so this is the parent of the data folder, the folder
    // the prompt offers to copy.
    const QString parent = QDir(form->state().paths.DataFolder + "..").absolutePath();
    EXPECT_EQ(services.scripted().shownTexts().last(),
              "Copying Folder " + QDir::toNativeSeparators(parent) + " To : (Select)");
    // The busy cursor must be restored once the command ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BackupCommands, ACopyThatFailsIsShownAndLeavesTheOldCopyWhole)
{
    QDir().mkpath(QFileInfo(copyPath()).path());
    QFile old(copyPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old copy");
    old.close();
    addExpense("Tarnwick");
    // The first queued answer closes the error box; the empty folder then cancels the folder step.
    services.scripted().answer(ModalResult::OK); // the error box
    services.scripted().answerFolder(QString());
    {
        // While the limit lives the database copy cannot be written; it is lifted at the closing
        // brace, so later steps write normally.
        const FileSizeLimit full(2048);
        backUpButton().click();
    }
    EXPECT_TRUE(services.scripted().shownTexts().first().contains("could not be written"));
    QFile kept(copyPath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old copy");
    // Hidden files are listed too, so this proves no partial or temporary copy was left beside the
    // old one.
    EXPECT_EQ(QDir(QFileInfo(copyPath()).path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Quillora.db"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BackupCommands, AChosenFolderGetsTheProgramFolderWithEveryFileAndLinksStayLinks)
{
    QTemporaryDir dir;
    const QString source = programFolder(dir);
    const QString target = dir.filePath("T");
    QDir().mkpath(target);
    services.scripted().answerFolder(target);

    backUpButton().click();

    QFile b(target + "/Prog/Sub/b.txt");
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), "Prog/Sub/b.txt");
    EXPECT_TRUE(QFile::exists(target + "/Prog/a.txt"));
    // The copied link resolves to the copied a.txt, so it was made as a link, not as a copy of the
    // file's content.
    EXPECT_EQ(QFileInfo(target + "/Prog/link").symLinkTarget(), QFileInfo(target + "/Prog/a.txt").absoluteFilePath());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Again: each file there is asked about, in name order; No keeps it, Cancel stops the copy.
    QFile changed(target + "/Prog/a.txt");
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("mine");
    changed.close();
    services.scripted().answerFolder(target);
    // "Sub" sorts before "a.txt" because 'S' (0x53) comes before 'a' (0x61), so b.txt is asked
    // about first and replaced.
    services.scripted().expectConfirm(QDir::toNativeSeparators(target + "/Prog/Sub/b.txt") +
                                          " is there already.\r\n\r\nReplace it?",
                                      ModalResult::Yes);
    services.scripted().expectConfirm(QDir::toNativeSeparators(target + "/Prog/a.txt") +
                                          " is there already.\r\n\r\nReplace it?",
                                      ModalResult::No);
    // The question after a.txt, the one about link, is answered Cancel.
    services.scripted().answer(ModalResult::Cancel);
    backUpButton().click();
    QFile a(target + "/Prog/a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // The No kept the changed file, so it still holds "mine".
    EXPECT_EQ(a.readAll(), "mine");
    (void)source;
}

TEST_F(BackupCommands, ATargetInsideTheFolderIsRefused)
{
    QTemporaryDir dir;
    const QString source = programFolder(dir);
    // Both the folder itself and a folder below it are refused with the same kind of error.
    for (const QString& inside : {source, source + "/Sub"}) {
        services.scripted().answerFolder(inside);
        services.scripted().expectError(QDir::toNativeSeparators(source) + " cannot be copied into itself (" +
                                        QDir::toNativeSeparators(inside) + ").");
        backUpButton().click();
    }
    // Neither refused target got a copy.
    EXPECT_FALSE(QFileInfo::exists(source + "/Sub/Prog"));
    EXPECT_FALSE(QFileInfo::exists(source + "/Prog"));
}

// The books take a post and it reaches the file: nothing was renamed over them.
void ExpectBooksWritable(AppState& state, const QString& supplier)
{
    // The row goes into the form's own dataset and is then counted through a separate connection,
    // so the post has to reach the file on disk; the count of exactly 1 needs a fresh supplier
    // name on each call.
    AppendRow(state.Expend, {{"Supplier", supplier}, {"Office", 5}, {"Bank", 5}});
    Connection reader;
    reader.open(state.FDCon.fileName());
    Dataset rows(reader);
    rows.setSQL("SELECT COUNT(*) FROM Expense WHERE Supplier = :s");
    rows.setParam("s", supplier);
    rows.open();
    EXPECT_EQ(rows.Fields().at(0).AsInteger(), 1) << supplier.toStdString();
}

TEST_F(BackupCommands, TheDataFolderCopiedIntoItsOwnParentIsRefusedAndTheBooksStayWritable)
{
    addExpense("Tarnwick");
    const QString data = QDir(form->state().paths.DataFolder).absolutePath();
    const QString parent = QFileInfo(data).path();
    // Copying the data folder into its parent would put the copy where the data folder already is.
    services.scripted().answerFolder(parent);
    services.scripted().expectError("Copying " + QDir::toNativeSeparators(data) + " into " +
                                    QDir::toNativeSeparators(parent) + " would write it over itself.");

    form->DeveloperBU->trigger();

    ExpectBooksWritable(form->state(), "Brell");
    // A fresh read sees both the earlier row and the one posted after the refusal, and the file
    // passes the integrity check.
    EXPECT_EQ(backupSuppliers(form->state().FDCon.fileName()), QStringList({"Tarnwick", "Brell"}));
    // No journal, WAL or other copy was left in the data folder.
    EXPECT_EQ(QDir(data).entryList({"*.db*"}, QDir::Files | QDir::Hidden), QStringList({"Quillora.db"}));
}

TEST_F(BackupCommands, ADatabaseCopyNamingTheOpenBooksOrTheirSideFilesIsRefusedAndTheBooksStayWritable)
{
    addExpense("Tarnwick");
    const QString books = form->state().FDCon.fileName();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(books, dir.filePath("link.db")));
    ASSERT_TRUE(QFile::link(QFileInfo(books).path(), dir.filePath("DataLink")));
    // A POSIX hard link, made with ::link, which returns 0 on success.
    ASSERT_EQ(::link(QFile::encodeName(books).constData(), QFile::encodeName(dir.filePath("hard.db")).constData()),
              0);
    const QString other = dir.filePath("other.db");
    ASSERT_TRUE(QFile::copy(books, other));
    // Each case names what is refused, the database source to back up and the copy target.
    const struct {
        const char* what;
        QString source; // empty: the open books
        QString copy;
    } cases[] = {
        {"the books", {}, books},
        {"a link", {}, dir.filePath("link.db")},
        {"a folder link", {}, dir.filePath("DataLink/Quillora.db")},
        {"a hard link", {}, dir.filePath("hard.db")},
        {"the journal", {}, books + "-journal"},
        {"the WAL", {}, books + "-wal"},
        {"shared memory", {}, books + "-shm"},
        {"another file over the books", other, books},
        {"another file over itself", other, other},
    };
    IniFile ini(form->state().paths.IniFileName);
    int n = 0;
    for (const auto& c : cases) {
        // An empty source stands for the open books themselves.
        ini.WriteString("Backup", "BackupDatabaseFile", c.source.isEmpty() ? books : c.source);
        ini.WriteString("Backup", "BackupDatabaseCopy", c.copy);
        services.scripted().answer(ModalResult::OK); // the refusal
        services.scripted().answerFolder(QString());
        backUpButton().click();
        // The refusal is the second-to-last text shown; the last is the folder prompt that follows
        // it.
        const QString shown = services.scripted().shownTexts().value(services.scripted().shownTexts().size() - 2);
        EXPECT_TRUE(shown.contains("could not be written: it would be written over the database")) << c.what;
        // ++n gives Post 1 to Post 9, a new supplier each round, so each count is 1.
        ExpectBooksWritable(form->state(), QString("Post %1").arg(++n));
    }
    // None of the nine rounds left a side file or copy beside the books.
    EXPECT_EQ(QDir(QFileInfo(books).path()).entryList({"*.db*"}, QDir::Files | QDir::Hidden),
              QStringList({"Quillora.db"}));
}

// The engine keeps the WAL of a file by the name it was opened under: the
// books opened again through a hard link would not see their own WAL. A
// hard link to the books is the books, as source, as target and inside the
// copied folder, whatever its name.
TEST_F(BackupCommands, InWalModeAHardLinkToTheBooksIsTakenAsTheBooks)
{
    const QString books = form->state().FDCon.fileName();
    // From here the appended row sits in the WAL until a checkpoint.
    form->state().FDCon.execute("PRAGMA journal_mode = WAL");
    addExpense("Tarnwick"); // in the WAL, not yet in the file itself
    const QString data = QFileInfo(books).path();
    const QString spare = data + "/Spare.db";
    QTemporaryDir dir;
    const QString hard = dir.filePath("hard.db");
    // One hard link lies outside the data folder and one inside it, so the folder copy meets a
    // link to the books as well.
    for (const QString& link : {hard, spare})
        ASSERT_EQ(::link(QFile::encodeName(books).constData(), QFile::encodeName(link).constData()), 0);
    IniFile ini(form->state().paths.IniFileName);

    // With the hard link as source, the backup must run as on the books: one text only, the folder
    // prompt.
    ini.WriteString("Backup", "BackupDatabaseFile", hard);
    services.scripted().answerFolder(QString());
    backUpButton().click();
    EXPECT_EQ(services.scripted().shownTexts().size(), 1)
        << services.scripted().shownTexts().join('\n').toStdString();
    // The copy holds the row that was still only in the WAL, so it was read through the open
    // books.
    EXPECT_EQ(backupSuppliers(copyPath()), QStringList({"Tarnwick"}));
    // Opening the hard link would have left -wal or -shm files beside it; none are there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"hard.db"}));

    ini.WriteString("Backup", "BackupDatabaseCopy", hard);
    services.scripted().answer(ModalResult::OK); // the refusal
    services.scripted().answerFolder(QString());
    backUpButton().click();
    // The first click showed one text, so index 1 is this click's first text, the refusal.
    EXPECT_TRUE(services.scripted().shownTexts().value(1).contains("it would be written over the database"))
        << services.scripted().shownTexts().join('\n').toStdString();
    ExpectBooksWritable(form->state(), "Brell");

    services.scripted().answerFolder(dir.path());
    form->DeveloperBU->trigger();
    const QString copied = dir.path() + "/" + QFileInfo(data).fileName();
    // Spare.db, a hard link to the books, is copied with both rows, the WAL ones included.
    EXPECT_EQ(backupSuppliers(copied + "/Spare.db"), QStringList({"Tarnwick", "Brell"}));
    EXPECT_EQ(QDir(copied).entryList({"*.db*"}, QDir::Files | QDir::Hidden),
              QStringList({"Quillora.db", "Spare.db"}));
    // With the spare link gone, the data folder keeps only the books and their own WAL and
    // shared-memory files.
    ASSERT_TRUE(QFile::remove(spare));
    EXPECT_EQ(QDir(data).entryList({"*.db*"}, QDir::Files | QDir::Hidden),
              QStringList({"Quillora.db", "Quillora.db-shm", "Quillora.db-wal"}));
}

TEST_F(BackupCommands, TheDataFolderCopyTakesTheOpenDatabaseFromASnapshot)
{
    addExpense("Tarnwick");
    QTemporaryDir dir;
    services.scripted().answerFolder(dir.path());

    form->DeveloperBU->trigger();

    const QString name = QFileInfo(QDir(form->state().paths.DataFolder).absolutePath()).fileName();
    // The copy goes into a folder named after the data folder and holds the row the open books
    // had.
    EXPECT_EQ(backupSuppliers(dir.path() + "/" + name + "/Quillora.db"), QStringList({"Tarnwick"}));
    // The action is not shown, yet triggering it still runs the copy.
    EXPECT_FALSE(form->DeveloperBU->isVisible());
}

TEST_F(BackupCommands, TheDataFolderCopyCarriesNoSideFileOfTheBooksBesideTheirSnapshot)
{
    // Another program writes the books while the folder is copied: its journal
    // holds the pages as they were before its last change. Beside the
    // snapshot, a journal (the books' own, or one an earlier copy carried
    // into the target) would be played back over it when the copy is opened.
    addExpense("Brell");
    const QString books = form->state().FDCon.fileName();
    Connection other;
    other.open(books);
    // With no fsync, this transaction's rollback journal holds the pages as they were, with
    // "Brell".
    other.execute("PRAGMA synchronous = OFF; BEGIN; UPDATE Expense SET Supplier = 'Tarnwick'");
    QFile journalFile(books + "-journal");
    ASSERT_TRUE(journalFile.open(QIODevice::ReadOnly));
    const QByteArray journal = journalFile.readAll();
    journalFile.close();
    // The change to "Tarnwick" is committed, and BEGIN IMMEDIATE keeps the other connection's lock
    // on the books.
    other.execute("COMMIT; BEGIN IMMEDIATE");
    auto put = [&journal](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(journal);
    };
    put(books + "-journal"); // no hot journal for the books: the other program holds its lock
    QTemporaryDir dir;
    const QString copied = dir.path() + "/" + QFileInfo(QFileInfo(books).path()).fileName();
    QDir().mkpath(copied);
    // An earlier copy and a stale journal beside it in the target.
    ASSERT_TRUE(QFile::copy(books, copied + "/Quillora.db"));
    put(copied + "/Quillora.db-journal");
    services.scripted().answerFolder(dir.path());
    // The earlier copy in the target is asked about and replaced.
    services.scripted().expectConfirm(QDir::toNativeSeparators(copied + "/Quillora.db") +
                                          " is there already.\r\n\r\nReplace it?",
                                      ModalResult::Yes);

    form->DeveloperBU->trigger();
    // The planted journal is removed before the other connection lets go of its lock.
    ASSERT_TRUE(QFile::remove(books + "-journal"));
    other.execute("ROLLBACK");

    // The journal planted in the target is gone and no journal came along with the snapshot.
    EXPECT_EQ(QDir(copied).entryList({"Quillora.db*"}, QDir::Files | QDir::Hidden),
              QStringList({"Quillora.db"}));
    // The copy holds the committed "Tarnwick"; a journal played back over it would have turned it
    // back to "Brell".
    EXPECT_EQ(backupSuppliers(copied + "/Quillora.db"), QStringList({"Tarnwick"}));
    EXPECT_EQ(backupSuppliers(books), QStringList({"Tarnwick"}));
}

} // namespace
