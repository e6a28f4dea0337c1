#include "records/selection/DiarySearch.h"

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"

// The rows a walk passes without a hit are not shown: loading every note
// into the page's memo would cost far more than the search itself. The
// controls follow the query again for each hit, at the end, and when the
// walk fails.
class DiarySearch::QuietRows {
public:
    explicit QuietRows(Dataset& diary) : diary_(diary) {}
    ~QuietRows() { show(); }
    QuietRows(const QuietRows&) = delete;
    QuietRows& operator=(const QuietRows&) = delete;

    void hide()
    {
        if (!hidden_)
            diary_.DisableControls();
        hidden_ = true;
    }
    void show()
    {
        if (hidden_)
            diary_.EnableControls();
        hidden_ = false;
    }

private:
    Dataset& diary_;
    bool hidden_ = false;
};

const QString DiarySearch::Caption = "CASE SENSITIVE Search";
const QString DiarySearch::Prompt = "Enter Text to find";
const QString DiarySearch::NoEntries = "No entries were found in Diary.\r\n\r\nReturning to Today";
const QString DiarySearch::NoMoreEntries = "No more entries were found in Diary.\r\n\r\nReturning to Today";
const QString DiarySearch::NoText = "Data was NOT specified";

DiarySearch::DiarySearch(Dataset& diary, Dialogs& dialogs, QString& lastSearchText, DiaryView view)
    : diary_(diary), dialogs_(dialogs), lastSearchText_(lastSearchText), view_(std::move(view))
{
}

void DiarySearch::SearchFromStart()
{
    postPending();
    ask();
    if (!haveText(NoEntries))
        return;
    diary_.First();
    walk(Direction::Forward, true, NoEntries, diary_.IsEmpty());
}

void DiarySearch::ScanFrom(const QDate& calendarDate)
{
    postPending();
    ask();
    if (!haveText(NoEntries))
        return;
    diary_.Locate("Date", calendarDate);
    walk(Direction::Forward, true, NoEntries, diary_.IsEmpty());
}

void DiarySearch::Next()
{
    postPending();
    if (!haveText(NoMoreEntries))
        return;
    diary_.Next();
    walk(Direction::Forward, true, NoMoreEntries, diary_.Eof());
}

void DiarySearch::RevScanFrom(const QDate& calendarDate)
{
    postPending();
    ask();
    if (!haveText(NoEntries))
        return;
    diary_.Locate("Date", calendarDate);
    walk(Direction::Backward, false, NoEntries, diary_.IsEmpty());
}

void DiarySearch::Prior()
{
    postPending();
    if (!haveText(NoMoreEntries))
        return;
    diary_.Prior();
    walk(Direction::Backward, true, NoMoreEntries, diary_.Bof());
}

void DiarySearch::HighlightAll(const QString& note)
{
    if (lastSearchText_.isEmpty())
        lastSearchText_ = dialogs_.InputBox(Caption, Prompt, QString());
    if (lastSearchText_.isEmpty()) {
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

void DiarySearch::walk(Direction direction, bool pauses, const QString& endMessage, bool atEnd)
{
    searchPending_ = 1;
    QuietRows quiet(diary_);
    for (;;) {
        // Showing a hit gives the calendar its day, which finds the row again
        // and so clears the end of the rows.
        if (!diary_.IsEmpty() && examine(pauses, quiet))
            atEnd = false;
        if (atEnd) {
            quiet.show();
            dialogs_.MessageDlg(endMessage, MsgType::Information, mbOK);
            searchPending_ = 0;
            view_.returnToToday();
            return;
        }
        if (searchPending_ != 1)
            return;
        quiet.hide();
        if (direction == Direction::Forward) {
            diary_.Next();
            atEnd = diary_.Eof();
        } else {
            diary_.Prior();
            atEnd = diary_.Bof();
        }
    }
}

bool DiarySearch::examine(bool pauses, QuietRows& quiet)
{
    const QDate date = diary_.FieldByName("Date").AsDate();
    const NoteLines lines(diary_.FieldByName("Day").AsString());
    bool found = false;
    for (int i = 0; i < lines.count(); ++i) {
        const auto hit = lines.hit(i, lastSearchText_);
        if (!hit)
            continue;
        found = true;
        --searchPending_;
        quiet.show();
        view_.selectInNote(*hit);
        if (pauses)
            view_.pause();
        view_.showDay(date);
    }
    return found;
}
