#pragma once

#include <QDate>
#include <optional>
#include <vector>

#include "common/PeriodStamp.h"

class SeededRandom;

// The ten years the generated books cover, fixed so that the data does not
// depend on the day it is made.
class BookDates {
public:
    static QDate firstDay() { return QDate(2015, 1, 1); }
    static QDate lastDay() { return QDate(2024, 12, 31); }

    // Dates for count ledger rows numbered in the order they were entered:
    // mostly in date order, as a bookkeeper enters the month's papers, with a
    // share entered late and so dated up to some weeks before their neighbours.
    static std::vector<QDate> entryDates(int count, SeededRandom& random);

    // Period and Year of a ledger row under the settings' defaults (quarters
    // of calendar years), as the program stamps a row it has allocated; none
    // for a date the program gives no stamp.
    static std::optional<PeriodStamp> stamp(const QDate& date);
};
