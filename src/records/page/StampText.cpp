/*
 * Turns a time stamp into text, dropping the time when it is exactly midnight.
 */
#include "records/page/StampText.h"

#include "common/DateTimeText.h"

QString StampText::Of(const QDateTime& when)
{
    if (when.time() == QTime(0, 0))
        return DateToStr(when.date());
    return DateTimeToStr(when);
}
