#include "records/diary/DiaryReplace.h"

#include "common/Dialogs.h"
#include "common/Shell.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"

const QString DiaryReplace::Caption = "CASE SENSITIVE Search";
const QString DiaryReplace::FindPrompt = "Enter Text to find";
const QString DiaryReplace::ReplacePrompt = "Enter REPLACMENT Text";
const QString DiaryReplace::Question = "REPLACE ?";
const QString DiaryReplace::NothingFound = "No entries were found in Diary.\r\n\r\nReturning to Today";

QString DiaryReplace::madeMessage(int replacements)
{
    return "Replacements made in Diary: " + QString::number(replacements) + "\r\n\r\nReturning to Today";
}

DiaryReplace::DiaryReplace(Dataset& diary, Dialogs& dialogs, Clipboard& clipboard, QString& finda,
                           QString& replaca, DiaryView view)
    : diary_(diary), dialogs_(dialogs), clipboard_(clipboard), finda_(finda), replaca_(replaca),
      view_(std::move(view))
{
}

void DiaryReplace::Run()
{
    finda_ = dialogs_.InputBox(Caption, FindPrompt, finda_);
    replaca_ = dialogs_.InputBox(Caption, ReplacePrompt, replaca_);
    clipboard_.setText(replaca_);
    // An empty text matches nothing: say so at once instead of walking.
    if (finda_.isEmpty() || diary_.IsEmpty()) {
        finish(NothingFound);
        return;
    }
    int hits = 0;
    int replacements = 0;
    {
        // The grid stays still while the walk goes to the first row; the
        // controls show it again before any hit is asked about, so the note
        // on screen is the one the question is about.
        const ControlsDisabler still(diary_);
        diary_.First();
    }
    if (!examine(hits, replacements))
        return;
    for (;;) {
        diary_.Next(); // posts a replacement made in the row left
        if (diary_.Eof())
            break;
        if (!examine(hits, replacements))
            return;
    }
    finish(hits == 0 ? NothingFound : madeMessage(replacements));
}

bool DiaryReplace::examine(int& hits, int& replacements)
{
    const int lineCount = NoteLines(diary_.FieldByName("Day").AsString()).count();
    for (int i = 0; i < lineCount; ++i) {
        // Read again: a replacement made earlier in this note moves later hits.
        const auto hit = NoteLines(diary_.FieldByName("Day").AsString()).hit(i, finda_);
        if (!hit)
            continue;
        ++hits;
        switch (askAt(*hit)) {
        case Answer::Replaced:
            ++replacements;
            break;
        case Answer::Left:
            break;
        case Answer::Cancelled:
            return false;
        }
    }
    return true;
}

DiaryReplace::Answer DiaryReplace::askAt(const NoteHit& hit)
{
    view_.showDay(diary_.FieldByName("Date").AsDate());
    view_.selectInNote(hit);
    view_.pause();
    const ModalResult answer = dialogs_.MessageDlg(Question, MsgType::Confirmation, mbYesNoCancel);
    if (answer == ModalResult::No)
        return Answer::Left;
    if (answer != ModalResult::Yes)
        return Answer::Cancelled;
    const QString note = diary_.FieldByName("Day").AsString();
    if (diary_.state() == DatasetState::Browse)
        diary_.Edit();
    diary_.FieldByName("Day").setAsString(note.left(hit.start) + replaca_ + note.mid(hit.start + hit.length));
    return Answer::Replaced;
}

void DiaryReplace::finish(const QString& message)
{
    if (diary_.state() == DatasetState::Edit)
        diary_.Post();
    dialogs_.MessageDlg(message, MsgType::Information, mbOK);
    view_.returnToToday();
}
