#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepared/PreparedItem.h"

namespace {

constexpr double kPixelsPerMm = 10;

// The columns of the image that hold any ink, as [first, last]; {-1, -1}
// when there is none.
std::pair<int, int> InkedColumns(const QImage& image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 200) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

QImage Painted(const PreparedItem& item)
{
    QImage image(800, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter::paintItem(painter, item, kPixelsPerMm, QPointF());
    painter.end();
    return image;
}

PreparedItem Memo(const QString& line, Qt::Alignment alignment)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Text;
    item.rect = QRectF(20, 5, 25, 6); // mm: 200 to 450 px across
    item.lines = {line};
    item.lineHeight = 4.5;
    item.paddingX = 0.5;
    item.font = QFont("Arial", 10);
    item.alignment = alignment | Qt::AlignTop;
    return item;
}

} // namespace

// A line wider than its memo (a long expense in its column) is cut at the
// memo's edge instead of being drawn over the column beside it; a line that
// fits is drawn whole, as before.
TEST(PagePainterTest, TextStaysInsideItsMemo)
{
    const QString tooLong = "Mobile phone account January 2015 and more words";
    for (Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        SCOPED_TRACE(int(alignment));
        const auto [first, last] = InkedColumns(Painted(Memo(tooLong, alignment)));
        ASSERT_GE(first, 0);
        EXPECT_GE(first, 200);
        EXPECT_LE(last, 450);
    }
    const auto [first, last] = InkedColumns(Painted(Memo("Fuel", Qt::AlignLeft)));
    EXPECT_GE(first, 200);
    EXPECT_GT(last, first + 40); // four letters of some 2 mm each, none cut
    EXPECT_LT(last, 300);
}
