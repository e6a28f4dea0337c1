#pragma once

#include <functional>

#include "platform/report/prepare/BandLayout.h"
#include "platform/report/prepare/PrintHooks.h"

class GradientObject;
class LineObject;
class MemoObject;
class PictureObject;
class ReportObject;
class ReportBand;
class ShapeObject;
class TextMeasurer;

// Lays out one band for the row being printed: raises each object's hooks,
// evaluates its memos, breaks their lines, stretches and shifts.
class BandLayouter {
public:
    using MemoEvaluator = std::function<QString(const MemoObject&)>;

    BandLayouter(TextMeasurer& measurer, const PrintHooks& hooks, MemoEvaluator evaluate);

    // The band's objects at the given width (mm). Hooks of the band itself are
    // the caller's; an invisible object is skipped after its before-print.
    BandLayout layout(ReportBand& band);
    // One object as designed, at its own place and size (a memo that
    // stretches does not grow): what the designer draws of it.
    PreparedItem designedItem(const ReportObject& object);

private:
    PreparedItem itemFor(const ReportObject& object, bool stretching);
    PreparedItem memoItem(const MemoObject& memo, bool stretching);
    bool breakLines(PreparedItem& item, const QString& text, const MemoObject& memo, bool wrap);
    bool fits(const PreparedItem& item, bool cutWord, const MemoObject& memo);
    void shrinkToFit(PreparedItem& item, const QString& text, const MemoObject& memo);
    static PreparedItem pictureItem(const PictureObject& picture);
    static PreparedItem lineItem(const LineObject& line);
    static PreparedItem shapeItem(const ShapeObject& shape);
    static PreparedItem gradientItem(const GradientObject& gradient);

    TextMeasurer& measurer_;
    const PrintHooks& hooks_;
    MemoEvaluator evaluate_;
};
