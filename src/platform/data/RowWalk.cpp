#include "platform/data/RowWalk.h"

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

namespace {

// The rows shown are seldom in the order the file stores them (clients by
// surname, expenses by supplier), so a walk writes pages all over the table
// in one transaction. With the engine's usual cache of 2 MB, changed pages
// would be written out and read back many times before the commit; for the
// walk the cache may grow to 64 MB (only as pages are read), and is cut back
// afterwards so the memory is given back.
class WalkCache {
public:
    explicit WalkCache(Connection& connection) : connection_(connection)
    {
        Statement size(connection_, QStringLiteral("PRAGMA cache_size"));
        if (size.step())
            before_ = size.columnText(0);
        if (!before_.isEmpty())
            connection_.execute(QStringLiteral("PRAGMA cache_size = -65536"));
    }
    ~WalkCache()
    {
        try {
            if (!before_.isEmpty() && connection_.connected())
                connection_.execute("PRAGMA cache_size = " + QString::number(before_.toInt()));
        } catch (...) {
        }
    }
    WalkCache(const WalkCache&) = delete;
    WalkCache& operator=(const WalkCache&) = delete;

private:
    Connection& connection_;
    QString before_;
};

} // namespace

void RowWalk::Run(Dataset& rows, const Step& step)
{
    // The one sort runs on every way out.
    struct PlacesHeld {
        Dataset& rows;
        explicit PlacesHeld(Dataset& d) : rows(d) { rows.holdRowPlaces(); }
        ~PlacesHeld() { rows.releaseRowPlaces(); }
    } held(rows);

    const WalkCache cache(rows.connection());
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
