#include "DataFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <fcntl.h>
#include <iostream>
#include <list>

#include "platform/data/ParallelWork.h"
#include "support/ChildProcess.h"
#include "support/ReadOnlyFolder.h"
#include "support/SentStatements.h"

// Another program commits while this one opens a large result: every open
// holds the rows of one committed state of the file, whether it was read in
// parts or in one piece, and none of the other program's ordinary write
// transactions is refused.
namespace {

constexpr int kRows = 120000;
constexpr int kOpens = 50;
constexpr qint64 kCounterA = 2, kCounterB = kRows - 1; // rowids near either end

class ReadWhileCommitting : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        SetParallelShape({100, 4});
    }
    void TearDown() override
    {
        SetParallelShape(DefaultParallelShape());
        DataFixture::TearDown();
    }

    // The books: kRows rows, one of them the mover (at the low end while the
    // counters are even, at the high end while they are odd), two of them
    // the counters, which every commit raises together.
    void fill(const char* journalMode, int rows = kRows)
    {
        connection.execute(QString("PRAGMA journal_mode = ") + journalMode);
        connection.execute("DROP TABLE IF EXISTS Moves");
        connection.execute("CREATE TABLE Moves (Id INTEGER PRIMARY KEY, Kind TEXT, N INTEGER)");
        connection.execute(
            QString("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < %1) "
                    "INSERT INTO Moves SELECT i, CASE i WHEN 1 THEN 'mover' WHEN %2 THEN 'A' "
                    "WHEN %3 THEN 'B' ELSE 'row' END, 0 FROM r")
                .arg(rows)
                .arg(kCounterA)
                .arg(rows - 1));
    }

    // Whether this process has the file open for writing (as the engine
    // opened it), which no flag of the engine tells.
    static bool openForWriting(const QString& file)
    {
        const QDir fds("/proc/self/fd");
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
            if (QFile::symLinkTarget(fds.filePath(fd)) != file)
                continue;
            QFile info("/proc/self/fdinfo/" + fd);
            if (!info.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : info.readAll().split('\n'))
                if (line.startsWith("flags:"))
                    return (line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE) != O_RDONLY;
        }
        return false;
    }

    // What an open of the books holds of the mover and the counters.
    struct Held {
        int movers = 0;
        qint64 moverId = 0; // the last mover's
        qint64 a = -1, b = -2;
    };
    static Held heldOf(Dataset& ds)
    {
        Held held;
        const int id = ds.fieldIndex("Id"), kind = ds.fieldIndex("Kind"), n = ds.fieldIndex("N");
        for (int r = 0; r < ds.heldRowCount(); ++r) {
            const QString k = ds.heldText(r, kind);
            if (k == "mover") {
                ++held.movers;
                held.moverId = ds.heldValue(r, id).toLongLong();
            } else if (k != "row") {
                (k == "A" ? held.a : held.b) = ds.heldValue(r, n).toLongLong();
            }
        }
        return held;
    }

    // The other program, written as an ordinary program writes: one deferred
    // transaction at a time (BEGIN, a read, the writes, COMMIT) with the
    // engine's usual busy wait, each moving the mover to the other end of the
    // rowids and raising both counters, until told to stop. A transaction the
    // engine refuses (busy or locked) is rolled back and counted; "<committed>
    // <refused>" goes to countsFile. Exit 0, or 1 when a statement fails
    // otherwise.
    static int commitInALoop(const QString& path, const QString& stopFile, const QString& countsFile)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return 1;
        sqlite3_busy_timeout(db, 5000);
        // Without waiting for the disk a commit holds its locks only for a
        // moment, as on a fast disk, and many more commits meet each open.
        sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        const auto run = [db](const QString& sql) {
            return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        };
        const auto one = [db](const char* sql, qint64& value) {
            sqlite3_stmt* stmt = nullptr;
            int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                value = sqlite3_column_int64(stmt, 0);
                rc = SQLITE_OK;
            }
            sqlite3_finalize(stmt);
            return rc;
        };
        qint64 mover = 1, committed = 0, refused = 0;
        bool failed = false;
        while (!failed && !QFile::exists(stopFile)) {
            const bool up = committed % 2 == 0;
            qint64 end = 0;
            int rc = run("BEGIN");
            if (rc == SQLITE_OK)
                rc = one(up ? "SELECT max(Id) FROM Moves" : "SELECT min(Id) FROM Moves", end);
            const qint64 to = up ? end + 1 : end - 1;
            if (rc == SQLITE_OK)
                rc = run(QString("UPDATE Moves SET Id = %1 WHERE Id = %2").arg(to).arg(mover));
            if (rc == SQLITE_OK)
                rc = run(
                    QString("UPDATE Moves SET N = N + 1 WHERE Id IN (%1, %2)").arg(kCounterA).arg(kCounterB));
            if (rc == SQLITE_OK)
                rc = run("COMMIT");
            if (rc == SQLITE_OK) {
                ++committed;
                mover = to;
            } else {
                run("ROLLBACK");
                const int primary = rc & 0xff;
                if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
                    ++refused;
                else
                    failed = true;
            }
            QThread::usleep(2000);
        }
        sqlite3_close(db);
        QFile counts(countsFile);
        if (!counts.open(QIODevice::WriteOnly))
            return 1;
        counts.write(QByteArray::number(committed) + ' ' + QByteArray::number(refused));
        return failed ? 1 : 0;
    }

    // Opens the books kOpens times while the other program commits, and
    // checks that each open holds one committed state and that none of the
    // other program's transactions was refused. `onlyReadable`: the files
    // of the books the program can only read (another user's books).
    void openWhileAnotherProgramCommits(const QStringList& onlyReadable = {})
    {
        const QString stopFile = dir.filePath("stop"), countsFile = dir.filePath("counts");
        // A handle left open keeps the books' -wal and -shm files until the
        // other program has them open: closing the last handle would remove
        // them, and the other program would make them anew with the books'
        // read-only mode.
        if (!onlyReadable.isEmpty())
            peek("SELECT 1");
        connection.close(); // the child starts with no handle of ours
        const QString books = path;
        ChildAlongside child({0, 120}, [&] { return commitInALoop(books, stopFile, countsFile); });
        std::list<ReadOnlyFile> readOnly;
        if (!onlyReadable.isEmpty()) {
            for (int wait = 0; wait < 1000 && peek("SELECT N FROM Moves WHERE Id = 2") == "0"; ++wait)
                QThread::msleep(5);
            for (const QString& suffix : onlyReadable)
                readOnly.emplace_back(path + suffix);
            // The handle goes too, so that the program opens every file anew
            // under its new mode (the engine shares among a process's handles
            // a file one of them still has open).
            sqlite3_close(other);
            other = nullptr;
        }
        connection.open(path);
        ASSERT_EQ(sqlite3_db_readonly(connection.handle(), "main"), onlyReadable.isEmpty() ? 0 : 1);
        if (!onlyReadable.isEmpty()) {
            ASSERT_EQ(openForWriting(path + "-shm"), !onlyReadable.contains("-shm"));
        }

        int split = 0;
        QSet<qint64> statesSeen;
        QStringList torn;
        for (int open = 0; open < kOpens; ++open) {
            Dataset ds(connection);
            ds.setSQL("SELECT * FROM Moves ORDER BY N");
            const SentStatements partReads(connection.reader(0).handle());
            ds.open();
            split += partReads.texts.join('\n').contains("BETWEEN");

            const Held held = heldOf(ds);
            if (ds.heldRowCount() != kRows || held.movers != 1 || held.a != held.b ||
                (held.moverId > kRows / 2) != (held.a % 2 == 1))
                torn << QString("open %1: %2 rows, %3 movers (the last at %4), counters %5 and %6")
                            .arg(open)
                            .arg(ds.heldRowCount())
                            .arg(held.movers)
                            .arg(held.moverId)
                            .arg(held.a)
                            .arg(held.b);
            statesSeen.insert(held.a);
        }
        QFile(stopFile).open(QIODevice::WriteOnly);
        const ChildOutcome outcome = child.wait();
        QFile countsText(countsFile);
        countsText.open(QIODevice::ReadOnly);
        const QList<QByteArray> counts = countsText.readAll().split(' ');
        const qint64 committed = counts.value(0).toLongLong(),
                     refused = counts.size() == 2 ? counts[1].toLongLong() : -1;
        EXPECT_TRUE(torn.isEmpty()) << torn.size() << " torn opens, " << split << " read in parts:\n"
                                    << torn.join('\n').toStdString();
        EXPECT_TRUE(outcome.passed()) << "a statement of the other program failed: " << outcome.describe();
        EXPECT_EQ(refused, 0) << "of the other program's transactions, " << committed << " committed";
        // Proof that the opens met commits, and that most were read in parts.
        EXPECT_GE(statesSeen.size(), kOpens / 2);
        EXPECT_GE(split, kOpens / 2);
        std::cout << split << " of " << kOpens << " opens read in parts, " << statesSeen.size()
                  << " states seen; the other program's transactions: " << committed << " committed, "
                  << refused << " refused\n";
    }
};

TEST_F(ReadWhileCommitting, EveryOpenInTheRollbackJournalHoldsOneCommittedState)
{
    fill("DELETE");
    openWhileAnotherProgramCommits();
}

// Each loop of opens below in a suite of its own, so that they run beside
// each other.
class ReadWhileCommittingInWalMode : public ReadWhileCommitting {};

TEST_F(ReadWhileCommittingInWalMode, EveryOpenHoldsOneCommittedState)
{
    fill("WAL");
    openWhileAnotherProgramCommits();
}

class ReadOnlyBooksWhileCommitting : public ReadWhileCommitting {};

TEST_F(ReadOnlyBooksWhileCommitting, EveryOpenInWalModeHoldsOneCommittedState)
{
    fill("WAL");
    openWhileAnotherProgramCommits({""});
}

// As another user's books are: the log and its index belong to the other
// program's user too, and the program opens the index only to read.
class ReadOnlyBooksAndLogWhileCommitting : public ReadWhileCommitting {};

TEST_F(ReadOnlyBooksAndLogWhileCommitting, EveryOpenInWalModeHoldsOneCommittedState)
{
    fill("WAL");
    openWhileAnotherProgramCommits({"", "-wal", "-shm"});
}

// Another program in the middle of a write: the open neither waits for it
// (the engine's time-out is 2 s) nor sees its writes, and still reads in
// parts; the other program then commits at once.
TEST_F(ReadWhileCommitting, AWriteInProgressIsNeitherWaitedForNorSeen)
{
    for (const char* mode : {"DELETE", "WAL"}) {
        fill(mode, 1000);
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_busy_timeout(writer, 5000);
        ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE Moves SET N = 1", nullptr, nullptr, nullptr),
                  SQLITE_OK);

        Dataset ds(connection);
        ds.setSQL("SELECT * FROM Moves ORDER BY N");
        const SentStatements partReads(connection.reader(0).handle());
        QElapsedTimer clock;
        clock.start();
        ds.open();
        EXPECT_LT(clock.elapsed(), 1000) << mode;
        EXPECT_TRUE(partReads.texts.join('\n').contains("BETWEEN")) << mode;
        EXPECT_EQ(ds.heldRowCount(), 1000) << mode;
        EXPECT_EQ(ds.heldText(ds.heldRowCount() - 1, ds.fieldIndex("N")), "0") << mode;

        EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << mode;
        sqlite3_close(writer);
        ds.Refresh();
        EXPECT_EQ(ds.heldText(0, ds.fieldIndex("N")), "1") << mode;
    }
}

// In WAL mode nothing keeps another program's commit out while the readers
// begin one after another. One made at the moment the second reader begins
// (after the first took the state before it) leaves the parts unread: the
// open reads in one piece, and holds the state after the commit.
TEST_F(ReadWhileCommitting, ACommitBetweenTheReadersBeginningsIsReadInOnePiece)
{
    fill("WAL", 1000);
    struct Commit {
        sqlite3* db = nullptr;
        bool done = false;
    } commit;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &commit.db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_trace_v2(
        connection.reader(1).handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* stmt, void*) {
            auto& commit = *static_cast<Commit*>(context);
            if (!commit.done && QString(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))).contains("BEGIN")) {
                commit.done = true;
                sqlite3_exec(commit.db,
                             "BEGIN; UPDATE Moves SET Id = 1001 WHERE Id = 1; "
                             "UPDATE Moves SET N = N + 1 WHERE Kind IN ('A', 'B'); COMMIT",
                             nullptr, nullptr, nullptr);
            }
            return 0;
        },
        &commit);

    Dataset ds(connection);
    ds.setSQL("SELECT * FROM Moves ORDER BY N");
    const SentStatements partReads(connection.reader(0).handle());
    ds.open();
    sqlite3_trace_v2(connection.reader(1).handle(), 0, nullptr, nullptr);
    sqlite3_close(commit.db);
    ASSERT_TRUE(commit.done);
    EXPECT_FALSE(partReads.texts.join('\n').contains("BETWEEN"));
    const Held held = heldOf(ds);
    EXPECT_EQ(ds.heldRowCount(), 1000);
    EXPECT_EQ(held.movers, 1);
    EXPECT_EQ(held.moverId, 1001);
    EXPECT_EQ(held.a, 1);
    EXPECT_EQ(held.b, 1);
}

} // namespace
