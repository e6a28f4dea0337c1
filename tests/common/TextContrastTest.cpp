/*
 * Tests TextContrast::Ratio, the contrast of two colours on a 1-to-21 scale in either order, and
 * BestOn, which chooses black or white text for a background.
 */
#include <gtest/gtest.h>

#include "common/TextContrast.h"

TEST(TextContrast, RatiosAsTheAccessibilityGuidelinesGiveThem)
{
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // the grey that just fails
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {Qt::blue, Qt::white, 8.59},
        {Qt::black, QColor(0x00, 0xFF, 0x00), 15.3},
        {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.0},
    };
    // The 0.01 tolerance matches the two decimals the expected ratios are given to.
    for (const auto& c : cases)
        EXPECT_NEAR(TextContrast::Ratio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

TEST(TextContrast, BestOnPicksWhiteOnDarkAndBlackOnLightAndAlwaysReadsWell)
{
    EXPECT_EQ(TextContrast::BestOn(Qt::blue), QColor(Qt::white));
    EXPECT_EQ(TextContrast::BestOn(QColor(0x00, 0xFF, 0x00)), QColor(Qt::black));
    // The worst background of all sits where both read alike.
    for (int r = 0; r <= 255; r += 17)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 17) {
                // Steps of 17 give 16 values per channel from 0 to 255, 4096 backgrounds in all.
                // With the chosen text colour, each must reach TextContrast::Readable.
                const QColor background(r, g, b);
                EXPECT_GE(TextContrast::Ratio(TextContrast::BestOn(background), background),
                          TextContrast::Readable)
                    << background.name().toStdString();
            }
}
