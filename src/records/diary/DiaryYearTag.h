#pragma once

#include <QDate>

class Dataset;

// Tags a year of diary notes: from the first row held that is dated on or
// after the start day, every row dated within 365 days of that first row.
// The window counts from the first note found, not the calendar year: a leap
// year starting on 1 January leaves its last day untagged, and a year whose
// first note comes later reaches into the next year.
class DiaryYearTag {
public:
    static constexpr int kDays = 365;

    // The rows are posted in one walk; nothing is tagged when no row is dated
    // on or after from. Returns the first row's date, or an invalid date.
    static QDate Run(Dataset& diary, const QDate& from);
};
