#pragma once

#include <QByteArray>

// A finite double as the decimal digits people see: magnitude 0.d1d2d3... x
// 10^exponent, at most 15 significant digits (what a double holds reliably),
// so 1.005 is 1.005 and not 1.00499999999999989. All number texts round from
// these digits, halves away from zero.
class DecimalDigits {
public:
    static DecimalDigits of(double value);

    bool negative() const { return negative_; }
    bool isZero() const { return digits_.isEmpty(); }
    // Significant digits without leading or trailing zeros ("1005" for 1.005).
    const QByteArray& digits() const { return digits_; }
    // Digits before the decimal point; 0 or less for values below 1.
    int exponent() const { return exponent_; }

    void roundToSignificant(int count);
    void roundToDecimals(int decimals);

    // The digits before the decimal point ("" below 1), and exactly `count`
    // digits after it.
    QByteArray integerPart() const;
    QByteArray fractionPart(int count) const;

private:
    void keepDigits(int count);

    bool negative_ = false;
    QByteArray digits_;
    int exponent_ = 0;
};
