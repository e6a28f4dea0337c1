/*
 * Checks GroupListing, which turns three-value rows into a text listing. The listing starts with
 * its layout's heading, then gives one line per run of neighbouring rows whose values match. Each
 * line holds the run's count and the values, padded or cut to fixed widths, separated by tab
 * pairs, with CRLF between lines. Rows go in through add, in order, and come back through text.
 * Build does the same from a dataset, reading it in its current index order.
 */
#include <gtest/gtest.h>

#include "records/RecordsFixture.h"
#include "records/pagekit/GroupListing.h"

namespace {

// The Expenses heading is a title line, a column line, and then a blank line before the first
// group.
const QString kExpenseHeading = "Expense Grouping :\r\nRecords\tBUS\t\tCODE\t\t\tCAT\r\n\r\n";

// The count and values are passed in already padded, because this helper only joins them with tab
// pairs.
QString ExpenseLine(const QString& count, const QString& bus, const QString& code, const QString& cat)
{
    return count + "\t\t" + bus + "\t\t" + code + "\t\t" + cat;
}

// Feeds the rows to a listing in order and returns its text; the layout defaults to Expenses.
QString ListingOf(const std::vector<std::array<QString, 3>>& rows,
                  const GroupListing::Layout& layout = GroupListing::Expenses)
{
    GroupListing listing(layout);
    for (const auto& row : rows)
        listing.add(row);
    return listing.text();
}

TEST(GroupListingText, NeighbouringEqualKeysFormOneLineEachTheLastWithoutLineEnd)
{
    const QString text =
        ListingOf({{"A", "", ""}, {"A", "", ""}, {"B", "", ""}, {"B", "", ""}, {"B", "", ""}, {"C", "", ""}});
    // Expenses pads Bus to 12 and Code and Cat to 14, and pads the count to 4, so "2" becomes "2
    // ".
    const QString blanks12(12, ' '), blanks14(14, ' ');
    EXPECT_EQ(text, kExpenseHeading + ExpenseLine("2   ", "A" + blanks12.left(11), blanks14, blanks14) +
                        "\r\n" + ExpenseLine("3   ", "B" + blanks12.left(11), blanks14, blanks14) + "\r\n" +
                        ExpenseLine("1   ", "C" + blanks12.left(11), blanks14, blanks14));
}

TEST(GroupListingText, PadsCutsValuesButNeverTheCount)
{
    struct Case {
        const char* name;
        std::vector<std::array<QString, 3>> rows;
        QString lastLine;
    };
    // 12345 identical rows make a five-digit count, one wider than the four-place pad, to show the
    // count is never cut.
    std::vector<std::array<QString, 3>> many(12345, {"Bus", "C", "X"});
    const std::vector<Case> cases{
        {"empty Bus",
         {{"", "OFFICE", "RENT"}, {"", "OFFICE", "RENT"}},
         ExpenseLine("2   ", QString(12, ' '), "OFFICE" + QString(8, ' '), "RENT" + QString(10, ' '))},
        {"ten characters fill ten of twelve",
         {{"0123456789", "", ""}},
         ExpenseLine("1   ", "0123456789  ", QString(14, ' '), QString(14, ' '))},
        {"longer values are cut",
         {{"ABCDEFGHIJKLMNOP", "", "0123456789ABCDEFG"}},
         ExpenseLine("1   ", "ABCDEFGHIJKL", QString(14, ' '), "0123456789ABCD")},
        {"a five-digit count stays whole", many,
         ExpenseLine("12345", "Bus" + QString(9, ' '), "C" + QString(13, ' '), "X" + QString(13, ' '))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListingOf(c.rows).split("\r\n").last(), c.lastLine) << c.name;
}

TEST(GroupListingText, GroupsCompareFieldByFieldWithoutLetterCase)
{
    // "AB"+"C" and "A"+"BC" join to the same text yet are two groups;
    // "Fuel" beside "fuel" is one, shown with its last row.
    const QString text = ListingOf({{"AB", "C", ""}, {"A", "BC", ""}, {"X", "", "Fuel"}, {"X", "", "fuel"}});
    const QStringList lines = text.mid(kExpenseHeading.size()).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("1   \t\tAB"));
    EXPECT_TRUE(lines[1].startsWith("1   \t\tA "));
    EXPECT_EQ(lines[2],
              ExpenseLine("2   ", "X" + QString(11, ' '), QString(14, ' '), "fuel" + QString(10, ' ')));
}

TEST(GroupListingText, NoRowsEndOnALineOfSixTabs)
{
    // With no rows, the text still ends in a line of six tabs rather than with the heading alone.
    EXPECT_EQ(ListingOf({}), kExpenseHeading + "\t\t\t\t\t\t");
}

TEST(GroupListingText, ClientsAndIncomeUseTheirOwnHeadingsAndPads)
{
    // Clients pads the count to 6 and its values to 8, 5 and 8; Income pads the count to 4 and its
    // values to 14, 16 and 16.
    EXPECT_EQ(ListingOf({{"C1", "K", "G2"}, {"C1", "K", "G2"}, {"C1", "K", "G2"}}, GroupListing::Clients),
              "Clients  Grouping :\r\nRecords\tCODE\t\tCAT\t\tGROUP\r\n\r\n3     \t\tC1      \t\tK    \t\tG2 "
              "     ");
    EXPECT_EQ(ListingOf({{"B", "C", "K"}}, GroupListing::Income),
              "Income Grouping :\r\nRecords\tBUS\t\tCODE\t\t\tCAT\r\n\r\n1   \t\tB" + QString(13, ' ') +
                  "\t\tC" + QString(15, ' ') + "\t\tK" + QString(15, ' '));
}

class GroupListingBuild : public RecordsFixture {};

TEST_F(GroupListingBuild, ReadsTheHeldRowsInTheirOrder)
{
    for (const char* bus : {"B", "A", "B"})
        AddRow(state.Expend, {{"Bus", bus}});
    // Indexing by Bus orders the rows A, B, B, so Build sees the two B rows together and lists A
    // first.
    state.Expend.setIndexFieldNames("Bus");
    QString help;
    // Build writes the listing into help rather than returning it.
    GroupListing::Build(state.Expend, GroupListing::Expenses, help);
    EXPECT_EQ(help.mid(kExpenseHeading.size()).left(7), "1   \t\tA");
    EXPECT_TRUE(help.contains("\r\n2   \t\tB"));
}

} // namespace
