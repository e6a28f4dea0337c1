#pragma once

#include <QString>

class Dataset;
class Dialogs;

// Record-number checks: neighbouring rows in Ref order must not share a Ref.
class RefScan {
public:
    // Shows text once for every pair of neighbouring rows, in the data set's
    // current order from the first row, that hold the same Ref. The grid
    // stays still and the hourglass shows for the scan.
    static void ShowSameRefPairs(Dataset& rows, Dialogs& dlg, const QString& text);
    // Reopens rows over the whole table in Ref order and checks it as above.
    // The new SQL and the index "Ref" stay until the page's selector rebuilds
    // the query. table is one of the program's own table names.
    static void ReopenAndCheck(Dataset& rows, const QString& table, Dialogs& dlg, const QString& text);
};
