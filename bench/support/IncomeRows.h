#pragma once

#include <QStringList>

#include "support/LedgerRows.h"

class Connection;
class SeededRandom;

// Writes the Income table: takings, fees from clients, interest, rent,
// commissions and grants, each kind booked to its amount column, category and
// account code.
class IncomeRows : public LedgerRows {
public:
    IncomeRows(Connection& connection, SeededRandom& random);

private:
    void writeRow(int ref, const QDate& date) override;

    QStringList customers_;
    QStringList customerNumbers_; // business number of each customer, empty for a person
};
