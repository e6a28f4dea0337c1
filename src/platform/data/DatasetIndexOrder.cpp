#include "platform/data/Dataset.h"

#include <algorithm>

#include "platform/data/RowWriter.h"
#include "platform/data/Transaction.h"

// The rows in the order of the index fields, and posted rows kept in their
// places while a walk holds them.

void Dataset::setIndexFieldNames(const QString& fields)
{
    if (!active()) {
        indexText_ = fields;
        return;
    }
    CheckBrowseMode();
    IndexFieldOrder order(resolveFields(fields));
    indexText_ = fields;
    // Rows are kept in the order of the index fields (posted rows move to
    // their place), so the same fields again, however spelled, need no sort.
    const bool sameOrder = !order.empty() && order.fields() == order_.fields();
    std::vector<int> previousFields = order_.fields();
    order_ = std::move(order);
    if (rows_.empty())
        return;
    if (!sameOrder)
        reorderKeepingCurrent(std::move(previousFields));
    bof_ = eof_ = false;
    notifyChanged();
}

void Dataset::sortKeepingCurrent()
{
    if (rows_.empty())
        return;
    const quint64 current = rows_[cur_].seq;
    std::vector<StoredRow>& rows = rows_.order();
    order_.sort(rows);
    cur_ = rowOf(current);
}

void Dataset::reorderKeepingCurrent(std::vector<int> previousFields)
{
    // Going back to the order before (a second title click, or a page that
    // read its last Ref in Ref order) takes the rows as they stood then, when
    // none has changed, come, gone or moved since.
    const bool spareFits = spareOrder_.version == rows_.version() && spareOrder_.fields == order_.fields();
    const quint64 current = rows_[cur_].seq;
    std::vector<StoredRow>& rows = rows_.order();
    if (spareFits) {
        rows.swap(spareOrder_.rows);
    } else {
        spareOrder_.rows = rows;
        order_.sort(rows);
    }
    spareOrder_.fields = std::move(previousFields);
    spareOrder_.version = rows_.version();
    cur_ = rowOf(current);
}

std::size_t Dataset::rowOf(quint64 seq) const
{
    const std::vector<StoredRow>& rows = rows_.order();
    return std::size_t(
        std::find_if(rows.begin(), rows.end(), [&](const StoredRow& r) { return r.seq == seq; }) -
        rows.begin());
}

void Dataset::holdRowPlaces()
{
    if (placesHeld_++ == 0)
        postedWhileHeld_.clear();
}

void Dataset::rewritePostedRows()
{
    if (postedWhileHeld_.empty())
        return;
    std::vector<bool> posted(std::size_t(nextSeq_), false);
    for (quint64 seq : postedWhileHeld_)
        posted[std::size_t(seq)] = true;
    RowWriter& rowWriter = writer();
    const PendingEdit nothingSet;
    Transaction::run(connection_, [&] {
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (posted[std::size_t(rows_[r].seq)])
                rowWriter.update(rows_, r, nothingSet);
    });
}

void Dataset::releaseRowPlaces()
{
    if (placesHeld_ == 0 || --placesHeld_ > 0)
        return;
    postedWhileHeld_.clear();
    if (!active() || order_.empty())
        return;
    sortKeepingCurrent();
    notifyChanged();
}
