#pragma once

#include <QString>
#include <QStringList>

#include "support/BooksSize.h"

class Connection;

// Checks generated books the way the program will rely on them: the four
// tables in the program's schema, the row counts asked for, unique keys,
// every expense and income row balanced under the summary rule, and Period
// and Year stamped from each row's date.
class BooksVerifier {
public:
    // One line per fault found; empty when the books are sound.
    static QStringList check(const QString& path, const BooksSize& size);

private:
    static void checkCount(Connection& connection, const QString& table, int expected, QStringList& faults);
    static void checkUniqueKey(Connection& connection, const QString& table, const QString& key,
                               QStringList& faults);
    static void checkLedger(Connection& connection, const QString& table, const QStringList& amountColumns,
                            QStringList& faults);
};
