/*
 * Measures texts and breaks them into lines, with the metrics of each font built once and kept by
 * font key. lines() splits a text at line feeds and hands each paragraph too wide for the memo to
 * wrapParagraph, which fills lines word by word and cuts any word wider than the memo into
 * characters. Widths are compared in layout units and turned into millimetres only by width() and
 * lineHeight().
 */
#include "platform/report/prepare/TextMeasurer.h"

#include "platform/report/paint/ReportUnits.h"

double TextMeasurer::Metrics::advance(const QString& text) const
{
    // A tab takes the width of its expanded tab stop, as it does when drawn with
    // Qt::TextExpandTabs. The shaping font's advance is scaled back to layout units by the factor
    // shapingFont gave.
    if (text.contains(QLatin1Char('\t')))
        return shaping.size(Qt::TextSingleLine | Qt::TextExpandTabs, text).width() * scale;
    return shaping.horizontalAdvance(text) * scale;
}

const TextMeasurer::Metrics& TextMeasurer::metrics(const QFont& font)
{
    if (last_ && font == lastFont_)
        return *last_;
    // Metrics sit behind shared pointers, so the reference returned stays valid when the hash
    // grows and moves its slots.
    auto& slot = cache_[font.key()];
    if (!slot) {
        double scale = 1;
        const QFont shaping = ReportUnits::shapingFont(font, scale);
        slot = std::make_shared<Metrics>(
            Metrics{QFontMetricsF(ReportUnits::layoutFont(font)), QFontMetricsF(shaping), scale});
    }
    lastFont_ = font;
    last_ = slot;
    return *slot;
}

double TextMeasurer::lineHeight(const QFont& font)
{
    return ReportUnits::toMm(metrics(font).layout.lineSpacing());
}

double TextMeasurer::width(const QString& line, const QFont& font)
{
    return ReportUnits::toMm(metrics(font).advance(line));
}

QStringList TextMeasurer::lines(const QString& text, const QFont& font, double widthMm, bool wordWrap,
                                bool* cutWord)
{
    if (cutWord)
        *cutWord = false;
    QStringList out;
    if (text.isEmpty())
        return out;
    const Metrics& fm = metrics(font);
    const double width = ReportUnits::toUnits(widthMm);
    qsizetype start = 0;
    // Runs one past the last line feed, so a text ending in a line break gets an empty last line:
    // "a\n" gives "a" and "".
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString paragraph = text.mid(start, end - start);
        if (paragraph.endsWith(QLatin1Char('\r')))
            paragraph.chop(1);
        // A width of zero or less means no wrapping, and a paragraph that fits keeps its blanks as
        // typed.
        if (!wordWrap || width <= 0 || fm.advance(paragraph) <= width)
            out << paragraph;
        else if (wrapParagraph(paragraph, fm, width, out) && cutWord)
            *cutWord = true;
        start = end + 1;
    }
    return out;
}

bool TextMeasurer::wrapParagraph(const QString& paragraph, const Metrics& fm, double width, QStringList& out)
{
    bool cut = false;
    QString line;
    double lineWidth = 0;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        // The next word with the blanks that follow it.
        qsizetype j = i;
        while (j < paragraph.size() && paragraph[j] != QLatin1Char(' '))
            ++j;
        const QString word = paragraph.mid(i, j - i);
        qsizetype k = j;
        while (k < paragraph.size() && paragraph[k] == QLatin1Char(' '))
            ++k;
        const QString blanks = paragraph.mid(j, k - j);
        i = k;

        const double wordWidth = fm.advance(word);
        if (!line.isEmpty() && lineWidth + wordWidth > width) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            out << line;
            line.clear();
            lineWidth = 0;
        }
        if (line.isEmpty() && wordWidth > width) {
            // A word wider than the memo: cut it where it reaches the edge.
            cut = true;
            QString piece;
            for (QChar c : word) {
                // Measures the whole piece rather than summing characters. The first character is
                // always taken, so even one wider than the memo moves on. With characters 4 wide
                // and a width of 10, "abcde" gives "ab" and "cd", and leaves "e" as the line,
                // which later words can join.
                if (!piece.isEmpty() && fm.advance(piece + c) > width) {
                    out << piece;
                    piece.clear();
                }
                piece += c;
            }
            line = piece;
            lineWidth = fm.advance(line);
        } else {
            line += word;
            lineWidth += wordWidth;
        }
        // Blanks that fit stay on the line. Blanks that do not fit end the line there and are
        // dropped, so the next line starts with a word.
        if (lineWidth + fm.advance(blanks) <= width) {
            line += blanks;
            lineWidth += fm.advance(blanks);
        } else if (!blanks.isEmpty()) {
            out << line;
            line.clear();
            lineWidth = 0;
        }
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    if (!line.isEmpty() || out.isEmpty())
        out << line;
    return cut;
}
