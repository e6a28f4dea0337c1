/*
 * Reads a statement's whole result into a FetchedResult. It names and types each column from the
 * statement, then reads the rows in one of two ways. SplitFetch takes them when the in-memory
 * ORDER BY applies and every column has a declared type from the main database; otherwise the rows
 * are stepped through here and each is read into the RowStore. Either way the rows get consecutive
 * seq numbers from nextSeq, and an OrderBySort, when present, reorders them at the end.
 */
#include "platform/data/ResultFetch.h"

#include <algorithm>
#include <sqlite3.h>

#include "platform/data/ColumnReader.h"
#include "platform/data/OrderByInMemory.h"
#include "platform/data/SplitFetch.h"
#include "platform/data/Statement.h"

namespace {

QString columnString(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A second column of the same name (a join) is told apart as the platform does: "Ref_1".
QString uniqueName(const std::vector<FieldDef>& defs, const QString& name)
{
    const auto taken = [&](const QString& candidate) {
        return std::any_of(defs.begin(), defs.end(), [&](const FieldDef& d) {
            return d.name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    QString candidate = name;
    // Example: with Ref and Ref_1 already taken, a third Ref tries Ref_1, then settles on Ref_2;
    // names compare without regard to letter case.
    for (int n = 1; taken(candidate); ++n)
        candidate = name + '_' + QString::number(n);
    return candidate;
}

} // namespace

FetchedResult FetchResult(Connection& connection, const QString& sql, const std::vector<Param>& params,
                          bool orderByInMemory, BlockArena& spare, quint64& nextSeq)
{
    FetchedResult result;
    std::vector<FieldDef>& defs = result.defs;
    RowStore& rows = result.rows;
    OrderByInMemory sent(connection, sql, orderByInMemory);
    Statement& statement = sent.statement();
    OrderBySort* orderBySort = sent.sort();
    statement.bindNamed(params);

    sqlite3_stmt* stmt = statement.handle();
    const int columns = statement.columnCount();
    std::vector<bool> typed(std::size_t(columns), true);
    for (int c = 0; c < columns; ++c) {
        FieldDef def;
        def.name = uniqueName(defs, columnString(sqlite3_column_name(stmt, c)));
        const char* declared = sqlite3_column_decltype(stmt, c);
        // A column without a declared type takes its type later, from its value in the first row
        // if that value is not null.
        typed[std::size_t(c)] = declared != nullptr;
        def.type = FieldTypeOf(columnString(declared));
        def.originTable = columnString(sqlite3_column_table_name(stmt, c));
        def.originColumn = columnString(sqlite3_column_origin_name(stmt, c));
        defs.push_back(def);
    }

    std::vector<FieldType> types(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        types[std::size_t(c)] = defs[std::size_t(c)].type.type;
    rows = RowStore(columns, std::move(spare));
    // Every column read as its declared type (and from the main database,
    // which the readers see), so the parts hold what one read would.
    const bool splittable = orderBySort &&
                            std::all_of(typed.begin(), typed.end(), [](bool t) { return t; }) &&
                            columns > 0 && columnString(sqlite3_column_database_name(stmt, 0)) == "main";
    // Seq numbers are given only after the split fetch has gathered every part, so they follow the
    // rows as gathered, before apply sorts them.
    if (splittable && SplitFetch::Run(connection, *sent.select(), params, types, rows, *orderBySort)) {
        for (StoredRow& row : rows.order())
            row.seq = nextSeq++;
        orderBySort->apply(rows.order());
        return result;
    }

    RowReader reader(types);
    bool first = true;
    while (statement.step()) {
        if (first) {
            // A column without a declared type takes the type of its first value.
            for (int c = 0; c < columns; ++c)
                if (!typed[std::size_t(c)] && sqlite3_column_type(stmt, c) != SQLITE_NULL)
                    types[std::size_t(c)] = defs[std::size_t(c)].type.type = TypeOfStoredValue(stmt, c);
            first = false;
        }
        if (orderBySort)
            orderBySort->readRow(stmt);
        // Inserting at rows.size() appends a row of nulls, numbered next, whose cells the reader
        // fills from the current step.
        reader.read(stmt, rows, rows.insert(rows.size(), nextSeq++).cells);
    }
    if (orderBySort)
        orderBySort->apply(rows.order());
    return result;
}
