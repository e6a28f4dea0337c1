/*
 * Tests the data layer beneath the data sets. Covered: how Connection opens, creates and refuses
 * files; how declared column types map to field types and sizes; how SQL text yields parameter
 * names and the table it reads; and how the record tables are created and verified. SchemaTest
 * opens a newly created file in a temporary folder for each test. verifyError turns VerifyTables'
 * DatabaseError into its message, or into 'ok' when nothing is thrown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/RecordSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Dataset.h"
#include "platform/data/FieldType.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlText.h"

TEST(Connection, OpensAMissingFileOnlyWhenAskedToCreateIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.db");
    Connection c;
    // Without the create flag a missing file is an error, and no file is left behind.
    EXPECT_THROW(c.open(path), DatabaseError);
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(QFile::exists(path));

    c.open(path, true);
    EXPECT_TRUE(c.connected());
    EXPECT_TRUE(QFile::exists(path));
    c.close();
    EXPECT_FALSE(c.connected());
    // Once closed, the connection refuses statements with a DatabaseError.
    EXPECT_THROW(c.execute("SELECT 1"), DatabaseError);
}

TEST(Connection, RefusesAFileThatIsNoDatabaseAndAMissingFolder)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // A file of 4096 'x' bytes exists but holds no database, so opening it must fail with a
    // message saying so.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    Connection c;
    try {
        c.open(junk.fileName());
        FAIL() << "a file that is no database opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("not a database")) << e.message().toStdString();
    }
    EXPECT_FALSE(c.connected());
    // Even with create asked for, no file can be made in a folder that does not exist.
    EXPECT_THROW(c.open(dir.filePath("no/such/folder/q.db"), true), DatabaseError);
}

// Matching ignores case and spaces, e.g. 'varchar ( 5 )' gives a string of size 5. A VARCHAR with
// no length gets 20. TEXT with a length is a string, but bare TEXT is a wide memo. NUMERIC(10,2)
// is a float, and every non-string type has size 0.
TEST(FieldTypeOf, PresentsEachDeclaredTypeAsItsFieldType)
{
    struct Case {
        const char* declared;
        FieldType type;
        int size;
    } cases[] = {
        {"VARCHAR(30)", FieldType::ftString, 30}, {"varchar ( 5 )", FieldType::ftString, 5},
        {"CHAR(1)", FieldType::ftString, 1},      {"TEXT(4)", FieldType::ftString, 4},
        {"VARCHAR", FieldType::ftString, 20},     {"INTEGER", FieldType::ftInteger, 0},
        {"int", FieldType::ftInteger, 0},         {"FLOAT", FieldType::ftFloat, 0},
        {"DOUBLE", FieldType::ftFloat, 0},        {"REAL", FieldType::ftFloat, 0},
        {"MONEY", FieldType::ftCurrency, 0},      {"Currency", FieldType::ftCurrency, 0},
        {"DATE", FieldType::ftDate, 0},           {"TEXT", FieldType::ftWideMemo, 0},
        {"MEMO", FieldType::ftWideMemo, 0},       {"CLOB", FieldType::ftWideMemo, 0},
        {"BLOB", FieldType::ftBlob, 0},           {"IMAGE", FieldType::ftBlob, 0},
        {"BIGINT", FieldType::ftInteger, 0},      {"NUMERIC(10,2)", FieldType::ftFloat, 0},
    };
    for (const Case& c : cases) {
        const FieldTypeInfo info = FieldTypeOf(c.declared);
        EXPECT_EQ(info.type, c.type) << c.declared;
        EXPECT_EQ(info.size, c.size) << c.declared;
    }
}

TEST(SqlText, FindsParametersAndTheUpdateTableOutsideQuotesAndComments)
{
    EXPECT_EQ(SqlParameterNames("select * from T where a = :a1 and b between :A1 and :b2 and c = ':no' "
                                "-- :no\n /* :no */ and \"x:no\" = 1"),
              (QStringList{"a1", "b2"}));
    // The table after FROM is returned with double quotes removed and doubled quotes made single,
    // trailing space kept. A schema prefix and square brackets are dropped, and a FROM inside a
    // string is ignored. The result is empty when there is no FROM.
    EXPECT_EQ(SqlFromTable("select * from expense ORDER BY Ref COLLATE NOCASE ASC"), "expense");
    EXPECT_EQ(SqlFromTable("SELECT 'from x' AS a FROM \"My \"\"Table\"\" \" WHERE 1"), "My \"Table\" ");
    EXPECT_EQ(SqlFromTable("SELECT * FROM main.[Names]"), "Names");
    EXPECT_EQ(SqlFromTable("SELECT 1"), "");
}

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override { c.open(dir.filePath("s.db"), true); }
    QString verifyError(const std::vector<TableSchema>& tables)
    {
        try {
            VerifyTables(c, tables);
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return "ok";
    }
    QTemporaryDir dir;
    Connection c;
};

TEST_F(SchemaTest, CreatedRecordTablesVerifyAndReadBackWithTheirTypes)
{
    // Creating a second time must leave the existing tables in place; the verification in between
    // shows the first creation matches RecordTables.
    CreateTables(c, RecordTables());
    EXPECT_EQ(verifyError(RecordTables()), "ok");
    CreateTables(c, RecordTables()); // a second run leaves the tables alone

    struct Case {
        const char* table;
        const char* field;
        FieldType type;
        int size;
    } cases[] = {
        {"Diary", "Date", FieldType::ftDate, 0},        {"Diary", "Day", FieldType::ftWideMemo, 0},
        {"Diary", "Tag", FieldType::ftString, 1},       {"Names", "Ref", FieldType::ftInteger, 0},
        {"Names", "Service", FieldType::ftString, 200}, {"Names", "Hours", FieldType::ftFloat, 0},
        {"Names", "Pix", FieldType::ftBlob, 0},         {"Expense", "Bank", FieldType::ftCurrency, 0},
        {"Expense", "Period", FieldType::ftString, 6},  {"Income", "Tag", FieldType::ftString, 4},
        {"Income", "OrderDate", FieldType::ftDate, 0},  {"Income", "Interest", FieldType::ftCurrency, 0},
    };
    // Each field is read back through a data set, so the check covers the types callers see. For
    // example, Expense.Bank reads as currency and Expense.Period as a six-character string.
    for (const Case& k : cases) {
        Dataset ds(c);
        ds.setSQL(QString("SELECT * FROM %1").arg(k.table));
        ds.open();
        const Field f = ds.FieldByName(k.field);
        EXPECT_EQ(f.DataType(), k.type) << k.table << "." << k.field;
        EXPECT_EQ(f.Size(), k.size) << k.table << "." << k.field;
    }
    Dataset names(c);
    names.setSQL("SELECT * FROM Names");
    names.open();
    // Names has 44 columns with Wzip last, so adding or moving a column in RecordTables shows up
    // here.
    EXPECT_EQ(names.FieldCount(), 44);
    EXPECT_EQ(names.Fields().back().FieldName(), "Wzip");
}

TEST_F(SchemaTest, KeysAreUniqueAndRequiredWhereTheTablesSaySo)
{
    CreateTables(c, RecordTables());
    // The engine refuses a repeated Diary date, a Names row with only a Surname, and a repeated
    // Expense Ref.
    c.execute("INSERT INTO Diary (Date) VALUES ('2026-12-14')");
    EXPECT_THROW(c.execute("INSERT INTO Diary (Date) VALUES ('2026-12-14')"), DatabaseError);
    EXPECT_THROW(c.execute("INSERT INTO Names (Surname) VALUES ('Nobody')"), DatabaseError);
    c.execute("INSERT INTO Expense (Ref) VALUES (1)");
    EXPECT_THROW(c.execute("INSERT INTO Expense (Ref) VALUES (1)"), DatabaseError);
}

TEST_F(SchemaTest, VerificationNamesTheMissingTableOrTheColumnThatDiffers)
{
    // T wants an integer key Ref, a 30-character Name and a money Bank. The steps below supply
    // what is missing one at a time, and each message names the first difference found.
    const TableSchema t{"T", {{"Ref", "INTEGER", 0, true, true}, {"Name", "VARCHAR", 30}, {"Bank", "MONEY"}}};
    EXPECT_EQ(verifyError({t}), "The database file has no table T");

    c.execute("CREATE TABLE T (Ref INTEGER, Name VARCHAR(30))");
    EXPECT_EQ(verifyError({t}), "Table T has no column Bank");

    c.execute("ALTER TABLE T ADD COLUMN Bank FLOAT");
    // FLOAT and MONEY map to different field types, so the column differs.
    EXPECT_EQ(verifyError({t}), "Column T.Bank is declared FLOAT, not MONEY");

    c.execute("DROP TABLE T");
    c.execute("CREATE TABLE T (ref INT, Name TEXT(20), Bank CURRENCY, Extra BLOB)");
    // TEXT(20) is a 20-character string, where 30 characters are required.
    EXPECT_EQ(verifyError({t}), "Column T.Name is declared TEXT(20), not VARCHAR(30)");

    c.execute("DROP TABLE T");
    // Types are compared as field types, not spellings: INT is an integer, TEXT(30) a 30-character
    // string, CURRENCY money; 'ref' matches Ref, and the unlisted Extra column is allowed.
    c.execute("CREATE TABLE T (ref INT, Name TEXT(30), Bank CURRENCY, Extra BLOB)");
    EXPECT_EQ(verifyError({t}), "ok"); // same field types, other spellings, an extra column
}
