#include "DataFixture.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/IndexFieldOrder.h"
#include "platform/data/Transaction.h"

class IndexOrder : public DataFixture {};

TEST_F(IndexOrder, SortsHeldRowsByOneOrSeveralFieldsWithNullsFirst)
{
    addRows({"1,'beta',10,2,'2026-03-01'", "2,'Alpha',9.5,10,'2025-12-31'", "3,NULL,100,NULL,'2026-01-15'",
             "4,'alpha',-1,2,NULL", "5,'_x',10,1,'2026-01-15'", "6,'Zed',10,2,'2026-01-15'"});
    Dataset ds(connection);
    openLedger(ds);
    struct Case {
        const char* index;
        QStringList refs;
    } cases[] = {
        // Text without case (as NOCASE: ASCII letters folded, then by code, so "_" comes
        // before letters), ties in arrival order.
        {"Name", {"3", "5", "2", "4", "1", "6"}},
        // Numbers by value, not as text.
        {"Amount", {"4", "2", "1", "5", "6", "3"}},
        {"Rate", {"3", "5", "1", "4", "6", "2"}},
        // Dates by day.
        {"Day", {"4", "2", "3", "5", "6", "1"}},
        // Several fields, blanks and a tab around the names.
        {" Amount ; Day\t", {"4", "2", "5", "6", "1", "3"}},
        {"Rate;Name", {"3", "5", "4", "1", "6", "2"}},
        // No index: the SQL's own order.
        {"", {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        ds.setIndexFieldNames(c.index);
        EXPECT_EQ(column(ds, "Ref"), c.refs) << c.index;
    }
    EXPECT_THROW(ds.setIndexFieldNames("Group;Name"), DatabaseError);
    EXPECT_EQ(ds.indexFieldNames(), "");
}

TEST_F(IndexOrder, AReSortKeepsTheCurrentRowAndNeverRunsTheSqlAgain)
{
    addRows({"1,'c',1,1,NULL", "2,'a',2,2,NULL", "3,'b',3,3,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    ds.Locate("Ref", 3);
    connection.execute("DELETE FROM Ledger");
    ds.setIndexFieldNames("Name");
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 3);
    EXPECT_EQ(ds.RecNo(), 2);
}

TEST_F(IndexOrder, PostedRowsTakeTheirPlaceInTheOrder)
{
    addRows({"1,'b',1,1,NULL", "2,'d',2,2,NULL", "3,'f',3,3,NULL"});
    Dataset ds(connection);
    openLedger(ds, "Name");
    ds.Append();
    ds.FieldByName("Ref").setAsInteger(4);
    ds.FieldByName("Name").setAsString("c");
    EXPECT_EQ(ds.RecNo(), 4); // where it was appended, until posted
    ds.Post();
    EXPECT_EQ(column(ds, "Name"), (QStringList{"b", "c", "d", "f"}));
    EXPECT_EQ(ds.RecNo(), 2);

    ds.Edit();
    ds.FieldByName("Name").setAsString("z");
    ds.Post();
    EXPECT_EQ(column(ds, "Name"), (QStringList{"b", "d", "f", "z"}));
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 4);
    EXPECT_EQ(ds.RecNo(), 4);

    // An index set before opening applies at open; one naming no field stops the open.
    Dataset other(connection);
    other.setSQL("SELECT * FROM Ledger");
    other.setIndexFieldNames("Name");
    other.open();
    EXPECT_EQ(column(other, "Name"), (QStringList{"b", "d", "f", "z"}));
    other.close();
    other.setIndexFieldNames("InvNo");
    EXPECT_THROW(other.open(), DatabaseError);
    EXPECT_FALSE(other.active());
}

TEST_F(IndexOrder, TheCounterStepFindsTheHighestKeyAtTheEnd)
{
    // Set the index to Ref, go to the last row, read its Ref: the highest number in use.
    addRows({"10,'x',1,1,NULL", "2,'y',2,2,NULL", "7,'z',3,3,NULL"});
    Dataset ds(connection);
    ds.setSQL("SELECT * FROM Ledger ORDER BY Name");
    ds.setKeyFields("Ref");
    ds.open();
    ds.setIndexFieldNames("Ref");
    ds.Last();
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 10);
}

TEST_F(IndexOrder, ValuesHeldInAFormTheirColumnDoesNotHaveSortByKind)
{
    // A money column holding nulls, whole and broken numbers, texts and a blob:
    // null first, numbers by value (ties in arrival order), texts without case, blobs last.
    for (const char* row : {"1, 2.5", "2, 'b'", "3, NULL", "4, 10", "5, X'00'", "6, 'A'", "7, -3", "8, 2.5"})
        connection.execute(QString("INSERT INTO Ledger (Ref, Amount) VALUES (%1)").arg(row));
    // A whole-number column holding an int, a long and a float compares them by value.
    for (const char* row : {"13", "12.5", "11", "4000000000", "-1"})
        connection.execute(QString("INSERT INTO Ledger (Ref, Name) VALUES (%1, 'n')").arg(row));
    Dataset ds(connection);
    ds.setSQL("SELECT * FROM Ledger WHERE Name IS NULL");
    ds.open();
    ds.setIndexFieldNames("Amount");
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"3", "7", "1", "8", "4", "6", "2", "5"}));
    ds.setIndexFieldNames("");
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));

    Dataset whole(connection);
    whole.setSQL("SELECT * FROM Ledger WHERE Name = 'n'");
    whole.open();
    whole.setIndexFieldNames("Ref");
    EXPECT_EQ(column(whole, "Ref"), (QStringList{"-1", "11", "12.5", "13", "4000000000"}));
}

TEST_F(IndexOrder, GoingBackToTheOrderBeforeMatchesAFreshSortAfterAnyChange)
{
    addRows({"1,'c',1,1,NULL", "2,'a',2,2,NULL", "3,'b',3,3,NULL", "4,'a',1,1,NULL"});
    Dataset ds(connection);
    openLedger(ds, "Name");
    ds.setIndexFieldNames("Amount");
    ds.Locate("Ref", 2);
    ds.setIndexFieldNames("Name");
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"2", "4", "3", "1"}));
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 2); // the current row stays

    // A row posted in the other order must be placed anew on the way back.
    ds.setIndexFieldNames("Amount");
    ds.Locate("Ref", 1);
    ds.Edit();
    ds.FieldByName("Name").setAsString("0");
    ds.Post();
    ds.setIndexFieldNames("Name");
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"1", "2", "4", "3"}));
    // So must a row appended, and one deleted.
    ds.setIndexFieldNames("Amount");
    ds.Append();
    ds.FieldByName("Ref").setAsInteger(5);
    ds.FieldByName("Name").setAsString("b");
    ds.Post();
    ds.Locate("Ref", 2);
    ds.Delete();
    ds.setIndexFieldNames("Name");
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"1", "4", "3", "5"}));
}

TEST_F(IndexOrder, ALargeMixedSortPutsEveryRowAfterTheOneBefore)
{
    // Values that share their first characters, their number as whole and
    // real, zero and minus zero, far dates, and texts in number and date columns.
    const char* names[] = {"'abc'", "'ABD'",       "'abcd'",          "'ab'", "'Ab'", "'_ab'", "'a'", "''",
                           "NULL",  "'\xc3\xa9t'", "'ab' || char(0)", "'zz'"};
    const char* amounts[] = {"0",   "-0.0", "2", "2.0", "2.5", "-1", "1e300", "-1e300", "9007199254740993",
                             "'x'", "NULL"};
    const char* days[] = {"'2026-01-01'", "'0001-01-01'", "'9999-12-31'", "'2026-01-01 10:00'",
                          "'someday'",    "NULL",         "20260101"};
    Transaction::run(connection, [&] {
        for (int i = 0; i < 2000; ++i)
            connection.execute(
                QString("INSERT INTO Ledger (Ref, Name, Amount, Rate, Day) VALUES (%1, %2, %3, %4, %5)")
                    .arg(i)
                    .arg(names[(i * 7) % std::size(names)])
                    .arg(amounts[(i * 5) % std::size(amounts)])
                    .arg(double((i * 37) % 101) / 8)
                    .arg(days[(i * 3) % std::size(days)]));
    });
    Dataset ds(connection);
    openLedger(ds);
    for (const char* index : {"Name", "Amount", "Day", "Rate", "Amount;Name", "Day;Amount;Name"}) {
        ds.setIndexFieldNames(index);
        const QStringList fields = QString(index).split(';');
        for (int r = 1; r < ds.heldRowCount(); ++r) {
            int c = 0;
            for (int f = 0; c == 0 && f < fields.size(); ++f) {
                const int field = ds.fieldIndex(fields[f]);
                c = CompareValues(ds.heldValue(r - 1, field), ds.heldValue(r, field));
            }
            ASSERT_LE(c, 0) << index << " at row " << r;
        }
    }
}
