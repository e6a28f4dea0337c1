#pragma once

#include <QDate>
#include <QString>

#include "records/diary/DiaryView.h"

class Dataset;
class Dialogs;

// The diary text searches: walks forward or backward over the rows the Diary
// query holds, showing every line of a note that holds the text, and the
// highlighting of every occurrence in the note on screen. The text is
// matched exactly, with case. An empty text starts no walk.
class DiarySearch {
public:
    static const QString Caption;       // "CASE SENSITIVE Search"
    static const QString Prompt;        // "Enter Text to find"
    static const QString NoEntries;     // end of the searches that ask
    static const QString NoMoreEntries; // end of next and prior
    static const QString NoText;        // highlighting with an empty text

    // lastSearchText and searchPending are the run's shared search state.
    DiarySearch(Dataset& diary, Dialogs& dialogs, QString& lastSearchText, int& searchPending,
                DiaryView view);

    // From the first row (SearchBtn).
    void SearchFromStart();
    // From the row of the calendar's date, else the current row (ScanBtn).
    void ScanFrom(const QDate& calendarDate);
    // From the row after the current one, without asking (NextBtn).
    void Next();
    // Backward from the calendar's date, without pauses (RevScanBtn).
    void RevScanFrom(const QDate& calendarDate);
    // From the row before the current one, without asking (PriorBtn).
    void Prior();
    // Selects every occurrence in the note on screen in turn, one second
    // each (ScrollBtn). Asks for the text only when there is none yet.
    void HighlightAll(const QString& note);

    // The walk's state: 1 while it goes on to a further row.
    int searchPending() const { return searchPending_; }

private:
    void postPending();
    void ask();
    // False, after the end message, when the text is empty.
    bool haveText(const QString& endMessage);
    void walk(bool forward, bool pauses, const QString& endMessage, bool atEnd);

    Dataset& diary_;
    Dialogs& dialogs_;
    QString& lastSearchText_;
    DiaryView view_;
    int& searchPending_;
};
