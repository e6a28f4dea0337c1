#pragma once

#include <QString>

#include "records/notes/NoteLines.h"

class QPlainTextEdit;

// Shows a notes search hit in the memo that holds the note: the memo takes
// the focus and the hit is selected. The memo shows a note's CR LF line
// ends as single breaks, so an offset into the stored note is moved back by
// one for every CR LF before it.
class MemoHit {
public:
    static void Select(QPlainTextEdit& memo, const QString& note, const NoteHit& hit);
    static int MemoOffset(const QString& note, int offset);
};
