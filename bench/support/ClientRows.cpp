/*
 * Writes one Names row per client reference in order, filling each row through TableInserter set
 * calls and one insert. writeRow decides which optional groups appear and hands the home, work and
 * billing fields to helpers. BookTexts holds the same generator, so every text and every percent
 * draw advance one sequence. Reordering or adding a draw changes all rows after it.
 */
#include "support/ClientRows.h"

#include <array>

#include "common/RecordSchema.h"
#include "support/BookDates.h"
#include "support/LedgerAmounts.h"
#include "support/SeededRandom.h"

namespace {

constexpr int kRatePercent = 10;
// A and B are listed twice, so an even pick gives each of them twice the chance of any other
// category.
constexpr std::array categories{"A", "A", "B", "B", "C", "VIP", "GOV", "RET"};
constexpr std::array groups{"Retail", "Trade", "Member", "Govt", "Supply", "Staff"};
constexpr std::array paidWays{"EFT", "Cash", "Cheque", "Card", "Direct Dep"};
constexpr std::array hourlyRates{8500, 9500, 12000, 14500};
constexpr std::array services{
    "Consultation",
    "Bookkeeping for the quarter",
    "Preparation of the annual tax return",
    "Site visit and measure-up",
    "Supply and install of new hot water system",
    "Repairs to the front office, parts and labour",
    "Monthly maintenance contract",
    "Design work as quoted, stage 1",
    "Training session, two staff",
    "Call-out fee and diagnosis",
};
constexpr std::array alphaTexts{"Newsletter", "Referral", "Website", "Walk-in", "Mail out"};

// Builds count decimal characters, one draw of 0 to 9 for each.
QString digits(SeededRandom& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar('0' + random.below(10));
    return text;
}

} // namespace

ClientRows::ClientRows(Connection& connection, SeededRandom& random)
    : random_(random), texts_(random), row_(connection, NamesTable())
{
}

void ClientRows::write(int count)
{
    for (int ref = 1; ref <= count; ++ref)
        writeRow(ref);
}

void ClientRows::writeRow(int ref)
{
    const QString firstName = BookTexts::fit(texts_.firstName(), 12);
    const QString surname = BookTexts::fit(texts_.surname(), 30);
    // Two in five clients get a company, and each company later brings a business number and a
    // work address.
    const QString company = random_.percent(40) ? texts_.company() : QString();
    // The span in days between the books' first and last day; adding below(span + 1) lets the last
    // day itself be drawn.
    const int entryDays = int(BookDates::firstDay().daysTo(BookDates::lastDay()));

    row_.set("Ref", ref);
    row_.set("Surname", surname);
    row_.set("FirstName", firstName);
    row_.set("Title", texts_.title());
    if (!company.isEmpty())
        row_.set("Company", company);
    row_.set("EntryDate", BookDates::firstDay().addDays(random_.below(entryDays + 1)));
    if (!company.isEmpty() || random_.percent(20))
        row_.set("ABN", texts_.businessNumber());
    // Ref 42 gives AC000042.
    if (random_.percent(30))
        row_.set("AccountNo", QString("AC%1").arg(ref, 6, 10, QLatin1Char('0')));
    row_.set("Cat", QString(random_.pick(categories)));
    // Only five digits are kept, so ref 100001 gives C00001, the same as ref 1.
    row_.set("Code", QString("C%1").arg(ref % 100000, 5, 10, QLatin1Char('0')));
    if (random_.percent(20))
        row_.set("Children", BookTexts::fit(texts_.firstName() + ", " + texts_.firstName(), 50));
    // Days stop at 28 so the date exists in every month, February included.
    if (random_.percent(70))
        row_.set("DOB", QDate(random_.between(1940, 2002), random_.between(1, 12), random_.between(1, 28)));
    if (random_.percent(80))
        row_.set("Email", texts_.email(firstName, surname));
    if (random_.percent(30))
        row_.set("Grp", QString(random_.pick(groups)));
    if (random_.percent(85))
        writeHome();
    // The 20% draw is made only for clients without a company, because the || stops at a company.
    if (!company.isEmpty() || random_.percent(20))
        writeWork(company);
    if (random_.percent(10))
        row_.set("ID", QString("ID-%1").arg(digits(random_, 8)));
    if (random_.percent(75))
        row_.set("Mobile", texts_.mobile());
    if (random_.percent(15)) {
        row_.set("N1", QString(random_.pick(alphaTexts)));
        row_.set("N2", double(random_.between(1, 50)));
        row_.set("N3", LedgerAmounts::money(random_.between(1000, 200000)));
    }
    if (random_.percent(15))
        row_.set("Notes", texts_.note(random_.between(1, 5)));
    if (random_.percent(45))
        writeBilling();
    if (random_.percent(25))
        row_.set("Spouse", BookTexts::fit(texts_.firstName(), 20));
    // About 4% of rows are tagged y; of the rest, 2% are tagged X.
    if (random_.percent(4))
        row_.set("Tag", QString("y"));
    else if (random_.percent(2))
        row_.set("Tag", QString("X"));
    row_.insert();
}

void ClientRows::writeHome()
{
    const BookTexts::Place place = texts_.place();
    row_.set("Haddress", texts_.streetAddress());
    row_.set("Hsuburb", place.suburb);
    row_.set("Hcity", place.city);
    row_.set("Hstate", place.state);
    row_.set("Hzip", place.zip);
    if (random_.percent(60))
        row_.set("Hphone", texts_.landline(place));
}

void ClientRows::writeWork(const QString& company)
{
    const BookTexts::Place place = texts_.place();
    row_.set("Waddress", texts_.streetAddress());
    row_.set("Wsuburb", place.suburb);
    row_.set("Wcity", place.city);
    row_.set("Wstate", place.state);
    row_.set("Wzip", place.zip);
    row_.set("Wphone", texts_.landline(place));
    if (random_.percent(15))
        row_.set("Fax", texts_.landline(place));
    if (!company.isEmpty() && random_.percent(50))
        row_.set("Web", texts_.web(company));
}

// The client's one service line, worked out as the calculate button does:
// the hours at the hourly rate before tax, and the tax on that.
void ClientRows::writeBilling()
{
    // Hours are drawn in quarters: 6 quarter hours is 1.5 hours.
    const int quarterHours = random_.between(1, 160);
    // Example: 6 quarters at 8500 cents an hour is 51000 / 4 = 12750 cents taxable, and the 10%
    // tax is 1275 cents.
    const qint64 taxable =
        LedgerAmounts::roundedQuotient(qint64(quarterHours) * random_.pick(hourlyRates), 4);
    const qint64 tax = LedgerAmounts::roundedQuotient(taxable * kRatePercent, 100);
    row_.set("Service", QString(random_.pick(services)));
    row_.set("Hours", quarterHours / 4.0);
    row_.set("Taxable", LedgerAmounts::money(taxable));
    row_.set("Tax", LedgerAmounts::money(tax));
    // A tax-exempt extra of a whole number of dollars.
    if (random_.percent(10))
        row_.set("TaxExempt", LedgerAmounts::money(random_.between(20, 400) * 100));
    // Three in five lines get a paid date somewhere in the books' span and a payment way; the rest
    // have neither.
    if (random_.percent(60)) {
        const int days = int(BookDates::firstDay().daysTo(BookDates::lastDay()));
        row_.set("PaidDate", BookDates::firstDay().addDays(random_.below(days + 1)));
        row_.set("PaidWay", QString(random_.pick(paidWays)));
    }
}
