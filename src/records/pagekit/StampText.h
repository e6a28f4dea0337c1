#pragma once

#include <QDateTime>
#include <QString>

// The date-time text that the note and memo stamps append: 14/12/2026 09:05:31,
// or the date alone at exactly midnight.
class StampText {
public:
    static QString Of(const QDateTime& when);
    // The note with the stamp of `when` as its new last line, ended by CR LF
    // as every line break of a note is. A note that already ends in a line
    // break gets no empty line before the stamp.
    static QString AppendLine(const QString& note, const QDateTime& when);
    // The note with `line` as its new last line, the same way.
    static QString AppendTextLine(const QString& note, const QString& line);
};
