#pragma once

#include <QDate>

class Dataset;

// Puts the diary query on the row of one day, appending and posting an empty
// row when the table has none. When a selection has narrowed the rows held
// and the day's row is not among them, all rows are selected again instead of
// storing a second row for that day.
class DiaryDayRow {
public:
    static void Show(Dataset& diary, const QDate& date);

private:
    static bool onDate(Dataset& diary, const QDate& date);
    static bool inTable(Dataset& diary, const QDate& date);
};
