// Texts in big fonts are shaped at a fraction of their size; their widths,
// and so their line breaks, must stay those of the font at full size.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/report/paint/ReportUnits.h"
#include "platform/report/prepare/TextMeasurer.h"

namespace {

const QString kMeasuredLine = QStringLiteral("Harbour Electrical Pty Ltd paid 12,345.67 on 01/02/2026");

QFont MeasuredFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

TEST(TextMeasurer, BigFontsMeasureAsAtFullSize)
{
    TextMeasurer measurer;
    for (const double points : {7.0, 8.0, 10.0, 11.0, 16.0, 24.0, 48.0}) {
        for (const bool bold : {false, true}) {
            const QFont font = MeasuredFont(points, bold);
            const double full =
                QFontMetricsF(ReportUnits::layoutFont(font)).horizontalAdvance(kMeasuredLine) / 100;
            EXPECT_NEAR(measurer.width(kMeasuredLine, font), full, full * 0.001) << points << " pt";
        }
    }
}
