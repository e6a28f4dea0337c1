#include "platform/report/prepare/BandLayouter.h"

#include <algorithm>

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
        PreparedItem item;
        switch (object->kind()) {
        case ReportComponent::Kind::Memo:
            item = memoItem(static_cast<const MemoObject&>(*object));
            break;
        case ReportComponent::Kind::Picture:
            item = pictureItem(static_cast<const PictureObject&>(*object));
            break;
        case ReportComponent::Kind::Line:
            item = lineItem(static_cast<const LineObject&>(*object));
            break;
        case ReportComponent::Kind::Shape:
            item = shapeItem(static_cast<const ShapeObject&>(*object));
            break;
        default:
            item = gradientItem(static_cast<const GradientObject&>(*object));
            break;
        }
        item.name = object->name();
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

PreparedItem BandLayouter::memoItem(const MemoObject& memo)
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
    item.lineHeight = measurer_.lineHeight(memo.font());
    item.lines =
        measurer_.lines(evaluate_(memo), memo.font(), memo.rect().width() - 2 * kPaddingX, memo.wordWrap());
    if (memo.stretches()) {
        const double needed = item.lines.size() * item.lineHeight + 2 * kPaddingY;
        if (needed > item.rect.height())
            item.rect.setHeight(needed);
    }
    return item;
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
