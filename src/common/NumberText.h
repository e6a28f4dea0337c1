#pragma once

#include <QString>

// Number text in the program's fixed number format: "." before the decimals,
// "," between thousands, "$" for money. Values are rounded from their 15
// significant digits, halves away from zero (see DecimalDigits).

enum class FloatFormat {
    General,  // shortest text, fixed or scientific ("0.1", "1E20")
    Fixed,    // "-ddd.dd" with exactly `digits` decimals
    Number,   // as Fixed, with thousands separators ("1,234.50")
    Currency, // as Number, with the currency sign ("$1,234.50", "-$1,234.50")
};

// The value rounded to `precision` significant digits (at most 15). General:
// fixed notation while the value has no more than `precision` digits before
// the point and is at least 0.00001, else scientific with at least `digits`
// exponent digits. Fixed, Number, Currency: `digits` decimals (0 to 18); a
// value with more than `precision` digits before the point is written as
// General. NaN and infinities give "NAN", "INF", "-INF".
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);

// General format with 15 significant digits: 0.1 -> "0.1", 100 -> "100", 1e20 -> "1E20".
QString FloatToStr(double value);

// Reads "[blanks][sign]digits[.digits][E[sign]digits][blanks]" (digits on at
// least one side of the point). Raises ConvertError
// "'<text>' is not a valid floating point value".
double StrToFloat(const QString& text);
bool TryStrToFloat(const QString& text, double& value);

// Reads "[blanks][sign]digits", or a hexadecimal "$1F" / "0x1F" of up to eight
// digits (which wraps into the 32-bit range, as colour values need). Raises
// ConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
bool TryStrToInt(const QString& text, int& value);

QString IntToStr(long long value);
