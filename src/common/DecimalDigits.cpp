/*
 * Builds DecimalDigits from printf's scientific form with fifteen significant digits. It then
 * rounds by cutting the digit string and carrying by hand.
 */
#include "common/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kSignificant = 15;
}

DecimalDigits DecimalDigits::of(double value)
{
    DecimalDigits d;
    // The sign is kept even for zero, so -0.0 reports negative; zero, NaN and infinities leave the
    // digits empty.
    d.negative_ = std::signbit(value);
    if (value == 0 || !std::isfinite(value))
        return d;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, std::fabs(value));
    // buffer holds "d.dddddddddddddde+XX"
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits_ += *p;
    // 1.005 prints as "1.00500000000000e+00", giving exponent 1 and, once zeros are dropped,
    // digits "1005".
    d.exponent_ = std::atoi(p + 1) + 1;
    while (d.digits_.endsWith('0'))
        d.digits_.chop(1);
    return d;
}

void DecimalDigits::keepDigits(int count)
{
    if (count >= digits_.size())
        return;
    if (count < 0) {
        digits_.clear();
        return;
    }
    const bool up = digits_[count] >= '5';
    digits_.truncate(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits_[i] == '9') {
            digits_[i] = '0';
            --i;
        }
        if (i >= 0) {
            digits_[i] = char(digits_[i] + 1);
        } else {
            // Either every kept digit was 9 or none was kept: 9.96 to one decimal becomes digits
            // "1" with exponent 2, that is 10.
            digits_.prepend('1');
            ++exponent_;
        }
    }
    while (digits_.endsWith('0'))
        digits_.chop(1);
}

void DecimalDigits::roundToSignificant(int count)
{
    keepDigits(count);
}

void DecimalDigits::roundToDecimals(int decimals)
{
    keepDigits(exponent_ + decimals);
}

QByteArray DecimalDigits::integerPart() const
{
    if (isZero() || exponent_ <= 0)
        return {};
    QByteArray part = digits_.left(exponent_);
    part.append(QByteArray(exponent_ - part.size(), '0'));
    return part;
}

QByteArray DecimalDigits::fractionPart(int count) const
{
    QByteArray part;
    for (int i = 0; i < count; ++i) {
        const int index = exponent_ + i; // index into digits_ of the i-th decimal
        // Positions outside the digits read as zeros: 0.05, with exponent -1, gives "050" for a
        // count of 3.
        part += index >= 0 && index < digits_.size() ? digits_[index] : '0';
    }
    return part;
}
