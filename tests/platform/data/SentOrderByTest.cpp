#include "DataFixture.h"

#include <algorithm>
#include <numeric>

#include "platform/data/DatabaseError.h"
#include "platform/data/IndexFieldOrder.h"
#include "platform/data/ParallelWork.h"
#include "platform/data/SqlText.h"
#include "platform/data/Transaction.h"
#include "support/DatasetRows.h"
#include "support/SentStatements.h"

// A text's ORDER BY applied to the fetched rows gives the engine's own order,
// and a text whose order cannot be proven so is sent as it stands.
namespace {

class SentOrderBy : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Pic has no affinity, so it keeps every storage class as given.
        const char* rows[] = {
            "1,'abc',2,2.5,'2026-01-01','abc ',NULL",
            "2,'ABC',2.0,2,'2026-01-01 09:00','abc',3",
            "3,'Abc',NULL,-1,NULL,'abc  ',2.5",
            "4,'\xc3\xa9mile',10,1e-9,'31/12/2025','b',x'00ff'",
            "5,'\xc3\x89mile','10',10,'2025-12-31','B','10'",
            "6,'_x',-1,NULL,20260101,NULL,-3",
            "7,'a' || char(0) || 'z','abc',3,'2026-01-02','a b',x''",
            "8,'a' || char(0) || 'b','',3,'2026-01-02','',''",
            "9,NULL,2,2.5,'2026-01-01','abc ',9007199254740993",
            "10,'zo\xc3\xab',9007199254740992.0,0,'','Z',9007199254740992.0",
            "11,'',2,2,'2026-01-01','abc',2",
            "12,'abc',2,2.5,'2026-01-01','abc ',NULL",
        };
        // Written out of Ref order, so that ties fall back to rowid and not to Ref.
        for (int i : {7, 2, 11, 0, 5, 9, 3, 1, 10, 6, 4, 8})
            connection.execute(
                QString("INSERT INTO Ledger (Ref, Name, Amount, Rate, Day, Notes, Pic) VALUES (") +
                QString::fromUtf8(rows[i]) + ")");
        // Every pairing of those values too, for many ties and mixes in each column.
        connection.execute("INSERT INTO Ledger SELECT a.Ref * 100 + b.Ref, a.Name, b.Amount, a.Rate, b.Day, "
                           "b.Notes, a.Pic FROM Ledger a, Ledger b ORDER BY b.Notes, a.Ref DESC");
        connection.execute("CREATE TABLE Words (Word TEXT COLLATE NOCASE, Other TEXT COLLATE RTRIM)");
        connection.execute("INSERT INTO Words VALUES ('b','x '),('A','x'),('a','x  '),(NULL,'X'),('B','y')");
    }

    // The rows held (every value with its type) and the text sent for them.
    std::pair<QStringList, QString> openWith(const QString& sql, bool rewrite, const QString& index = {})
    {
        return openOn(connection, sql, rewrite, index);
    }
    static std::pair<QStringList, QString> openOn(Connection& connection, const QString& sql, bool rewrite,
                                                  const QString& index = {})
    {
        Dataset ds(connection);
        ds.setSQL(sql);
        ds.setIndexFieldNames(index);
        ds.setOrderByInMemory(rewrite);
        const SentStatements sent(connection.handle());
        ds.open();
        return {HeldRowTexts(ds), sent.last()};
    }
};

TEST_F(SentOrderBy, RowsOrderedHereAsTheEngineOrdersThem)
{
    struct Case {
        const char* sql;
        const char* index;
    } cases[] = {
        // Storage classes: null, numbers (whole against real exactly), texts, blobs.
        {"SELECT * FROM Ledger ORDER BY Pic", ""},
        {"SELECT * FROM Ledger ORDER BY Pic DESC", ""},
        {"SELECT * FROM Ledger ORDER BY Amount, Rate DESC", ""},
        // Collations over the UTF-8 bytes: case, accents, a NUL inside, trailing blanks.
        {"SELECT * FROM Ledger ORDER BY Name COLLATE NOCASE", ""},
        {"SELECT * FROM Ledger ORDER BY Name COLLATE nocase DESC, Rate", ""},
        {"SELECT * FROM Ledger ORDER BY Name", ""},
        {"SELECT * FROM Ledger ORDER BY Notes COLLATE RTRIM, Day DESC", ""},
        {"SELECT * FROM Ledger ORDER BY Notes COLLATE BINARY ASC", ""},
        {"select Ref, Name, Day from Ledger where Rate > 0 -- the rates\n order by \"Day\", [Name] COLLATE "
         "NOCASE;",
         ""},
        // The column's own collation when the term names none.
        {"SELECT * FROM Words ORDER BY Word, Other", ""},
        {"SELECT * FROM Words ORDER BY Other DESC, Word", ""},
        // The client index on top: its ties fall back to the text's order.
        {"SELECT * FROM Ledger ORDER BY Notes COLLATE NOCASE", "Amount"},
        {"SELECT * FROM Ledger ORDER BY Day", "Day;Name"},
    };
    for (const Case& c : cases) {
        const auto [engine, here] =
            std::pair{openWith(c.sql, false, c.index), openWith(c.sql, true, c.index)};
        EXPECT_EQ(engine.first, here.first) << c.sql;
        EXPECT_EQ(engine.second, c.sql);
        EXPECT_TRUE(here.second.endsWith(" ORDER BY rowid"))
            << c.sql << " sent " << here.second.toStdString();
    }
}

// An index over the text's own fields, under its own rule, holds the rows as
// a stable sort by the index of the text's order: where the two rules agree
// (and the rows are found in place), where case, accents or dates held as
// days part them, and where only the text's order tells ties apart.
TEST_F(SentOrderBy, AnIndexOverTheTextsOwnFieldsHoldsAStableSortOfTheTextsOrder)
{
    struct Case {
        const char* sql;
        const char* index;
    } cases[] = {
        {"SELECT * FROM Words ORDER BY Word", "Word"},
        {"SELECT * FROM Ledger ORDER BY Name COLLATE NOCASE, Amount", "Name;Amount"},
        {"SELECT * FROM Ledger ORDER BY Name, Notes", "Name;Notes"},
        {"SELECT * FROM Ledger ORDER BY Day, Rate", "Day;Rate"},
        {"SELECT * FROM Ledger ORDER BY Amount, Rate", "Amount"},
    };
    for (const Case& c : cases) {
        Dataset byText(connection);
        byText.setSQL(c.sql);
        byText.setOrderByInMemory(false);
        byText.open();
        std::vector<int> fields;
        for (const QString& name : QString(c.index).split(';'))
            fields.push_back(byText.fieldIndex(name));
        std::vector<int> order(std::size_t(byText.heldRowCount()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int f : fields)
                if (const int cmp = CompareValues(byText.heldValue(a, f), byText.heldValue(b, f)); cmp != 0)
                    return cmp < 0;
            return false;
        });
        const QStringList rows = HeldRowTexts(byText);
        QStringList expected;
        for (int r : order)
            expected << rows[r];
        EXPECT_EQ(openWith(c.sql, true, c.index).first, expected) << c.sql;
        EXPECT_EQ(openWith(c.sql, false, c.index).first, expected) << c.sql;
    }
}

// Counts the temporary files the engine opens (its sorter spills into them)
// on connections opened while it is the default file layer.
class TempFileCount {
public:
    TempFileCount()
    {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "count-temp-files";
        vfs_.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
            if (flags & SQLITE_OPEN_TEMP_JOURNAL)
                ++opened_;
            return base_->xOpen(base_, name, file, flags, out);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~TempFileCount() { sqlite3_vfs_unregister(&vfs_); }
    int opened() const { return opened_; }

private:
    sqlite3_vfs vfs_{};
    static inline sqlite3_vfs* base_ = nullptr;
    static inline int opened_ = 0;
};

// A sort larger than the engine's cache is merged from runs written to disk;
// its ties must still come in rowid order, with worker threads or without.
TEST_F(SentOrderBy, AnEngineSortSpilledToDiskKeepsTiesInRowidOrder)
{
    connection.execute("CREATE TABLE Wide (Name TEXT, Amount MONEY, Notes TEXT)");
    // Few distinct names and amounts, rows written in neither order, and
    // wide rows: some 3 MB through the sorter.
    connection.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                       "INSERT INTO Wide SELECT char(65 + (i * 7919) % 23), (i * 104729) % 17, "
                       "printf('%08d %.80c', (i * 7) % 30011, 'x') FROM n");
    struct ShapeBack {
        ~ShapeBack() { SetParallelShape(DefaultParallelShape()); }
    } shapeBack;
    SetParallelShape({0, 1}); // one read of the text as sent
    const TempFileCount tempFiles;
    Connection small;
    small.open(path);
    small.execute("PRAGMA cache_size = 10");
    for (const char* threads : {"0", "4"}) {
        small.execute(QString("PRAGMA threads = ") + threads);
        for (const char* sql :
             {"SELECT * FROM Wide ORDER BY Name", "SELECT * FROM Wide ORDER BY Amount DESC, Name"}) {
            const int before = tempFiles.opened();
            const QStringList engine = openOn(small, sql, false).first;
            EXPECT_GT(tempFiles.opened(), before) << sql << ": the engine sorted in memory";
            const auto [here, sent] = openOn(small, sql, true);
            EXPECT_TRUE(sent.endsWith(" ORDER BY rowid")) << sql;
            EXPECT_EQ(here, engine) << sql << " with " << threads << " threads";
        }
    }
}

TEST_F(SentOrderBy, TextsNotProvenEquivalentAreSentAsTheyStand)
{
    connection.execute("CREATE VIEW Seen AS SELECT * FROM Ledger");
    connection.execute("CREATE TABLE Keyed (K TEXT PRIMARY KEY, V TEXT) WITHOUT ROWID");
    connection.execute("CREATE TABLE Shadow (rowid TEXT, V TEXT)");
    const char* texts[] = {
        "SELECT * FROM Ledger ORDER BY Ref",          // the engine walks its index instead
        "SELECT * FROM Ledger ORDER BY length(Name)", // an expression
        "SELECT * FROM Ledger ORDER BY 2",            // a position
        "SELECT * FROM Ledger ORDER BY Name NULLS LAST",
        "SELECT * FROM Ledger ORDER BY Name LIMIT 3",
        "SELECT DISTINCT Name FROM Ledger ORDER BY Name",
        "SELECT Name, count(*) FROM Ledger GROUP BY Name ORDER BY Name",
        "SELECT Name AS Rate, Rate AS Name FROM Ledger ORDER BY Rate", // a name of the result, not the table
        "SELECT Ref FROM Ledger ORDER BY Name",                        // a column not fetched
        "SELECT * FROM Ledger L ORDER BY L.Name",
        "SELECT * FROM Ledger, Words ORDER BY Name",
        "SELECT * FROM Ledger WHERE Ref IN (SELECT Ref FROM Ledger WHERE Rate > 1) ORDER BY Name",
        "SELECT * FROM Ledger WHERE Ref > 3 ORDER BY Name", // found through the Ref index, in its order
        "SELECT * FROM Ledger UNION SELECT * FROM Ledger ORDER BY Name",
        "SELECT *, row_number() OVER (ORDER BY Ref) FROM Ledger ORDER BY Name",
        "SELECT * FROM main.Ledger ORDER BY Name",
        "SELECT * FROM Seen ORDER BY Name",
        "SELECT * FROM Keyed ORDER BY V",
        "SELECT * FROM Shadow ORDER BY V",
        // A result column named as the rowid: "ORDER BY rowid" would name it instead.
        "SELECT Name AS rowid, * FROM Ledger ORDER BY Amount",
        "SELECT Notes AS ROWID, Amount FROM Ledger ORDER BY Amount DESC",
        "SELECT Name, Amount AS _Rowid_ FROM Ledger ORDER BY Name",
        "SELECT Name AS oid, Day FROM Ledger ORDER BY Day",
        "SELECT rowid, Name FROM Ledger ORDER BY Name",
    };
    for (const char* sql : texts) {
        const auto [engine, here] = std::pair{openWith(sql, false), openWith(sql, true)};
        EXPECT_EQ(here.second, sql);
        EXPECT_EQ(engine.first, here.first) << sql;
    }
    // A text the engine refuses is refused as written.
    try {
        openWith("SELECT * FROM Ledger ORDER BY Missing", true);
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QString("no such column: Missing"));
    }
}

// A result read in rowid ranges on several connections at once holds the
// same rows, in the same order, as one read: conditions with OR, comments
// and parameters included. Inside a transaction only the connection itself
// sees its writes, so the read is never split there.
TEST_F(SentOrderBy, ResultsReadInPartsHoldWhatOneReadHolds)
{
    struct ShapeBack {
        ~ShapeBack() { SetParallelShape(DefaultParallelShape()); }
    } shapeBack;
    const auto read = [&](const QString& sql, std::size_t parts, QString* sent = nullptr) {
        SetParallelShape({10, parts});
        Dataset ds(connection);
        ds.setSQL(sql);
        if (sql.contains(":p"))
            ds.setParam("p", "%b%");
        ds.setIndexFieldNames("Notes");
        const SentStatements texts(connection.handle()), partTexts(connection.reader(0).handle());
        ds.open();
        if (sent)
            *sent = (texts.texts + partTexts.texts).join("\n");
        return HeldRowTexts(ds);
    };
    for (const char* sql : {"SELECT * FROM Ledger ORDER BY Notes COLLATE NOCASE DESC, Ref",
                            "SELECT * FROM Ledger WHERE Name LIKE :p OR Rate > 2 ORDER BY Day, Amount DESC",
                            "SELECT Ref, Notes FROM Ledger WHERE Rate < 3 -- the low ones\nORDER BY Notes",
                            "SELECT * FROM Ledger WHERE Rate = 1 OR Rate IS NULL ORDER BY Pic"}) {
        QString sent;
        const QStringList whole = read(sql, 1);
        EXPECT_EQ(read(sql, 3, &sent), whole) << sql;
        EXPECT_TRUE(sent.contains("rowid BETWEEN ? AND ?")) << sql;
        EXPECT_GT(whole.size(), 1) << sql;
    }

    Transaction open(connection);
    connection.execute("INSERT INTO Ledger (Ref, Name) VALUES (99999, 'not yet committed')");
    const QStringList inside = read("SELECT * FROM Ledger ORDER BY Name", 3);
    EXPECT_TRUE(inside.join('|').contains("not yet committed"));
    open.commit();
    EXPECT_EQ(read("SELECT * FROM Ledger ORDER BY Name", 3), inside);
}

TEST(SqlSplitOrderBy, SplitsAPlainOrderedSelectAtItsOrderBy)
{
    const auto split = SqlSplitOrderBy("SELECT a, 'x ORDER BY y' FROM [My T] /* ORDER */ WHERE f(a, b) = :p "
                                       "ORDER BY \"Col \"\"1\"\"\" COLLATE NOCASE DESC, b ASC, `c`;");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->head, "SELECT a, 'x ORDER BY y' FROM [My T] /* ORDER */ WHERE f(a, b) = :p ");
    EXPECT_EQ(split->table, "My T");
    EXPECT_EQ(split->from, "SELECT a, 'x ORDER BY y' FROM [My T] /* ORDER */ ");
    EXPECT_EQ(split->condition, "f(a, b) = :p ");
    EXPECT_EQ(SqlSplitOrderBy("SELECT * FROM T ORDER BY a")->condition, "");
    ASSERT_EQ(split->terms.size(), 3u);
    EXPECT_EQ(split->terms[0].column, "Col \"1\"");
    EXPECT_EQ(split->terms[0].collation, "NOCASE");
    EXPECT_TRUE(split->terms[0].descending);
    EXPECT_EQ(split->terms[1].column, "b");
    EXPECT_FALSE(split->terms[1].descending);
    EXPECT_EQ(split->terms[2].column, "c");
    for (const char* other :
         {"SELECT * FROM T", "SELECT * FROM T ORDER BY a,", "SELECT * FROM T ORDER BY a; SELECT 1",
          "SELECT * FROM T WHERE a IN (1, 2) GROUP BY a ORDER BY a",
          "WITH q AS (SELECT 1) SELECT * FROM q ORDER BY a", "SELECT * FROM T ORDER BY 'a'"})
        EXPECT_FALSE(SqlSplitOrderBy(other)) << other;
}

} // namespace
