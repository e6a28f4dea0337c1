#pragma once

#include <QString>
#include <optional>
#include <vector>

// Where a searched text lies in a diary note.
struct NoteHit {
    int line = 0;   // from 0
    int column = 0; // from 0, within the line
    int start = 0;  // offset in the note's whole text
    int length = 0;
};

// A diary note as lines, split at CR LF, LF or CR. Offsets count each line
// end as the note really holds it, so a hit's start covers the hit whichever
// line ends the note was saved with. Matching is exact, with case.
class NoteLines {
public:
    explicit NoteLines(const QString& note);

    int count() const { return int(starts_.size()); }
    QString line(int index) const;
    // The first occurrence of the text in that line; none for an empty text.
    std::optional<NoteHit> hit(int line, const QString& text) const;

    // Every occurrence in the whole text, left to right and not overlapping,
    // also across line ends (line and column are not set).
    static std::vector<NoteHit> occurrences(const QString& note, const QString& text);

private:
    QString note_;
    std::vector<int> starts_;
    std::vector<int> lengths_;
};
