/*
 * Tests RowWalk::Run on data sets over the Ledger table. A walk visits the rows in the order shown
 * even when its edits would move them, and it puts all its posts in one commit, which the commit
 * hook counts. Afterwards autocommit and the page cache setting are as they were. A refused post
 * stops the walk and reaches the caller as a DatabaseError, with the data set back in Browse and
 * showing what the file holds.
 */
#include "DataFixture.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/RowWalk.h"

namespace {

class RowWalkTest : public DataFixture {
protected:
    // Raised by the hook set in countCommits; a whole walk is expected to add one.
    int commits = 0;

    void countCommits()
    {
        // The hook returns 0, so each commit goes ahead; a nonzero return would turn the commit
        // into a rollback.
        sqlite3_commit_hook(
            connection.handle(),
            [](void* count) {
                ++*static_cast<int*>(count);
                return 0;
            },
            &commits);
    }

    // The engine's page cache setting, which a walk raises while it runs.
    QString cacheSize()
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(connection.handle(), "PRAGMA cache_size", -1, &stmt, nullptr);
        QString size = "<none>";
        if (sqlite3_step(stmt) == SQLITE_ROW)
            size = QString::number(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        return size;
    }
};

TEST_F(RowWalkTest, VisitsEveryRowOnceInTheOrderShownEvenWhenTheIndexNamesTheFieldWritten)
{
    addRows({"1,'c',1,1,NULL", "2,'a',2,2,NULL", "3,'b',3,3,NULL", "4,'a',4,4,NULL"});
    Dataset ds(connection);
    openLedger(ds, "Name");
    // By Name: a (Refs 2 and 4), then b (3), then c (1).
    ASSERT_EQ(column(ds, "Ref"), QStringList({"2", "4", "3", "1"}));
    countCommits();

    QStringList visited;
    // The names written are z4 on the first visit (Ref 2), then z3, z2 and z1; each sorts after
    // every row still to be visited, so a walk that followed the live order would meet moved rows
    // again.
    RowWalk::Run(ds, [&](Dataset& d) {
        visited << d.FieldByName("Ref").AsString();
        d.Edit();
        // Each new name would sort the row past the ones still to come.
        d.FieldByName("Name").setAsString("z" + QString::number(5 - visited.size()));
        d.Post();
    });

    EXPECT_EQ(visited, QStringList({"2", "4", "3", "1"}));
    // All four posts land in a single commit.
    EXPECT_EQ(commits, 1);
    // One sort at the end: z1 (Ref 1), z2 (3), z3 (4), z4 (2).
    EXPECT_EQ(column(ds, "Ref"), QStringList({"1", "3", "4", "2"}));
    EXPECT_EQ(peek("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Ledger ORDER BY Ref)"),
              "z1,z4,z2,z3");
    EXPECT_TRUE(sqlite3_get_autocommit(connection.handle()));
    // Posted rows move to their place again once the walk is over.
    ds.First();
    ds.Edit();
    ds.FieldByName("Name").setAsString("zz");
    ds.Post();
    // Ref 1, renamed zz, now sorts after z2, z3 and z4.
    EXPECT_EQ(column(ds, "Ref"), QStringList({"3", "4", "2", "1"}));
}

TEST_F(RowWalkTest, ARefusedPostStopsTheWalkAndKeepsTheRowsBeforeIt)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL", "3,'c',3,3,NULL", "4,'d',4,4,NULL"});
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Ledger WHEN NEW.Ref = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'row 3 refused'); END");
    Dataset ds(connection);
    openLedger(ds);
    // Taken before the walk, to show that the value is put back after the exception as well.
    const QString cache = cacheSize();

    QStringList visited;
    try {
        RowWalk::Run(ds, [&](Dataset& d) {
            visited << d.FieldByName("Ref").AsString();
            d.Edit();
            d.FieldByName("Name").setAsString("y");
            d.Post();
        });
        FAIL() << "the refusal did not reach the caller";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "row 3 refused");
    }
    EXPECT_EQ(visited, QStringList({"1", "2", "3"}));
    // The file keeps the posts of rows 1 and 2; the refused row 3 and the unvisited row 4 keep
    // their names.
    EXPECT_EQ(peek("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Ledger ORDER BY Ref)"), "y,y,c,d");
    EXPECT_TRUE(sqlite3_get_autocommit(connection.handle()));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(column(ds, "Name"), QStringList({"y", "y", "c", "d"}));
    EXPECT_EQ(cacheSize(), cache) << "the cache is cut back on every way out";

    // The connection writes on as before.
    ds.Last();
    ds.Edit();
    ds.FieldByName("Name").setAsString("after");
    ds.Post();
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 4"), "after");
}

// When writing the rows before a refused one again is refused too, the data
// set shows what the file holds: none of the walk's writes.
TEST_F(RowWalkTest, ASecondRefusalLeavesTheDataSetEqualToTheFile)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL", "3,'c',3,3,NULL", "4,'d',4,4,NULL"});
    // refused(Ref): row 3 first, then every row once one has been refused.
    static int refusals;
    refusals = 0;
    sqlite3_create_function(
        connection.handle(), "refused", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* context, int, sqlite3_value** args) {
            // After the first refusal every later update is refused, so rows 1, 2 and 3 are
            // visited, row 3 is refused, and then rewriting row 1 is refused too.
            const bool refuse = refusals > 0 || sqlite3_value_int(args[0]) == 3;
            refusals += refuse;
            sqlite3_result_int(context, refuse);
        },
        nullptr, nullptr);
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Ledger WHEN refused(NEW.Ref) "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Dataset ds(connection);
    openLedger(ds, "Name");

    EXPECT_THROW(RowWalk::Run(ds,
                              [](Dataset& d) {
                                  d.Edit();
                                  d.FieldByName("Name").setAsString("y" + d.FieldByName("Ref").AsString());
                                  d.Post();
                              }),
                 DatabaseError);
    EXPECT_EQ(refusals, 2) << "row 3, then row 1 written again";
    EXPECT_EQ(peek("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Ledger ORDER BY Ref)"), "a,b,c,d");
    EXPECT_EQ(column(ds, "Name"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_TRUE(sqlite3_get_autocommit(connection.handle()));

    // The count stays below zero for the rest of the test, so no update is refused, and a passed
    // update adds nothing to it.
    refusals = -1000; // nothing refused from here on
    ds.First();
    ds.Edit();
    ds.FieldByName("Name").setAsString("after");
    ds.Post();
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 1"), "after");
}

TEST_F(RowWalkTest, AnEmptyDataSetWalksNothingAndWalksNest)
{
    Dataset empty(connection);
    openLedger(empty);
    int steps = 0;
    RowWalk::Run(empty, [&](Dataset&) { ++steps; });
    EXPECT_EQ(steps, 0);

    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset outer(connection), inner(connection);
    openLedger(outer);
    openLedger(inner);
    countCommits();
    const QString cache = cacheSize();
    RowWalk::Run(outer, [&](Dataset& d) {
        d.Edit();
        d.FieldByName("Amount").setAsFloat(9);
        d.Post();
        // A walk inside a walk must leave the outer transaction open, so autocommit stays off here
        // and there is still one commit in all.
        RowWalk::Run(inner, [](Dataset&) {});
        EXPECT_FALSE(sqlite3_get_autocommit(connection.handle()));
    });
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(cacheSize(), cache);
    // Both rows were set to 9, so the total is 18.0.
    EXPECT_EQ(peek("SELECT total(Amount) FROM Ledger"), "18.0");
}

} // namespace
