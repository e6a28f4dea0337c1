#pragma once

#include <QDate>
#include <QStringList>
#include <span>

#include "support/BookTexts.h"
#include "support/TableInserter.h"

class Connection;
class SeededRandom;
struct TableSchema;

// What the Expense and Income generators share: one row per entry date, in
// the order they were entered, and the columns both ledgers fill alike.
class LedgerRows {
public:
    LedgerRows(const LedgerRows&) = delete;
    LedgerRows& operator=(const LedgerRows&) = delete;

    // Rows with Ref 1 to count, in the order they were entered.
    void write(int count);

protected:
    LedgerRows(Connection& connection, SeededRandom& random, const TableSchema& table);
    virtual ~LedgerRows() = default;

    virtual void writeRow(int ref, const QDate& date) = 0;

    // One of the descriptions, "%m" made the month of the date, "%d" the
    // date and "%n" a job number.
    QString description(const QStringList& descriptions, const QDate& date);
    // Ref, Date and the business the row is booked to.
    void setEntry(int ref, const QDate& date);
    // How it was paid, from the given ways, and the date's period stamp.
    void setPayment(std::span<const char* const> ways, const QDate& date);

    SeededRandom& random_;
    BookTexts texts_;
    TableInserter row_;
};
