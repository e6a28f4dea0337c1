#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

#include "common/TableSchema.h"
#include "platform/data/Statement.h"

class Connection;

// Writes rows into one table through a single prepared INSERT of all its
// columns. A row is built column by column; columns not set are null.
class TableInserter {
public:
    TableInserter(Connection& connection, const TableSchema& table);

    // Sets a column of the row being built; an empty text sets it null. A
    // text longer than its column's width raises AppError: the program's
    // grids and edits would cut it, so the books must never hold one.
    void set(const QString& column, const QVariant& value);
    // Writes the row and starts the next one with every column null.
    void insert();

private:
    TableSchema table_;
    Statement statement_;
    QHash<QString, int> positions_;
    std::vector<QVariant> values_;
};
