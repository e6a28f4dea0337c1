/*
 * Runs a row-by-row notes search over a data set. Run examines the current row, then steps forward
 * or back until a hit changes the pending count from 1 or the data set reports its end. QuietRows
 * detaches the controls while rows pass without a hit. It reattaches them before each hit is shown
 * and, through its destructor, when Run returns.
 */
#include "records/notes/NoteWalk.h"

#include <utility>

#include "platform/data/Dataset.h"

class NoteWalk::QuietRows {
public:
    explicit QuietRows(Dataset& rows) : rows_(rows) {}
    ~QuietRows() { show(); }
    QuietRows(const QuietRows&) = delete;
    QuietRows& operator=(const QuietRows&) = delete;

    // The flag keeps DisableControls and EnableControls paired, however often hide and show are
    // called.
    void hide()
    {
        if (!hidden_)
            rows_.DisableControls();
        hidden_ = true;
    }
    void show()
    {
        if (hidden_)
            rows_.EnableControls();
        hidden_ = false;
    }

private:
    Dataset& rows_;
    bool hidden_ = false;
};

NoteWalk::NoteWalk(Dataset& rows, QString memoField, const QString& text, int& searchPending, ShowHit showHit)
    : rows_(rows), memoField_(std::move(memoField)), text_(text), searchPending_(searchPending),
      showHit_(std::move(showHit))
{
}

bool NoteWalk::Run(Direction direction, bool atEnd, bool hitClearsEnd)
{
    searchPending_ = 1;
    QuietRows quiet(rows_);
    for (;;) {
        if (!rows_.IsEmpty() && examine(quiet) && hitClearsEnd)
            atEnd = false;
        // std::exchange empties the callback before calling it, so it runs just once although the
        // loop repeats.
        if (afterFirstRow_)
            std::exchange(afterFirstRow_, nullptr)();
        if (atEnd) {
            searchPending_ = 0;
            return true;
        }
        // The count starts at 1 and each hit in examine lowers it. Any hit, or a hit callback that
        // changes the shared count, therefore stops the walk on this row.
        if (searchPending_ != 1)
            return false;
        quiet.hide();
        if (direction == Direction::Forward) {
            rows_.Next();
            atEnd = rows_.Eof();
        } else {
            rows_.Prior();
            atEnd = rows_.Bof();
        }
    }
}

bool NoteWalk::examine(QuietRows& quiet)
{
    const QString note = rows_.FieldByName(memoField_).AsString();
    // Most rows hold no hit; splitting their notes into lines would be wasted.
    if (text_.isEmpty() || !note.contains(text_, Qt::CaseSensitive))
        return false;
    const NoteLines lines(note);
    bool found = false;
    for (int i = 0; i < lines.count(); ++i) {
        const auto hit = lines.hit(i, text_);
        if (!hit)
            continue;
        found = true;
        --searchPending_;
        quiet.show();
        showHit_(*hit);
    }
    return found;
}
