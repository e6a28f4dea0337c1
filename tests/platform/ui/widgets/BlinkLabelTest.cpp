#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>

#include "ColourNear.h"
#include "platform/ui/widgets/BlinkLabel.h"

namespace {

// Runs the event loop until the label leaves its visible phase or time is up.
bool WaitForDarkPhase(const BlinkLabel& label)
{
    QDeadlineTimer deadline(5000);
    while (label.textLit() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !label.textLit();
}

class BlinkLabelTest : public ::testing::Test {
protected:
    BlinkLabelTest()
    {
        label.resize(200, 40);
        QFont big = label.font();
        big.setPixelSize(24);
        big.setBold(true);
        label.setFont(big);
        label.setFontColor(Qt::red);
        // A short visible phase and a long invisible one: once dark, the
        // label stays dark for the rest of the test.
        label.setBlinkTimes(20, 60000);
    }

    BlinkLabel label{"Diary for Monday"};
};

} // namespace

TEST_F(BlinkLabelTest, StartsSteadyAndReportsItsBlinkState)
{
    EXPECT_FALSE(label.blinking());
    EXPECT_TRUE(ContainsColour(label.grab().toImage(), Qt::red));
    label.setBlinking(true);
    EXPECT_TRUE(label.blinking());
    EXPECT_TRUE(label.textLit());
    label.setBlinking(true);
    EXPECT_TRUE(label.blinking());
    label.setBlinking(false);
    EXPECT_FALSE(label.blinking());
}

TEST_F(BlinkLabelTest, HidesTheTextInTheDarkPhaseAndShowsItSteadyWhenStopped)
{
    label.setBlinking(true);
    ASSERT_TRUE(WaitForDarkPhase(label));
    EXPECT_FALSE(ContainsColour(label.grab().toImage(), Qt::red));

    label.setBlinking(false);
    EXPECT_TRUE(label.textLit());
    EXPECT_TRUE(ContainsColour(label.grab().toImage(), Qt::red));
}

TEST_F(BlinkLabelTest, ShowsTheTextInTheBlinkColourInTheDarkPhase)
{
    label.setBlinkColor(Qt::blue);
    label.setBlinking(true);
    ASSERT_TRUE(WaitForDarkPhase(label));
    const QImage dark = label.grab().toImage();
    EXPECT_TRUE(ContainsColour(dark, Qt::blue));
    EXPECT_FALSE(ContainsColour(dark, Qt::red));

    // A colour change while blinking keeps the phase the label is in.
    label.setFontColor(Qt::green);
    EXPECT_TRUE(ContainsColour(label.grab().toImage(), Qt::blue));
    label.setBlinking(false);
    EXPECT_TRUE(ContainsColour(label.grab().toImage(), Qt::green));
}
