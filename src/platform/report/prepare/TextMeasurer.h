#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <memory>

// Breaks memo texts into lines and measures them, in millimetres, with the
// fonts as painted (ReportUnits::layoutFont), so every output shows the same
// lines.
class TextMeasurer {
public:
    // The lines of text at the given width: paragraphs at line breaks, and,
    // when wrapping, at blanks (a word wider than the width is cut, and
    // `cutWord`, when given, tells whether one was).
    QStringList lines(const QString& text, const QFont& font, double widthMm, bool wordWrap,
                      bool* cutWord = nullptr);
    double lineHeight(const QFont& font);
    double width(const QString& line, const QFont& font);

private:
    // A layout font's line spacing, and the font its texts are shaped with
    // (ReportUnits::shapingFont), in layout units.
    struct Metrics {
        QFontMetricsF layout;
        QFontMetricsF shaping;
        double scale;
        double advance(const QString& text) const;
    };

    const Metrics& metrics(const QFont& font);
    // True when a word had to be cut.
    bool wrapParagraph(const QString& paragraph, const Metrics& fm, double width, QStringList& out);

    QHash<QString, std::shared_ptr<Metrics>> cache_;
    // The font asked for last: memos of one band mostly share theirs, and
    // comparing fonts is much cheaper than building the key.
    QFont lastFont_;
    std::shared_ptr<Metrics> last_;
};
