#pragma once

#include <cstddef>
#include <vector>

#include "platform/data/EngineOrder.h"
#include "platform/data/FieldType.h"
#include "platform/data/HeldRows.h"
#include "platform/data/Param.h"

class Connection;
struct SqlOrderedSelect;

// Reads a large result in a few parts at once. A statement the data set
// sends as "<select of one table> ORDER BY rowid" (see OrderRewrite) gives
// its rows in rowid order, so the rows of consecutive rowid ranges, each
// read on its own thread and read-only connection and then put one after
// another, are exactly its rows in its order: the engine's work, most of the
// cost of a large fetch, is shared among the processor's cores.
//
// Only when the connection has committed every write (a reader sees nothing
// else) and its database is a file, and only for a table whose rowids span
// at least the shape's minimum; any failure in a part leaves the fetch to be
// done whole, which then reports what is wrong.
class SplitFetch {
public:
    struct Shape {
        std::size_t minimumRows = 0; // rowids a table must span to be split
        std::size_t parts = 0;       // fewer than 2: never split
    };
    // The default: up to four parts, as the processor has cores, for
    // tables spanning 20,000 rowids or more.
    static Shape DefaultShape();
    // For every data set from now on.
    static void SetShape(Shape shape);
    static Shape CurrentShape();

    // Fills rows (empty, with its columns recycled or not) and order (no
    // row read yet) with the statement's rows, as reading it whole would;
    // false, both left as they came, when the fetch is not split. `types`
    // holds each column's type as the data set keeps its values.
    static bool Run(Connection& connection, const SqlOrderedSelect& select, const std::vector<Param>& params,
                    const std::vector<FieldType>& types, HeldRows& rows, EngineOrder& order);
};
