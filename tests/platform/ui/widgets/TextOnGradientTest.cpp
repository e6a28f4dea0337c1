#include <gtest/gtest.h>

#include "platform/ui/widgets/TextOnGradient.h"

namespace {

using TextOnGradient::Cut;
using TextOnGradient::Pixel;

const QColor White(Qt::white);
const QColor Black(Qt::black);

// A dark run where only white reads, a band where both do, then a light run.
std::vector<Pixel> Turning(int dark, int band, int light)
{
    std::vector<Pixel> pixels;
    for (int i = 0; i < dark; ++i)
        pixels.push_back({true, false, White});
    for (int i = 0; i < band; ++i)
        pixels.push_back({true, true, i < band / 2 ? White : Black});
    for (int i = 0; i < light; ++i)
        pixels.push_back({false, true, Black});
    return pixels;
}

} // namespace

TEST(TextOnGradient, TheColourChangesAtASpaceWhereBothReadElseBetweenLetters)
{
    const std::vector<Pixel> pixels = Turning(50, 10, 40); // both read on 50 ... 59
    const struct {
        std::vector<Cut> cuts;
        int end;    // the first pixel in black
        bool clean; // changes only at a space
    } cases[] = {
        {{{45, 45, false}, {52.5, 52.5, false}, {57.5, 57.5, true}, {65, 65, true}}, 57, true},
        {{{45, 45, true}, {52.5, 52.5, false}, {65, 65, true}}, 52, false},
        {{}, 55, false},
        // Anywhere in a space: as near as it lets to where the better colour turns.
        {{{52.5, 52.5, false}, {40, 53.7, true}}, 53, true},
        {{{52.5, 52.5, false}, {40, 70, true}}, 55, true},
        // Before or after the text, wherever it lies.
        {TextOnGradient::Ends(20, 45), 55, true},
        {TextOnGradient::Moved(TextOnGradient::Ends(56.7, 90), -5), 51, true},
    };
    for (const auto& c : cases) {
        const TextOnGradient::Plan plan = TextOnGradient::PlanOver(pixels, 0, c.cuts);
        ASSERT_EQ(plan.runs.size(), 2u) << c.end;
        EXPECT_EQ(plan.runs[0].colour, White);
        EXPECT_EQ(plan.runs[0].end, c.end);
        EXPECT_EQ(plan.runs[1].colour, Black);
        EXPECT_EQ(plan.clean, c.clean) << c.end;
    }
    // Wholly on one side: one colour, the one that reads better there.
    const TextOnGradient::Plan dark = TextOnGradient::PlanOver(std::span(pixels).first(40), 0, {});
    ASSERT_EQ(dark.runs.size(), 1u);
    EXPECT_EQ(dark.runs[0].colour, White);

    const QBrush brush = TextOnGradient::Brush(TextOnGradient::PlanOver(pixels, 0, cases[0].cuts), 0, 100,
                                               Qt::Horizontal, QPointF(10, 0));
    ASSERT_EQ(brush.style(), Qt::LinearGradientPattern);
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    EXPECT_EQ(gradient->start(), QPointF(-10, 0)); // in the coordinates of the text's own origin
    EXPECT_EQ(gradient->finalStop(), QPointF(90, 0));
}

TEST(TextOnGradient, ALineMovesTheLeastThatGivesItOneColourElseAChangeBetweenWords)
{
    const std::vector<Pixel> pixels = Turning(50, 10, 40);
    // A 20-pixel word starting at 45 runs into the light part, where white
    // fails from 60 and black reads from 50 on; a pixel beside the text reads too.
    const std::vector<Cut> word = {{45, 45, true}, {55, 55, false}, {65, 65, true}};
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 45, 65, word, 0, 30, 30), 6);   // all black from 50
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 45, 65, word, -10, 3, 30), -6); // all white up to 60
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 45, 65, word, 0, 3, 30), 0);    // out of reach: stays
    // Two words too wide for either side: the space between them moves into the band.
    const std::vector<Cut> words = {{10, 10, true}, {41, 41, true}, {90, 90, true}};
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 10, 90, words, -20, 20, 20), 9);
    // Over [35, 75) with a space at [66, 70): one colour 16 away, a change
    // in the space 7 away; a line may go further to be clean than to be one colour.
    const std::vector<Cut> spaced = {{35, 35, true}, {50, 50, false}, {66, 70, true}, {75, 75, true}};
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 35, 75, spaced, -20, 20, 20), 16);
    EXPECT_EQ(TextOnGradient::Nudge(pixels, 35, 75, spaced, -20, 20, 10), -7);
}
