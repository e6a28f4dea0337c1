/*
 * Base of the ledger row writers. write draws every entry date first, then calls the subclass's
 * writeRow with Ref counted from 1. The helpers it offers fill the columns both ledgers share into
 * row_.
 */
#include "support/LedgerRows.h"

#include <QLocale>
#include <array>
#include <vector>

#include "support/BookDates.h"
#include "support/SeededRandom.h"

namespace {
constexpr std::array businesses{"", "", "", "SHOP", "SHOP", "CONSULT", "RENTALS"};
} // namespace

LedgerRows::LedgerRows(Connection& connection, SeededRandom& random, const TableSchema& table)
    : random_(random), texts_(random), row_(connection, table)
{
}

void LedgerRows::write(int count)
{
    // entryDates must return at least count dates, because dates[i] is read without a bounds
    // check.
    const std::vector<QDate> dates = BookDates::entryDates(count, random_);
    for (int i = 0; i < count; ++i)
        writeRow(i + 1, dates[std::size_t(i)]);
}

QString LedgerRows::description(const QStringList& descriptions, const QDate& date)
{
    QString text = random_.pick(descriptions);
    // The C locale keeps month names in English whatever the system locale is. "%d" uses a fixed
    // day/month/year pattern.
    text.replace("%m", QLocale::c().toString(date, "MMMM yyyy"));
    text.replace("%d", date.toString("dd/MM/yyyy"));
    // A new four-digit job number is drawn at each call, so two rows rarely repeat one.
    text.replace("%n", QString::number(random_.between(1000, 9999)));
    return text;
}

void LedgerRows::setEntry(int ref, const QDate& date)
{
    row_.set("Ref", ref);
    row_.set("Date", date);
    row_.set("Bus", QString(random_.pick(businesses)));
}

void LedgerRows::setPayment(std::span<const char* const> ways, const QDate& date)
{
    row_.set("PaidBy", QString(random_.pick(ways)));
    // Every day of the books lies in the years that get a stamp.
    const PeriodStamp stamp = BookDates::stamp(date).value();
    row_.set("Period", stamp.period);
    row_.set("Year", stamp.year);
}
