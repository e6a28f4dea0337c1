#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/data/FieldDef.h"

// Conversions between the values a data set holds and the forms its fields
// are read and written in.
//
// A held value is null (an invalid QVariant) or, by field type: QString
// (ftString, ftWideMemo), int (ftInteger), double (ftFloat, ftCurrency), QDate
// (ftDate), QByteArray (ftBlob). A value the file holds in a form that does
// not fit its column (say a word in a DATE column) is held as the engine gave
// it (QString, qlonglong, double or QByteArray), so that a post writes it back
// unchanged; reading it as the field's type raises ConvertError.
//
// Reading a null gives the empty text, 0 and the null date.

QString ValueAsString(const QVariant& value, const FieldDef& field);
double ValueAsFloat(const QVariant& value, const FieldDef& field);
int ValueAsInteger(const QVariant& value, const FieldDef& field);
QDate ValueAsDate(const QVariant& value, const FieldDef& field);
// As a grid shows it: money in the currency format, dates in the short date
// format, other numbers as FloatToStr, "(BLOB)" for a blob.
QString ValueDisplayText(const QVariant& value, const FieldDef& field);

// The value a field takes when it is set from text: an empty text clears it;
// a text longer than a string field is cut to its size; numbers and dates
// must convert (ConvertError naming the text and, for numbers, the field).
QVariant ValueFromString(const QString& text, const FieldDef& field);
QVariant ValueFromFloat(double number, const FieldDef& field);
QVariant ValueFromInteger(int number, const FieldDef& field);
QVariant ValueFromDate(const QDate& date, const FieldDef& field);
// Any QVariant, converted by its own type as the setters above do.
QVariant ValueFromVariant(const QVariant& value, const FieldDef& field);

// A date as the platform's day number (days since 30/12/1899) and back.
double DateToDays(const QDate& date);
QDate DaysToDate(double days);

enum LocateOption : unsigned {
    loCaseInsensitive = 1u << 0, // texts compared without case
    loPartialKey = 1u << 1,      // a text matches every value that starts with it
};
using LocateOptions = unsigned;

// Whether a held value is the one Locate looks for: texts as the options say,
// numbers and dates by value (a wanted text is converted first; one that does
// not convert matches nothing), null only null.
bool ValueMatches(const QVariant& held, const QVariant& wanted, const FieldDef& field, LocateOptions options);
