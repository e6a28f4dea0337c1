#pragma once

#include <QString>

class QWidget;
class DBMemo;
class Dataset;
class Dialogs;

// The notes searches of the Clients, Expenses and Income pages: the rows
// the page's query holds, in its order, are searched for a text in the
// notes memo's field, with case; the search stops on the first row whose
// notes hold it, the hit selected in the memo (with several lines holding
// it, the last of them). No pause and no calendar: the diary walk reduced
// to one page, sharing its last search text and pending state.
class NotesSearch {
public:
    static const QString Caption;       // "CASE SENSITIVE Search"
    static const QString Prompt;        // "Enter Text to find"
    static const QString NoEntries;     // end of the search from the first row
    static const QString NoMoreEntries; // end of the next search

    // The grid's painting holds from the move to the first row searched
    // until that row has been examined (past the question for the text).
    NotesSearch(Dataset& rows, DBMemo& memo, QWidget& grid, Dialogs& dialogs, QString& lastSearchText,
                int& searchPending);

    // From the first row, asking for the text (Cancel keeps the last one).
    // Without a hit it ends on the last row after its message.
    void SearchFromStart();
    // From the row after the current one, without asking. Without a hit it
    // ends on the first row after its message, so the next press starts
    // with the second row.
    void Next();

private:
    void postPending();
    // True when the end of the rows was reached.
    class PaintHold;
    bool walk(bool atEnd, PaintHold& hold);

    Dataset& rows_;
    DBMemo& memo_;
    QWidget& grid_;
    Dialogs& dialogs_;
    QString& lastSearchText_;
    int& searchPending_;
};
