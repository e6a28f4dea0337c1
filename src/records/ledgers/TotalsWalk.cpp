#include "records/ledgers/TotalsWalk.h"

#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/ui/BusyCursor.h"

void TotalsWalk::EachRow(Dataset& rows, const std::function<void(Dataset&)>& visit)
{
    // A row being inserted is the user's unfinished work and stays so; an
    // edited row must be written first or the totals would miss its values.
    if (rows.state() == DatasetState::Edit)
        rows.Post();
    BusyCursor busy;
    {
        ControlsDisabler still(rows);
        rows.First();
        while (!rows.Eof()) {
            visit(rows);
            rows.Next();
        }
    }
    rows.Last();
}
