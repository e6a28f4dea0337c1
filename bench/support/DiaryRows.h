#pragma once

#include "support/BookTexts.h"
#include "support/TableInserter.h"

class Connection;
class SeededRandom;

// Writes the Diary table: one note per day, mostly a few lines of calls,
// meetings and errands, and on some days several kilobytes of minutes and
// lists.
class DiaryRows {
public:
    DiaryRows(Connection& connection, SeededRandom& random);

    // Notes for days consecutive days from the first day of the books.
    void write(int days);

private:
    QString longNote();

    SeededRandom& random_;
    BookTexts texts_;
    TableInserter row_;
};
