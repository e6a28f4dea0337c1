#include "platform/ui/widgets/TextOnGradient.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "common/TextContrast.h"

namespace {

using TextOnGradient::Cut;
using TextOnGradient::Pixel;

bool Reads(const Pixel& pixel, const QColor& colour)
{
    return colour == QColor(Qt::white) ? pixel.white : pixel.black;
}

// The pixels (pixel 0 lying at `first`) that may take the right colour
// first at a cut: those that leave the letters on either side of a space or
// beyond an end of the text wholly in one colour, even if the text is drawn
// half a pixel off, or the first whose centre lies past a place between two
// letters.
std::pair<int, int> PixelsAt(const Cut& cut, int first)
{
    const auto whole = [first](qreal at) { return std::clamp(at - first, -1e6, 1e6); };
    if (cut.to > cut.from)
        return {int(std::ceil(whole(cut.from) + 0.5)), int(std::floor(whole(cut.to) - 0.5))};
    const int pixel = int(std::ceil(whole(cut.from) - 0.5));
    return {pixel, pixel};
}

// The first pixel that the right colour takes where a run of one colour
// meets one of the other at `meet`, chosen in [from, to]: the nearest to
// `meet` in a space (or outside the text), else between two letters, else
// `meet` itself.
int ChooseCut(int meet, int from, int to, int first, const std::vector<Cut>& cuts, bool& atSpace)
{
    for (const bool spaces : {true, false}) {
        std::optional<int> best;
        for (const Cut& cut : cuts) {
            if (cut.atSpace != spaces)
                continue;
            const auto [firstPixel, lastPixel] = PixelsAt(cut, first);
            const int lo = std::max(from, firstPixel);
            const int hi = std::min(to, lastPixel);
            if (lo > hi)
                continue;
            const int pixel = std::clamp(meet, lo, hi);
            if (!best || std::abs(pixel - meet) < std::abs(*best - meet))
                best = pixel;
        }
        if (best) {
            atSpace = spaces;
            return *best;
        }
    }
    atSpace = false;
    return meet;
}

} // namespace

std::vector<Pixel> TextOnGradient::Pixels(const std::vector<QColor>& under)
{
    using namespace TextContrast;
    std::vector<Pixel> pixels;
    pixels.reserve(under.size());
    for (const QColor& colour : under)
        pixels.push_back(
            {Ratio(Qt::white, colour) >= Readable, Ratio(Qt::black, colour) >= Readable, BestOn(colour)});
    return pixels;
}

std::vector<Cut> TextOnGradient::Cuts(const QString& text, const QFont& font, qreal left)
{
    const QFontMetricsF metrics(font);
    const auto at = [&](qsizetype i) { return left + metrics.horizontalAdvance(text.left(i)); };
    std::vector<Cut> cuts = Ends(left, at(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            cuts.push_back({at(i), at(i + 1), true});
        else if (i > 0 && !text[i - 1].isSpace())
            cuts.push_back({at(i), at(i), false});
    }
    return cuts;
}

std::vector<Cut> TextOnGradient::Ends(qreal from, qreal to)
{
    constexpr qreal Far = std::numeric_limits<qreal>::infinity();
    return {{-Far, from, true}, {to, Far, true}};
}

std::vector<Cut> TextOnGradient::Moved(std::vector<Cut> cuts, qreal by)
{
    for (Cut& cut : cuts) {
        cut.from += by;
        cut.to += by;
    }
    return cuts;
}

TextOnGradient::Plan TextOnGradient::PlanOver(std::span<const Pixel> pixels, int first,
                                              const std::vector<Cut>& cuts)
{
    const int count = int(pixels.size());
    if (count == 0)
        return {{{0, QColor(Qt::black)}}, true};
    for (const QColor one : {pixels.front().best, QColor(Qt::white), QColor(Qt::black)})
        if (std::all_of(pixels.begin(), pixels.end(), [&](const Pixel& p) { return Reads(p, one); }))
            return {{{count, one}}, true};

    // Where the better colour changes, each such place moved to a good cut
    // among the pixels where both neighbours still read.
    std::vector<int> turns;
    std::vector<QColor> colours{pixels.front().best};
    for (int i = 1; i < count; ++i)
        if (pixels[std::size_t(i)].best != colours.back()) {
            turns.push_back(i);
            colours.push_back(pixels[std::size_t(i)].best);
        }
    Plan plan;
    int previous = 0;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const int turn = turns[t];
        const int limit = t + 1 < turns.size() ? turns[t + 1] : count;
        int from = turn;
        while (from - 1 > previous && Reads(pixels[std::size_t(from - 1)], colours[t + 1]))
            --from;
        int to = turn;
        while (to < limit && Reads(pixels[std::size_t(to)], colours[t]))
            ++to;
        bool atSpace = false;
        previous = ChooseCut(turn, from, to, first, cuts, atSpace);
        plan.clean = plan.clean && atSpace;
        plan.runs.push_back({previous, colours[t]});
    }
    plan.runs.push_back({count, colours.back()});
    return plan;
}

QBrush TextOnGradient::Brush(const Plan& plan, int first, int count, Qt::Orientation orientation,
                             const QPointF& origin)
{
    if (plan.runs.size() == 1)
        return plan.runs.front().colour;
    const bool across = orientation == Qt::Horizontal;
    const QPointF begin = (across ? QPointF(first, 0) : QPointF(0, first)) - origin;
    QLinearGradient brush(begin, begin + (across ? QPointF(count, 0) : QPointF(0, count)));
    qreal from = 0;
    for (const Run& run : plan.runs) {
        const qreal to = qreal(run.end) / count;
        if (to <= from)
            continue;
        // Hard steps: each run ends just before the next one starts.
        brush.setColorAt(from, run.colour);
        brush.setColorAt(run.end < count ? to - 1e-6 : 1.0, run.colour);
        from = to;
    }
    return brush;
}

int TextOnGradient::Nudge(std::span<const Pixel> all, qreal left, qreal right, const std::vector<Cut>& cuts,
                          int least, int most, int reach)
{
    if (all.empty())
        return 0;
    const auto planAt = [&](int move) {
        // A pixel more on each side: a change beside the text keeps half a pixel off it.
        const int first = int(std::floor(left + move)) - 1;
        const int last = int(std::ceil(right + move)) + 1;
        std::vector<Pixel> under;
        for (int p = first; p < last; ++p)
            under.push_back(all[std::size_t(std::clamp(p, 0, int(all.size()) - 1))]);
        return PlanOver(under, first, Moved(cuts, move));
    };
    // One colour if a move within reach gives it (a column of labels keeps
    // its edge where it can), else a change between words.
    for (const bool oneColour : {true, false})
        for (int distance = 0; distance <= std::max(-least, most) && (!oneColour || distance <= reach);
             ++distance)
            for (const int move : {distance, -distance})
                if (move >= least && move <= most) {
                    const Plan plan = planAt(move);
                    if (plan.clean && (!oneColour || plan.runs.size() == 1))
                        return move;
                }
    return 0;
}
