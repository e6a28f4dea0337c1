/*
 * Writes doubles as text through DecimalDigits, which holds a value's rounded digits and its
 * decimal exponent, and reads numbers back with hand-written scanners that accept only the
 * program's fixed separators. FloatToStrF first rounds to significant digits. It then either hands
 * the value to generalText or rounds it again to decimals and adds the sign, the currency string
 * and the grouping itself. The Try readers return false on bad text and set the output only on
 * success; the StrTo forms wrap them and throw ConvertError instead.
 */
#include "common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/AppError.h"
#include "common/DecimalDigits.h"
#include "common/FormatSettings.h"

namespace {

// Puts a separator after each digit that still has a nonzero multiple of three digits to its
// right: "1234567" has 6 and 3 digits left after its first and fourth digits, giving "1,234,567".
QString withThousands(const QByteArray& integerDigits)
{
    QString out;
    const int n = integerDigits.size();
    for (int i = 0; i < n; ++i) {
        out += QLatin1Char(integerDigits[i]);
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += FormatSettings::thousandSeparator();
    }
    return out;
}

// Here the value is 0.digits × 10^exponent, so 12.3 has digits "123" and exponent 2, and the
// scientific power is exponent - 1.
QString generalText(const DecimalDigits& d, int precision, int exponentDigits)
{
    if (d.isZero())
        return QStringLiteral("0");
    const QByteArray& digits = d.digits();
    QString out = d.negative() ? QStringLiteral("-") : QString();
    const int e = d.exponent();
    // Scientific when the point lies more than `precision` places past the first digit or the
    // value is below 0.00001: 0.000001 has exponent -5 and gives "1E-6".
    if (e > precision || e < -4) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += FormatSettings::decimalSeparator() + QString::fromLatin1(digits.mid(1));
        const int power = e - 1;
        out += QLatin1Char('E');
        if (power < 0)
            out += QLatin1Char('-');
        // The power's magnitude is zero-padded to `exponentDigits`, clamped to 0..4; a positive
        // power gets no plus sign.
        out += QStringLiteral("%1").arg(std::abs(power), qBound(0, exponentDigits, 4), 10, QLatin1Char('0'));
        return out;
    }
    const QByteArray integer = d.integerPart();
    out += integer.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(integer);
    // The digits left over after the integer part are the decimals: 12.3 has 3 digits and exponent
    // 2, so one decimal. A count of zero or less adds no point.
    const int decimals = int(digits.size()) - e;
    if (decimals > 0)
        out += FormatSettings::decimalSeparator() + QString::fromLatin1(d.fractionPart(decimals));
    return out;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Out-of-range precisions are clamped to 1..15 rather than rejected.
    precision = qBound(1, precision, 15);
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToSignificant(precision);
    // A Fixed, Number or Currency value with more integer digits than `precision` falls back to
    // General. It passes 0 exponent digits, because `digits` meant decimals there.
    if (format == FloatFormat::General || d.exponent() > precision)
        return generalText(d, precision, format == FloatFormat::General ? digits : 0);

    digits = qBound(0, digits, 18);
    // This second rounding follows the significant-digit one: 1.2345 at precision 4 with two
    // digits becomes 1.235, then 1.24.
    d.roundToDecimals(digits);
    const QByteArray integer = d.integerPart();
    QString number = integer.isEmpty()              ? QStringLiteral("0")
                     : format == FloatFormat::Fixed ? QString::fromLatin1(integer)
                                                    : withThousands(integer);
    if (digits > 0)
        number += FormatSettings::decimalSeparator() + QString::fromLatin1(d.fractionPart(digits));
    // A value that rounds to zero is written without a sign.
    const QString sign = d.negative() && !d.isZero() ? QStringLiteral("-") : QString();
    // Currency puts the sign before the currency string; the other formats put it before the
    // digits.
    if (format == FloatFormat::Currency)
        return sign + FormatSettings::currencyString() + number;
    return sign + number;
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, FloatFormat::General, 15, 0);
}

bool TryStrToFloat(const QString& text, double& value)
{
    int i = 0;
    const int n = text.size();
    // Only spaces count as blanks, so a tab anywhere makes the text invalid.
    const auto skipBlanks = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    QString clean; // the number in C notation, for the conversion
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        clean += text[i++];
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        clean += text[i++];
        ++mantissaDigits;
    }
    if (i < n && text[i] == FormatSettings::decimalSeparator()) {
        clean += QLatin1Char('.');
        ++i;
        while (i < n && isDigit(text[i])) {
            clean += text[i++];
            ++mantissaDigits;
        }
    }
    // At least one mantissa digit is required: "." and "-" fail here, while ".5" goes on.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        clean += QLatin1Char('e');
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            clean += text[i++];
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            clean += text[i++];
            ++exponentDigits;
        }
        // An E without exponent digits, as in "1E", fails rather than being read as 1.
        if (exponentDigits == 0)
            return false;
    }
    skipBlanks();
    if (i != n)
        return false;
    bool ok = false;
    const double result = clean.toDouble(&ok);
    if (!ok || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

double StrToFloat(const QString& text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// Leading spaces are skipped, but trailing ones fail, because every character after the prefix
// must be a digit.
bool TryStrToInt(const QString& text, int& value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');

    bool hex = false;
    // Hexadecimal is marked by "$", or by "0x" or "0X", after the optional sign.
    if (i < n && text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') && text[i + 1].toLower() == QLatin1Char('x')) {
        hex = true;
        i += 2;
    }
    const QStringView digits = QStringView(text).mid(i);
    if (digits.isEmpty())
        return false;

    bool ok = false;
    if (hex) {
        // Up to eight hex digits fit in 32 bits, so "$FFFFFFFF" is accepted and comes out as -1.
        if (digits.size() > 8)
            return false;
        for (const QChar c : digits)
            if (!isDigit(c) && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                return false;
        const quint32 bits = digits.toUInt(&ok, 16);
        if (!ok)
            return false;
        const auto wrapped = static_cast<std::int32_t>(bits);
        // A minus sign negates in unsigned arithmetic before the cast: "-$1" gives 0u - 1, all
        // bits set, read as -1.
        value = negative ? static_cast<int>(0u - bits) : wrapped;
        return true;
    }
    for (const QChar c : digits)
        if (!isDigit(c))
            return false;
    // Reading the magnitude as 64 bits lets "-2147483648" pass the range check below. A magnitude
    // too large for 64 bits fails at toLongLong.
    const qlonglong magnitude = digits.toLongLong(&ok);
    if (!ok)
        return false;
    const qlonglong result = negative ? -magnitude : magnitude;
    if (result < INT32_MIN || result > INT32_MAX)
        return false;
    value = int(result);
    return true;
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}
