#pragma once

#include <QString>

// Formats a number by a picture such as "###,###.##", "$#,##0.00" or
// "0.00E+00":
//   0 #        digit placeholders; a 0 always shows a digit, a # only a
//              significant one. The leftmost 0 before the point and the
//              rightmost 0 after it fix the digits always shown; integer
//              digits beyond the placeholders all appear at the first one.
//   .          the decimal point (the first one; shown only before digits)
//   ,          anywhere: thousands separators in the integer part
//   E+ E- e+ e-  scientific notation; up to four 0s after give the minimum
//              exponent digits; E+ always shows the exponent's sign
//   '...' "..." literal text; any other character is copied as it stands
//   a;b;c      sections for positive, negative and zero values. A negative
//              value in its own section shows no minus sign; an empty or
//              missing section falls back to the first. Zero means "zero
//              once rounded by the first section".
// Rounding is half away from zero. A value that rounds to zero never shows a
// minus sign ("0.00" formats -0.004 as "0.00"). An empty picture, NaN,
// infinities and values of sixteen or more integer digits are written as by
// FloatToStr.
QString FormatFloat(const QString& pattern, double value);
