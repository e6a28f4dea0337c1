/*
 * Keeps cur_ together with the bof_ and eof_ end flags. Each move first closes any open edit
 * through CheckBrowseMode, fires BeforeScroll and sets the flags; moveTo then tells the controls
 * and fires AfterScroll. Bookmarks are row sequence numbers, so they survive reordering.
 */
#include "platform/data/Dataset.h"

#include <algorithm>

// Moving the current row, and finding a row by its values.

void Dataset::moveTo(std::size_t row)
{
    cur_ = row;
    notifyScrolled();
    fire(AfterScroll);
}

void Dataset::First()
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    bof_ = true;
    eof_ = rows_.empty();
    moveTo(0);
}

void Dataset::Last()
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    eof_ = true;
    bof_ = rows_.empty();
    moveTo(rows_.empty() ? 0 : rows_.size() - 1);
}

void Dataset::Next()
{
    MoveBy(1);
}

void Dataset::Prior()
{
    MoveBy(-1);
}

int Dataset::MoveBy(int distance)
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    // At an end in the direction asked, or with a distance of 0, nothing moves and 0 is returned,
    // though BeforeScroll has already fired.
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_)))
        return 0;
    bof_ = eof_ = false;
    const auto last = std::ptrdiff_t(rows_.size()) - 1;
    std::ptrdiff_t target = std::ptrdiff_t(cur_) + distance;
    // Overshoot is clamped and flags the end: with 5 rows and cur_ 3, MoveBy(4) aims at 7, stops
    // at 4 with eof_ set, and returns 1.
    if (target > last) {
        target = last;
        eof_ = true;
    }
    if (target < 0) {
        target = 0;
        bof_ = true;
    }
    const int moved = int(target - std::ptrdiff_t(cur_));
    moveTo(std::size_t(target));
    return moved;
}

int Dataset::RecNo() const
{
    // Counts from 1; gives 0 when the data set is closed or empty.
    return active() && !rows_.empty() ? int(cur_) + 1 : 0;
}

int Dataset::RecordCount() const
{
    if (!active())
        return 0;
    // An inserted row that is not yet posted is not counted.
    return int(rows_.size()) - (state_ == DatasetState::Insert ? 1 : 0);
}

bool Dataset::Locate(const QString& fields, const QVariant& values, LocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    const std::vector<int> indexes = resolveFields(fields);
    // One field takes the values as they are; several fields need a list holding one value per
    // field.
    const QVariantList wanted = indexes.size() == 1 ? QVariantList{values} : values.toList();
    if (indexes.empty() || wanted.size() != qsizetype(indexes.size()))
        fail(QString("Locate needs one value for each of the fields %1").arg(fields));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        bool match = true;
        for (std::size_t i = 0; i < indexes.size() && match; ++i) {
            const std::size_t f = std::size_t(indexes[i]);
            match = ValueMatches(rows_.value(r, int(f)), wanted[qsizetype(i)], defs_[f], options);
        }
        if (match) {
            fire(BeforeScroll);
            bof_ = eof_ = false;
            moveTo(r);
            return true;
        }
    }
    return false;
}

std::optional<quint64> Dataset::Bookmark() const
{
    if (!active() || rows_.empty())
        return std::nullopt;
    return rows_[cur_].seq;
}

bool Dataset::GotoBookmark(quint64 bookmark)
{
    checkActive();
    CheckBrowseMode();
    // rowOf gives the row count when no row has that sequence number.
    const std::size_t row = rowOf(bookmark);
    if (row >= rows_.size())
        return false;
    fire(BeforeScroll);
    bof_ = eof_ = false;
    moveTo(row);
    return true;
}
