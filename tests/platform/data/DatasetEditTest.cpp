/*
 * Tests editing through Dataset against a fresh ledger file. Each result is read through
 * DataFixture's second engine handle, so it shows what reached the file, not what the data set
 * holds. Covered: immediate writes of posts and deletes; refused posts that keep the row's state
 * and values; posting or dropping an edit on moving; text conversion per field type; display
 * formats; writes of only the fields set; bound parameters; refresh; and results that cannot be
 * written.
 */
#include "DataFixture.h"

#include "common/AppError.h"
#include "platform/data/DatabaseError.h"

class Editing : public DataFixture {};

TEST_F(Editing, EveryPostAndDeleteIsInTheFileWhenTheCallReturns)
{
    addRows({"1,'a',1,1.5,'2026-01-05'", "2,'b',2,2.5,NULL"});
    Dataset ds(connection);
    openLedger(ds);

    ds.Edit();
    // A name with a quote, money given as text and a date all go in as values, and read back
    // joined as O'Brien|12.5|2026-12-14.
    ds.FieldByName("Name").setAsString("O'Brien");
    ds.FieldByName("Amount").setAsString("12.5");
    ds.FieldByName("Day").setAsDate(QDate(2026, 12, 14));
    ds.Post();
    EXPECT_EQ(peek("SELECT Name || '|' || Amount || '|' || Day FROM Ledger WHERE Ref = 1"),
              "O'Brien|12.5|2026-12-14");

    ds.Append();
    ds.FieldByName("Ref").setAsInteger(7);
    ds.FieldByName("Notes").setAsString("line 1\r\nline 2");
    // A blob with zero bytes in it: a length of 3 shows the bytes were not cut at the first zero.
    ds.FieldByName("Pic").setValue(QByteArray("\x00\x01\x02", 3));
    ds.Post();
    EXPECT_EQ(peek("SELECT Notes FROM Ledger WHERE Ref = 7"), "line 1\r\nline 2");
    EXPECT_EQ(peek("SELECT length(Pic) FROM Ledger WHERE Ref = 7"), "3");
    // A field never set on an appended row is written as null.
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 7"), "<null>");

    // The key itself may change: the update finds the row by its key as read.
    ds.Locate("Ref", 2);
    ds.Edit();
    ds.FieldByName("Ref").setAsInteger(20);
    ds.Post();
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 20"), "b");
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger WHERE Ref = 2"), "0");

    // Delete removes the row from both the file and the data set: three rows less one leaves 2.
    ds.Delete();
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger WHERE Ref = 20"), "0");
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST_F(Editing, ADuplicateKeyIsRefusedAtPostAndTheRowKeepsItsValues)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);

    ds.Append();
    ds.FieldByName("Ref").setAsInteger(2);
    ds.FieldByName("Name").setAsString("new");
    try {
        ds.Post();
        FAIL() << "a second Ref 2 was posted";
    } catch (const DatabaseError& e) {
        // The engine's own message comes back unchanged.
        EXPECT_EQ(e.message(), "UNIQUE constraint failed: Ledger.Ref");
    }
    // A refused post leaves the row in Insert with its values intact, so the key can be corrected.
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "new");
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 2);
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger"), "2");
    // Moving away tries the post again, and is refused the same way.
    EXPECT_THROW(ds.First(), DatabaseError);
    EXPECT_EQ(ds.state(), DatasetState::Insert);

    // With a key not in use, the same insert posts.
    ds.FieldByName("Ref").setAsInteger(3);
    ds.Post();
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 3"), "new");

    ds.First();
    ds.Edit();
    ds.FieldByName("Ref").setAsInteger(3);
    EXPECT_THROW(ds.Post(), DatabaseError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 3);
    ds.Cancel();
    // Cancel brings back the Ref as it was read, 1.
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 1);
}

TEST_F(Editing, AThrowingBeforePostLeavesTheRowInEditState)
{
    addRows({"1,'a',1,1,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    bool refuse = true;
    int afterPosts = 0;
    // A throw from BeforePost stops the post before anything is written, and AfterPost does not
    // run.
    ds.BeforePost = [&](Dataset& d) {
        if (refuse)
            throw AppError("not yet");
        d.FieldByName("Rate").setAsFloat(9); // a handler may still fill fields in
    };
    ds.AfterPost = [&](Dataset&) { ++afterPosts; };
    ds.Edit();
    ds.FieldByName("Name").setAsString("x");
    EXPECT_THROW(ds.Post(), AppError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(peek("SELECT Name FROM Ledger"), "a");
    EXPECT_EQ(afterPosts, 0);
    refuse = false;
    ds.Post();
    // The Rate of 9 set in BeforePost is written along with the edit; as a float column it reads
    // back in the concatenation as 9.0.
    EXPECT_EQ(peek("SELECT Name || Rate FROM Ledger"), "x9.0");
    EXPECT_EQ(afterPosts, 1);
}

TEST_F(Editing, MovingPostsAChangedRowAndDropsAnUntouchedOne)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    int posts = 0;
    ds.BeforePost = [&](Dataset&) { ++posts; };

    ds.Edit();
    ds.Next(); // nothing changed: cancelled, not written
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(ds.state(), DatasetState::Browse);

    ds.Append();
    ds.Prior(); // an appended row nobody typed into goes away; the move starts from the last row
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(posts, 0);

    ds.Edit();
    ds.FieldByName("Name").setAsString("changed");
    // A move away from a real change posts it first: BeforePost runs once and the file has the new
    // name.
    ds.First();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(peek("SELECT Name FROM Ledger WHERE Ref = 1"), "changed");

    // Values set by OnNewRecord do not count as typed.
    ds.OnNewRecord = [](Dataset& d) { d.FieldByName("Rate").setAsFloat(1); };
    ds.Append();
    EXPECT_FALSE(ds.Modified());
    EXPECT_EQ(ds.FieldByName("Rate").AsFloat(), 1.0);
    // An append holding only OnNewRecord values is dropped on moving, so the count stays 2.
    ds.First();
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST_F(Editing, CloseDropsAPendingEdit)
{
    addRows({"1,'a',1,1,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    ds.Edit();
    ds.FieldByName("Name").setAsString("lost");
    ds.close();
    // Closing discards the edit, and the file still holds 'a'.
    EXPECT_EQ(peek("SELECT Name FROM Ledger"), "a");
}

TEST_F(Editing, FieldsConvertTextAsTypedAndRefuseTextThatIsNoValue)
{
    addRows({"1,'a',1,1,'2026-01-05'"});
    Dataset ds(connection);
    openLedger(ds);
    EXPECT_THROW(ds.FieldByName("Name").setAsString("x"), DatabaseError); // not editing
    ds.Edit();

    struct Case {
        const char* field;
        const char* text;
        const char* stored; // AsString afterwards; nullptr: refused, field unchanged
    } cases[] = {
        {"Amount", "12.5", "12.5"},
        {"Amount", " 7 ", "7"},
        {"Amount", "1,000", nullptr},
        {"Amount", "abc", nullptr},
        {"Rate", "-0.25", "-0.25"},
        {"Ref", "42", "42"},
        {"Ref", "4.5", nullptr},
        {"Day", "14/12/2026", "14/12/2026"},
        {"Day", "2026-12-14", nullptr},
        {"Day", "31/02/2026", nullptr},
        {"Name", "0123456789ABC", "0123456789"},
        {"Notes", "any length of text at all", "any length of text at all"},
    };
    // A refused text must throw ConvertError and leave the field as it was. For example, Amount
    // takes ' 7 ' as 7 but refuses '1,000'; Ref refuses 4.5; Day takes only day/month/year; Name
    // keeps the first 10 of 13 characters, its declared size.
    for (const Case& c : cases) {
        Field f = ds.FieldByName(c.field);
        const QString before = f.AsString();
        if (c.stored) {
            f.setAsString(c.text);
            EXPECT_EQ(f.AsString(), c.stored) << c.field << " " << c.text;
        } else {
            EXPECT_THROW(f.setAsString(c.text), ConvertError) << c.field << " " << c.text;
            EXPECT_EQ(f.AsString(), before) << c.field << " " << c.text;
        }
    }
    EXPECT_EQ(ds.state(), DatasetState::Edit);

    // An empty text clears a field of any type.
    for (const char* name : {"Amount", "Ref", "Day", "Name"}) {
        ds.FieldByName(name).setAsString("");
        EXPECT_TRUE(ds.FieldByName(name).IsNull()) << name;
    }
    // A cleared money field reads as 0 through AsFloat.
    EXPECT_EQ(ds.FieldByName("Amount").AsFloat(), 0.0);
}

TEST_F(Editing, DisplayTextShowsMoneyDatesAndNumbersAsTheGridsDo)
{
    addRows({"1,'a',1234.5,0.1,'2026-12-14 10:30:00'", "2,NULL,-3,100,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    // Money shows as currency with grouping and two decimals, e.g. 1234.5 as $1,234.50 and -3 as
    // -$3.00, while AsString keeps the plain number.
    EXPECT_EQ(ds.FieldByName("Amount").DisplayText(), "$1,234.50");
    EXPECT_EQ(ds.FieldByName("Amount").AsString(), "1234.5");
    EXPECT_EQ(ds.FieldByName("Rate").DisplayText(), "0.1");
    EXPECT_EQ(ds.FieldByName("Day").AsDate(), QDate(2026, 12, 14)); // the time is dropped
    EXPECT_EQ(ds.FieldByName("Day").DisplayText(), "14/12/2026");
    ds.Next();
    EXPECT_EQ(ds.FieldByName("Amount").DisplayText(), "-$3.00");
    EXPECT_EQ(ds.FieldByName("Rate").DisplayText(), "100");
    EXPECT_EQ(ds.FieldByName("Name").DisplayText(), "");
}

TEST_F(Editing, AValueThatDoesNotFitItsColumnIsWrittenBackUnchanged)
{
    // 'someday' is no date, so AsDate refuses it; a post that sets another field still writes it
    // back unchanged.
    connection.execute("INSERT INTO Ledger (Ref, Name, Day) VALUES (1, 'a', 'someday')");
    Dataset ds(connection);
    openLedger(ds);
    EXPECT_EQ(ds.FieldByName("Day").AsString(), "someday");
    EXPECT_THROW(ds.FieldByName("Day").AsDate(), ConvertError);
    ds.Edit();
    ds.FieldByName("Name").setAsString("b");
    ds.Post();
    EXPECT_EQ(peek("SELECT Day FROM Ledger"), "someday");
}

TEST_F(Editing, APostWritesOnlyTheFieldsSetAndStillFindsItsRowWhenNothingChanged)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    // Another program changes a column these edits leave alone.
    connection.execute("UPDATE Ledger SET Amount = 50");
    ds.Edit();
    // Name is set to its own value, and Amount still reads 1 as loaded. The post writes only Name,
    // so the 50 written from outside stays.
    ds.FieldByName("Name").setAsString("a"); // its own value again
    EXPECT_EQ(ds.FieldByName("Amount").AsFloat(), 1.0);
    ds.Post();
    ds.Next();
    ds.Edit();
    ds.FieldByName("Name").setAsString("c");
    ds.Post();
    // Both rows keep Amount 50, which shows only the fields set were written.
    EXPECT_EQ(peek("SELECT group_concat(Name || '=' || Amount) FROM (SELECT * FROM Ledger ORDER BY Ref)"),
              "a=50,c=50");

    // With row 1 gone from the file, even a post that changes nothing must find its row, so it
    // fails.
    connection.execute("DELETE FROM Ledger WHERE Ref = 1");
    ds.First();
    ds.Edit();
    ds.FieldByName("Name").setAsString("a");
    EXPECT_THROW(ds.Post(), DatabaseError) << "a post that changes nothing still finds its row";
}

TEST_F(Editing, BoundParametersCannotBeBrokenByQuotesOrWildcards)
{
    addRows({"1,'O''Brien',1,1,NULL", "2,'50%',2,2,NULL", "3,'500',3,3,NULL", "4,'Brie',4,4,NULL"});
    Dataset ds(connection);
    ds.setSQL("SELECT * FROM Ledger WHERE Name LIKE '%' || :p || '%' ORDER BY Ref");
    // Set as P and later fetched as p: parameter names match regardless of case.
    ds.setParam("P", "O'Brien");
    ds.open();
    // O'Brien matches row 1 alone; the quote is part of the value.
    EXPECT_EQ(column(ds, "Ref"), QStringList{"1"});

    ds.close();
    ds.paramByName("p").setAsString("50%"); // the user's % stays a wildcard, as a contains search wants
    ds.open();
    // Inside the pattern, '50%' matches both 50% and 500.
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"2", "3"}));

    ds.close();
    ds.paramByName("p").setAsString("'; DROP TABLE Ledger; --");
    ds.open();
    // Text shaped like SQL is only a value here: nothing matches, and the table keeps its 4 rows.
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger"), "4");
    // Asking for a parameter the text does not have throws.
    EXPECT_THROW(ds.paramByName("q"), DatabaseError);
}

TEST_F(Editing, NumberAndDateParametersCompareAsValues)
{
    addRows({"1,'a',100,1,'2026-01-05'", "2,'b',12.5,2,'2026-02-01'", "3,'c',1,3,'2026-03-01'"});
    Dataset ds(connection);
    ds.setSQL("SELECT * FROM Ledger WHERE Amount = :a1");
    ds.paramByName("a1").setAsFloat(12.5);
    ds.open();
    // A float parameter compares equal to the stored 12.5, so only row 2 matches.
    EXPECT_EQ(column(ds, "Ref"), QStringList{"2"});
    ds.setSQL("SELECT * FROM Ledger WHERE Day BETWEEN :a1 AND :a2 ORDER BY Day");
    // New text rebuilds the parameter list from its own names, here a1 and a2.
    EXPECT_EQ(ds.params().size(), 2u);
    ds.paramByName("a1").setAsDate(QDate(2026, 1, 5)); // kept across the new text
    ds.paramByName("a2").setAsDate(QDate(2026, 2, 1));
    ds.open();
    // Dates bound as values limit the range to rows 1 and 2.
    EXPECT_EQ(column(ds, "Ref"), (QStringList{"1", "2"}));
}

TEST_F(Editing, RefreshRereadsTheFileAndKeepsTheCurrentRow)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds, "Name");
    ds.Locate("Ref", 2);
    connection.execute("INSERT INTO Ledger (Ref, Name) VALUES (3, 'A0')");
    ds.Refresh();
    // Ordered by Name without regard to case, which puts the new A0 between a and b.
    EXPECT_EQ(column(ds, "Name"), (QStringList{"a", "A0", "b"}));
    // Refresh rereads the file and returns to the row with Ref 2, not to the same position.
    EXPECT_EQ(ds.FieldByName("Ref").AsInteger(), 2);
}

TEST_F(Editing, AResultWithoutAnUpdateTableOrKeyCannotBeWritten)
{
    addRows({"1,'a',1,1,NULL"});
    Dataset sums(connection);
    sums.setSQL("SELECT 1 AS N, 'x' AS S");
    sums.open();
    EXPECT_EQ(sums.FieldByName("N").DataType(), FieldType::ftInteger);
    EXPECT_EQ(sums.FieldByName("S").DataType(), FieldType::ftWideMemo);
    // Literal columns: the integer reads as an integer and the text as a wide memo. With no table
    // to write to, Edit is refused.
    EXPECT_THROW(sums.Edit(), DatabaseError);

    Dataset count(connection);
    count.setSQL("SELECT count(*) AS N FROM Ledger");
    count.open();
    EXPECT_EQ(count.FieldByName("N").AsInteger(), 1);
    EXPECT_THROW(count.Edit(), DatabaseError); // no column of the result is a column of Ledger

    Dataset unkeyed(connection);
    unkeyed.setSQL("SELECT * FROM Ledger");
    unkeyed.open();
    unkeyed.Edit();
    unkeyed.FieldByName("Name").setAsString("b");
    // Without key fields the row can be edited, but its post is refused and the file keeps 'a'.
    EXPECT_THROW(unkeyed.Post(), DatabaseError);
    EXPECT_EQ(peek("SELECT Name FROM Ledger"), "a");
}

TEST_F(Editing, AnUpdateThatFindsNoRowIsAFailureNotASuccess)
{
    addRows({"1,'a',1,1,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    connection.execute("DELETE FROM Ledger"); // another program removed it
    ds.Edit();
    ds.FieldByName("Name").setAsString("b");
    // An update that matches no row throws instead of counting as done, and the row stays in Edit.
    EXPECT_THROW(ds.Post(), DatabaseError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(peek("SELECT count(*) FROM Ledger"), "0");
}
