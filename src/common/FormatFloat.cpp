/*
 * Formats a number through a picture of up to three ';'-separated sections, for positive, negative
 * and zero values. FormatFloat rounds the value by the first section to choose a section. Section
 * reads a picture's digit placeholders, point, thousands flag and exponent. SectionWriter rounds
 * again by that layout and walks the picture, filling placeholders and copying everything else;
 * quoted text is copied without its quotes. Empty pictures, non-finite values and fixed-point
 * values above fifteen integer digits go to FloatToStr instead.
 */
#include "common/FormatFloat.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "common/DecimalDigits.h"
#include "common/FormatSettings.h"
#include "common/NumberText.h"

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

bool isExponentAt(const QString& text, int i)
{
    // Only E or e followed by a sign starts an exponent; a bare "E" is literal text.
    return (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e')) && i + 1 < text.size() &&
           (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-'));
}

int zerosFrom(const QString& text, int i)
{
    int n = 0;
    while (i + n < text.size() && text[i + n] == QLatin1Char('0'))
        ++n;
    return n;
}

QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            // Quotes stay in the section text; only a ';' outside quotes splits, and the ';'
            // itself is dropped.
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// One section of a picture, with its digit layout.
struct Section {
    QString text;
    int intPlaceholders = 0;
    int intZeros = 0; // integer digits always shown
    int fracPlaceholders = 0;
    int fracZeros = 0; // decimals always shown
    bool thousands = false;
    bool scientific = false;

    explicit Section(const QString& picture) : text(picture)
    {
        int firstIntZero = -1;
        bool point = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (isQuote(c)) {
                const int close = text.indexOf(c, i + 1);
                // Placeholders inside quotes are text and are not counted.
                i = close < 0 ? text.size() : close;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (!point) {
                    if (c == QLatin1Char('0') && firstIntZero < 0)
                        firstIntZero = intPlaceholders;
                    ++intPlaceholders;
                } else {
                    ++fracPlaceholders;
                    // fracZeros ends at the last decimal '0': "0.#0" forces two decimals and
                    // "0.0#" forces one.
                    if (c == QLatin1Char('0'))
                        fracZeros = fracPlaceholders;
                }
            } else if (c == QLatin1Char('.')) {
                point = true;
            } else if (c == QLatin1Char(',')) {
                // A ',' anywhere in the section turns grouping on; its position does not matter.
                thousands = true;
            } else if (!scientific && isExponentAt(text, i)) {
                scientific = true;
                // Skips the sign and the zeros after it, so they are not counted as digit
                // placeholders.
                i += 1 + zerosFrom(text, i + 2); // the exponent's own digits
            }
        }
        // Every integer placeholder from the first '0' on is forced: "#,##0" has 4 placeholders
        // and 1 forced digit, and "00#" has 3 and 3.
        intZeros = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    }

    // A scientific picture with no placeholders still keeps one significant digit.
    int significantDigits() const { return qMax(1, intPlaceholders + fracPlaceholders); }

    // The value rounded as this section shows it.
    DecimalDigits rounded(double value) const
    {
        DecimalDigits d = DecimalDigits::of(value);
        if (scientific)
            d.roundToSignificant(significantDigits());
        else
            d.roundToDecimals(fracPlaceholders);
        return d;
    }
};

class SectionWriter {
public:
    SectionWriter(const Section& section, double value) : s_(section)
    {
        const DecimalDigits d = s_.rounded(value);
        if (s_.scientific) {
            QByteArray all = d.digits();
            // Pads the rounded digits so each placeholder has one. For example, 1234.5 with
            // "0.00E+00" rounds to "123" with exponent 4, giving integer "1", fraction "23" and
            // power 3, written "1.23E+03".
            all.append(QByteArray(qMax(0, s_.significantDigits() - int(all.size())), '0'));
            // Zero has no integer digits before padding, all-zero decimals and power 0.
            integer_ = d.isZero() ? QByteArray() : all.left(s_.intPlaceholders);
            fraction_ = d.isZero() ? QByteArray(s_.fracPlaceholders, '0')
                                   : all.mid(s_.intPlaceholders, s_.fracPlaceholders);
            power_ = d.isZero() ? 0 : d.exponent() - s_.intPlaceholders;
        } else {
            integer_ = d.integerPart();
            fraction_ = d.fractionPart(s_.fracPlaceholders);
        }
        // Forced integer zeros pad on the left, so 5 with "000" prints "005".
        if (integer_.size() < s_.intZeros)
            integer_.prepend(QByteArray(s_.intZeros - integer_.size(), '0'));
        // Trailing zeros go down to the forced count: with "0.0#", 1.5 prints "1.5" and 1 prints
        // "1.0".
        while (fraction_.size() > s_.fracZeros && fraction_.endsWith('0'))
            fraction_.chop(1);
    }

    QString write(bool minus)
    {
        // The minus comes before any literal text of the section.
        out_ = minus ? QStringLiteral("-") : QString();
        bool point = false;
        bool exponentDone = false;
        int intSeen = 0;
        int fracSeen = 0;
        const QString& text = s_.text;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (isQuote(c)) {
                const int close = text.indexOf(c, i + 1);
                const int end = close < 0 ? text.size() : close;
                out_ += text.mid(i + 1, end - i - 1);
                i = end;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                // Decimal placeholders past fraction_, whose trailing zeros were removed, print
                // nothing.
                if (!point)
                    writeIntegerPlaceholder(intSeen++);
                else if (fracSeen < fraction_.size())
                    out_ += QLatin1Char(fraction_[fracSeen++]);
            } else if (c == QLatin1Char('.')) {
                if (!point) {
                    point = true;
                    // With no integer placeholders the integer digits appear at the point, so
                    // ".00" with 12.5 prints "12.50". The separator is written only when decimals
                    // remain.
                    if (s_.intPlaceholders == 0)
                        writeIntegerDigits(0, integer_.size());
                    if (!fraction_.isEmpty())
                        out_ += FormatSettings::decimalSeparator();
                }
            } else if (c == QLatin1Char(',')) {
                // only switches the separators on
            } else if (s_.scientific && !exponentDone && isExponentAt(text, i)) {
                exponentDone = true;
                const int width = zerosFrom(text, i + 2);
                out_ += c;
                // A negative power always gets a minus; a plus appears only where the picture says
                // E+. The digits pad to the picture's zeros, at most four.
                if (power_ < 0)
                    out_ += QLatin1Char('-');
                else if (text[i + 1] == QLatin1Char('+'))
                    out_ += QLatin1Char('+');
                out_ += QStringLiteral("%1").arg(std::abs(power_), qMin(width, 4), 10, QLatin1Char('0'));
                // Skips the sign and the exponent zeros just formatted.
                i += 1 + width;
            } else {
                out_ += c;
            }
        }
        return out_;
    }

private:
    // Placeholder j shows the integer digit aligned to it from the right; the
    // first one also shows every digit that has no placeholder of its own.
    void writeIntegerPlaceholder(int j)
    {
        // offset is how many placeholders have no digit, and it is negative when digits outnumber
        // them. With "#,##0" and 1234567, placeholder 0 writes "1,234," and the next three write
        // 5, 6 and 7; with 5 only the last placeholder writes.
        const int offset = s_.intPlaceholders - int(integer_.size());
        const int digit = j - offset;
        if (j == 0)
            writeIntegerDigits(0, digit + 1);
        else if (digit >= 0)
            writeIntegerDigits(digit, digit + 1);
    }

    void writeIntegerDigits(int from, int to)
    {
        const int n = integer_.size();
        for (int k = qMax(0, from); k < to && k < n; ++k) {
            out_ += QLatin1Char(integer_[k]);
            const int left = n - 1 - k;
            // A separator follows each digit whose count of remaining digits is a positive
            // multiple of three, and never in scientific form.
            if (s_.thousands && !s_.scientific && left > 0 && left % 3 == 0)
                out_ += FormatSettings::thousandSeparator();
        }
    }

    const Section& s_;
    QByteArray integer_;
    QByteArray fraction_;
    int power_ = 0;
    QString out_;
};

} // namespace

QString FormatFloat(const QString& pattern, double value)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    const QStringList sections = splitSections(pattern);
    const Section first(sections[0]);
    const DecimalDigits probe = first.rounded(value);
    // Fixed pictures whose value has more than fifteen integer digits fall back to FloatToStr,
    // past the digits DecimalDigits keeps.
    if (!first.scientific && probe.exponent() > 15)
        return FloatToStr(value);

    // The choice uses the first section's rounding: with "0.00;(0.00);nil", -0.004 rounds to zero
    // and prints "nil". A missing or empty section falls back to the first.
    int index = probe.isZero() ? 2 : (value < 0 ? 1 : 0);
    if (index >= sections.size() || sections[index].isEmpty())
        index = 0;
    // Only the first section adds a minus. The digits carry the magnitude only, so the negative
    // section shows a sign only through its own literal text.
    const bool minus = index == 0 && value < 0 && !probe.isZero();
    if (index == 0)
        return SectionWriter(first, value).write(minus);
    // The chosen section rounds the value again with its own layout.
    const Section chosen(sections[index]);
    return SectionWriter(chosen, value).write(false);
}
