/*
 * Builds note stamps. Of gives date-only text when the time is exactly midnight, and the append
 * methods add a line ended by CR LF after the note.
 */
#include "records/pagekit/StampText.h"

#include "common/DateTimeText.h"

QString StampText::Of(const QDateTime& when)
{
    if (when.time() == QTime(0, 0))
        return DateToStr(when.date());
    return DateTimeToStr(when);
}

QString StampText::AppendLine(const QString& note, const QDateTime& when)
{
    return AppendTextLine(note, Of(when));
}

QString StampText::AppendTextLine(const QString& note, const QString& line)
{
    const QString lineBreak = QStringLiteral("\r\n");
    // An empty note, or one ending in \n, needs no break first. For example, "a\r\n" plus "x"
    // gives "a\r\nx\r\n".
    const bool ended = note.isEmpty() || note.endsWith(QLatin1Char('\n'));
    return note + (ended ? QString() : lineBreak) + line + lineBreak;
}
