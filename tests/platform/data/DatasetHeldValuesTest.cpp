/*
 * Checks that values read into a dataset's held rows keep their exact type, nullness and content,
 * both after a post rewrites a row and after the dataset is reopened, and that a large held result
 * stays intact through edits, a delete and re-sorts. Rows are inserted straight through the
 * fixture's connection, then read back cell by cell with heldValue and heldText rather than
 * through fields.
 */
#include "DataFixture.h"

#include <QByteArray>
#include <QDate>

#include "platform/data/Field.h"

namespace {

using HeldValues = DataFixture;

// Moves the cursor to the row whose Ref matches, then reads that cell from the held rows. A failed
// Locate only records a test failure, so the value then comes from whatever row was current.
QVariant held(Dataset& ds, qlonglong ref, const char* field)
{
    EXPECT_TRUE(ds.Locate("Ref", ref));
    return ds.heldValue(ds.currentRow(), ds.fieldIndex(field));
}

} // namespace

// Every kind of value comes back out of the held rows as it went in (its
// type, its nullness, every character and byte), both as fetched and once a
// post has rewritten the row.
TEST_F(HeldValues, EveryKindOfValueIsHeldExactly)
{
    const QString accents = QString::fromUtf8("Crème Café ½ \xF0\x9F\x93\x88");
    const QString name = QString::fromUtf8("Crème ½");
    // 12000 copies of an 18-character line ending in CR LF, 216000 characters before the accented
    // tail, so the text is far larger than a short value.
    const QString longNote = QString("a long note line\r\n").repeated(12000) + accents;
    // The explicit length of 11 keeps the leading and trailing zero bytes, which a plain C string
    // would cut off.
    const QByteArray picture("\x00\x01\xFFpicture\x00", 11);
    // Row 1 stores an empty text and an empty blob, which must come back as empty values of their
    // own type and not as null, and a leap day that must be read as a QDate.
    connection.execute("INSERT INTO Ledger (Ref, Name, Notes, Pic, Day) VALUES (1, 'Plain', '', x'', '2024-02-29')");
    // 'someday' is no date, so it must stay held as the text it was stored as.
    connection.execute("INSERT INTO Ledger (Ref, Name, Day) VALUES (2, '', 'someday')");
    // 3000000000 does not fit in 32 bits, so Ref must be held as a 64-bit integer; Amount is
    // written as the whole number 12 and is expected back as the double 12.0.
    connection.execute("INSERT INTO Ledger (Ref, Amount, Rate) VALUES (3000000000, 12, 1.5)");
    Dataset ds(connection);
    openLedger(ds);
    ds.Locate("Ref", 2);
    ds.Edit();
    ds.FieldByName("Name").setAsString(name);
    ds.FieldByName("Notes").setValue(longNote);
    ds.FieldByName("Pic").setValue(picture);
    // Posting rewrites row 2's held copy, so the first check sees values that went through the
    // write path and not only through the fetch.
    ds.Post();

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(held(ds, 1, "Name"), QVariant(QString("Plain")));
        const QVariant emptyNote = held(ds, 1, "Notes");
        EXPECT_EQ(emptyNote.typeId(), QMetaType::QString);
        EXPECT_TRUE(emptyNote.toString().isEmpty());
        const QVariant emptyPicture = held(ds, 1, "Pic");
        EXPECT_EQ(emptyPicture.typeId(), QMetaType::QByteArray);
        EXPECT_TRUE(emptyPicture.toByteArray().isEmpty());
        EXPECT_EQ(held(ds, 1, "Day"), QVariant(QDate(2024, 2, 29)));
        // Amount was never given for row 1, so it must read as an invalid QVariant, which is how
        // null is held.
        EXPECT_FALSE(held(ds, 1, "Amount").isValid());

        EXPECT_EQ(held(ds, 2, "Name"), QVariant(name));
        EXPECT_EQ(held(ds, 2, "Notes"), QVariant(longNote));
        EXPECT_EQ(held(ds, 2, "Pic"), QVariant(picture));
        EXPECT_EQ(held(ds, 2, "Day"), QVariant(QString("someday")));

        const QVariant bigRef = held(ds, 3000000000LL, "Ref");
        EXPECT_EQ(bigRef.typeId(), QMetaType::LongLong);
        EXPECT_EQ(bigRef.toLongLong(), 3000000000LL);
        EXPECT_EQ(held(ds, 3000000000LL, "Amount"), QVariant(12.0));
        EXPECT_EQ(held(ds, 3000000000LL, "Rate"), QVariant(1.5));
        EXPECT_FALSE(held(ds, 3000000000LL, "Notes").isValid());
    };
    check("after the post");
    ds.close();
    // Closing and reopening runs the SQL again, so the second check sees what was actually stored.
    ds.open();
    check("read again");
}

// A large result spans many memory blocks; sorting it, editing rows in the
// middle and removing some leaves every other row as it was.
TEST_F(HeldValues, ALargeResultSurvivesSortsEditsAndDeletes)
{
    connection.execute("BEGIN");
    for (int ref = 1; ref <= 3000; ++ref)
        connection.execute(QString("INSERT INTO Ledger (Ref, Name, Amount, Notes) VALUES (%1, 'N%2', %3, '%4')")
                               .arg(ref)
                               .arg(ref % 37)
                               .arg(ref * 0.25)
                               .arg(QString("note %1 ").arg(ref).repeated(20)));
    connection.execute("COMMIT");
    Dataset ds(connection);
    // Held in Name then Amount order, so the edit below and the delete land in the middle of the
    // held rows and not at an end.
    openLedger(ds, "Name;Amount");
    ds.Locate("Ref", 1500);
    ds.Edit();
    ds.FieldByName("Notes").setAsString("rewritten");
    // Changing Name to "A" moves the row to the front of the Name order.
    ds.FieldByName("Name").setAsString("A");
    ds.Post();
    ds.Locate("Ref", 20);
    ds.Delete();
    // Re-sorting by Ref puts the held rows back in key order, so row positions can be matched
    // against consecutive Refs.
    ds.setIndexFieldNames("Ref");

    // 3000 inserted rows minus the deleted Ref 20.
    ASSERT_EQ(ds.RecordCount(), 2999);
    int expected = 1;
    for (int row = 0; row < ds.heldRowCount(); ++row, ++expected) {
        // Ref 20 was deleted, so the expected Ref skips it.
        if (expected == 20)
            ++expected;
        ASSERT_EQ(ds.heldValue(row, 0).toInt(), expected);
        const QString note = ds.heldText(row, ds.fieldIndex("Notes"));
        ASSERT_EQ(note, expected == 1500 ? QString("rewritten") : QString("note %1 ").arg(expected).repeated(20));
        ASSERT_EQ(ds.heldText(row, ds.fieldIndex("Name")),
                  expected == 1500 ? QString("A") : QString("N%1").arg(expected % 37));
    }
}
