/*
 * Runs the Diary page's text searches over the rows the Diary query holds. Each entry point posts
 * a pending edit, asks for the text where it should, places the query on its starting row and
 * hands over to walk. walk drives a NoteWalk over the Day field, and each hit is selected in the
 * note and may be paused on before the calendar moves to that day. The search text and the pending
 * flag are references shared across runs, so Next and Prior go on with the text an earlier ask
 * left.
 */
#include "records/diary/DiarySearch.h"

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"
#include "records/notes/NoteWalk.h"

const QString DiarySearch::Caption = NoteWalk::Caption;
const QString DiarySearch::Prompt = NoteWalk::Prompt;
const QString DiarySearch::NoEntries = "No entries were found in Diary.\r\n\r\nReturning to Today";
const QString DiarySearch::NoMoreEntries = "No more entries were found in Diary.\r\n\r\nReturning to Today";
const QString DiarySearch::NoText = "Data was NOT specified";

DiarySearch::DiarySearch(Dataset& diary, Dialogs& dialogs, QString& lastSearchText, int& searchPending,
                         DiaryView view)
    : diary_(diary), dialogs_(dialogs), lastSearchText_(lastSearchText), view_(std::move(view)),
      searchPending_(searchPending)
{
}

void DiarySearch::SearchFromStart()
{
    // An edit or insert in progress is posted before the query moves to another row.
    postPending();
    ask();
    // An empty answer ends the run here with NoEntries and a return to today; no row is visited.
    if (!haveText(NoEntries))
        return;
    diary_.First();
    // An empty query counts as already at the end, so the walk goes straight to the end message.
    walk(true, true, NoEntries, diary_.IsEmpty());
}

void DiarySearch::ScanFrom(const QDate& calendarDate)
{
    postPending();
    ask();
    if (!haveText(NoEntries))
        return;
    // Locate places the query on the calendar's day; without such a row the walk starts from the
    // current row.
    diary_.Locate("Date", calendarDate);
    walk(true, true, NoEntries, diary_.IsEmpty());
}

void DiarySearch::Next()
{
    postPending();
    if (!haveText(NoMoreEntries))
        return;
    // Next steps off the current row first, so a hit there is not shown again; stepping past the
    // last row makes Eof true and the walk reports NoMoreEntries at once.
    diary_.Next();
    walk(true, true, NoMoreEntries, diary_.Eof());
}

void DiarySearch::RevScanFrom(const QDate& calendarDate)
{
    postPending();
    ask();
    if (!haveText(NoEntries))
        return;
    diary_.Locate("Date", calendarDate);
    // Backward with pauses off: each hit is selected and its day shown without holding it.
    walk(false, false, NoEntries, diary_.IsEmpty());
}

void DiarySearch::Prior()
{
    postPending();
    if (!haveText(NoMoreEntries))
        return;
    diary_.Prior();
    walk(false, true, NoMoreEntries, diary_.Bof());
}

void DiarySearch::HighlightAll(const QString& note)
{
    // Only an empty text is asked for; otherwise the text of an earlier search is reused without a
    // prompt.
    if (lastSearchText_.isEmpty())
        lastSearchText_ = dialogs_.InputBox(Caption, Prompt, QString());
    if (lastSearchText_.isEmpty()) {
        // A second empty answer only shows NoText; the page stays on its day.
        dialogs_.ShowMessage(NoText);
        return;
    }
    for (const NoteHit& hit : NoteLines::occurrences(note, lastSearchText_)) {
        view_.selectInNote(hit);
        view_.pause();
    }
    // The last occurrence stays selected for its second, and then the
    // failed look for a further one takes its own.
    view_.pause();
}

void DiarySearch::postPending()
{
    if (diary_.state() == DatasetState::Edit || diary_.state() == DatasetState::Insert)
        diary_.Post();
}

void DiarySearch::ask()
{
    lastSearchText_ = dialogs_.InputBox(Caption, Prompt, lastSearchText_);
}

bool DiarySearch::haveText(const QString& endMessage)
{
    if (!lastSearchText_.isEmpty())
        return true;
    // An empty text matches nothing: say so at once instead of walking.
    dialogs_.MessageDlg(endMessage, MsgType::Information, mbOK);
    view_.returnToToday();
    return false;
}

void DiarySearch::walk(bool forward, bool pauses, const QString& endMessage, bool atEnd)
{
    // The callback reads the hit row's date before any view call, then selects, pauses when asked
    // and moves the calendar to that day.
    NoteWalk notes(diary_, QStringLiteral("Day"), lastSearchText_, searchPending_,
                   [this, pauses](const NoteHit& hit) {
                       const QDate date = diary_.FieldByName("Date").AsDate();
                       view_.selectInNote(hit);
                       if (pauses)
                           view_.pause();
                       view_.showDay(date);
                   });
    // Showing a hit gives the calendar its day, which finds the row again
    // and so clears the end of the rows.
    const auto direction = forward ? NoteWalk::Direction::Forward : NoteWalk::Direction::Backward;
    // A false result leaves the page where the walk left it; only a true one brings the end
    // message and the return to today.
    if (!notes.Run(direction, atEnd, true))
        return;
    dialogs_.MessageDlg(endMessage, MsgType::Information, mbOK);
    view_.returnToToday();
}
