#include <gtest/gtest.h>

#include "platform/ui/widgets/ShapeButton.h"
#include "records/pagekit/BusyLook.h"
#include "shell/settings/ProgramSettings.h"

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0), kGrey(0x80, 0x80, 0x80), kRed(255, 0, 0), kYellow(255, 255, 0),
    kTeal(0, 0x80, 0x80);

TEST(BusyLook, EachGradientEndSwapsOnItsOwn)
{
    ProgramSettings s;
    s.Grad1Str = "clRed";
    s.Grad2Str = "clYellow";
    const struct {
        QColor start, end, toggledStart, toggledEnd;
    } cases[] = {
        {kSilver, kGrey, kYellow, kRed}, // the design look turns to the scheme's
        {kYellow, kRed, kSilver, kGrey}, // the scheme's look turns grey
        {kSilver, kRed, kYellow, kGrey}, // the two ends do not follow each other
        {kYellow, kGrey, kSilver, kRed},
        {kTeal, kTeal, kSilver, kGrey},   // anything but exactly grey turns grey
        {kGrey, kSilver, kSilver, kGrey}, // grey at the wrong end is not grey
    };
    for (const auto& c : cases) {
        ShapeButton button;
        button.setStartColor(c.start);
        button.setEndColor(c.end);
        BusyLook::Toggle(button, s);
        EXPECT_EQ(button.startColor(), c.toggledStart) << c.start.name().toStdString();
        EXPECT_EQ(button.endColor(), c.toggledEnd) << c.end.name().toStdString();
    }
}

TEST(BusyLook, AStartPaintedButtonClickedTwiceRunsFromColourTwoToColourOne)
{
    ProgramSettings s;
    s.Grad1Str = "16711680";
    s.Grad2Str = "65280";
    ShapeButton button;
    button.setStartColor(QColor(0, 0, 255)); // colour 1 to colour 2, as the start paints it
    button.setEndColor(QColor(0, 255, 0));
    BusyLook::Toggle(button, s);
    EXPECT_EQ(button.startColor(), kSilver);
    EXPECT_EQ(button.endColor(), kGrey);
    BusyLook::Toggle(button, s);
    EXPECT_EQ(button.startColor(), QColor(0, 255, 0));
    EXPECT_EQ(button.endColor(), QColor(0, 0, 255));
}

} // namespace
