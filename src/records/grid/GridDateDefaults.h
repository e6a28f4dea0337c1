#pragma once

#include <QDate>
#include <QString>

class Dataset;
class Dialogs;

// Dates the record grids fill in when the user enters a date column.
class GridDateDefaults {
public:
    // An empty date becomes today; the row stays in edit state, so the user
    // sees the date at once and it is written when the row is posted.
    static void FillToday(Dataset& dataset, const QString& field, const QDate& today);
    // A client with an amount owing is asked whether it was paid today, on
    // every entry into the paid-date column; Yes writes today at once.
    static void AskPaidToday(Dataset& names, Dialogs& dialogs, const QDate& today);
};
