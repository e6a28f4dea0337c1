#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/data/OrderBySort.h"
#include "platform/data/SqlText.h"
#include "platform/data/Statement.h"

class Connection;

// The statement a data set sends for its SQL text. The engine's sort of a
// large result costs more than the rows it sorts: it copies every column of
// every row through its sorter, before the data set orders them by its index
// fields anyway. So a text ending in ORDER BY over plain columns is sent as
// "<the text before it> ORDER BY rowid", and the rows are put in the text's
// order here (OrderBySort), when it is proven that this gives exactly the
// engine's order:
// - the text is a SELECT of one table with at most a WHERE (SqlSplitOrderBy);
// - every term names a column of the result that is that table's column of
//   the same name, with BINARY, NOCASE or RTRIM as its collation (the one
//   named, else the column's own);
// - the database holds UTF-8, whose bytes the collations compare;
// - the engine's plan for the text is a scan of the table, every row in
//   rowid order, into a temporary sort: so its ties come in rowid order;
// - the table's rowid is a rowid (no column of that name hides it);
// - no result column is named rowid, _rowid_ or oid in any letter case (an
//   alias such as "T AS rowid" is what "ORDER BY rowid" would sort by).
// Any other text is sent as it stands.
class OrderByInMemory {
public:
    OrderByInMemory(Connection& connection, const QString& sql, bool allowed);

    Statement& statement() { return *statement_; }
    // The order to put the fetched rows in; null when the text went as it stands.
    OrderBySort* sort() { return sort_ ? &*sort_ : nullptr; }
    // The text's parts when it was sent rewritten; null otherwise.
    const SqlOrderedSelect* select() const { return sort_ ? &*select_ : nullptr; }

private:
    bool rewrite(Connection& connection, const QString& sql);

    std::unique_ptr<Statement> statement_;
    std::optional<OrderBySort> sort_;
    std::optional<SqlOrderedSelect> select_;
};
