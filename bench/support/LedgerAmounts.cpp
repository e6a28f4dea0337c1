/*
 * Keeps one ledger row's cents per column, then splits the tax out of them so that Bank is the sum
 * of the columns plus Tax. typedCents draws an amount as the owner would type it, before it is
 * booked.
 */
#include "support/LedgerAmounts.h"

#include <algorithm>

#include "support/SeededRandom.h"
#include "support/TableInserter.h"

void LedgerAmounts::book(const QString& column, qint64 cents)
{
    for (auto& [name, amount] : columns_) {
        if (name == column) {
            amount += cents;
            return;
        }
    }
    columns_.emplace_back(column, cents);
}

void LedgerAmounts::allocate(int ratePercent)
{
    qint64 taxedTotal = 0;
    // Bank starts from zero and takes in every column, with the tax-free one left as booked.
    bank_ = 0;
    for (auto& [name, amount] : columns_) {
        if (name != taxFreeColumn_) {
            taxedTotal += amount;
            // Each taxed column is rounded on its own: 1100 cents at 10 % gives 110000 / 110 =
            // 1000.
            amount = roundedQuotient(amount * 100, 100 + ratePercent);
        }
        bank_ += amount;
    }
    // Tax is taken from the taxed total in one step (1100 x 10 / 110 = 100), while Bank adds up
    // the rounded parts, so Bank can differ from the typed sum by a cent.
    tax_ = roundedQuotient(taxedTotal * ratePercent, 100 + ratePercent);
    bank_ += tax_;
}

void LedgerAmounts::writeTo(TableInserter& row) const
{
    for (const auto& [name, amount] : columns_)
        row.set(name, money(amount));
    row.set("Tax", money(tax_));
    row.set("Bank", money(bank_));
}

qint64 LedgerAmounts::roundedQuotient(qint64 numerator, qint64 denominator)
{
    // Rounds the size as (2|n| + d) / 2d and then puts the sign back. For example, 250 / 100 gives
    // 600 / 200 = 3, and -250 gives -3.
    const qint64 magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

qint64 LedgerAmounts::typedCents(SeededRandom& random, const Typed& kind, int payee)
{
    if (!kind.usualCents.empty() && random.percent(85))
        return kind.usualCents[std::size_t(payee) % kind.usualCents.size()];
    const double share = random.below(10000) / 10000.0;
    // Squaring a uniform share pushes draws toward minCents: a share of 0.5 lands a quarter of the
    // way up.
    qint64 cents = kind.minCents + qint64(share * share * (kind.maxCents - kind.minCents));
    if (random.percent(kind.roundPercent))
        cents -= cents % 100;
    // The floor also applies after dropping to whole dollars.
    return std::max<qint64>(cents, kind.leastCents);
}
