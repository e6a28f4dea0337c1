/*
 * Runs a page's notes search as a forward NoteWalk, selects each hit in the memo and reports the
 * end of the rows with a message. Each entry point first posts any pending edit and moves to its
 * starting row. It then holds the grid's painting, and the walk releases that hold once the
 * starting row has been examined.
 */
#include "records/notes/NotesSearch.h"

#include <QWidget>

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/db/DBMemo.h"
#include "records/notes/MemoHit.h"
#include "records/notes/NoteWalk.h"

const QString NotesSearch::Caption = NoteWalk::Caption;
const QString NotesSearch::Prompt = NoteWalk::Prompt;
const QString NotesSearch::NoEntries = "No entries were found.";
const QString NotesSearch::NoMoreEntries = "No more entries were found,  click Next button to re-search.";

NotesSearch::NotesSearch(Dataset& rows, DBMemo& memo, QWidget& grid, Dialogs& dialogs,
                         QString& lastSearchText, int& searchPending)
    : rows_(rows), memo_(memo), grid_(grid), dialogs_(dialogs), lastSearchText_(lastSearchText),
      searchPending_(searchPending)
{
}

// Holds a widget's painting until released or gone.
class NotesSearch::PaintHold {
public:
    // held_ starts from the widget's current state, so a widget that was already not updating is
    // left that way on release.
    explicit PaintHold(QWidget& widget) : widget_(widget), held_(widget.updatesEnabled())
    {
        if (held_)
            widget_.setUpdatesEnabled(false);
    }
    ~PaintHold() { release(); }
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

    void release()
    {
        if (held_)
            widget_.setUpdatesEnabled(true);
        held_ = false;
    }

private:
    QWidget& widget_;
    bool held_;
};

// Opens the rows if they are closed and posts an edit or insert in progress before the search
// moves off the row.
void NotesSearch::postPending()
{
    if (!rows_.active())
        rows_.open();
    if (rows_.state() == DatasetState::Edit || rows_.state() == DatasetState::Insert)
        rows_.Post();
}

void NotesSearch::SearchFromStart()
{
    postPending();
    rows_.First();
    PaintHold hold(grid_);
    lastSearchText_ = dialogs_.InputBox(Caption, Prompt, lastSearchText_);
    const BusyCursor hourglass;
    // The walk starts at its end only when there are no rows, so an empty set goes straight to the
    // "No entries" message.
    if (walk(rows_.IsEmpty(), hold))
        dialogs_.MessageDlg(NoEntries, MsgType::Information, mbOK);
}

void NotesSearch::Next()
{
    postPending();
    rows_.Next();
    PaintHold hold(grid_);
    // A false result means a hit is now the current row and selected, so there is nothing to
    // report.
    if (!walk(rows_.Eof(), hold))
        return;
    dialogs_.MessageDlg(NoMoreEntries, MsgType::Information, mbOK);
    rows_.First();
}

bool NotesSearch::walk(bool atEnd, PaintHold& hold)
{
    // The callback reads the memo field again, because the walk has by then moved to the row that
    // holds the hit.
    NoteWalk notes(rows_, memo_.fieldName(), lastSearchText_, searchPending_, [this](const NoteHit& hit) {
        MemoHit::Select(memo_, rows_.FieldByName(memo_.fieldName()).AsString(), hit);
    });
    notes.afterFirstRow([&hold] { hold.release(); });
    return notes.Run(NoteWalk::Direction::Forward, atEnd, false);
}
