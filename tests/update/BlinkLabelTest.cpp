/*
 * Checks that the label starts in its first colour and alternates with the second while blinking.
 * When blinking stops, it must return to the first colour and stay there.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "update/BlinkLabel.h"

namespace {

TEST(BlinkLabelTest, BlinksBetweenItsColoursUntilStoppedThenStaysInTheFirst)
{
    BlinkLabel label("Current   Version", Qt::white, Qt::black);
    EXPECT_EQ(label.textColour(), QColor(Qt::white));
    label.setBlinking(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.textColour() == QColor(Qt::black); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.textColour() == QColor(Qt::white); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.textColour() == QColor(Qt::black); }, 2000));

    label.setBlinking(false);
    EXPECT_FALSE(label.isBlinking());
    EXPECT_EQ(label.textColour(), QColor(Qt::white));
    // A wait of one half period plus 100 ms would catch a blink tick still pending after the stop.
    QTest::qWait(BlinkLabel::HalfPeriodMs + 100);
    EXPECT_EQ(label.textColour(), QColor(Qt::white));
}

} // namespace
