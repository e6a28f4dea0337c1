/*
 * Converts a hit's offsets in the stored note into memo positions and selects that span, clamping
 * both ends to the document.
 */
#include "records/notes/MemoHit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

void MemoHit::Select(QPlainTextEdit& memo, const QString& note, const NoteHit& hit)
{
    QTextCursor cursor(memo.document());
    // characterCount includes the document's final paragraph separator, so the last position a
    // cursor can take is one less.
    const int last = int(memo.document()->characterCount()) - 1;
    cursor.setPosition(std::min(MemoOffset(note, hit.start), last));
    cursor.setPosition(std::min(MemoOffset(note, hit.start + hit.length), last), QTextCursor::KeepAnchor);
    memo.setFocus();
    memo.setTextCursor(cursor);
}

int MemoHit::MemoOffset(const QString& note, int offset)
{
    int position = offset;
    // For note "a\r\nb" and offset 3, the pair found at index 1 gives 2, which is where "b" sits
    // in the memo.
    for (int i = 0; i + 1 < offset && i + 1 < note.size(); ++i)
        if (note[i] == QLatin1Char('\r') && note[i + 1] == QLatin1Char('\n'))
            --position;
    return position;
}
