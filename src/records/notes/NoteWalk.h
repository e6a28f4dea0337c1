#pragma once

#include <QString>
#include <functional>

#include "records/notes/NoteLines.h"

class Dataset;

// The walk every notes search runs (the diary's and the record pages'): from
// the current row, each row's memo is read line by line, and every line that
// holds the text (its first occurrence, with case) takes one off the walk's
// pending count and is shown; the walk steps on while the count is still 1
// and stops at the end of the rows. The end is the data set's own: a step
// forward from the last row (or back from the first) fails and stays there,
// and that row is examined once more before the walk gives up. An empty
// text matches nothing.
//
// The rows passed without a hit are not shown: loading every note into the
// page's memo would cost far more than the search itself. The controls
// follow the query again for each hit, at the end, and when the walk fails.
class NoteWalk {
public:
    enum class Direction { Forward, Backward };
    // The question every notes search asks for its text. Defined here, so
    // each search that shares them has them before its own texts are made.
    static inline const QString Caption = QStringLiteral("CASE SENSITIVE Search");
    static inline const QString Prompt = QStringLiteral("Enter Text to find");
    using ShowHit = std::function<void(const NoteHit& hit)>;

    // searchPending is the run's shared search state.
    NoteWalk(Dataset& rows, QString memoField, const QString& text, int& searchPending, ShowHit showHit);

    // Walks from the current row; atEnd says the move to it already failed.
    // True when the end of the rows was reached (searchPending is 0 then);
    // false when a row held the text and stays current. With hitClearsEnd a
    // hit on the last row counts as no end (the diary finds its row again
    // when it shows a hit).
    bool Run(Direction direction, bool atEnd, bool hitClearsEnd);
    // Called once in the next run, when its first row has been examined.
    void afterFirstRow(std::function<void()> done) { afterFirstRow_ = std::move(done); }

private:
    class QuietRows;
    bool examine(QuietRows& quiet);

    Dataset& rows_;
    QString memoField_;
    const QString& text_;
    int& searchPending_;
    ShowHit showHit_;
    std::function<void()> afterFirstRow_;
};
