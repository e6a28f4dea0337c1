#pragma once

#include <vector>

#include "platform/data/FieldType.h"
#include "platform/data/OrderBySort.h"
#include "platform/data/Param.h"
#include "platform/data/RowStore.h"

class Connection;
struct SqlOrderedSelect;

// Reads a large result in a few parts at once. A statement the data set
// sends as "<select of one table> ORDER BY rowid" (see OrderByInMemory) gives
// its rows in rowid order, so the rows of consecutive rowid ranges, each
// read on its own thread and read-only connection and then put one after
// another, are exactly its rows in its order: the engine's work, most of the
// cost of a large fetch, is shared among the processor's cores. The parts
// all read one committed state of the file (SameStateReads), so the result
// is one read at one moment even while another program commits.
//
// Only when the connection has committed every write (a reader sees nothing
// else) and its database is a file, and only in as many parts as ThreadsFor
// gives for the span of the table's rowids; when the parts' reads cannot
// begin at once on one state (another program is committing), or any part
// fails, the fetch is left to be done whole, which then reports what is wrong.
class SplitFetch {
public:
    // Fills rows (empty, with its columns recycled or not) and order (no
    // row read yet) with the statement's rows, as reading it whole would;
    // false, both left as they came, when the fetch is not split. `types`
    // holds each column's type as the data set keeps its values.
    static bool Run(Connection& connection, const SqlOrderedSelect& select, const std::vector<Param>& params,
                    const std::vector<FieldType>& types, RowStore& rows, OrderBySort& order);
};
