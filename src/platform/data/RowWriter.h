#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/data/FieldDef.h"
#include <QVariant>

class Connection;
class RowStore;
class PendingEdit;
class Statement;

// Writes a data set's rows to its update table: the columns of that table in
// the result (an update only those whose value changed), with bound values,
// read from the held row with its pending edit over it; updates and deletes
// find the row by the key fields' values as they were read. Each write is a
// Transaction scope of its own: alone it reaches the file when the call
// returns, inside a caller's scope it commits with that one; one that would
// touch no row or more than one is undone and refused. A refused write
// leaves the connection in autocommit. Each statement is prepared once and
// run again for every row, so a walk over a hundred thousand rows does not
// parse its UPDATE a hundred thousand times.
class RowWriter {
public:
    // Raises DatabaseError when no field of the result comes from the table.
    RowWriter(Connection& connection, QString table, const std::vector<FieldDef>& fields,
              std::vector<int> keyFields);
    ~RowWriter();

    // The held row is the one being inserted (its cells null), or the one
    // edited as it was read; edit holds what was set on it since.
    void insert(const RowStore& rows, std::size_t row, const PendingEdit& edit);
    // An edit that sets nothing writes the whole row as held.
    void update(const RowStore& rows, std::size_t row, const PendingEdit& edit);
    void remove(const RowStore& rows, std::size_t row);

private:
    QString whereKey() const;
    // Appends the key fields' values as held.
    void addKey(const RowStore& rows, std::size_t row, std::vector<QVariant>& values) const;
    // Runs the statement in slot, prepared from sql() at its first use.
    void run(std::unique_ptr<Statement>& slot, const std::function<QString()>& sql,
             const std::vector<QVariant>& values, bool exactlyOneRow);

    Connection& connection_;
    QString table_;
    std::vector<int> columns_;      // indexes of the fields written
    std::vector<int> positionOf_;   // by field index: its place in columns_, -1 for none
    std::vector<QString> names_;    // their column names, quoted
    std::vector<int> keys_;         // indexes of the key fields
    std::vector<QString> keyNames_; // their column names, quoted
    std::unique_ptr<Statement> insert_, remove_;
    std::unordered_map<std::vector<bool>, std::unique_ptr<Statement>> updates_; // by the columns written
};
