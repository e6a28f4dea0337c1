#include "platform/data/SplitFetch.h"

#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <thread>

#include "platform/data/ColumnReader.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlText.h"
#include "platform/data/Statement.h"

namespace {

constexpr std::size_t kMostParts = 4;
constexpr std::size_t kDefaultMinimumRows = 20000;

std::atomic<std::size_t> shapeMinimumRows{kDefaultMinimumRows};
std::atomic<std::size_t> shapeParts{0}; // 0: not set, the default applies

struct RowidSpan {
    qint64 first = 0;
    qint64 last = -1;
};

// The lowest and highest rowid of the table, found at the two ends of its
// b-tree; none for an empty table.
std::optional<RowidSpan> SpanOf(Connection& connection, const QString& table)
{
    Statement span(connection, "SELECT min(rowid), max(rowid) FROM " + QuoteIdentifier(table));
    if (!span.step() || sqlite3_column_type(span.handle(), 0) == SQLITE_NULL)
        return std::nullopt;
    return RowidSpan{sqlite3_column_int64(span.handle(), 0), sqlite3_column_int64(span.handle(), 1)};
}

struct Part {
    HeldRows rows;
    EngineOrder order;
    qint64 first = 0;
    qint64 last = 0;
    bool read = false;
};

void ReadPart(Connection& connection, const QString& sql, const std::vector<Param>& params,
              const std::vector<FieldType>& types, Part& part) noexcept
{
    try {
        Statement statement(connection, sql);
        if (statement.columnCount() != int(types.size()))
            return;
        statement.bindNamed(params);
        const int count = statement.parameterCount();
        statement.bind(count - 1, part.first);
        statement.bind(count, part.last);
        RowReader reader(types);
        while (statement.step()) {
            part.order.readRow(statement.handle());
            reader.read(statement.handle(), part.rows, part.rows.insert(part.rows.size(), 0).cells);
        }
        part.read = true;
    } catch (...) {
        part.read = false; // the whole fetch then reports it
    }
}

} // namespace

SplitFetch::Shape SplitFetch::DefaultShape()
{
    return {kDefaultMinimumRows, std::min<std::size_t>(kMostParts, std::thread::hardware_concurrency())};
}

void SplitFetch::SetShape(Shape shape)
{
    shapeMinimumRows = shape.minimumRows;
    shapeParts = std::max<std::size_t>(shape.parts, 1);
}

SplitFetch::Shape SplitFetch::CurrentShape()
{
    if (shapeParts == 0)
        return DefaultShape();
    return {shapeMinimumRows, shapeParts};
}

bool SplitFetch::Run(Connection& connection, const SqlOrderedSelect& select, const std::vector<Param>& params,
                     const std::vector<FieldType>& types, HeldRows& rows, EngineOrder& order)
{
    const Shape shape = CurrentShape();
    if (shape.parts < 2)
        return false;
    std::optional<RowidSpan> span;
    try {
        if (!connection.autocommit() || connection.fileName().isEmpty())
            return false;
        span = SpanOf(connection, select.table);
        // Readers are opened before any part starts, so a file they cannot
        // open costs nothing but this.
        if (span)
            for (std::size_t k = 1; k < shape.parts; ++k)
                connection.reader(k - 1);
    } catch (const DatabaseError&) {
        return false;
    }
    if (!span)
        return false;
    const quint64 width = quint64(span->last) - quint64(span->first) + 1;
    if (width < shape.minimumRows || width < shape.parts)
        return false;

    const QString sql = select.from + " WHERE " +
                        (select.condition.isEmpty() ? QString() : "(" + select.condition + "\n) AND ") +
                        "rowid BETWEEN ? AND ? ORDER BY rowid";
    const int columns = rows.columns();
    std::vector<BlockArena> arenas = std::move(rows).releaseArena().share(shape.parts);
    std::vector<Part> parts;
    parts.reserve(shape.parts);
    const quint64 step = width / shape.parts;
    for (std::size_t k = 0; k < shape.parts; ++k) {
        const qint64 first = qint64(quint64(span->first) + step * k);
        const qint64 last = k + 1 == shape.parts ? span->last : qint64(quint64(first) + step - 1);
        parts.push_back({HeldRows(columns, std::move(arenas[k])), EngineOrder(order.terms()), first, last});
    }

    // The first part is read here, on the connection itself; the others on
    // their readers, each on a thread of its own.
    {
        std::vector<std::jthread> threads;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            try {
                threads.emplace_back(ReadPart, std::ref(connection.reader(k - 1)), std::cref(sql),
                                     std::cref(params), std::cref(types), std::ref(parts[k]));
            } catch (...) {
                parts[k].read = false; // no thread: the whole fetch reads it
            }
        }
        ReadPart(connection, sql, params, types, parts[0]);
    }

    const bool allRead = std::all_of(parts.begin(), parts.end(), [](const Part& part) { return part.read; });
    rows = std::move(parts[0].rows);
    for (std::size_t k = 1; k < parts.size(); ++k)
        rows.append(std::move(parts[k].rows));
    if (!allRead) {
        // The blocks stay for the whole fetch; the rows go.
        rows = HeldRows(columns, std::move(rows).releaseArena());
        return false;
    }
    for (Part& part : parts)
        order.append(std::move(part.order));
    return true;
}
