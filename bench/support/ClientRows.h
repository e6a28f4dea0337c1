#pragma once

#include "support/BookTexts.h"
#include "support/TableInserter.h"

class Connection;
class SeededRandom;

// Writes the Names table: people and companies with home and work
// addresses, phones, business numbers, and for many of them a billing line
// (hours, the pay before tax, its tax, paid or still owed).
class ClientRows {
public:
    ClientRows(Connection& connection, SeededRandom& random);

    // Clients with Ref 1 to count.
    void write(int count);

private:
    void writeRow(int ref);
    void writeHome();
    void writeWork(const QString& company);
    void writeBilling();

    SeededRandom& random_;
    BookTexts texts_;
    TableInserter row_;
};
