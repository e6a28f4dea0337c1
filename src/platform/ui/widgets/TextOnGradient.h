#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QString>
#include <span>
#include <vector>

class QFont;

// Text that stands on a gradient reads at every point of it: white where
// the gradient is dark, black where it is light. Where neither colour reads
// on the whole text, the colour changes where the gradient turns: in a space
// between words if one lies where both colours read, else between two
// letters. A line with room to move may move a little so that it needs no
// change, or changes between words.
namespace TextOnGradient {

// Which of white and black reads on one pixel of the gradient, and which reads better.
struct Pixel {
    bool white;
    bool black;
    QColor best;
};
std::vector<Pixel> Pixels(const std::vector<QColor>& under);

// A stretch where a line of text may change colour: one place between two
// letters, the width of a space, or all before or after the text.
struct Cut {
    qreal from;
    qreal to;
    bool atSpace;
};
// The places between the characters of `text`, drawn on one line in `font`
// from `left` on, and before and after it.
std::vector<Cut> Cuts(const QString& text, const QFont& font, qreal left);
// Before and after text lying over [from, to) across its line: all a gradient
// that runs across the line may change at without cutting through letters.
std::vector<Cut> Ends(qreal from, qreal to);
std::vector<Cut> Moved(std::vector<Cut> cuts, qreal by);

// The colours of text over `pixels`, pixel i lying at `first` + i: each run
// of one colour up to `end` (a pixel index). Clean when the text has one
// colour or changes only at spaces.
struct Run {
    int end;
    QColor colour;
};
struct Plan {
    std::vector<Run> runs;
    bool clean = true;
};
Plan PlanOver(std::span<const Pixel> pixels, int first, const std::vector<Cut>& cuts);

// The plan as a brush along `orientation` over `count` pixels from `first`;
// its coordinates have their origin at `origin` of the gradient's.
QBrush Brush(const Plan& plan, int first, int count, Qt::Orientation orientation, const QPointF& origin);

// The move, in whole pixels within [least, most] and the nearest to none,
// that gives a line of text over [left, right) one colour, if one within
// `reach` of none does, else the nearest that makes it clean; `all` holds
// every pixel of the gradient from 0 and `cuts` the line's cuts where it
// stands. 0 when no move does.
int Nudge(std::span<const Pixel> all, qreal left, qreal right, const std::vector<Cut>& cuts, int least,
          int most, int reach);

} // namespace TextOnGradient
