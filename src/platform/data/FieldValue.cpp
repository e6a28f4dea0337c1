/*
 * Converts between stored QVariant values and a field's typed reads and writes, and matches values
 * for Locate. The ValueAs functions dispatch on the variant's held type and give empty text, 0 or
 * the null date for null. The ValueFrom functions dispatch on the field's declared FieldType and
 * give a null variant for empty input. Dates and numbers convert through a day count from
 * kDayZero. Values that do not fit raise ConvertError.
 */
#include "platform/data/FieldValue.h"

#include <cmath>
#include <limits>

#include "common/AppError.h"
#include "common/DateTimeText.h"
#include "common/Money.h"
#include "common/NumberText.h"

namespace {

// Day 0 of the day count: DateToDays(kDayZero.addDays(3)) is 3, and days before it are negative.
const QDate kDayZero(1899, 12, 30);

int metaId(const QVariant& value)
{
    return value.metaType().id();
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// The platform rounds to the nearest whole number, halves to even.
int roundToInt(double number)
{
    // nearbyint follows the default rounding, to nearest with halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    const double rounded = std::nearbyint(number);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw ConvertError(QString("'%1' is not a valid integer value").arg(FloatToStr(number)));
    return int(rounded);
}

int checkedInt(qlonglong number)
{
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw ConvertError(QString("'%1' is not a valid integer value").arg(number));
    return int(number);
}

// ISO text as the tables store it, also with a time after it, which is dropped.
QDate isoDate(const QString& text)
{
    // Accepts exactly 10 characters, or 10 followed by a space or a T and then a time. Anything
    // else gives the null date.
    if (text.size() < 10 || (text.size() > 10 && text[10] != ' ' && text[10] != 'T'))
        return {};
    return QDate::fromString(text.left(10), Qt::ISODate);
}

[[noreturn]] void wrongType(const FieldDef& field, const char* type)
{
    throw ConvertError(QString("Field '%1' cannot be accessed as type %2").arg(field.name, type));
}

} // namespace

double DateToDays(const QDate& date)
{
    return double(kDayZero.daysTo(date));
}

QDate DaysToDate(double days)
{
    // floor drops the time of day and rounds negatives down, so -0.5 gives the day before
    // kDayZero.
    return kDayZero.addDays(qint64(std::floor(days)));
}

QString ValueAsString(const QVariant& value, const FieldDef& field)
{
    if (isNull(value))
        return {};
    switch (metaId(value)) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return IntToStr(value.toLongLong());
    case QMetaType::Double:
        return FloatToStr(value.toDouble());
    case QMetaType::QDate:
        return DateToStr(value.toDate());
    case QMetaType::QByteArray:
        // Bytes are read one per character as Latin-1.
        return QString::fromLatin1(value.toByteArray());
    default:
        (void)field;
        return value.toString();
    }
}

double ValueAsFloat(const QVariant& value, const FieldDef& field)
{
    const int id = metaId(value);
    // Money is held as double: read in place, as "Sum" does for every cell of a ledger.
    if (id == QMetaType::Double)
        return *static_cast<const double*>(value.constData());
    if (isNull(value))
        return 0.0;
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QDate:
        return DateToDays(value.toDate());
    case QMetaType::QString:
        return StrToFloat(value.toString());
    default:
        wrongType(field, "Float");
    }
}

int ValueAsInteger(const QVariant& value, const FieldDef& field)
{
    if (isNull(value))
        return 0;
    switch (metaId(value)) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::LongLong:
        return checkedInt(value.toLongLong());
    case QMetaType::Double:
        // Doubles are rounded, not cut: 7.6 gives 8.
        return roundToInt(value.toDouble());
    case QMetaType::QDate:
        return int(DateToDays(value.toDate()));
    case QMetaType::QString:
        return StrToInt(value.toString());
    default:
        wrongType(field, "Integer");
    }
}

QDate ValueAsDate(const QVariant& value, const FieldDef& field)
{
    if (isNull(value))
        return {};
    switch (metaId(value)) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return DaysToDate(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString();
        const QDate iso = isoDate(text);
        // ISO text, as the tables store it, is tried first, then StrToDate.
        return iso.isValid() ? iso : StrToDate(text);
    }
    default:
        wrongType(field, "Date");
    }
}

QString ValueDisplayText(const QVariant& value, const FieldDef& field)
{
    if (isNull(value))
        return {};
    const int id = metaId(value);
    const bool numeric = id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double;
    // The currency format applies only to a numeric value; currency held as text shows as that
    // text.
    if (field.type.type == FieldType::ftCurrency && numeric)
        return CurrencyText(value.toDouble());
    if (field.type.type == FieldType::ftBlob)
        return "(BLOB)";
    return ValueAsString(value, field);
}

QVariant ValueFromString(const QString& text, const FieldDef& field)
{
    // Empty text clears the field to null for every type.
    if (text.isEmpty())
        return {};
    switch (field.type.type) {
    case FieldType::ftString:
        // Text longer than Size is cut: "abcdef" in a size 4 field stores "abcd".
        return field.type.size > 0 ? text.left(field.type.size) : text;
    case FieldType::ftWideMemo:
        return text;
    case FieldType::ftInteger: {
        int number = 0;
        if (!TryStrToInt(text, number))
            throw ConvertError(
                QString("'%1' is not a valid integer value for field '%2'").arg(text, field.name));
        return number;
    }
    case FieldType::ftFloat:
    case FieldType::ftCurrency: {
        double number = 0;
        if (!TryStrToFloat(text, number))
            throw ConvertError(
                QString("'%1' is not a valid floating point value for field '%2'").arg(text, field.name));
        return number;
    }
    case FieldType::ftDate:
        return StrToDate(text);
    case FieldType::ftBlob:
        // Stored one Latin-1 byte per character, the same way ValueAsString reads bytes back.
        return text.toLatin1();
    }
    return text;
}

QVariant ValueFromFloat(double number, const FieldDef& field)
{
    switch (field.type.type) {
    case FieldType::ftInteger:
        return roundToInt(number);
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
        return number;
    case FieldType::ftDate:
        return DaysToDate(number);
    case FieldType::ftString:
    case FieldType::ftWideMemo:
        // A number goes into text through FloatToStr and then ValueFromString, so the string size
        // limit applies.
        return ValueFromString(FloatToStr(number), field);
    case FieldType::ftBlob:
        break;
    }
    wrongType(field, "Float");
}

QVariant ValueFromInteger(int number, const FieldDef& field)
{
    switch (field.type.type) {
    case FieldType::ftInteger:
        return number;
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
        return double(number);
    case FieldType::ftDate:
        // An integer stored in a date is a day count from kDayZero.
        return DaysToDate(number);
    case FieldType::ftString:
    case FieldType::ftWideMemo:
        return ValueFromString(IntToStr(number), field);
    case FieldType::ftBlob:
        break;
    }
    wrongType(field, "Integer");
}

QVariant ValueFromDate(const QDate& date, const FieldDef& field)
{
    // The null QDate clears the field.
    if (!date.isValid())
        return {};
    switch (field.type.type) {
    case FieldType::ftDate:
        return date;
    case FieldType::ftInteger:
        return int(DateToDays(date));
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
        return DateToDays(date);
    case FieldType::ftString:
    case FieldType::ftWideMemo:
        return ValueFromString(DateToStr(date), field);
    case FieldType::ftBlob:
        break;
    }
    wrongType(field, "Date");
}

QVariant ValueFromVariant(const QVariant& value, const FieldDef& field)
{
    if (isNull(value))
        return {};
    switch (metaId(value)) {
    case QMetaType::QString:
        return ValueFromString(value.toString(), field);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        // true and false enter as 1 and 0.
        return ValueFromInteger(value.toInt(), field);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        // 64-bit and long values must fit in an int, or ConvertError is thrown.
        return ValueFromInteger(checkedInt(value.toLongLong()), field);
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueFromFloat(value.toDouble(), field);
    case QMetaType::QDate:
        return ValueFromDate(value.toDate(), field);
    case QMetaType::QDateTime:
        // A date-time keeps only its date.
        return ValueFromDate(value.toDateTime().date(), field);
    case QMetaType::QByteArray:
        if (field.type.type == FieldType::ftBlob)
            return value.toByteArray();
        // Bytes for a non-blob field are read as UTF-8 text, unlike the Latin-1 used for blobs.
        return ValueFromString(QString::fromUtf8(value.toByteArray()), field);
    default:
        return ValueFromString(value.toString(), field);
    }
}

bool ValueMatches(const QVariant& held, const QVariant& wanted, const FieldDef& field, LocateOptions options)
{
    // A null sought value matches only a null cell; otherwise a null cell never matches.
    if (isNull(wanted))
        return isNull(held);
    if (isNull(held))
        return false;
    const int heldId = metaId(held);
    const int wantedId = metaId(wanted);
    switch (field.type.type) {
    case FieldType::ftInteger:
    case FieldType::ftFloat:
    case FieldType::ftCurrency: {
        // Numeric fields compare as doubles when the cell holds a number. A cell of another kind
        // falls through to the text compare below.
        if (heldId != QMetaType::Int && heldId != QMetaType::LongLong && heldId != QMetaType::Double)
            break;
        double number = 0;
        if (wantedId == QMetaType::QString) {
            // Wanted text that is not a number matches nothing rather than throwing.
            if (!TryStrToFloat(wanted.toString(), number))
                return false;
        } else {
            bool ok = false;
            number = wanted.toDouble(&ok);
            if (!ok)
                return false;
        }
        // Whole and fractional values agree by value: a held 5 matches a wanted "5" or 5.0.
        return held.toDouble() == number;
    }
    case FieldType::ftDate: {
        if (heldId != QMetaType::QDate)
            break;
        QDate date;
        // A wanted date may be a QDate, a QDateTime with its time dropped, or text read as ISO
        // first and then through TryStrToDate.
        if (wantedId == QMetaType::QDate || wantedId == QMetaType::QDateTime) {
            date = wanted.toDate();
        } else {
            const QString text = wanted.toString();
            date = isoDate(text);
            if (!date.isValid() && !TryStrToDate(text, date))
                return false;
        }
        return held.toDate() == date;
    }
    case FieldType::ftBlob:
        // Blobs match only byte for byte and ignore the locate options.
        return heldId == QMetaType::QByteArray && wantedId == QMetaType::QByteArray &&
               held.toByteArray() == wanted.toByteArray();
    default:
        break;
    }
    const QString text = ValueAsString(held, field);
    const QString sought = wanted.toString();
    // The text compare honours the options: with loPartialKey and loCaseInsensitive both set, a
    // held "Smith" matches a sought "sm".
    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return (options & loPartialKey) ? text.startsWith(sought, cs) : text.compare(sought, cs) == 0;
}
