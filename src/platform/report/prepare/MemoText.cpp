/*
 * Splits a memo's text once into literal parts and bracketed expressions, and joins their
 * evaluated, formatted values each time the memo prints. The constructor looks for each '[' that
 * has a matching ']'; a '[' without one stays literal text. collectAggregates and collectFields
 * pass through to the expression parts only, so the engine can register totals and remember
 * fields.
 */
#include "platform/report/prepare/MemoText.h"

#include "platform/report/prepare/ValueFormatter.h"

namespace {

// The position of the ']' that closes the '[' at start, skipping quoted
// names and texts and nested brackets; -1 when there is none.
qsizetype closingBracket(const QString& text, qsizetype start)
{
    // depth counts nested '['. Inside quotes, brackets are not counted, so in "['a]b']" the ']'
    // inside the text does not close the bracket.
    int depth = 0;
    QChar quote;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        // A quote ends at the next matching character; a doubled quote closes and reopens, leaving
        // the text still quoted.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        else if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && --depth == 0)
            return i;
    }
    return -1;
}

} // namespace

MemoText::MemoText(const QString& text, bool expressions)
{
    if (!expressions) {
        segments_.push_back({text, nullptr});
        return;
    }
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        // A '[' with no closing ']' is kept as an ordinary character.
        const qsizetype close = text[i] == QLatin1Char('[') ? closingBracket(text, i) : -1;
        if (close < 0) {
            literal += text[i++];
            continue;
        }
        if (!literal.isEmpty())
            segments_.push_back({std::move(literal), nullptr});
        literal.clear();
        // The text between the brackets is parsed without them. A parse error leaves the
        // constructor as ReportError.
        segments_.push_back({QString(), Expression::parse(text.mid(i + 1, close - i - 1))});
        i = close + 1;
    }
    // There is always at least one segment, so an empty text becomes one empty literal.
    if (!literal.isEmpty() || segments_.empty())
        segments_.push_back({literal, nullptr});
}

QString MemoText::evaluate(const EvalContext& context, const QString& numberFormat,
                           const QString& dateFormat) const
{
    // A plain text comes back as it is, with no formatting applied.
    if (segments_.size() == 1 && !segments_.front().expression)
        return segments_.front().literal;
    QString out;
    for (const Segment& segment : segments_)
        out += segment.expression
                   ? ValueFormatter::format(segment.expression->evaluate(context), numberFormat, dateFormat)
                   : segment.literal;
    return out;
}

void MemoText::collectAggregates(std::vector<AggregateNode*>& into)
{
    for (Segment& segment : segments_)
        if (segment.expression)
            segment.expression->collectAggregates(into);
}

void MemoText::collectFields(std::vector<std::pair<QString, QString>>& into) const
{
    for (const Segment& segment : segments_)
        if (segment.expression)
            segment.expression->collectFields(into);
}
