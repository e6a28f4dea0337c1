/*
 * Checks the clock's hour hand by painting the 120x120 widget to an image and sampling pixels
 * along the direction the hand should point. Each parameter case pairs a time with a unit step
 * from the centre. The clock paints whatever the time-source callback returns, so changing the
 * captured variable and grabbing again shows the new time. Without a source the clock reads the
 * system time, and an invalid time from the source paints no hands.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <ostream>

#include "ColourNear.h"
#include "platform/ui/widgets/Clock.h"

namespace {

// One parameter case: a time and the unit direction the hand must lie along, with y growing
// downward so six o'clock is (0, 1).
struct HandCase {
    QTime time;
    QPoint towards; // a unit step from the centre toward where the hour hand points
};

// Lets gtest name each case by its time as hh:mm instead of printing the struct's raw bytes.
void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.time.toString("hh:mm").toStdString();
}

class ClockHourHand : public ::testing::TestWithParam<HandCase> {};

} // namespace

TEST_P(ClockHourHand, PointsAtTheSourceTimeInItsColour)
{
    const HandCase& c = GetParam();
    Clock clock;
    clock.resize(120, 120);
    clock.setTimeSource([&c] { return c.time; });
    clock.setHourHandColor(QColor(0, 0xFF, 0));
    EXPECT_EQ(clock.hourHandColor(), QColor(0, 0xFF, 0));

    // The hour hand reaches half the radius (about 29 pixels here).
    const QImage image = clock.grab().toImage();
    const QPoint centre(60, 60);
    // Eighteen steps toward the hand lie within its reach. Eighteen steps the other way must not
    // be even loosely green, which rules out a hand drawn backwards.
    EXPECT_TRUE(ColourNear(image.pixelColor(centre + c.towards * 18), Qt::green, 10));
    EXPECT_FALSE(ColourNear(image.pixelColor(centre - c.towards * 18), Qt::green, 60));
}

INSTANTIATE_TEST_SUITE_P(Times, ClockHourHand,
                         ::testing::Values(HandCase{QTime(3, 0), QPoint(1, 0)},
                                           HandCase{QTime(21, 0), QPoint(-1, 0)},
                                           HandCase{QTime(6, 0), QPoint(0, 1)}));

TEST(Clock, RepaintsTheHourHandInANewColourAndFollowsTheSource)
{
    Clock clock;
    clock.resize(120, 120);
    QTime now(3, 0);
    clock.setTimeSource([&now] { return now; });
    clock.setHourHandColor(Qt::blue);
    EXPECT_TRUE(ContainsColour(clock.grab().toImage(), Qt::blue));

    clock.setHourHandColor(QColor(0xFF, 0x91, 0x91));
    QImage image = clock.grab().toImage();
    EXPECT_FALSE(ContainsColour(image, Qt::blue));
    // At three o'clock the hand runs right from (60, 60), so (78, 60) is 18 pixels along it; at
    // nine o'clock (42, 60) is the mirror point.
    EXPECT_TRUE(ColourNear(image.pixelColor(78, 60), QColor(0xFF, 0x91, 0x91), 10));

    now = QTime(9, 0);
    image = clock.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(42, 60), QColor(0xFF, 0x91, 0x91), 10));
}

TEST(Clock, UsesTheSystemTimeWithoutASourceAndDrawsNoHandsForAnInvalidTime)
{
    Clock clock;
    const QTime before = QTime::currentTime();
    const QTime shown = clock.time();
    EXPECT_LE(std::abs(before.secsTo(shown)), 1);

    clock.resize(120, 120);
    clock.setHourHandColor(Qt::blue);
    clock.setTimeSource([] { return QTime(); });
    EXPECT_FALSE(ContainsColour(clock.grab().toImage(), Qt::blue));
}
