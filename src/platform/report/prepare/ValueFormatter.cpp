/*
 * Gives the printed text of a value by its type: null prints as nothing, numbers and date or time
 * values use the memo's format when it has one and the program's usual text otherwise, booleans
 * print as True or False, and anything else prints as QVariant converts it.
 */
#include "platform/report/prepare/ValueFormatter.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "common/DateTimeText.h"
#include "common/FormatFloat.h"
#include "common/NumberText.h"

QString ValueFormatter::format(const QVariant& value, const QString& numberFormat, const QString& dateFormat)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double number = value.toDouble();
        if (!numberFormat.isEmpty())
            return FormatFloat(numberFormat, number);
        // Without a format, whole numbers print through toString, which keeps every digit of a
        // 64-bit value that going through a double would round.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return FloatToStr(number);
        return value.toString();
    }
    case QMetaType::QDate:
        return dateFormat.isEmpty() ? DateToStr(value.toDate()) : FormatDateTime(dateFormat, value.toDate());
    case QMetaType::QDateTime:
        return dateFormat.isEmpty() ? DateTimeToStr(value.toDateTime())
                                    : FormatDateTime(dateFormat, value.toDateTime());
    case QMetaType::QTime:
        // A time has no date, so it is set on ZeroDate to give FormatDateTime a date-time.
        return dateFormat.isEmpty() ? TimeToStr(value.toTime())
                                    : FormatDateTime(dateFormat, QDateTime(ZeroDate(), value.toTime()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}
