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
    // when wrapping, at blanks (a word wider than the width is cut).
    QStringList lines(const QString& text, const QFont& font, double widthMm, bool wordWrap);
    double lineHeight(const QFont& font);
    double width(const QString& line, const QFont& font);

private:
    const QFontMetricsF& metrics(const QFont& font);
    void wrapParagraph(const QString& paragraph, const QFontMetricsF& fm, double width, QStringList& out);

    QHash<QString, std::shared_ptr<QFontMetricsF>> cache_;
    QString lastKey_;
    std::shared_ptr<QFontMetricsF> last_;
};
