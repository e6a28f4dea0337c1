#pragma once

#include <functional>

class Dataset;

// A walk that writes the rows a data set holds (tagging, clearing, swapping,
// replicating, correcting, bulk edits):
//
//  - Every row held when the walk starts is visited exactly once, in the order
//    shown then, from the first. Posted rows keep their place while the walk
//    runs, even when the client index names a field the step changes (a
//    posted row would otherwise move into or out of the walk's way); the rows
//    are sorted once when the walk ends, the current row kept.
//  - The walk's writes are one Transaction, committed when the walk ends: one
//    sync for the walk instead of one per row. While it runs, the engine may
//    keep up to 64 MB of the file's pages in memory, so rows shown in another
//    order than the file's are not written out and read back again before
//    the commit; the cache is cut back to its size before when the walk ends.
//  - When a step throws (a post the database refuses), the walk stops at that
//    row: its pending edit is cancelled and the error goes on to the caller,
//    after the rows posted before it have been written again (the refusal
//    undid the whole transaction, as every failed write does), so they stay
//    written. Should that fail too, the data set is read again from the file,
//    so it never shows what the file does not hold. The connection is in
//    autocommit afterwards on every path.
//
// The data set moves by First and Next, so its BeforeScroll runs for every
// row the walk leaves, as for any other move. A step must leave the data set
// on its row (it may edit and post it) and neither append nor delete rows.
class RowWalk {
public:
    using Step = std::function<void(Dataset&)>;
    static void Run(Dataset& rows, const Step& step);
};
