#include "DataFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <iostream>

#include "platform/data/ParallelWork.h"
#include "support/ChildProcess.h"
#include "support/SentStatements.h"

// Another program commits while this one opens a large result: every open
// holds the rows of one committed state of the file, whether it was read in
// parts or in one piece, and the other program's writes all get through.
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

    // The other program: one transaction at a time, each moving the mover
    // to the other end of the rowids and raising both counters, until told
    // to stop. Exit 0 when every commit got through, 1 otherwise.
    static int commitInALoop(const QString& path, const QString& stopFile)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return 1;
        sqlite3_busy_timeout(db, 5000);
        // Without waiting for the disk a commit holds its locks only for a
        // moment, as on a fast disk, and many more commits meet each open.
        sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        const auto run = [db](const QString& sql) {
            return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        const auto one = [db](const char* sql) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            const qint64 value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
            sqlite3_finalize(stmt);
            return value;
        };
        qint64 mover = 1;
        bool ok = true;
        for (qint64 n = 0; ok && !QFile::exists(stopFile); ++n) {
            ok = run("BEGIN IMMEDIATE");
            const qint64 to =
                n % 2 == 0 ? one("SELECT max(Id) FROM Moves") + 1 : one("SELECT min(Id) FROM Moves") - 1;
            ok = ok && run(QString("UPDATE Moves SET Id = %1 WHERE Id = %2").arg(to).arg(mover)) &&
                 run(QString("UPDATE Moves SET N = N + 1 WHERE Id IN (%1, %2)")
                         .arg(kCounterA)
                         .arg(kCounterB)) &&
                 run("COMMIT");
            mover = to;
            QThread::usleep(2000);
        }
        sqlite3_close(db);
        return ok ? 0 : 1;
    }

    // Opens the books kOpens times while the other program commits, and
    // checks that each open holds one committed state.
    void openWhileAnotherProgramCommits()
    {
        const QString stopFile = dir.filePath("stop");
        connection.close(); // the child starts with no handle of ours
        const QString books = path;
        ChildAlongside child({0, 120}, [&] { return commitInALoop(books, stopFile); });
        connection.open(path);

        int split = 0;
        QSet<qint64> statesSeen;
        QStringList torn;
        for (int open = 0; open < kOpens; ++open) {
            Dataset ds(connection);
            ds.setSQL("SELECT * FROM Moves ORDER BY N");
            const SentStatements partReads(connection.reader(0).handle());
            ds.open();
            split += partReads.texts.join('\n').contains("BETWEEN");

            int movers = 0;
            qint64 moverId = 0, a = -1, b = -2;
            const int id = ds.fieldIndex("Id"), kind = ds.fieldIndex("Kind"), n = ds.fieldIndex("N");
            for (int r = 0; r < ds.heldRowCount(); ++r) {
                const QString k = ds.heldText(r, kind);
                if (k == "row")
                    continue;
                if (k == "mover") {
                    ++movers;
                    moverId = ds.heldValue(r, id).toLongLong();
                } else {
                    (k == "A" ? a : b) = ds.heldValue(r, n).toLongLong();
                }
            }
            if (ds.heldRowCount() != kRows || movers != 1 || a != b || (moverId > kRows / 2) != (a % 2 == 1))
                torn << QString("open %1: %2 rows, %3 movers (the last at %4), counters %5 and %6")
                            .arg(open)
                            .arg(ds.heldRowCount())
                            .arg(movers)
                            .arg(moverId)
                            .arg(a)
                            .arg(b);
            statesSeen.insert(a);
        }
        QFile(stopFile).open(QIODevice::WriteOnly);
        const ChildOutcome outcome = child.wait();
        EXPECT_TRUE(torn.isEmpty()) << torn.size() << " torn opens, " << split << " read in parts:\n"
                                    << torn.join('\n').toStdString();
        EXPECT_TRUE(outcome.passed()) << "a commit of the other program failed: " << outcome.describe();
        // Proof that the opens met commits, and that most were read in parts.
        EXPECT_GE(statesSeen.size(), kOpens / 2);
        EXPECT_GE(split, kOpens / 2);
        std::cout << split << " of " << kOpens << " opens read in parts, " << statesSeen.size()
                  << " states seen, " << peek("SELECT N FROM Moves WHERE Id = 2").toStdString()
                  << " commits\n";
    }
};

TEST_F(ReadWhileCommitting, EveryOpenInTheRollbackJournalHoldsOneCommittedState)
{
    fill("DELETE");
    openWhileAnotherProgramCommits();
}

TEST_F(ReadWhileCommitting, EveryOpenInWalModeHoldsOneCommittedState)
{
    fill("WAL");
    openWhileAnotherProgramCommits();
}

// Another program in the middle of a write: the open neither waits for it
// (the engine's time-out is 2 s) nor sees its writes, and the other program
// then commits at once.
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
        EXPECT_FALSE(partReads.texts.join('\n').contains("BETWEEN")) << mode;
        EXPECT_EQ(ds.heldRowCount(), 1000) << mode;
        EXPECT_EQ(ds.heldText(ds.heldRowCount() - 1, ds.fieldIndex("N")), "0") << mode;

        EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << mode;
        sqlite3_close(writer);
        ds.Refresh();
        EXPECT_EQ(ds.heldText(0, ds.fieldIndex("N")), "1") << mode;
    }
}

} // namespace
