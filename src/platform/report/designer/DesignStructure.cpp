/*
 * Classifies template elements for the designer and orders a page's bands. The type tests defer to
 * TemplateBuilder, so the designer and the loader agree. Navigation walks up through parents
 * (pageOf, bandOf, gridOf) or looks at direct children (childBand, groupFooter). bandsInPrintOrder
 * builds the strip order DesignLayout lays out, and three parallel tables give each band type its
 * element name and caption.
 */
#include "platform/report/designer/DesignStructure.h"

#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateNode.h"

namespace {

// Three tables in the same order: index i of one matches index i of the others.
constexpr ReportBand::Type kTypes[] = {
    ReportBand::Type::ReportTitle,   ReportBand::Type::PageHeader,  ReportBand::Type::MasterData,
    ReportBand::Type::Child,         ReportBand::Type::GroupHeader, ReportBand::Type::GroupFooter,
    ReportBand::Type::ReportSummary, ReportBand::Type::PageFooter,
};
const char* const kElements[] = {"ReportTitle", "PageHeader",  "MasterData",    "Child",
                                 "GroupHeader", "GroupFooter", "ReportSummary", "PageFooter"};
const char* const kCaptions[] = {"Report title", "Page header",  "Data band",      "Child band",
                                 "Group header", "Group footer", "Report summary", "Page footer"};

int indexOf(ReportBand::Type type)
{
    for (int i = 0; i < 8; ++i)
        if (kTypes[i] == type)
            return i;
    // A type not in the table falls back to index 0, the report title's name and caption.
    return 0;
}

void appendChain(TemplateNode* band, std::vector<TemplateNode*>& out)
{
    // A band followed by its child band, that band's child, and so on, until one has none.
    for (; band; band = DesignStructure::childBand(*band))
        out.push_back(band);
}

TemplateNode* firstChild(const TemplateNode& node, const char* element)
{
    for (const auto& child : node.children())
        if (child->is(element))
            return child.get();
    return nullptr;
}

} // namespace

bool DesignStructure::isPage(const TemplateNode& node)
{
    return node.is("Page");
}

bool DesignStructure::isBand(const TemplateNode& node)
{
    // bandType fills type only for band elements; its result is what decides.
    ReportBand::Type type;
    return TemplateBuilder::bandType(node, type);
}

bool DesignStructure::isGrid(const TemplateNode& node)
{
    return node.is("Grid");
}

bool DesignStructure::isObject(const TemplateNode& node)
{
    return TemplateBuilder::isObjectElement(node);
}

bool DesignStructure::isPlaced(const TemplateNode& node)
{
    return isObject(node) || isGrid(node);
}

ReportBand::Type DesignStructure::bandType(const TemplateNode& band)
{
    // Starts at ReportTitle, so a node that is no band reports that type.
    ReportBand::Type type = ReportBand::Type::ReportTitle;
    TemplateBuilder::bandType(band, type);
    return type;
}

TemplateNode* DesignStructure::pageOf(const TemplateNode& node)
{
    if (isPage(node))
        return const_cast<TemplateNode*>(&node); // the design is the caller's to change
    TemplateNode* n = node.parent();
    while (n && !isPage(*n))
        n = n->parent();
    return n;
}

TemplateNode* DesignStructure::bandOf(const TemplateNode& node)
{
    TemplateNode* n = node.parent();
    // Stops at a page: a node with no band above it below its page has no band.
    while (n && !isBand(*n))
        n = isPage(*n) ? nullptr : n->parent();
    return n;
}

TemplateNode* DesignStructure::gridOf(const TemplateNode& node)
{
    TemplateNode* parent = node.parent();
    // Only the direct parent counts.
    return parent && isGrid(*parent) ? parent : nullptr;
}

TemplateNode* DesignStructure::childBand(const TemplateNode& band)
{
    return firstChild(band, "Child");
}

TemplateNode* DesignStructure::groupFooter(const TemplateNode& band)
{
    return firstChild(band, "GroupFooter");
}

std::vector<TemplateNode*> DesignStructure::bandsInPrintOrder(const TemplateNode& page)
{
    std::vector<TemplateNode*> out;
    // Only the first title, page header, summary and footer of a page are listed.
    appendChain(firstChild(page, "ReportTitle"), out);
    appendChain(firstChild(page, "PageHeader"), out);
    std::vector<TemplateNode*> headers;
    // Group headers wait for the next data band; e.g. headers A, B then data D give A, B, D, B's
    // footer, A's footer. Headers with no data band after them are not listed.
    for (const auto& child : page.children()) {
        if (child->is("GroupHeader"))
            headers.push_back(child.get());
        else if (child->is("MasterData")) {
            for (TemplateNode* header : headers)
                appendChain(header, out);
            appendChain(child.get(), out);
            for (auto it = headers.rbegin(); it != headers.rend(); ++it)
                appendChain(groupFooter(**it), out);
            headers.clear();
        }
    }
    appendChain(firstChild(page, "ReportSummary"), out);
    appendChain(firstChild(page, "PageFooter"), out);
    return out;
}

bool DesignStructure::printsInColumn(ReportBand::Type type)
{
    return type == ReportBand::Type::MasterData || type == ReportBand::Type::GroupHeader ||
           type == ReportBand::Type::GroupFooter;
}

QString DesignStructure::elementName(ReportBand::Type type)
{
    return QLatin1String(kElements[indexOf(type)]);
}

QString DesignStructure::bandCaption(ReportBand::Type type)
{
    return QLatin1String(kCaptions[indexOf(type)]);
}

QString DesignStructure::bandLabel(const TemplateNode& band)
{
    QString label = bandCaption(bandType(band));
    const QString name = band.attribute(QStringLiteral("name"));
    if (!name.isEmpty())
        label += QStringLiteral(": ") + name;
    if (band.has(QStringLiteral("dataset")) && bandType(band) == ReportBand::Type::MasterData)
        label += QStringLiteral(" (%1)").arg(band.attribute(QStringLiteral("dataset")));
    // A group header always gets its condition in brackets.
    if (bandType(band) == ReportBand::Type::GroupHeader)
        label += QStringLiteral(" (%1)").arg(band.attribute(QStringLiteral("condition")));
    return label;
}
