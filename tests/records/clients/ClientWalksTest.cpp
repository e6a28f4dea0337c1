/*
 * Checks the static walks of ClientWalks over the Names dataset: tagging unpaid or paid accounts,
 * untagging repeated names, tagging birthdays within a window, blanking zero amounts and importing
 * pictures. Rows are appended in Ref order, and results are read back from the table by stored().
 * refuseWritesTo adds a trigger that aborts any update to one row, so a walk that rewrites a row
 * it has no reason to change makes the test fail. ImportPictures reads files that writeFile places
 * under the services' root folder.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "records/RecordsFixture.h"
#include "records/clients/ClientWalks.h"
#include "support/DatasetRows.h"
#include "support/TestFiles.h"

namespace {

// The client walks over the Names query as the Clients page holds it: by
// Surname, FirstName, Company and EntryDate.
class ClientWalksTest : public RecordsFixture {
protected:
    Dataset& names() { return state.Names; }
    void addClient(const QMap<QString, QVariant>& values) { AppendRow(names(), values); }
    // A column as stored, in Ref order.
    QStringList stored(const char* field) { return StoredColumn(state.FDCon, "Names", field); }
    // A row that must not be written: any write to it raises.
    void refuseWritesTo(int ref)
    {
        // RAISE(ABORT) cancels the update. The trigger name is fixed, so a second call in the same
        // test would clash with the first.
        state.FDCon.execute(QString("CREATE TRIGGER refuse BEFORE UPDATE ON Names WHEN OLD.Ref = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'written'); END")
                                .arg(ref));
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        // Files go under the services' root folder, which is the folder handed to ImportPictures.
        return WriteTestFile(services.rootFolder() + name, bytes);
    }
};

TEST_F(ClientWalksTest, UnpaidAndPaidTagTheirAccountsAndUntagTheRestWritingOnlyChangedRows)
{
    // Row 1 is tagged "X", which counts as untagged, so both walks rewrite it, to "y" and then to
    // "".
    addClient({{"Surname", "TaxOnly"}, {"Tax", 5}, {"Tag", "X"}});
    addClient({{"Surname", "TaxPaid"}, {"Tax", 5}, {"PaidDate", QDate(2026, 1, 5)}});
    addClient({{"Surname", "TaxableOnly"}, {"Taxable", 50}});
    addClient({{"Surname", "ExemptOnly"}, {"TaxExempt", 7}, {"Tag", "y"}});
    refuseWritesTo(3); // untagged before and after either walk

    // Row 1 (Tax, no PaidDate) and row 4 (TaxExempt, no PaidDate) are tagged unpaid. Row 2 has a
    // PaidDate and row 3 has only Taxable, so they are not.
    ClientWalks::TagUnpaid(names());
    EXPECT_EQ(stored("Tag"), QStringList({"y", "", "", "y"}));

    // Only row 2, which has tax and a PaidDate, is tagged, and rows 1 and 4 lose the tags that
    // TagUnpaid gave them.
    ClientWalks::TagPaid(names());
    EXPECT_EQ(stored("Tag"), QStringList({"", "y", "", ""}));
}

TEST_F(ClientWalksTest, OfEachRunOfEqualNamesOnlyTheFirstKeepsItsTag)
{
    // In entry order; the order ignores case, the comparison does not, so "ng" parts the two "Ng" rows.
    const char* rows[][3] = {{"Lee", "Ann", "Acme"}, {"Lee", "Ann", "Acme"}, {"Lee", "Ann", "Acme"},
                             {"Ng", "Bo", ""},       {"ng", "Bo", ""},       {"Ng", "Bo", ""},
                             {"Roe", "Cy", "x"},     {"roe", "Cy", "x"}};
    // EntryDate goes up one day per row, using the count of rows already added, so entry order
    // breaks ties between equal names.
    for (const auto& r : rows)
        addClient({{"Surname", r[0]},
                   {"FirstName", r[1]},
                   {"Company", r[2]},
                   {"Tag", "y"},
                   {"EntryDate", QDate(2026, 1, 1).addDays(names().RecordCount())}});

    ClientWalks::UntagRepeatedNames(names());

    // The three Lee rows form one run, so only the first keeps its tag. In the Ng/ng/Ng rows each
    // row differs in case from its neighbour, and Roe/roe differ too, so all of these keep their
    // tags.
    EXPECT_EQ(stored("Tag"), QStringList({"y", "", "", "y", "y", "y", "y", "y"}));
}

TEST_F(ClientWalksTest, BirthdaysTagTheirWindowVisitingEveryRowOnceInAnyOrder)
{
    // The last client has no DOB and is never tagged in any case.
    const QDate dobs[] = {QDate(1980, 11, 1),  QDate(1981, 11, 30), QDate(1982, 12, 14),
                          QDate(1983, 12, 15), QDate(1984, 1, 14),  QDate()};
    for (const QDate& dob : dobs)
        addClient({{"Surname", "S"}, {"DOB", dob.isValid() ? QVariant(dob) : QVariant()}, {"Tag", "X"}});
    using B = ClientWalks::Birthdays;
    const struct {
        B rule;
        QDate today;
        const char* index; // "Tag": a title click in the Tag column, so tagging moves rows
        QStringList tags;
    } cases[] = {
        {B::ThisMonth, QDate(2026, 11, 25), "Surname", {"y", "y", "y", "", "", ""}},
        {B::ThisMonth, QDate(2026, 12, 28), "Surname", {"", "", "y", "y", "y", ""}},
        {B::WithinMonth, QDate(2026, 12, 10), "Surname", {"", "", "y", "y", "", ""}},
        {B::WithinMonth, QDate(2026, 3, 15), "Tag", {"", "", "", "", "", ""}},
        {B::WithinMonth, QDate(2026, 11, 20), "Tag", {"", "y", "y", "y", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Under the "Tag" index, tagging a row moves it, so these cases show that each row is
        // still visited exactly once.
        names().setIndexFieldNames(c.index);
        ClientWalks::TagBirthdays(names(), c.rule, c.today);
        EXPECT_EQ(stored("Tag"), c.tags);
    }
}

// The first row has zeros in Hours, Tax, TaxExempt, N3 and Taxable, but only Taxable keeps its
// "0". The second row has no zero, so the trigger makes any write to it fail.
TEST_F(ClientWalksTest, BlankZerosEmptiesTheZeroAmountsOnly)
{
    addClient({{"Surname", "Lee"},
               {"Hours", 0},
               {"Tax", 0},
               {"TaxExempt", 0},
               {"N2", 4},
               {"N3", 0},
               {"Taxable", 0}});
    addClient({{"Surname", "Ng"}, {"Hours", 2}});
    refuseWritesTo(2); // nothing to blank

    ClientWalks::BlankZeros(names());

    for (const char* blanked : {"Hours", "Tax", "TaxExempt", "N3"})
        EXPECT_EQ(stored(blanked).value(0), "") << blanked;
    EXPECT_EQ(stored("Taxable"), QStringList({"0", ""}));
    EXPECT_EQ(stored("N2"), QStringList({"4", ""}));
    EXPECT_EQ(stored("Hours"), QStringList({"", "2"}));
}

TEST_F(ClientWalksTest, PictureImportReadsTheFilesNamedByClientNumberAndTagsTheirRows)
{
    addClient({{"Surname", "A"}, {"Tag", "y"}});
    addClient({{"Surname", "B"}});
    addClient({{"Surname", "C"}, {"Tag", "X"}});
    const QByteArray bytes = SmallJpeg();
    // The match is on the Ref and the exact name "2.JPG", so "1.jpg" leaves Ref 1 without a
    // picture.
    writeFile("2.JPG", bytes);
    writeFile("1.jpg", bytes); // another name: not read

    ClientWalks::ImportPictures(names(), services.rootFolder());

    // Reads the Pix bytes straight from the table, in Ref order, so they can be compared with the
    // bytes that were written.
    Dataset probe(state.FDCon);
    probe.setSQL("SELECT Ref, Pix FROM Names ORDER BY Ref");
    probe.open();
    QList<QByteArray> pictures;
    for (probe.First(); !probe.Eof(); probe.Next())
        pictures << probe.FieldByName("Pix").AsVariant().toByteArray();
    EXPECT_EQ(pictures, QList<QByteArray>({QByteArray(), bytes, QByteArray()}));
    EXPECT_EQ(stored("Tag"), QStringList({"y", "y", "X"})); // the others are left as they are
}

} // namespace
