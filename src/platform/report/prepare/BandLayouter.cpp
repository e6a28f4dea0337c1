#include "platform/report/prepare/BandLayouter.h"

#include <algorithm>
#include <cmath>

#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/template/GradientObject.h"
#include "platform/report/template/LineObject.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/template/ReportBand.h"
#include "platform/report/template/ShapeObject.h"

namespace {

constexpr double kPaddingX = 0.5; // mm between a memo's edge and its text
constexpr double kPaddingY = 0.25;
constexpr double kEpsilon = 1e-6;
// A memo that shrinks tries its font smaller by this step, down to the
// smallest size that still reads on paper.
constexpr double kShrinkStepPt = 0.5;
constexpr double kSmallestShrunkPt = 4;

struct Placed {
    const ReportObject* object;
    PreparedItem item;
    double growth; // how much taller than designed
};

} // namespace

BandLayouter::BandLayouter(TextMeasurer& measurer, const PrintHooks& hooks, MemoEvaluator evaluate)
    : measurer_(measurer), hooks_(hooks), evaluate_(std::move(evaluate))
{
}

BandLayout BandLayouter::layout(ReportBand& band)
{
    std::vector<Placed> placed;
    placed.reserve(band.objects().size());
    for (const auto& object : band.objects()) {
        hooks_.before(*object);
        if (!object->visible())
            continue;
        PreparedItem item = itemFor(*object, true);
        const double growth = item.rect.height() - object->rect().height();
        placed.push_back({object.get(), std::move(item), growth});
        hooks_.after(*object);
    }

    // Objects under a memo that grew move down with it, and objects under one
    // that moved move with that one in turn: a total beside its caption,
    // under a rule across the row, follows the rule down.
    std::vector<size_t> byTop(placed.size());
    for (size_t i = 0; i < byTop.size(); ++i)
        byTop[i] = i;
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return placed[a].object->rect().top() < placed[b].object->rect().top();
    });
    std::vector<double> shift(placed.size(), 0);
    for (size_t bi = 0; bi < byTop.size(); ++bi) {
        const size_t b = byTop[bi];
        const QRectF& rb = placed[b].object->rect();
        for (size_t ai = 0; ai < bi; ++ai) {
            const size_t a = byTop[ai];
            const QRectF& ra = placed[a].object->rect();
            const double moved = shift[a] + std::max(0.0, placed[a].growth);
            if (moved > kEpsilon && ra.bottom() <= rb.top() + kEpsilon && ra.left() < rb.right() &&
                rb.left() < ra.right())
                shift[b] = std::max(shift[b], moved);
        }
        placed[b].item.rect.translate(0, shift[b]);
    }

    BandLayout result;
    result.height = band.height();
    if (band.stretches())
        for (const Placed& p : placed)
            if (!p.object->fillsBandHeight())
                result.height = std::max(result.height, p.item.rect.bottom());
    result.items.reserve(placed.size());
    for (Placed& p : placed) {
        QRectF& r = p.item.rect;
        if (p.object->fillsBandHeight())
            r.setBottom(result.height);
        else if (r.bottom() > result.height + kEpsilon)
            r.setBottom(std::max(r.top(), result.height)); // a band that does not stretch clips
        result.items.push_back(std::move(p.item));
    }
    return result;
}

PreparedItem BandLayouter::designedItem(const ReportObject& object)
{
    return itemFor(object, false);
}

PreparedItem BandLayouter::itemFor(const ReportObject& object, bool stretching)
{
    PreparedItem item;
    switch (object.kind()) {
    case ReportComponent::Kind::Memo:
        item = memoItem(static_cast<const MemoObject&>(object), stretching);
        break;
    case ReportComponent::Kind::Picture:
        item = pictureItem(static_cast<const PictureObject&>(object));
        break;
    case ReportComponent::Kind::Line:
        item = lineItem(static_cast<const LineObject&>(object));
        break;
    case ReportComponent::Kind::Shape:
        item = shapeItem(static_cast<const ShapeObject&>(object));
        break;
    default:
        item = gradientItem(static_cast<const GradientObject&>(object));
        break;
    }
    item.name = object.name();
    return item;
}

PreparedItem BandLayouter::memoItem(const MemoObject& memo, bool stretching)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Text;
    item.rect = memo.rect();
    item.font = memo.font();
    item.textColor = memo.fontColor();
    item.fillColor = memo.fillColor();
    item.alignment = memo.horizontalAlignment() | memo.verticalAlignment();
    item.frame = memo.frame();
    item.paddingX = kPaddingX;
    item.paddingY = kPaddingY;
    const QString text = evaluate_(memo);
    const bool cutWord = breakLines(item, text, memo, memo.wordWrap());
    if (memo.shrinks() && !fits(item, cutWord, memo))
        shrinkToFit(item, text, memo);
    if (stretching && memo.stretches()) {
        const double needed = item.lines.size() * item.lineHeight + 2 * kPaddingY;
        if (needed > item.rect.height())
            item.rect.setHeight(needed);
    }
    return item;
}

// The text's lines in the item's font; true when a word had to be cut.
bool BandLayouter::breakLines(PreparedItem& item, const QString& text, const MemoObject& memo, bool wrap)
{
    bool cutWord = false;
    item.lineHeight = measurer_.lineHeight(item.font);
    item.lines = measurer_.lines(text, item.font, memo.rect().width() - 2 * kPaddingX, wrap, &cutWord);
    return cutWord;
}

// Fits its box: the lines within its height (unless it stretches) and,
// wrapped, no word cut; unwrapped, every line within its width.
bool BandLayouter::fits(const PreparedItem& item, bool cutWord, const MemoObject& memo)
{
    if (!memo.stretches() &&
        item.lines.size() * item.lineHeight + 2 * kPaddingY > memo.rect().height() + kEpsilon)
        return false;
    if (memo.wordWrap())
        return !cutWord;
    const double width = memo.rect().width() - 2 * kPaddingX;
    for (const QString& line : item.lines)
        if (measurer_.width(line, item.font) > width + kEpsilon)
            return false;
    return true;
}

// The largest size, half a point at a time, at which the text fits; where
// none does, the smallest size, wrapped (cutting words that must be cut)
// and no more lines than the box holds, so nothing prints past its edges.
void BandLayouter::shrinkToFit(PreparedItem& item, const QString& text, const MemoObject& memo)
{
    const double designed = memo.font().pointSizeF();
    if (designed <= 0)
        return; // a font sized in pixels: set from code, left as it is
    auto fitsAt = [&](double points) {
        item.font.setPointSizeF(points);
        return fits(item, breakLines(item, text, memo, memo.wordWrap()), memo);
    };
    // A smaller font seldom needs more room than a larger one, so the steps
    // that fit lie together at the small end: search for the first of them
    // (whichever step is taken, it fits).
    int low = 1;
    int high = int(std::floor((designed - kSmallestShrunkPt) / kShrinkStepPt + kEpsilon));
    int fitting = 0;
    while (low <= high) {
        const int step = (low + high) / 2;
        if (fitsAt(designed - step * kShrinkStepPt)) {
            fitting = step;
            high = step - 1;
        } else
            low = step + 1;
    }
    if (fitting > 0) {
        fitsAt(designed - fitting * kShrinkStepPt);
        return;
    }
    item.font.setPointSizeF(std::min(designed, kSmallestShrunkPt));
    breakLines(item, text, memo, true);
    if (!memo.stretches()) {
        const int room = int(std::floor((memo.rect().height() - 2 * kPaddingY) / item.lineHeight + kEpsilon));
        item.lines = item.lines.mid(0, std::max(1, room));
    }
}

PreparedItem BandLayouter::pictureItem(const PictureObject& picture)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Picture;
    item.rect = picture.rect();
    item.image = picture.imageForPrint();
    item.keepAspect = picture.keepsAspectRatio();
    item.centred = picture.centred();
    return item;
}

PreparedItem BandLayouter::lineItem(const LineObject& line)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Line;
    item.rect = line.rect();
    item.lineColor = line.color();
    item.lineWidth = line.lineWidth();
    return item;
}

PreparedItem BandLayouter::shapeItem(const ShapeObject& shape)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Shape;
    item.rect = shape.rect();
    item.lineColor = shape.lineColor();
    item.lineWidth = shape.lineWidth();
    item.fillColor = shape.fillColor();
    item.shape = shape.shape() == ShapeObject::Shape::Ellipse ? PreparedItem::ShapeKind::Ellipse
                 : shape.shape() == ShapeObject::Shape::RoundRectangle
                     ? PreparedItem::ShapeKind::RoundRectangle
                     : PreparedItem::ShapeKind::Rectangle;
    return item;
}

PreparedItem BandLayouter::gradientItem(const GradientObject& gradient)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Gradient;
    item.rect = gradient.rect();
    item.fillColor = gradient.startColor();
    item.lineColor = gradient.endColor();
    item.direction = gradient.direction();
    return item;
}
