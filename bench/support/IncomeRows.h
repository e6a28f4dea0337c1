#pragma once

#include <QDate>
#include <QStringList>

#include "support/BookTexts.h"
#include "support/TableInserter.h"

class Connection;
class SeededRandom;

// Writes the Income table: takings, fees from clients, interest, rent,
// commissions and grants, each kind booked to its amount column, category and
// account code.
class IncomeRows {
public:
    IncomeRows(Connection& connection, SeededRandom& random);

    // Rows with Ref 1 to count, in the order they were entered.
    void write(int count);

private:
    void writeRow(int ref, const QDate& date);

    SeededRandom& random_;
    BookTexts texts_;
    TableInserter row_;
    QStringList customers_;
    QStringList customerNumbers_; // business number of each customer, empty for a person
};
