/*
 * Splits a band's layout at a cut. The part above the cut is returned; the rest is kept, with its
 * coordinates moved up by the cut. Each item goes whole to one side, or is split (texts between
 * lines, fills, shapes and lines by their rectangle), or moves whole below the cut. The rest's
 * height grows to hold whatever moved down.
 */
#include "platform/report/prepare/BandLayout.h"

#include <cmath>

namespace {
constexpr double kEpsilon = 1e-6;
}

BandLayout BandLayout::takeTop(double cut)
{
    BandLayout top;
    top.height = cut;
    std::vector<PreparedItem> rest;
    double restHeight = height - cut;
    for (PreparedItem& item : items) {
        const double itemTop = item.rect.top();
        const double itemBottom = item.rect.bottom();
        // The epsilon lets an item that ends on the cut, give or take rounding, stay above it.
        if (itemBottom <= cut + kEpsilon) {
            top.items.push_back(std::move(item));
            continue;
        }
        if (itemTop >= cut - kEpsilon) {
            item.rect.translate(0, -cut);
            rest.push_back(std::move(item));
            continue;
        }
        if (item.kind == PreparedItem::Kind::Text && item.lineHeight > 0) {
            // How many lines fit above the cut after the top padding: an item at 2 mm, a cut at 10
            // mm, padding 0.25 mm and 4 mm lines give floor(1.94) = 1.
            const int fit = int(std::floor((cut - itemTop - item.paddingY) / item.lineHeight + kEpsilon));
            // The text is split only if at least one line stays above and at least one goes below;
            // otherwise it falls through and moves whole.
            if (fit >= 1 && fit < item.lines.size()) {
                PreparedItem first = item;
                first.lines = item.lines.mid(0, fit);
                first.rect.setBottom(cut);
                first.alignment = (first.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
                item.lines = item.lines.mid(fit);
                const double needed = item.lines.size() * item.lineHeight + 2 * item.paddingY;
                // The remainder keeps at least its old height below the cut, or the height its
                // remaining lines need, whichever is larger.
                item.rect =
                    QRectF(item.rect.left(), 0, item.rect.width(), std::max(needed, itemBottom - cut));
                item.alignment = (item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
                top.items.push_back(std::move(first));
                restHeight = std::max(restHeight, item.rect.bottom());
                rest.push_back(std::move(item));
                continue;
            }
        }
        // These kinds are cut at the cut line. Their lower part ends where the item ended, so the
        // rest's height needs no change.
        if (item.kind == PreparedItem::Kind::Gradient || item.kind == PreparedItem::Kind::Shape ||
            item.kind == PreparedItem::Kind::Line) {
            PreparedItem first = item;
            first.rect.setBottom(cut);
            item.rect = QRectF(item.rect.left(), 0, item.rect.width(), itemBottom - cut);
            top.items.push_back(std::move(first));
            rest.push_back(std::move(item));
            continue;
        }
        // Anything else is moved whole to the top of the rest, which may make the rest taller.
        item.rect.moveTop(0);
        restHeight = std::max(restHeight, item.rect.bottom());
        rest.push_back(std::move(item));
    }
    items = std::move(rest);
    height = restHeight;
    return top;
}
