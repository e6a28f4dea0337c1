/*
 * Searches the memo field of a record page's rows for the last search text, going forward either
 * from the first row or from the row after the current one. Each search posts any pending edit
 * first, then hands the walk to NoteWalk, whose hits select the text in the memo. The search text
 * and the pending count belong to the caller and are shared across calls.
 */
#include "records/selection/NotesSearch.h"

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/db/DBMemo.h"
#include "records/page/MemoHit.h"
#include "records/selection/DiarySearch.h"
#include "records/selection/NoteWalk.h"

const QString NotesSearch::Caption = DiarySearch::Caption;
const QString NotesSearch::Prompt = DiarySearch::Prompt;
const QString NotesSearch::NoEntries = "No entries were found.";
const QString NotesSearch::NoMoreEntries = "No more entries were found,  click Next button to re-search.";

NotesSearch::NotesSearch(Dataset& rows, DBMemo& memo, Dialogs& dialogs, QString& lastSearchText,
                         int& searchPending)
    : rows_(rows), memo_(memo), dialogs_(dialogs), lastSearchText_(lastSearchText),
      searchPending_(searchPending)
{
}

void NotesSearch::postPending()
{
    // A closed data set is opened first, so that First and Next have rows to move over.
    if (!rows_.active())
        rows_.open();
    if (rows_.state() == DatasetState::Edit || rows_.state() == DatasetState::Insert)
        rows_.Post();
}

void NotesSearch::SearchFromStart()
{
    postPending();
    rows_.First();
    // The prompt starts from the previous text, and the answer replaces that text even when it is
    // empty.
    lastSearchText_ = dialogs_.InputBox(Caption, Prompt, lastSearchText_);
    const BusyCursor hourglass;
    if (walk(rows_.IsEmpty()))
        dialogs_.MessageDlg(NoEntries, MsgType::Information, mbOK);
}

void NotesSearch::Next()
{
    postPending();
    rows_.Next();
    // A true result means the walk reached the end without a further hit. In that case the message
    // shows and the cursor goes back to the first row.
    if (!walk(rows_.Eof()))
        return;
    dialogs_.MessageDlg(NoMoreEntries, MsgType::Information, mbOK);
    rows_.First();
}

bool NotesSearch::walk(bool atEnd)
{
    NoteWalk notes(rows_, memo_.fieldName(), lastSearchText_, searchPending_, [this](const NoteHit& hit) {
        MemoHit::Select(memo_, rows_.FieldByName(memo_.fieldName()).AsString(), hit);
    });
    return notes.Run(NoteWalk::Direction::Forward, atEnd, false);
}
