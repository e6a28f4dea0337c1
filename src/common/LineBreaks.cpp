/*
 * Rewrites every line break of a text as CR LF.
 */
#include "common/LineBreaks.h"

QString LineBreaks::WithCrLf(const QString& text)
{
    QString lines = text;
    // Folding CR LF to LF first keeps the later passes from turning it into CR CR LF.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
