#include "platform/data/RowWalk.h"

#include "platform/data/Dataset.h"
#include "platform/data/Transaction.h"

void RowWalk::Run(Dataset& rows, const Step& step)
{
    // The one sort runs on every way out.
    struct PlacesHeld {
        Dataset& rows;
        explicit PlacesHeld(Dataset& d) : rows(d) { rows.holdRowPlaces(); }
        ~PlacesHeld() { rows.releaseRowPlaces(); }
    } held(rows);

    Transaction walk(rows.connection());
    try {
        for (rows.First(); !rows.Eof(); rows.Next())
            step(rows);
        walk.commit();
    } catch (...) {
        if (rows.active() && rows.state() != DatasetState::Browse)
            rows.Cancel();
        walk.rollback();
        // The file must hold what the data set shows, or the data set be read again from the file.
        try {
            if (rows.active())
                rows.rewritePostedRows();
        } catch (...) {
            try {
                rows.Refresh();
            } catch (...) {
            }
        }
        throw;
    }
}
