#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Dataset;
class Dialogs;

enum class Ledger { Expense, Income };

// The allocation buttons of a ledger page: they derive Tax and Bank of the
// current row from its amount columns at the GST rate so that the row obeys
// the summary rule. The "Tax Free" column (F7 of expenses, F5 of income) is
// never taxed.
//
// Every button first converts the rate text (where it needs one) and only
// then touches the row, so a rate that is not a number raises ConvertError
// and changes nothing. It then makes sure the query is open, puts the
// current row into edit mode (an empty query gets a new row), fills today's
// date when the grid cursor stands in the date column of an undated row,
// and posts, so a new row is numbered before any amount changes. A row whose
// amounts are all zero gets the information box "Allocate Expense" /
// "Allocate Income" and nothing more.
//
// A button that returns has posted its row; the page then stamps the period,
// returns the grid cursor to the Tag column and marks its totals stale. A
// button that throws leaves that undone, with the row in the state the error
// found it.
class TaxAllocation {
public:
    TaxAllocation(Dataset& rows, Ledger ledger, Dialogs& dialogs, bool cursorInDateColumn,
                  const QDate& today);

    // The amounts are tax-inclusive: each taxed column becomes its tax-exclusive
    // value and Tax is taken from the tax-inclusive sum of those columns.
    void Split(const QString& rateText);
    // The amounts are tax-exclusive: Tax is added on top of them.
    void Add(const QString& rateText);
    // Only writes the summary: expenses become tax-free, income keeps a typed Tax.
    void Copy();
    // Income only: the taxed amounts are net of withheld tax and are grossed
    // up; the tax-free column is added as it stands.
    void WithHeld(const QString& rateText);

    // "Set GST Rate": the answer becomes the rate; Cancel keeps the current one.
    static QString AskRate(Dialogs& dialogs, const QString& currentRate);

    // The amount columns of a ledger in their order, the tax-free one last.
    static QStringList AmountColumns(Ledger ledger);

private:
    static double Rate(const QString& rateText);
    // Edit, today's date where asked, post; false (after the message) when
    // the row has nothing to allocate.
    bool Prepare();
    double AmountSum() const;
    double Amount(const QString& column) const;
    QStringList TaxedColumns() const;
    QString TaxFreeColumn() const;
    void CheckDivisor(double divisor) const;

    Dataset& rows_;
    Ledger ledger_;
    Dialogs& dialogs_;
    bool cursorInDateColumn_;
    QDate today_;
};
