/*
 * Counts runs of neighbouring rows that share three classification fields and writes one padded
 * line per run under a fixed heading. Build reads each held row's three field texts by column
 * index and feeds them to add. When the values change, add closes the previous run into done_.
 * text then appends the line of the still-open run last.
 */
#include "records/pagekit/GroupListing.h"

#include "platform/data/Dataset.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");
// Every heading's column line begins with "Records" and a tab, before the page's own column names.
const QString kColumns = QStringLiteral("Records") + kTab;

} // namespace

// The pads give the count's width, then the widths of the three fields: an expense listing pads
// the count to 4, cuts Bus to 12 and cuts Code and Cat to 14 characters each.
const GroupListing::Layout GroupListing::Expenses{"Expense Grouping :\r\n" + kColumns +
                                                      "BUS\t\tCODE\t\t\tCAT\r\n\r\n",
                                                  {"Bus", "Code", "Cat"},
                                                  {4, 12, 14, 14}};
const GroupListing::Layout GroupListing::Income{"Income Grouping :\r\n" + kColumns +
                                                    "BUS\t\tCODE\t\t\tCAT\r\n\r\n",
                                                {"Bus", "Code", "Cat"},
                                                {4, 14, 16, 16}};
const GroupListing::Layout GroupListing::Clients{"Clients  Grouping :\r\n" + kColumns +
                                                     "CODE\t\tCAT\t\tGROUP\r\n\r\n",
                                                 {"Code", "Cat", "Grp"},
                                                 {6, 8, 5, 8}};

// done_ starts as the heading, so the text of an empty listing is the heading followed by a line
// of six tabs.
GroupListing::GroupListing(const Layout& layout) : layout_(layout), done_(layout.heading) {}

// The value is cut first, then filled: Padded("Office", 4) gives "Offi", and Padded("Car", 5)
// gives "Car  ".
QString GroupListing::Padded(const QString& value, int width)
{
    return value.left(width).leftJustified(width, QLatin1Char(' '));
}

void GroupListing::add(const std::array<QString, 3>& values)
{
    // With no run open, a first row has nothing to match, so same starts false.
    bool same = count_ > 0;
    for (std::size_t i = 0; same && i < values.size(); ++i)
        same = values[i].compare(last_[i], Qt::CaseInsensitive) == 0;
    // A changed value closes the open run: its line and a CR LF go into done_, and the count
    // restarts for the new group.
    if (count_ > 0 && !same) {
        done_ += line() + kLineEnd;
        count_ = 0;
    }
    // The last row's values are kept for the line, so a run whose rows differ only in letter case
    // shows the spelling of its last row.
    last_ = values;
    ++count_;
}

QString GroupListing::line() const
{
    // With no rows at all the listing ends on a line of bare separators.
    if (count_ == 0)
        return kTab.repeated(6);
    // A count wider than its place is written whole: a cut one would lie.
    QString text = QString::number(count_).leftJustified(layout_.pads[0], QLatin1Char(' '));
    // Two tabs come before each field. For example, a count of 3 in an Income listing gives "3
    // ", then two tabs and Bus padded to 14.
    for (std::size_t i = 0; i < last_.size(); ++i)
        text += kTab + kTab + Padded(last_[i], layout_.pads[i + 1]);
    return text;
}

QString GroupListing::text() const
{
    return done_ + line();
}

void GroupListing::Build(Dataset& rows, const Layout& layout, QString& helpText)
{
    GroupListing listing(layout);
    try {
        // The column indices are found by name once, before any row is read; should a lookup
        // raise, helpText still gets the heading and the empty listing's line.
        std::array<int, 3> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i] = rows.FieldByName(layout.fields[i]).Index();
        // Read in place: moving the cursor would run the page's row checks
        // once per row, and the listing changes no row.
        for (int row = 0; row < rows.heldRowCount(); ++row)
            listing.add({rows.heldText(row, fields[0]), rows.heldText(row, fields[1]),
                         rows.heldText(row, fields[2])});
    } catch (...) {
        // The partial listing is stored before the error is rethrown, so the caller keeps the
        // lines read so far.
        helpText = listing.text();
        throw;
    }
    helpText = listing.text();
}
