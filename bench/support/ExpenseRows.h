#pragma once

#include <QDate>
#include <QStringList>

#include "support/BookTexts.h"
#include "support/TableInserter.h"

class Connection;
class SeededRandom;

// Writes the Expense table: purchases, rent, fuel, wages, fees and the rest
// of a small business's spending, each kind booked to the amount columns,
// category and account code a bookkeeper would use, most of it taxed.
class ExpenseRows {
public:
    ExpenseRows(Connection& connection, SeededRandom& random);

    // Rows with Ref 1 to count, in the order they were entered.
    void write(int count);

private:
    void writeRow(int ref, const QDate& date);

    SeededRandom& random_;
    BookTexts texts_;
    TableInserter row_;
    QStringList traders_; // suppliers of the kinds that name none of their own
    QStringList staff_;
};
