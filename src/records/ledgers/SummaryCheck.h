#pragma once

#include <QString>
#include <QStringList>

class Dataset;
class Dialogs;

// The summary rule of expense and income rows: Bank ("Summary") equals the
// sum of the amount columns plus Tax. It is tested, not enforced: leaving a
// row that breaks it shows a warning, and the move goes ahead.
class SummaryCheck {
public:
    static const QStringList ExpenseColumns; // Office, Other, Phone, F1 ... F7, Tax
    static const QStringList IncomeColumns;  // Interest, Sales, F1 ... F5, Tax
    static const QString ExpenseWarning;
    static const QString IncomeWarning;

    // Both sides to whole cents by Int(x * 100 + 0.5) / 100; a row with a
    // zero sum or an empty Bank counts as unbalanced.
    static bool IsBalanced(Dataset& dataset, const QStringList& columns);

    // The check of the row a data set is about to leave: a pending edit is
    // posted first; nothing is said when the data set stands at its end.
    static void CheckRowLeft(Dataset& dataset, const QStringList& columns, const QString& warning,
                             Dialogs& dialogs);
};
