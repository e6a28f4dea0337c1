#include "records/ledgers/TotalsWalk.h"

#include <utility>

#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"

namespace {

// The walk leaves every row itself, the one current before it included, so
// the move to the first row checks nothing: each unbalanced row warns once.
void toFirstUnchecked(Dataset& rows)
{
    const Dataset::Event check = std::exchange(rows.BeforeScroll, nullptr);
    try {
        rows.First();
    } catch (...) {
        rows.BeforeScroll = check;
        throw;
    }
    rows.BeforeScroll = check;
}

} // namespace

void TotalsWalk::EachRow(Dataset& rows, const std::function<void(Dataset&)>& visit)
{
    // A row being inserted is the user's unfinished work and stays so; an
    // edited row must be written first or the totals would miss its values.
    if (rows.state() == DatasetState::Edit)
        rows.Post();
    BusyCursor busy;
    {
        ControlsDisabler still(rows);
        toFirstUnchecked(rows);
        while (!rows.Eof()) {
            visit(rows);
            rows.Next();
        }
    }
    rows.Last();
}
