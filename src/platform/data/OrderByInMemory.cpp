#include "platform/data/OrderByInMemory.h"

#include <QStringList>
#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SqlText.h"

namespace {

QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isUtf8(Connection& connection)
{
    Statement encoding(connection, "PRAGMA encoding");
    return encoding.step() && encoding.columnText(0) == "UTF-8";
}

// The engine's own account of how it runs the text: a scan of the whole
// table in rowid order into a sorter, and nothing else.
bool scansIntoSorter(Connection& connection, const QString& sql)
{
    Statement plan(connection, "EXPLAIN QUERY PLAN " + sql);
    QStringList steps;
    while (plan.step())
        steps << plan.columnText(3);
    return steps.size() == 2 && steps[0].startsWith("SCAN ") && !steps[0].contains(" USING ") &&
           !steps[0].contains("INDEX") && steps[1] == "USE TEMP B-TREE FOR ORDER BY";
}

// Whether "rowid" in the table is its rowid (or the column that aliases it).
bool hasRowid(sqlite3* db, const QString& table)
{
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    const QByteArray name = table.toUtf8();
    return sqlite3_table_column_metadata(db, nullptr, name.constData(), "rowid", &type, &collation, &notNull,
                                         &primaryKey, &autoIncrement) == SQLITE_OK &&
           primaryKey != 0 && same(text(type), "INTEGER");
}

// The collation the column was declared with.
QString columnCollation(sqlite3* db, const char* database, const char* table, const char* column)
{
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(db, database, table, column, &type, &collation, &notNull, &primaryKey,
                                      &autoIncrement) != SQLITE_OK)
        return {};
    return text(collation);
}

// The names the engine takes for a table's rowid, in any letter case.
bool IsRowidName(const QString& name)
{
    return same(name, "rowid") || same(name, "_rowid_") || same(name, "oid");
}

} // namespace

OrderByInMemory::OrderByInMemory(Connection& connection, const QString& sql, bool allowed)
{
    if (allowed && rewrite(connection, sql))
        return;
    sort_.reset();
    statement_ = std::make_unique<Statement>(connection, sql);
}

bool OrderByInMemory::rewrite(Connection& connection, const QString& sql)
{
    const std::optional<SqlOrderedSelect> split = SqlSplitOrderBy(sql);
    if (!split)
        return false;
    for (const SqlOrderTerm& term : split->terms)
        if (!term.collation.isEmpty() && !CollationNamed(term.collation))
            return false;
    sqlite3* db = connection.handle();
    try {
        if (!isUtf8(connection) || !scansIntoSorter(connection, sql) || !hasRowid(db, split->table))
            return false;
        statement_ = std::make_unique<Statement>(connection, split->head + " ORDER BY rowid");
    } catch (const DatabaseError&) {
        return false; // the engine reports what is wrong with the text when it runs as written
    }

    sqlite3_stmt* stmt = statement_->handle();
    const int columns = sqlite3_column_count(stmt);
    // "ORDER BY rowid" names a result column of that name before the table's rowid.
    for (int c = 0; c < columns; ++c)
        if (IsRowidName(text(sqlite3_column_name(stmt, c))))
            return false;
    std::vector<OrderBySort::Term> terms;
    for (const SqlOrderTerm& written : split->terms) {
        // The term must mean the same column whether the engine reads it as a
        // name of the result or of the table.
        int found = -1;
        for (int c = 0; c < columns; ++c) {
            if (!same(text(sqlite3_column_name(stmt, c)), written.column))
                continue;
            if (!same(text(sqlite3_column_origin_name(stmt, c)), written.column) ||
                !same(text(sqlite3_column_table_name(stmt, c)), split->table))
                return false;
            if (found < 0)
                found = c;
        }
        if (found < 0)
            return false;
        const QString collationName = written.collation.isEmpty()
                                          ? columnCollation(db, sqlite3_column_database_name(stmt, found),
                                                            sqlite3_column_table_name(stmt, found),
                                                            sqlite3_column_origin_name(stmt, found))
                                          : written.collation;
        const std::optional<Collation> collation = CollationNamed(collationName);
        if (!collation)
            return false;
        terms.push_back({found, *collation, written.descending});
    }
    sort_.emplace(std::move(terms));
    select_ = split;
    return true;
}
