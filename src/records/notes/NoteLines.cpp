/*
 * Splits a note into lines by recording each line's start offset and length in the original text.
 * It searches single lines for a text and finds every occurrence across the whole note.
 */
#include "records/notes/NoteLines.h"

NoteLines::NoteLines(const QString& note) : note_(note)
{
    int start = 0;
    // Running to size() closes the final line, so an empty note, or one that ends in a break,
    // still has a last, empty line. For example, "a\n" gives (0,1) and (2,0).
    for (int i = 0; i <= note_.size(); ++i) {
        if (i < note_.size() && note_[i] != '\r' && note_[i] != '\n')
            continue;
        starts_.push_back(start);
        lengths_.push_back(i - start);
        // A CR followed by an LF is one break; skipping the LF keeps it from ending an extra empty
        // line.
        if (i < note_.size() && note_[i] == '\r' && i + 1 < note_.size() && note_[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

QString NoteLines::line(int index) const
{
    return note_.mid(starts_.at(std::size_t(index)), lengths_.at(std::size_t(index)));
}

std::optional<NoteHit> NoteLines::hit(int line, const QString& text) const
{
    if (text.isEmpty() || line < 0 || line >= count())
        return std::nullopt;
    const int column = this->line(line).indexOf(text, 0, Qt::CaseSensitive);
    if (column < 0)
        return std::nullopt;
    // start is the line's offset in the whole note plus the column, so it stays correct whatever
    // line ends the note uses.
    return NoteHit{line, column, starts_[std::size_t(line)] + column, int(text.size())};
}

std::vector<NoteHit> NoteLines::occurrences(const QString& note, const QString& text)
{
    std::vector<NoteHit> hits;
    if (text.isEmpty())
        return hits;
    // Each search resumes after the previous hit's end, so "aa" in "aaa" gives a single hit at 0.
    for (int at = note.indexOf(text, 0, Qt::CaseSensitive); at >= 0;
         at = note.indexOf(text, at + int(text.size()), Qt::CaseSensitive))
        hits.push_back(NoteHit{0, 0, at, int(text.size())});
    return hits;
}
