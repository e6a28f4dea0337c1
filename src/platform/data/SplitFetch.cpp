#include "platform/data/SplitFetch.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sqlite3.h>

#include "platform/data/ColumnReader.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/ParallelWork.h"
#include "platform/data/SameStateReads.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlText.h"
#include "platform/data/Statement.h"

namespace {

struct RowidSpan {
    qint64 first = 0;
    qint64 last = -1;
    quint64 width() const { return quint64(last) - quint64(first) + 1; }
};

// The lowest and highest rowid of the table, found at the two ends of its
// b-tree; none for an empty table. Each in a query of its own: the engine
// looks up a lone min() or max() at its end, but scans every row for both.
std::optional<RowidSpan> SpanOf(Connection& connection, const QString& table)
{
    const QString from = " FROM " + QuoteIdentifier(table);
    Statement span(connection, "SELECT (SELECT min(rowid)" + from + "), (SELECT max(rowid)" + from + ")");
    if (!span.step() || sqlite3_column_type(span.handle(), 0) == SQLITE_NULL)
        return std::nullopt;
    return RowidSpan{sqlite3_column_int64(span.handle(), 0), sqlite3_column_int64(span.handle(), 1)};
}

struct Part {
    RowStore rows;
    OrderBySort order;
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

bool SplitFetch::Run(Connection& connection, const SqlOrderedSelect& select, const std::vector<Param>& params,
                     const std::vector<FieldType>& types, RowStore& rows, OrderBySort& order)
{
    if (ThreadsFor(std::numeric_limits<std::size_t>::max()) < 2)
        return false; // one core: no part to share, no span to ask for
    std::optional<SameStateReads> reads;
    std::optional<RowidSpan> span;
    try {
        if (!connection.autocommit() || connection.fileName().isEmpty())
            return false;
        // A first look, outside the parts' read: most tables are too small
        // to share out, which this tells without involving a reader.
        const std::optional<RowidSpan> seen = SpanOf(connection, select.table);
        if (!seen || ThreadsFor(std::size_t(seen->width())) < 2)
            return false;
        reads.emplace(connection, ThreadsFor(std::size_t(seen->width())));
        // The span of the state the parts read.
        span = SpanOf(reads->reader(0), select.table);
        if (!span)
            return false;
    } catch (const DatabaseError&) {
        return false;
    }
    const std::size_t count = reads->count();
    const quint64 width = span->width();

    const QString sql = select.from + " WHERE " +
                        (select.condition.isEmpty() ? QString() : "(" + select.condition + "\n) AND ") +
                        "rowid BETWEEN ? AND ? ORDER BY rowid";
    const int columns = rows.columns();
    std::vector<BlockArena> arenas = std::move(rows).releaseArena().share(count);
    std::vector<Part> parts;
    parts.reserve(count);
    const quint64 step = width / count;
    for (std::size_t k = 0; k < count; ++k) {
        const qint64 first = qint64(quint64(span->first) + step * k);
        const qint64 last = k + 1 == count ? span->last : qint64(quint64(first) + step - 1);
        parts.push_back({RowStore(columns, std::move(arenas[k])), OrderBySort(order.terms()), first, last});
    }

    RunOnThreads(count, [&](std::size_t k) { ReadPart(reads->reader(k), sql, params, types, parts[k]); });
    reads.reset();

    const bool allRead = std::all_of(parts.begin(), parts.end(), [](const Part& part) { return part.read; });
    rows = std::move(parts[0].rows);
    for (std::size_t k = 1; k < parts.size(); ++k)
        rows.append(std::move(parts[k].rows));
    if (!allRead) {
        // The blocks stay for the whole fetch; the rows go.
        rows = RowStore(columns, std::move(rows).releaseArena());
        return false;
    }
    for (Part& part : parts)
        order.append(std::move(part.order));
    return true;
}
