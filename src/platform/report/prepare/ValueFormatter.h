#pragma once

#include <QString>
#include <QVariant>

// The text a value prints as: numbers through FormatFloat when the memo has a
// number format, dates through FormatDateTime when it has a date format, and
// otherwise in the program's usual number and date forms.
namespace ValueFormatter {
QString format(const QVariant& value, const QString& numberFormat, const QString& dateFormat);
}
