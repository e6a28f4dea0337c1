/*
 * Walks a step over a data set's rows. A closed set is opened first, and a pending edit is posted
 * before the walk.
 */
#include "records/pagekit/BulkEdit.h"

#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"

void BulkEdit::Run(Dataset& rows, const RowWalk::Step& step)
{
    const BusyCursor busy;
    if (!rows.active())
        rows.open();
    rows.CheckBrowseMode();
    const ControlsDisabler still(rows);
    RowWalk::Run(rows, step);
}
