#include "platform/data/Schema.h"

#include <QHash>
#include <QStringList>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/FieldType.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

namespace {

QString createStatement(const TableSchema& table)
{
    QStringList columns;
    for (const ColumnSchema& column : table.columns) {
        QString line = QuoteIdentifier(column.name) + ' ' + column.declaration();
        if (column.required)
            line += " NOT NULL";
        if (column.uniqueKey)
            line += " UNIQUE";
        columns << line;
    }
    // IF NOT EXISTS leaves a table already in the file untouched even when its columns differ,
    // which only VerifyTables notices.
    return "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(table.name) + " (" + columns.join(", ") + ")";
}

// Column name (lower case, as the engine compares them) -> declared type.
QHash<QString, QString> declaredColumns(Connection& connection, const QString& table)
{
    // The name is bound rather than pasted into the SQL; a table the file lacks yields no rows,
    // which is what the empty check in VerifyTables relies on.
    Statement info(connection, "SELECT name, type FROM pragma_table_info(?)");
    info.bind(1, table);
    QHash<QString, QString> columns;
    while (info.step())
        columns.insert(info.columnText(0).toLower(), info.columnText(1));
    return columns;
}

} // namespace

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    // For example My"T becomes "My""T".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

void CreateTables(Connection& connection, const std::vector<TableSchema>& tables)
{
    Transaction::run(connection, [&] {
        for (const TableSchema& table : tables)
            connection.execute(createStatement(table));
    });
}

void VerifyTables(Connection& connection, const std::vector<TableSchema>& tables)
{
    for (const TableSchema& table : tables) {
        const QHash<QString, QString> columns = declaredColumns(connection, table.name);
        if (columns.isEmpty())
            throw DatabaseError(QString("The database file has no table %1").arg(table.name));
        for (const ColumnSchema& column : table.columns) {
            const auto found = columns.constFind(column.name.toLower());
            if (found == columns.constEnd())
                throw DatabaseError(QString("Table %1 has no column %2").arg(table.name, column.name));
            // Both sides go through FieldTypeOf, so declarations spelled differently that map to
            // the same type pass.
            const FieldTypeInfo expected = FieldTypeOf(column.declaration());
            const FieldTypeInfo actual = FieldTypeOf(found.value());
            if (actual != expected)
                throw DatabaseError(
                    QString("Column %1.%2 is declared %3, not %4")
                        .arg(table.name, column.name,
                             found.value().isEmpty() ? QString("without a type") : found.value(),
                             column.declaration()));
        }
    }
}
