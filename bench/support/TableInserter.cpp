/*
 * Writes rows into one table through a single prepared INSERT that names every column, with rows
 * assembled by column name. The constructor prepares the statement and maps each column name to
 * its position. set fills the slot at that position, checking text against the column width.
 * insert binds every slot in column order, runs the statement and clears the slots. Calls of set
 * for one row must come before that row's insert; a slot never set binds as a default QVariant.
 */
#include "support/TableInserter.h"

#include <QStringList>

#include "common/AppError.h"
#include "platform/data/Schema.h"

namespace {
// One "?" is emitted per column in schema order, so a table with columns A and B gets a statement
// ending in "VALUES (?, ?)".
QString insertStatement(const TableSchema& table)
{
    QStringList names;
    QStringList marks;
    for (const ColumnSchema& column : table.columns) {
        names << QuoteIdentifier(column.name);
        marks << "?";
    }
    return "INSERT INTO " + QuoteIdentifier(table.name) + " (" + names.join(", ") + ") VALUES (" +
           marks.join(", ") + ")";
}
} // namespace

TableInserter::TableInserter(Connection& connection, const TableSchema& table)
    : table_(table), statement_(connection, insertStatement(table)), values_(table.columns.size())
{
    // Position i matches the i-th placeholder, which insert binds as parameter i + 1.
    for (std::size_t i = 0; i < table_.columns.size(); ++i)
        positions_.insert(table_.columns[i].name, int(i));
}

void TableInserter::set(const QString& column, const QVariant& value)
{
    const auto found = positions_.constFind(column);
    if (found == positions_.constEnd())
        throw AppError(QString("Table %1 has no column %2").arg(table_.name, column));
    const ColumnSchema& schema = table_.columns[std::size_t(found.value())];
    QVariant& slot = values_[std::size_t(found.value())];
    // Values that are not QString are stored as given, with no width check and no empty-to-null
    // rule.
    if (value.metaType().id() != QMetaType::QString) {
        slot = value;
        return;
    }
    const QString text = value.toString();
    // A width of 0 or less means no limit; with width 10, an 11-character text throws and the slot
    // keeps its earlier value.
    if (schema.width > 0 && text.size() > schema.width)
        throw AppError(QString("%1.%2 holds %3 characters at most: \"%4\"")
                           .arg(table_.name, column)
                           .arg(schema.width)
                           .arg(text));
    // An empty field is null in the program's tables.
    slot = text.isEmpty() ? QVariant() : value;
}

void TableInserter::insert()
{
    // Statement parameters are numbered from 1, hence the + 1.
    for (std::size_t i = 0; i < values_.size(); ++i)
        statement_.bind(int(i) + 1, values_[i]);
    statement_.execute();
    statement_.reset();
    for (QVariant& value : values_)
        value.clear();
}
