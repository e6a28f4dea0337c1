#include "platform/report/designer/DesignItems.h"

#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/prepare/BandLayouter.h"
#include "platform/report/prepare/PrintHooks.h"
#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"

DesignItems::DesignItems(QString folder)
    : folder_(std::move(folder)), measurer_(std::make_unique<TextMeasurer>()),
      hooks_(std::make_unique<PrintHooks>()),
      layouter_(std::make_unique<BandLayouter>(*measurer_, *hooks_,
                                               [](const MemoObject& memo) { return memo.text(); }))
{
}

DesignItems::~DesignItems() = default;

DesignItems::Kept& DesignItems::keep(const TemplateNode& object)
{
    Kept& kept = kept_[&object];
    if (kept.revision == object.revision() && kept.revision != 0)
        return kept;
    kept.revision = object.revision();
    std::vector<std::pair<QString, QString>> shape;
    shape.reserve(object.attributes().size());
    for (const auto& attribute : object.attributes())
        if (attribute.first != QLatin1String("left") && attribute.first != QLatin1String("top"))
            shape.push_back(attribute);
    if (kept.item && shape == kept.shape && object.text() == kept.text) {
        const QRectF designed = DesignLayout::designedRect(object);
        kept.item->rect.moveTopLeft(designed.topLeft());
        return kept;
    }
    kept.shape = std::move(shape);
    kept.text = object.text();
    kept.broken = object.is("Memo") && !DesignAttributes::expressionProblem(object.text()).isEmpty();
    try {
        const auto built = TemplateBuilder(folder_).buildObject(object);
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

void DesignItems::forgetAllBut(std::size_t liveObjects)
{
    // Elements undone away may come back with a redo, so a few spare are kept.
    if (kept_.size() > 2 * liveObjects + 64)
        kept_.clear();
}
