/*
 * Moves the current row through browse, edit and insert states. Edit, Insert and Append open
 * pending_ with one slot per column. Post has the RowWriter write pending_ and then copies it into
 * the row, while Cancel discards it. CheckBrowseMode, which each move calls first, posts a
 * modified edit and cancels any other. Controls hear each step through the notify calls, and the
 * handlers fire around them in a fixed order.
 */
#include "platform/data/Dataset.h"

#include <algorithm>

#include "platform/data/DatabaseError.h"
#include "platform/data/RowWriter.h"

// Editing the current row, inserting and deleting rows, each written to the
// file as it is posted.

void Dataset::Edit()
{
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (rows_.empty()) {
        Append();
        return;
    }
    // The writer is fetched before any state changes, so a failure there leaves the data set
    // browsing.
    writer();
    pending_.begin(int(defs_.size()));
    state_ = DatasetState::Edit;
    modified_ = false;
    notifyState();
}

void Dataset::Append()
{
    insertRow(true);
}

void Dataset::Insert()
{
    insertRow(false);
}

void Dataset::insertRow(bool append)
{
    checkActive();
    CheckBrowseMode();
    writer();
    fire(BeforeInsert);
    fire(BeforeScroll);

    rowBeforeInsert_ = cur_;
    bofBeforeInsert_ = bof_;
    eofBeforeInsert_ = eof_;
    // Insert places the row before the current one and Append places it after the last: with 5
    // rows and cur_ 2, the row goes at 2 or at 5. nextSeq_ gives it a fresh sequence number.
    const std::size_t at = (append || rows_.empty()) ? rows_.size() : cur_;
    rows_.insert(at, nextSeq_++);
    cur_ = at;
    pending_.begin(int(defs_.size()));
    state_ = DatasetState::Insert;
    bof_ = false;
    eof_ = append;
    notifyChanged();
    notifyState();
    // If OnNewRecord throws, the row is taken out and the controls are told before rethrowing, so
    // no half-made row stays.
    try {
        fire(OnNewRecord);
    } catch (...) {
        dropInsertedRow();
        notifyChanged();
        notifyState();
        throw;
    }
    // Cleared after the handler runs, so values it set leave modified_ false, and CheckBrowseMode
    // then cancels the row rather than posting it.
    modified_ = false;
    fire(AfterInsert);
    fire(AfterScroll);
}

void Dataset::dropInsertedRow()
{
    rows_.erase(cur_);
    cur_ = rows_.empty() ? 0 : std::min(rowBeforeInsert_, rows_.size() - 1);
    bof_ = rows_.empty() || bofBeforeInsert_;
    eof_ = rows_.empty() || eofBeforeInsert_;
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
}

void Dataset::Post()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    requestUpdateRecord();
    fire(BeforePost);
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return; // the handler finished the edit itself
    const bool inserting = state_ == DatasetState::Insert;
    // A refused write is retried while OnPostError returns true. Otherwise the error is rethrown,
    // with the state and pending_ untouched.
    for (;;) {
        try {
            if (inserting)
                writer().insert(rows_, cur_, pending_);
            else
                writer().update(rows_, cur_, pending_);
            break;
        } catch (const DatabaseError& refusal) {
            if (!OnPostError || !OnPostError(*this, refusal))
                throw;
        }
    }

    // Memory takes the values only after the write succeeds, so a refused post leaves the row as
    // the file has it.
    pending_.applyTo(rows_, cur_);
    if (placesHeld_ > 0)
        postedWhileHeld_.push_back(rows_[cur_].seq);
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
    placeCurrentRow();
    if (inserting)
        bof_ = eof_ = false;
    notifyChanged();
    notifyState();
    fire(AfterPost);
}

// Takes the row out and puts it back where order_.placeOf finds its place among the rest, with
// cur_ following it. Nothing moves while places are held.
void Dataset::placeCurrentRow()
{
    if (order_.empty() || placesHeld_ > 0)
        return;
    std::vector<StoredRow>& rows = rows_.order();
    const StoredRow row = rows[cur_];
    rows.erase(rows.begin() + std::ptrdiff_t(cur_));
    cur_ = order_.placeOf(rows, row);
    rows.insert(rows.begin() + std::ptrdiff_t(cur_), row);
}

void Dataset::Cancel()
{
    if (state_ == DatasetState::Insert) {
        dropInsertedRow();
        notifyChanged();
    } else if (state_ == DatasetState::Edit) {
        pending_.clear();
        state_ = DatasetState::Browse;
        modified_ = false;
        notifyRecord(-1);
    } else {
        return;
    }
    notifyState();
    fire(AfterCancel);
}

void Dataset::Delete()
{
    checkActive();
    if (state_ == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        fail("Cannot perform this operation on an empty dataset");
    RowWriter& rowWriter = writer();
    fire(BeforeScroll);
    rowWriter.remove(rows_, cur_);

    rows_.erase(cur_);
    // For example, 4 rows with cur_ 3 become 3 rows with cur_ 2.
    if (cur_ >= rows_.size())
        cur_ = rows_.empty() ? 0 : rows_.size() - 1;
    const bool wasEditing = state_ != DatasetState::Browse;
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
    bof_ = eof_ = rows_.empty();
    notifyChanged();
    if (wasEditing)
        notifyState();
    fire(AfterDelete);
    fire(AfterScroll);
}

void Dataset::UpdateRecord()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        requestUpdateRecord();
}

void Dataset::CheckBrowseMode()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    requestUpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}
