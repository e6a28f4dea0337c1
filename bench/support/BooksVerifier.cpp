/*
 * Opens a books file, checks its schema, then runs the count, unique-key and ledger checks in
 * turn, each adding readable lines to one fault list. An AppError at any step ends the run early
 * and its message becomes the last fault, so a failed schema check reports no counts. Ledger
 * faults are named for the first five rows of each kind and then totalled in one closing line.
 */
#include "support/BooksVerifier.h"

#include <QDate>
#include <cmath>
#include <sqlite3.h>

#include "common/AppError.h"
#include "common/RecordSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "support/BookDates.h"

namespace {

// How many faulty rows of one kind are named before the rest are only counted.
constexpr int kRowsNamed = 5;

// The summary rule's rounding: both sides to whole cents the same way for
// either sign, so sums a floating-point hair apart still compare equal.
double summaryCents(double amount)
{
    // Example: a Bank of 110.00 and amounts summing to 109.9999999 both come to 11000 cents.
    return std::trunc(amount * 100 + 0.5);
}

void addRowFault(QStringList& faults, int& found, const QString& text)
{
    // The count grows for every faulty row, named or not, so checkLedger can print the total
    // afterwards.
    if (++found <= kRowsNamed)
        faults << text;
}

} // namespace

QStringList BooksVerifier::check(const QString& path, const BooksSize& size)
{
    QStringList faults;
    try {
        Connection connection;
        connection.open(path);
        VerifyTables(connection, RecordTables());
        checkCount(connection, "Diary", size.diaryDays, faults);
        checkCount(connection, "Names", size.clients, faults);
        checkCount(connection, "Expense", size.expenses, faults);
        checkCount(connection, "Income", size.incomes, faults);
        checkUniqueKey(connection, "Diary", "Date", faults);
        checkUniqueKey(connection, "Names", "Ref", faults);
        checkUniqueKey(connection, "Expense", "Ref", faults);
        checkUniqueKey(connection, "Income", "Ref", faults);
        checkLedger(connection, "Expense",
                    {"Office", "Other", "Phone", "F1", "F2", "F3", "F4", "F5", "F6", "F7"}, faults);
        checkLedger(connection, "Income", {"Interest", "Sales", "F1", "F2", "F3", "F4", "F5"}, faults);
    } catch (const AppError& error) {
        faults << error.message();
    }
    return faults;
}

void BooksVerifier::checkCount(Connection& connection, const QString& table, int expected,
                               QStringList& faults)
{
    Statement count(connection, "SELECT count(*) FROM " + QuoteIdentifier(table));
    count.step();
    // The count is read as text and converted, and a failed conversion reads as 0.
    const int rows = count.columnText(0).toInt();
    if (rows != expected)
        faults << QString("%1 holds %2 rows, not %3").arg(table).arg(rows).arg(expected);
}

void BooksVerifier::checkUniqueKey(Connection& connection, const QString& table, const QString& key,
                                   QStringList& faults)
{
    // count(DISTINCT) leaves nulls out, so a null key shows as a difference too.
    Statement keys(connection, QString("SELECT count(*), count(DISTINCT %1) FROM %2")
                                   .arg(QuoteIdentifier(key), QuoteIdentifier(table)));
    keys.step();
    const int rows = keys.columnText(0).toInt();
    const int distinct = keys.columnText(1).toInt();
    // The difference counts the surplus rows: keys 1, 1, 2, null, 3 give 5 rows and 3 distinct
    // keys, reported as 2.
    if (rows != distinct)
        faults << QString("%1.%2 holds %3 rows with a null or repeated key")
                      .arg(table, key)
                      .arg(rows - distinct);
}

void BooksVerifier::checkLedger(Connection& connection, const QString& table,
                                const QStringList& amountColumns, QStringList& faults)
{
    QStringList columns;
    for (const QString& column : amountColumns)
        columns << QuoteIdentifier(column);
    Statement rows(connection, QString("SELECT Ref, Date, Period, Year, Bank, Tax, %1 FROM %2")
                                   .arg(columns.join(", "), QuoteIdentifier(table)));
    // The raw handle reads the amounts as numbers and tells a NULL Bank from a zero one.
    sqlite3_stmt* row = rows.handle();
    int unbalanced = 0;
    int misstamped = 0;
    while (rows.step()) {
        const QString ref = rows.columnText(0);
        double sum = sqlite3_column_double(row, 5); // Tax; an empty amount reads as 0
        // Columns from 6 on are the amount columns, in the order they were passed in.
        for (int column = 6; column < rows.columnCount(); ++column)
            sum += sqlite3_column_double(row, column);
        const bool bankEmpty = sqlite3_column_type(row, 4) == SQLITE_NULL;
        const double s = summaryCents(sum);
        // A row balances only when Bank is present, the total is not zero cents, and both sides
        // round to the same cents. Bank 110.00 against Office 100.00 plus Tax 10.00 gives 11000 on
        // each side.
        if (bankEmpty || s == 0 || summaryCents(sqlite3_column_double(row, 4)) != s)
            addRowFault(faults, unbalanced,
                        QString("%1 row %2 is not balanced: Bank %3, amounts and Tax %4")
                            .arg(table, ref, bankEmpty ? QString("empty") : rows.columnText(4))
                            .arg(sum, 0, 'f', 2));

        const QDate date = QDate::fromString(rows.columnText(1), Qt::ISODate);
        // An unreadable date has no stamp, so the empty PeriodStamp makes the row count as
        // misstamped.
        const PeriodStamp stamp = BookDates::stamp(date).value_or(PeriodStamp{});
        if (stamp.period.isEmpty() || rows.columnText(2) != stamp.period || rows.columnText(3) != stamp.year)
            addRowFault(faults, misstamped,
                        QString("%1 row %2 dated \"%3\" is stamped %4 %5, not %6 %7")
                            .arg(table, ref, rows.columnText(1), rows.columnText(2), rows.columnText(3),
                                 stamp.period, stamp.year));
    }
    // Past five rows the named lines stop, so the full count is added here.
    if (unbalanced > kRowsNamed)
        faults << QString("%1: %2 rows in all are not balanced").arg(table).arg(unbalanced);
    if (misstamped > kRowsNamed)
        faults << QString("%1: %2 rows in all are stamped wrongly").arg(table).arg(misstamped);
}
