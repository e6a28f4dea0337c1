#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ColourNear.h"
#include "platform/ui/widgets/GradientPanel.h"

TEST(GradientPanel, PaintsStartAtOneEdgeAndEndAtTheOtherInBothDirections)
{
    GradientPanel panel;
    panel.resize(200, 60);
    panel.setStartColor(QColor(0, 0, 255));
    panel.setEndColor(QColor(0, 255, 0));

    QImage image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(0, 30), Qt::blue));
    EXPECT_TRUE(ColourNear(image.pixelColor(199, 30), Qt::green));
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 0), image.pixelColor(100, 59)));

    panel.setDirection(GradientPanel::Direction::Vertical);
    image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 0), Qt::blue));
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 59), Qt::green));
}

TEST(GradientPanel, ColoursSetFromCodeReadBackAndShowAtOnce)
{
    GradientPanel panel;
    panel.resize(120, 40);
    panel.grab();
    panel.setStartColor(QColor(0xFF, 0x91, 0x91));
    panel.setEndColor(Qt::yellow);
    EXPECT_EQ(panel.startColor(), QColor(0xFF, 0x91, 0x91));
    EXPECT_EQ(panel.endColor(), QColor(Qt::yellow));

    const QImage image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(0, 20), QColor(0xFF, 0x91, 0x91)));
    EXPECT_TRUE(ColourNear(image.pixelColor(119, 20), Qt::yellow));
}

TEST(GradientPanel, ShowsItsCaptionInItsFontColourAndItsChildrenOverTheGradient)
{
    GradientPanel panel;
    panel.resize(200, 40);
    panel.setStartColor(Qt::white);
    panel.setEndColor(Qt::white);
    QFont bold = panel.font();
    bold.setPixelSize(20);
    bold.setBold(true);
    panel.setFont(bold);
    panel.setFontColor(Qt::red);
    panel.setCaption("Headers");
    EXPECT_EQ(panel.caption(), "Headers");
    EXPECT_TRUE(ContainsColour(panel.grab().toImage(), Qt::red));

    panel.setCaption(QString());
    EXPECT_FALSE(ContainsColour(panel.grab().toImage(), Qt::red));

    // A child label without its own background lets the gradient show through.
    QLabel child(&panel);
    child.setGeometry(10, 5, 50, 30);
    EXPECT_TRUE(ColourNear(panel.grab().toImage().pixelColor(30, 20), Qt::white));
}
