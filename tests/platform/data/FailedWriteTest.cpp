#include "DataFixture.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Transaction.h"
#include "platform/store/FileSizeLimit.h"
#include "support/ChildProcess.h"

namespace {

bool autocommitOn(Connection& c)
{
    return sqlite3_get_autocommit(c.handle()) != 0;
}

// A fresh engine handle, so nothing it reads can be left over from another one.
QString readThroughThirdHandle(const QString& path, const QString& sql)
{
    sqlite3* third = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &third, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QString result = "<none>";
    if (sqlite3_prepare_v2(third, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(third);
    return result;
}

class FailedWrite : public DataFixture {};

TEST_F(FailedWrite, ACommitRefusedByAnotherReaderLeavesNothingOpenAndTheRetryCommits)
{
    addRows({"1,'a',1,1,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    ASSERT_EQ(peek("SELECT count(*) FROM Ledger"), "1");
    // The second handle keeps a read transaction open: its lock refuses our commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Ledger;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    connection.setBusyTimeout(50); // the lock stays: the wait is no part of the case

    ds.Edit();
    ds.FieldByName("Name").setAsString("edited");
    try {
        ds.Post();
        FAIL() << "the post reported success under another program's read lock";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "database is locked");
    }
    EXPECT_TRUE(autocommitOn(connection));
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "edited");

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    ds.Post();
    EXPECT_TRUE(autocommitOn(connection));
    EXPECT_EQ(readThroughThirdHandle(path, "SELECT Name FROM Ledger WHERE Ref = 1"), "edited");
    // A write after the retry reaches the file on its own too.
    ds.Append();
    ds.FieldByName("Ref").setAsInteger(2);
    ds.Post();
    EXPECT_EQ(readThroughThirdHandle(path, "SELECT count(*) FROM Ledger"), "2");
}

TEST_F(FailedWrite, AWriteRefusedForAFullDiskIsUndoneAndTheRetryCommits)
{
    addRows({"1,'a',1,1,NULL"});
    const QString dbPath = path;
    connection.close();
    // The engine keeps no handle across a fork, so the child opens its own.
    const ChildOutcome outcome = RunInChild({}, [&dbPath] {
        Connection c;
        c.open(dbPath);
        Dataset ds(c);
        ds.setSQL("SELECT * FROM Ledger");
        ds.setKeyFields("Ref");
        ds.open();
        ds.Edit();
        ds.FieldByName("Notes").setAsString(QString(200000, 'x'));
        {
            const FileSizeLimit full(QFileInfo(dbPath).size() + 4096);
            try {
                ds.Post();
                return 1; // reported written although the file could not grow
            } catch (const DatabaseError&) {
            }
        }
        if (!sqlite3_get_autocommit(c.handle()))
            return 2;
        if (ds.state() != DatasetState::Edit || ds.FieldByName("Notes").AsString().size() != 200000)
            return 3;
        ds.Post();
        return sqlite3_get_autocommit(c.handle()) ? 0 : 4;
    });
    ASSERT_TRUE(outcome.passed()) << outcome.describe();
    EXPECT_EQ(readThroughThirdHandle(path, "SELECT length(Notes) FROM Ledger WHERE Ref = 1"), "200000");
}

TEST_F(FailedWrite, AFailedWriteInsideAWalkUndoesTheWholeWalkAndSpoilsItsCommit)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    {
        Transaction walk(connection);
        ds.Edit();
        ds.FieldByName("Name").setAsString("first");
        ds.Post();
        EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 1"), "a") << "visible before the walk commits";
        ds.Next();
        ds.Edit();
        ds.FieldByName("Ref").setAsInteger(1); // taken: the engine refuses it
        EXPECT_THROW(ds.Post(), DatabaseError);
        EXPECT_TRUE(autocommitOn(connection));
        // Nothing more may be written under the spoilt walk, and it cannot report success.
        ds.Cancel();
        ds.Edit();
        ds.FieldByName("Name").setAsString("later");
        EXPECT_THROW(ds.Post(), DatabaseError);
        EXPECT_THROW(walk.commit(), DatabaseError);
    }
    EXPECT_TRUE(autocommitOn(connection));
    EXPECT_EQ(peek("SELECT group_concat(Name) FROM Ledger"), "a,b");
    // The connection is usable again once the walk has ended.
    ds.Post();
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 2"), "later");
}

TEST_F(FailedWrite, AWalkCommitsAllItsWritesAtOnceAndAnExceptionOutOfItUndoesThem)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    const auto rename = [&](const QString& name) {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            ds.FieldByName("Name").setAsString(name);
            ds.Post();
        }
    };
    Transaction::run(connection, [&] { rename("x"); });
    EXPECT_EQ(peek("SELECT group_concat(Name) FROM Ledger"), "x,x");

    EXPECT_THROW(Transaction::run(connection,
                                  [&] {
                                      rename("y");
                                      throw DatabaseError("stopped by the user");
                                  }),
                 DatabaseError);
    EXPECT_TRUE(autocommitOn(connection));
    EXPECT_EQ(peek("SELECT group_concat(Name) FROM Ledger"), "x,x");
}

} // namespace
