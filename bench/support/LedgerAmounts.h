#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class SeededRandom;
class TableInserter;

// The money of one ledger row, kept in whole cents. Amounts are booked as the
// owner types them, tax included; allocate() then takes the goods-and-services
// tax out of every taxed column as the Expenses and Income "Split" buttons do,
// so Bank equals the amount columns plus Tax to the cent.
class LedgerAmounts {
public:
    // The column outside the tax base ("F7" for expenses, "F5" for income).
    explicit LedgerAmounts(QString taxFreeColumn) : taxFreeColumn_(std::move(taxFreeColumn)) {}

    // Adds to a column; a column booked twice holds the sum.
    void book(const QString& column, qint64 cents);
    // At ratePercent: each taxed column becomes its tax-exclusive part, Tax the
    // tax in the taxed total, Bank the columns plus Tax.
    void allocate(int ratePercent);

    qint64 tax() const { return tax_; }
    qint64 bank() const { return bank_; }
    // Sets the booked columns, Tax and Bank; the other amount columns stay null.
    void writeTo(TableInserter& row) const;

    // The goods-and-services tax rate the books are kept at.
    static constexpr int kRatePercent = 10;

    // What one bill of a kind of spending or takings comes to, as typed.
    struct Typed {
        int minCents;
        int maxCents;
        const std::vector<int>& usualCents; // a regular bill's amount, by payee; may be empty
        int roundPercent;                   // the share typed in whole dollars
        qint64 leastCents;
    };
    // A regular bill (85 % of them, where the kind has usual amounts) comes to
    // its payee's usual amount; any other draw lies between the kind's least
    // and most, small amounts far more common than large ones.
    static qint64 typedCents(SeededRandom& random, const Typed& kind, int payee);

    // A cent amount as the money value a field holds.
    static QVariant money(qint64 cents) { return double(cents) / 100.0; }
    // numerator / denominator (above 0) to a whole number, halves away from zero.
    static qint64 roundedQuotient(qint64 numerator, qint64 denominator);

private:
    QString taxFreeColumn_;
    std::vector<std::pair<QString, qint64>> columns_;
    qint64 tax_ = 0;
    qint64 bank_ = 0;
};
