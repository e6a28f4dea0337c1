/*
 * Tests ContactBlock::Text, which builds a client's contact text from a fixed stamp, a field
 * lookup and the notes.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "records/clients/ContactBlock.h"

namespace {

// The lookup returns client.value(f), which is an empty QString for any key the map lacks. A map
// with only a few fields therefore stands for a client whose other fields are empty.
QString ContactOf(const QMap<QString, QString>& client, const QString& notes)
{
    return ContactBlock::Text(
        "14/12/2026 09:05:31", [&client](const QString& f) { return client.value(f); }, notes);
}

TEST(ContactBlockTest, AClientWithEveryFieldGivesFiveLinesThenTheNotes)
{
    const QMap<QString, QString> client = {
        {"FirstName", "Ada"},
        {"Surname", "Moss"},
        {"Company", "Moss Joinery"},
        {"Hphone", "03 9000 1111"},
        {"Wphone", "03 9000 2222"},
        {"Mobile", "0400 333 444"},
        {"Email", "ada@moss.example"},
        {"Haddress", "1 Elm St"},
        {"Hsuburb", "Kew"},
        {"Hcity", "Melbourne"},
        {"Hstate", "VIC"},
        {"Hzip", "3101"},
        {"Waddress", "9 Mill Rd"},
        {"Wsuburb", "Bayswater"},
        {"Wcity", "Melbourne"},
        {"Wstate", "VIC"},
        {"Wzip", "3153"},
    };
    // Lines are joined with CR LF and parts with two spaces. The notes follow the address lines,
    // and a blank line closes the block.
    EXPECT_EQ(
        ContactOf(client, "Quote sent\r\nCall back Friday"),
        "14/12/2026 09:05:31  Ada Moss  of  Moss Joinery\r\n"
        "Hphone : 03 9000 1111  Wphone : 03 9000 2222  Mobile : 0400 333 444  Email : ada@moss.example\r\n"
        "Home Address :- 1 Elm St  Kew  Melbourne  VIC  3101\r\n"
        "Work Address :- 9 Mill Rd  Bayswater  Melbourne  VIC  3153\r\n"
        "Quote sent\r\nCall back Friday\r\n\r\n");
}

TEST(ContactBlockTest, EmptyFieldsLeaveOutTheirLabelsBlanksAndBreaks)
{
    // With only a surname, everything fits on the stamp line; the notes follow, then the closing
    // blank line.
    EXPECT_EQ(ContactOf({{"Surname", "Moss"}}, "Paid"), "14/12/2026 09:05:31  Moss  Paid\r\n\r\n");
    // No company: the phones go on along the name line; no home post code: the work address follows on.
    EXPECT_EQ(ContactOf({{"FirstName", "Ada"}, {"Mobile", "0400"}, {"Hcity", "Kew"}, {"Wzip", "3153"}}, ""),
              "14/12/2026 09:05:31  Ada Mobile : 0400  Kew  3153\r\n\r\n\r\n");
}

} // namespace
