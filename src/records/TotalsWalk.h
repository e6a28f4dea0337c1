#pragma once

#include <functional>

class Dataset;

// The walk behind a ledger page's "Sum": every row of the page's query, from
// the first to the end, with the grid still and the hourglass shown. Each
// move raises the data set's BeforeScroll, so the summary check the page
// wires there warns about every unbalanced row it leaves. The grid and the
// cursor come back also when the walk throws; the last row is left current.
class TotalsWalk {
public:
    static void EachRow(Dataset& rows, const std::function<void(Dataset&)>& visit);
};
