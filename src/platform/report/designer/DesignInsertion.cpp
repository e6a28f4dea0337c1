/*
 * Builds new object and band elements: fresh names, millimetre positions and sizes clamped to the
 * template limits, and the attributes each kind requires. Each is placed through a DesignEdit, so
 * it is undone together with the rest of that edit. Bands that print once go at fixed places among
 * the page's children, data bands before the summary and page footer, group headers just before
 * their data band, and group footers and child bands inside the band they belong to. The chain
 * helpers walk nested bands up to their root or down to their last child band. Refused requests
 * throw DesignRefusal before anything is inserted.
 */
#include "platform/report/designer/DesignInsertion.h"

#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignNames.h"
#include "platform/report/designer/DesignNumbers.h"
#include "platform/report/designer/DesignRefusal.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateLimits.h"
#include "platform/report/template/TemplateNode.h"

using namespace DesignStructure;

namespace {

constexpr double kBandHeight = 10; // mm, a new band's

// A line has zero height; the default gives Shape and Gradient 30 by 10 mm.
QSizeF usualSize(DesignInsertion::ObjectKind kind)
{
    switch (kind) {
    case DesignInsertion::ObjectKind::Memo:
        return {30, 5};
    case DesignInsertion::ObjectKind::Picture:
        return {20, 20};
    case DesignInsertion::ObjectKind::Line:
        return {30, 0};
    case DesignInsertion::ObjectKind::Grid:
        return {50, 25};
    default:
        return {30, 10};
    }
}

// Positions may be negative, down to minus kMaxMm; sizes only range from zero to kMaxMm.
double clampPosition(double mm)
{
    return std::clamp(mm, -TemplateLimits::kMaxMm, TemplateLimits::kMaxMm);
}

double clampSize(double mm)
{
    return std::clamp(mm, 0.0, TemplateLimits::kMaxMm);
}

// Looks at direct children only; null when there is none.
TemplateNode* firstChild(TemplateNode& node, const char* element)
{
    for (const auto& child : node.children())
        if (child->is(element))
            return child.get();
    return nullptr;
}

// The band a chain ends with: the band itself or its last child band.
TemplateNode& chainEnd(TemplateNode& band)
{
    TemplateNode* end = &band;
    // Follows childBand down until a band has none, so a new child band hangs under the deepest
    // and the chain grows at its end.
    while (TemplateNode* child = childBand(*end))
        end = child;
    return *end;
}

// The band at the top of the chain a band belongs to (the band a child band
// hangs under, a group header for its footer).
TemplateNode& chainRoot(TemplateNode& band)
{
    // Climbs while the parent is a band; the page stops it.
    TemplateNode* root = &band;
    while (root->parent() && isBand(*root->parent()))
        root = root->parent();
    return *root;
}

// The data band a chosen band belongs to: itself, the one its group header
// stands before, or the page's first.
TemplateNode* masterFor(TemplateNode& page, TemplateNode* chosen)
{
    if (chosen) {
        TemplateNode& root = chainRoot(*chosen);
        if (root.is("MasterData"))
            return &root;
        // For a group header, takes the first MasterData after it among the page's children,
        // passing any further group headers in between. When none follows, it falls back to the
        // page's first.
        if (root.is("GroupHeader"))
            for (int i = page.indexOf(&root) + 1; i < page.childCount(); ++i)
                if (page.child(i)->is("MasterData"))
                    return page.child(i);
    }
    return firstChild(page, "MasterData");
}

// Where a band that prints once goes among the page's elements: the title
// first, the page header after it, the summary and page footer last.
int pageIndex(TemplateNode& page, ReportBand::Type type)
{
    switch (type) {
    case ReportBand::Type::ReportTitle:
        return 0;
    case ReportBand::Type::PageHeader:
        // Right after the title when there is one, or else first.
        if (TemplateNode* title = firstChild(page, "ReportTitle"))
            return page.indexOf(title) + 1;
        return 0;
    default:
        // Summaries and data bands go before the first of ReportSummary and PageFooter that
        // exists. A page footer matches neither and is appended. For example, in Title, Header,
        // MasterData, Summary, Footer, a MasterData goes to index 3.
        for (const char* later : {"ReportSummary", "PageFooter"})
            if (TemplateNode* node = firstChild(page, later); node && type != ReportBand::Type::PageFooter)
                return page.indexOf(node);
        return page.childCount();
    }
}

// The height is 10 mm, or the paper's height if that is less. The band is self-closing while it
// has no children; insert opens it up when one arrives.
std::unique_ptr<TemplateNode> newBand(const TemplateNode& root, const TemplateNode& page,
                                      ReportBand::Type type)
{
    const QString element = elementName(type);
    auto band = std::make_unique<TemplateNode>(element);
    band->setAttribute(QStringLiteral("name"), DesignNames::fresh(root, element, nullptr));
    band->setAttribute(QStringLiteral("height"),
                       DesignNumbers::mm(std::min(kBandHeight, DesignLayout::paperOf(page).height())));
    band->setSelfClosing(true);
    return band;
}

} // namespace

// The array follows the enum's order, so kind must be one of its six values.
QString DesignInsertion::elementOf(ObjectKind kind)
{
    static const char* const kElements[] = {"Memo", "Picture", "Line", "Shape", "Gradient", "Grid"};
    return QLatin1String(kElements[int(kind)]);
}

// The index of the first child that is a band, or the end when there is none.
int DesignInsertion::objectIndex(const TemplateNode& band)
{
    for (int i = 0; i < band.childCount(); ++i)
        if (isBand(*band.child(i)))
            return i;
    return band.childCount();
}

TemplateNode& DesignInsertion::insertObject(DesignEdit& edit, TemplateNode& host, ObjectKind kind,
                                            QRectF rect)
{
    // Only when both sides are empty: a line dragged with zero height but some width keeps its
    // rectangle. A click for a Memo gives 30 by 5 mm.
    if (rect.width() <= 0 && rect.height() <= 0)
        rect.setSize(usualSize(kind));
    const QString element = elementOf(kind);
    auto node = std::make_unique<TemplateNode>(element);
    const TemplateNode& root = edit.document().root();
    // A grid gets no name, and starts with one column and one row.
    if (kind == ObjectKind::Grid) {
        node->setAttribute(QStringLiteral("left"), DesignNumbers::mm(clampPosition(rect.left())));
        node->setAttribute(QStringLiteral("top"), DesignNumbers::mm(clampPosition(rect.top())));
        node->setAttribute(QStringLiteral("columns"), QStringLiteral("1"));
        node->setAttribute(QStringLiteral("rows"), QStringLiteral("1"));
        // A cell needs a size: a line drawn as a grid still gets one.
        node->setAttribute(QStringLiteral("cellWidth"),
                           DesignNumbers::mm(std::max(1.0, clampSize(rect.width()))));
        node->setAttribute(QStringLiteral("cellHeight"),
                           DesignNumbers::mm(std::max(1.0, clampSize(rect.height()))));
        node->setSelfClosing(true);
    } else {
        // Inside a grid's cells the grid is passed to DesignNames::fresh; on a band it is not.
        node->setAttribute(QStringLiteral("name"),
                           DesignNames::fresh(root, element, isGrid(host) ? &host : nullptr));
        node->setAttribute(QStringLiteral("left"), DesignNumbers::mm(clampPosition(rect.left())));
        node->setAttribute(QStringLiteral("top"), DesignNumbers::mm(clampPosition(rect.top())));
        node->setAttribute(QStringLiteral("width"), DesignNumbers::mm(clampSize(rect.width())));
        node->setAttribute(QStringLiteral("height"), DesignNumbers::mm(clampSize(rect.height())));
        if (kind == ObjectKind::Gradient) {
            node->setAttribute(QStringLiteral("startColor"), QStringLiteral("white"));
            node->setAttribute(QStringLiteral("endColor"), QStringLiteral("skyblue"));
        }
        // Only a memo is written with an end tag.
        node->setSelfClosing(kind != ObjectKind::Memo);
    }
    // In a grid the object is appended after all cell objects; on a band it goes before the first
    // child band.
    const int index = isGrid(host) ? host.childCount() : objectIndex(host);
    return edit.insert(host, index, std::move(node));
}

TemplateNode& DesignInsertion::insertBand(DesignEdit& edit, TemplateNode& page, const BandRequest& request,
                                          TemplateNode* chosen)
{
    const TemplateNode& root = edit.document().root();
    auto band = newBand(root, page, request.type);
    switch (request.type) {
    case ReportBand::Type::ReportTitle:
    case ReportBand::Type::PageHeader:
    case ReportBand::Type::ReportSummary:
    case ReportBand::Type::PageFooter:
        // The fixed bands admit no second copy on one page.
        if (firstChild(page, elementName(request.type).toLatin1().constData()))
            throw DesignRefusal{QStringLiteral("a page has one <%1> only").arg(elementName(request.type))};
        return edit.insert(page, pageIndex(page, request.type), std::move(band));
    case ReportBand::Type::MasterData:
        if (request.dataset.trimmed().isEmpty())
            throw DesignRefusal{QStringLiteral("<MasterData> needs a dataset")};
        band->setAttribute(QStringLiteral("dataset"), request.dataset.trimmed());
        // A data band goes where a summary would: before ReportSummary or PageFooter, or else at
        // the end.
        return edit.insert(page, pageIndex(page, ReportBand::Type::ReportSummary), std::move(band));
    case ReportBand::Type::GroupHeader: {
        if (request.condition.trimmed().isEmpty())
            throw DesignRefusal{QStringLiteral("<GroupHeader> needs a condition")};
        // chosen may be null, and then the page's first data band is used.
        TemplateNode* master = masterFor(page, chosen);
        if (!master)
            throw DesignRefusal{QStringLiteral("<GroupHeader> without a following <MasterData>")};
        band->setAttribute(QStringLiteral("condition"), request.condition.trimmed());
        // Placed directly before the data band, inside any group headers that already stand before
        // it, so the new group is the innermost.
        return edit.insert(page, page.indexOf(master), std::move(band));
    }
    case ReportBand::Type::GroupFooter: {
        // chosen may be the header's footer or a child band inside it; chainRoot climbs to the
        // header.
        TemplateNode* header = chosen ? &chainRoot(*chosen) : nullptr;
        if (!header || !header->is("GroupHeader") || groupFooter(*header))
            throw DesignRefusal{QStringLiteral("<GroupFooter> belongs once inside its <GroupHeader>")};
        // Appended after whatever the header already holds.
        return edit.insert(*header, header->childCount(), std::move(band));
    }
    case ReportBand::Type::Child:
        if (!chosen)
            throw DesignRefusal{QStringLiteral("Choose the band the child band goes under.")};
        // Under a chain that already has child bands, the new one goes under the last of them.
        TemplateNode& end = chainEnd(*chosen);
        return edit.insert(end, end.childCount(), std::move(band));
    }
    // Reached only for a type the switch does not handle.
    throw DesignRefusal{};
}
