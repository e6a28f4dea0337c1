/*
 * Keeps, per template element, the item TemplateBuilder builds and a BandLayouter lays out with
 * memo texts as written, plus a picture of it at the last scale asked for. Every query goes
 * through keep(): an unchanged revision returns what is stored, a change to left or top alone only
 * moves the stored item, and anything else rebuilds it. picture() paints on demand and reuses the
 * picture while the scale holds. Entries are keyed by element address and dropped all at once by
 * forgetAllBut().
 */
#include "platform/report/designer/DesignItems.h"

#include <QPainter>
#include <cmath>

#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepare/BandLayouter.h"
#include "platform/report/prepare/PrintHooks.h"
#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"

// measurer_ and hooks_ are declared before layouter_, so they are built before it and destroyed
// after it.
DesignItems::DesignItems(QString folder, ProgramFiles files)
    : folder_(std::move(folder)), files_(std::move(files)), measurer_(std::make_unique<TextMeasurer>()),
      hooks_(std::make_unique<PrintHooks>()),
      layouter_(std::make_unique<BandLayouter>(*measurer_, *hooks_,
                                               [](const MemoObject& memo) { return memo.text(); }))
{
}

DesignItems::~DesignItems() = default;

namespace {

bool isPosition(const QString& attribute)
{
    return attribute == QLatin1String("left") || attribute == QLatin1String("top");
}

// Pictures beyond this many pixels are not kept: a page-sized object at 400 %.
constexpr double kMostPixels = 4e6;

} // namespace

// Compares the text and the attributes other than left and top, in order. With no item stored the
// answer is false, so an element that failed to build is tried again.
bool DesignItems::sameShape(const TemplateNode& object, const Kept& kept)
{
    if (!kept.item || object.text() != kept.text)
        return false;
    std::size_t at = 0;
    for (const auto& attribute : object.attributes()) {
        if (isPosition(attribute.first))
            continue;
        if (at >= kept.shape.size() || kept.shape[at] != attribute)
            return false;
        ++at;
    }
    return at == kept.shape.size();
}

DesignItems::Kept& DesignItems::keep(const TemplateNode& object)
{
    Kept& kept = kept_[&object];
    // Revision 0 never counts as current, so a new entry is always built.
    if (kept.revision == object.revision() && kept.revision != 0)
        return kept;
    kept.revision = object.revision();
    if (sameShape(object, kept)) {
        // A move only: the picture is kept as well, since it is painted relative to the item's own
        // top-left.
        kept.item->rect.moveTopLeft(DesignLayout::positionOf(object));
        return kept;
    }
    kept.shape.clear();
    for (const auto& attribute : object.attributes())
        if (!isPosition(attribute.first))
            kept.shape.push_back(attribute);
    kept.text = object.text();
    kept.picture = QPixmap();
    kept.pictureScale = 0;
    kept.broken = object.is("Memo") && !DesignAttributes::expressionProblem(object.text()).isEmpty();
    try {
        const auto built = TemplateBuilder(folder_, files_).buildObject(object);
        kept.item = std::make_unique<PreparedItem>(layouter_->designedItem(*built));
    } catch (const TemplateFault&) {
        kept.item.reset();
    }
    return kept;
}

const PreparedItem* DesignItems::item(const TemplateNode& object)
{
    return keep(object).item.get();
}

bool DesignItems::broken(const TemplateNode& object)
{
    return keep(object).broken;
}

const QPixmap* DesignItems::picture(const TemplateNode& object, double pixelsPerMm, qreal ratio, double& pad)
{
    Kept& kept = keep(object);
    if (!kept.item)
        return nullptr;
    const PreparedItem& item = *kept.item;
    const double lines = std::max(item.lineWidth, item.frame.width);
    // Half the thicker of line and frame, in pixels, rounded up, plus 2. For example, 0.5 mm at 4
    // px/mm gives 1 + 2 = 3.
    pad = std::ceil(lines * pixelsPerMm / 2) + 2;
    const QSizeF size = item.rect.size() * pixelsPerMm + QSizeF(2 * pad, 2 * pad);
    // Counted in device pixels: at ratio 2 a 1000 by 1000 logical picture is 4e6, just at the
    // limit.
    if (size.width() * size.height() * ratio * ratio > kMostPixels)
        return nullptr;
    // Painted again only when pixels per mm times ratio has changed, or no picture exists yet.
    if (kept.pictureScale != pixelsPerMm * ratio || kept.picture.isNull()) {
        // The extra pixel covers what toSize rounds away.
        QPixmap picture((size * ratio).toSize() + QSize(1, 1));
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // Moves the item's top-left onto the pad corner.
        const QPointF origin = QPointF(pad, pad) - item.rect.topLeft() * pixelsPerMm;
        // A text as written is mostly longer than what it prints; it stays
        // within its memo rather than run over its neighbours.
        if (item.kind == PreparedItem::Kind::Text)
            painter.setClipRect(QRectF(QPointF(pad, pad), item.rect.size() * pixelsPerMm));
        PagePainter::paintItem(painter, item, pixelsPerMm, origin);
        painter.end();
        kept.picture = std::move(picture);
        kept.pictureScale = pixelsPerMm * ratio;
    }
    return &kept.picture;
}

// All or nothing. For example, with 100 live objects the cache is emptied once it holds more than
// 264 entries.
void DesignItems::forgetAllBut(std::size_t liveObjects)
{
    // Elements undone away may come back with a redo, so a few spare are kept.
    if (kept_.size() > 2 * liveObjects + 64)
        kept_.clear();
}
