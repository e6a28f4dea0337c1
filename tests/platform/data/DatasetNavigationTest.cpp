/*
 * Checks how a Dataset's cursor moves: the RecNo, Bof and Eof values after each kind of move, the
 * behaviour of an empty and of a closed dataset, the order in which BeforeScroll and AfterScroll
 * fire, how Locate matches values, and how long a bookmark stays valid. Most tests run a table of
 * steps against one open dataset and compare the outcome after each step, so every step starts
 * from where the one before it left the cursor.
 */
#include "DataFixture.h"

#include "platform/data/DatabaseError.h"

namespace {

// A snapshot of the cursor, so each step checks RecNo, Bof and Eof in one assertion; the defaulted
// == compares all three.
struct Cursor {
    int recNo;
    bool bof;
    bool eof;
    bool operator==(const Cursor&) const = default;
};

Cursor cursorOf(const Dataset& ds)
{
    return {ds.RecNo(), ds.Bof(), ds.Eof()};
}

// Found by googletest through argument lookup, so a failing comparison prints the Cursor readably.
void PrintTo(const Cursor& c, std::ostream* os)
{
    *os << "RecNo " << c.recNo << (c.bof ? " Bof" : "") << (c.eof ? " Eof" : "");
}

} // namespace

class Navigation : public DataFixture {};

TEST_F(Navigation, EofAndBofFollowThePlatformRules)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL", "3,'c',3,3,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    EXPECT_EQ(cursorOf(ds), (Cursor{1, true, false})); // open stands on the first row

    struct Step {
        const char* what;
        std::function<void(Dataset&)> move;
        Cursor after;
    } steps[] = {
        {"Next", [](Dataset& d) { d.Next(); }, {2, false, false}},
        {"Next to last", [](Dataset& d) { d.Next(); }, {3, false, false}},
        {"Next past last", [](Dataset& d) { d.Next(); }, {3, false, true}},
        {"Next again", [](Dataset& d) { d.Next(); }, {3, false, true}},
        {"Prior", [](Dataset& d) { d.Prior(); }, {2, false, false}},
        {"First", [](Dataset& d) { d.First(); }, {1, true, false}},
        {"Prior before first", [](Dataset& d) { d.Prior(); }, {1, true, false}},
        {"Last", [](Dataset& d) { d.Last(); }, {3, false, true}},
        {"MoveBy -5", [](Dataset& d) { EXPECT_EQ(d.MoveBy(-5), -2); }, {1, true, false}},
        {"MoveBy 5", [](Dataset& d) { EXPECT_EQ(d.MoveBy(5), 2); }, {3, false, true}},
        {"Locate", [](Dataset& d) { EXPECT_TRUE(d.Locate("Ref", 2)); }, {2, false, false}},
    };
    // Steps run in table order on the same dataset, so each expected Cursor assumes the position
    // left by the step before it. For example, MoveBy(-5) from row 3 can move only 2 rows, stops
    // on row 1 and sets Bof.
    for (const Step& s : steps) {
        s.move(ds);
        EXPECT_EQ(cursorOf(ds), s.after) << s.what;
    }

    // The walk every tool uses visits each row once and ends on the last.
    QStringList seen;
    // Eof turns true only after a Next from the last row, so this loop reads all three rows and
    // leaves RecNo on 3.
    for (ds.First(); !ds.Eof(); ds.Next())
        seen << ds.FieldByName("Name").AsString();
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(ds.RecNo(), 3);
}

TEST_F(Navigation, AnEmptyResultHasEofAndBofAndReadsNull)
{
    Dataset ds(connection);
    openLedger(ds);
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.IsEmpty());
    // RecNo is 0 when there is no row at all.
    EXPECT_EQ(ds.RecNo(), 0);
    ds.First();
    ds.Next();
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    // Fields of an empty result read as null, with 0, an empty text and an invalid date as their
    // typed forms.
    EXPECT_TRUE(ds.FieldByName("Ref").IsNull());
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "");
    EXPECT_FALSE(ds.FieldByName("Day").AsDate().isValid());
    EXPECT_THROW(ds.Delete(), DatabaseError);
}

TEST_F(Navigation, AClosedDataSetRefusesFieldsAndMoves)
{
    Dataset ds(connection);
    ds.setName("Expend");
    ds.setSQL("SELECT * FROM Ledger");
    try {
        ds.FieldByName("Ref");
        FAIL();
    } catch (const DatabaseError& e) {
        // The message begins with the name set by setName.
        EXPECT_EQ(e.message(), "Expend: Cannot perform this operation on a closed dataset");
    }
    EXPECT_THROW(ds.Next(), DatabaseError);
    EXPECT_THROW(ds.Edit(), DatabaseError);
    ds.open();
    const Field ref = ds.FieldByName("Ref");
    ds.close();
    // A Field obtained while the dataset was open refuses to be read once it is closed.
    EXPECT_THROW(ref.AsInteger(), DatabaseError);
    // FindField reports an unknown or unavailable field with an empty optional rather than
    // throwing.
    EXPECT_FALSE(ds.FindField("Ref").has_value());
}

TEST_F(Navigation, BeforeScrollRunsBeforeEveryChangeOfTheCurrentRow)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL", "3,'c',3,3,NULL"});
    Dataset ds(connection);
    QStringList log;
    ds.BeforeScroll = [&](Dataset& d) { log << "before " + d.FieldByName("Ref").AsString(); };
    ds.AfterScroll = [&](Dataset& d) { log << "after " + d.FieldByName("Ref").AsString(); };
    openLedger(ds);
    // Opening fires only AfterScroll, since no row was current before it.
    EXPECT_EQ(log, QStringList{"after 1"}); // opening lands on a row without leaving one

    struct Step {
        const char* what;
        std::function<void(Dataset&)> act;
        QStringList expected;
    } steps[] = {
        {"Next", [](Dataset& d) { d.Next(); }, {"before 1", "after 2"}},
        {"Prior", [](Dataset& d) { d.Prior(); }, {"before 2", "after 1"}},
        {"Last", [](Dataset& d) { d.Last(); }, {"before 1", "after 3"}},
        {"First", [](Dataset& d) { d.First(); }, {"before 3", "after 1"}},
        {"Locate", [](Dataset& d) { d.Locate("Name", "C", loCaseInsensitive); }, {"before 1", "after 3"}},
        {"Locate missing", [](Dataset& d) { d.Locate("Name", "zz"); }, {}},
        {"Append", [](Dataset& d) { d.Append(); }, {"before 3", "after "}},
        {"Cancel", [](Dataset& d) { d.Cancel(); }, {}},
        {"Insert", [](Dataset& d) { d.Insert(); }, {"before 3", "after "}},
        {"Post",
         [](Dataset& d) {
             d.FieldByName("Ref").setAsInteger(9);
             d.Post();
         },
         {}},
        {"Edit and re-sort",
         [](Dataset& d) {
             d.Edit();
             d.FieldByName("Name").setAsString("z");
             // Re-sorting moves the edited row within the order but fires no scroll events.
             d.setIndexFieldNames("Name");
         },
         {}},
        {"Delete", [](Dataset& d) { d.Delete(); }, {"before 9", "after 3"}},
    };
    for (const Step& s : steps) {
        // The log is cleared before each step, so an expected list holds only that step's events.
        log.clear();
        s.act(ds);
        EXPECT_EQ(log, s.expected) << s.what;
    }
}

TEST_F(Navigation, AThrowingBeforeScrollStopsTheMove)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    ds.BeforeScroll = [](Dataset&) { throw DatabaseError("no"); };
    EXPECT_THROW(ds.Next(), DatabaseError);
    EXPECT_THROW(ds.Append(), DatabaseError);
    EXPECT_THROW(ds.Delete(), DatabaseError);
    // With each move refused, the cursor, the row count, the state and the table all stay as they
    // were; no row is deleted.
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger"), "2");
}

TEST_F(Navigation, LocateMatchesTextNumbersAndDatesAsAsked)
{
    addRows({"1,'Smith',10.5,1,'2026-01-05'", "2,'smithers',20,2,'2026-02-01'", "3,NULL,30,3,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    struct Case {
        const char* fields;
        QVariant value;
        LocateOptions options;
        int recNo; // 0: not found, the cursor stays
    } cases[] = {
        {"Name", "smith", 0, 0},
        {"Name", "smith", loCaseInsensitive, 1},
        {"Name", "smithe", loPartialKey, 2},
        {"Name", "SMITHE", loPartialKey | loCaseInsensitive, 2},
        {"Name", QVariant(), 0, 3},
        {"Amount", "20", 0, 2},
        {"Amount", 10.5, 0, 1},
        {"Amount", "abc", 0, 0},
        {"Day", QDate(2026, 2, 1), 0, 2},
        {"Day", "05/01/2026", 0, 1},
        {"Ref;Name", QVariantList{2, "smithers"}, 0, 2},
        {"Ref;Name", QVariantList{2, "Smith"}, 0, 0},
    };
    for (const Case& c : cases) {
        // Every case starts on row 2, so a case that finds nothing must leave RecNo on 2.
        ds.First();
        ds.Next();
        const bool found = ds.Locate(c.fields, c.value, c.options);
        EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.value.toString().toStdString();
        EXPECT_EQ(ds.RecNo(), c.recNo ? c.recNo : 2) << c.fields << " " << c.value.toString().toStdString();
    }
    // A field name the dataset does not have throws instead of returning false.
    EXPECT_THROW(ds.Locate("Nope", 1), DatabaseError);
}

TEST_F(Navigation, ABookmarkFollowsItsRowThroughReSortsAndPostsUntilTheRowsAreReadAgain)
{
    addRows({"1,'c',1,1,NULL", "2,'a',2,2,NULL", "3,'b',3,3,NULL"});
    Dataset ds(connection);
    QStringList log;
    openLedger(ds);
    // Set after opening and the first Locate; the log is cleared below, so only the move to the
    // bookmark is recorded.
    ds.BeforeScroll = [&](Dataset& d) { log << "before " + d.FieldByName("Ref").AsString(); };
    ASSERT_TRUE(ds.Locate("Ref", 2));
    const std::optional<quint64> mark = ds.Bookmark();
    ASSERT_TRUE(mark.has_value());
    ds.Edit();
    ds.FieldByName("Name").setAsString("z");
    ds.Post();
    // In Name order the rows are b (Ref 3), c (Ref 1) and z (Ref 2), so First lands on Ref 3.
    ds.setIndexFieldNames("Name"); // row 2 goes to the end
    ds.First();
    log.clear();

    // A move like Locate's, the pending edit posted first.
    ds.Edit();
    ds.FieldByName("Name").setAsString("d");
    // The pending edit on Ref 3 is posted before the move; BeforeScroll fires once, for the row
    // being left.
    EXPECT_TRUE(ds.GotoBookmark(*mark));
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 2);
    EXPECT_EQ(ds.RecNo(), 3);
    // Unlike Last, reaching the final row through a bookmark leaves Eof false.
    EXPECT_FALSE(ds.Bof() || ds.Eof());
    EXPECT_EQ(ds.Bookmark(), mark);
    EXPECT_EQ(log, QStringList{"before 3"});
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 3"), "d");

    // Refresh reads the rows again, so bookmarks taken before it no longer match any row, and a
    // failed GotoBookmark leaves the cursor on row 1.
    ds.Refresh();
    ds.First();
    EXPECT_NE(ds.Bookmark(), mark);
    EXPECT_FALSE(ds.GotoBookmark(*mark));
    EXPECT_EQ(ds.RecNo(), 1);
    ds.close();
    EXPECT_FALSE(ds.Bookmark().has_value());
    EXPECT_THROW(ds.GotoBookmark(*mark), DatabaseError);
}
