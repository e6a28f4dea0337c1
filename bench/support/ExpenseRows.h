#pragma once

#include <QStringList>

#include "support/LedgerRows.h"

class Connection;
class SeededRandom;

// Writes the Expense table: purchases, rent, fuel, wages, fees and the rest
// of a small business's spending, each kind booked to the amount columns,
// category and account code a bookkeeper would use, most of it taxed.
class ExpenseRows : public LedgerRows {
public:
    ExpenseRows(Connection& connection, SeededRandom& random);

private:
    void writeRow(int ref, const QDate& date) override;

    QStringList traders_; // suppliers of the kinds that name none of their own
    QStringList staff_;
};
