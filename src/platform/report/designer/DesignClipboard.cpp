/*
 * copy wraps clones of the placed nodes in a Report element marked as clipboard text and writes it
 * as XML. paste reads that text back, checks every node as the loader would, and only then hands
 * them all to place(), which names, positions and inserts them through the DesignEdit. duplicate
 * sends single clones straight to place. remove gathers the nodes, and the group headers of data
 * bands, and deletes only the outermost ones.
 */
#include "platform/report/designer/DesignClipboard.h"

#include <QBuffer>
#include <QSet>

#include "platform/report/designer/DesignArrange.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignInsertion.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignNames.h"
#include "platform/report/designer/DesignRefusal.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/ReportBand.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateLimits.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

using namespace DesignStructure;

namespace {

// holdsObjects recognises clipboard text by this attribute in the opening tag, exactly as copy
// writes it.
const QString kMark = QStringLiteral("clipboard");

// Leading blanks of the copied elements go; the paste places them anew.
std::unique_ptr<TemplateNode> detached(const TemplateNode& node)
{
    auto copy = node.clone();
    copy->setLeading({});
    return copy;
}

bool occupied(const TemplateNode& host, const TemplateNode& like, const QRectF& rect)
{
    for (const auto& child : host.children())
        if (child->element() == like.element() && DesignLayout::designedRect(*child) == rect)
            return true;
    return false;
}

// A name for the pasted node (and the objects of a pasted grid): its own
// when no other has it, else a fresh one of its kind.
void rename(TemplateNode& node, const TemplateNode& root, const TemplateNode* grid, QSet<QString>& taken)
{
    // Every name the object's name stands for in the grid must be free, compared in lower case;
    // otherwise a fresh name is made. An empty name always gets a fresh one. Names taken here are
    // added to `taken`, so later nodes of the same paste do not reuse them.
    if (isObject(node)) {
        const QString name = node.attribute(QStringLiteral("name"));
        bool free = !name.isEmpty();
        for (const QString& n : DesignNames::namesOf(name, grid))
            free = free && !taken.contains(n.toLower());
        const QString chosen = free ? name : DesignNames::fresh(root, node.element(), grid, taken);
        node.setAttribute(QStringLiteral("name"), chosen);
        for (const QString& n : DesignNames::namesOf(chosen, grid))
            taken.insert(n.toLower());
    }
    // Children are renamed with this node as their grid, so the objects of a pasted grid are named
    // for that grid.
    for (const auto& child : node.children())
        rename(*child, root, &node, taken);
}

std::vector<TemplateNode*> place(DesignEdit& edit, std::vector<std::unique_ptr<TemplateNode>> nodes,
                                 TemplateNode& host, QPointF offset)
{
    const TemplateNode& root = edit.document().root();
    // The taken names start as every name already in the design.
    QSet<QString> taken = DesignNames::used(root);
    std::vector<TemplateNode*> placed;
    for (auto& node : nodes) {
        rename(*node, root, isGrid(host) ? &host : nullptr, taken);
        QRectF rect = DesignLayout::designedRect(*node);
        // For example, with an offset of (5, 5) and copies already at the original place and 5 mm
        // on, the new object lands 10 mm on. After 100 tries, it stays wherever it got to.
        for (int tries = 0; tries < 100 && occupied(host, *node, rect); ++tries)
            rect.translate(offset);
        // A grid host takes objects at its end; a band takes them at DesignInsertion::objectIndex.
        TemplateNode& in = edit.insert(
            host, isGrid(host) ? host.childCount() : DesignInsertion::objectIndex(host), std::move(node));
        DesignArrange::setPosition(edit, in, rect.topLeft());
        placed.push_back(&in);
    }
    return placed;
}

} // namespace

QString DesignClipboard::copy(const std::vector<TemplateNode*>& nodes)
{
    TemplateNode holder(QStringLiteral("Report"));
    holder.setAttribute(kMark, QStringLiteral("objects"));
    // Bands and pages are left out; with nothing placed, copy returns an empty string.
    for (const TemplateNode* node : nodes)
        if (isPlaced(*node))
            holder.appendChild(detached(*node));
    if (holder.childCount() == 0)
        return {};
    return TemplateWriter::element(holder);
}

bool DesignClipboard::holdsObjects(const QString& text)
{
    return text.startsWith(QStringLiteral("<Report %1=\"objects\">").arg(kMark));
}

std::vector<TemplateNode*> DesignClipboard::paste(DesignEdit& edit, const QString& text, TemplateNode& host,
                                                  QPointF offset)
{
    if (!holdsObjects(text))
        return {};
    QBuffer buffer;
    buffer.setData(text.toUtf8());
    buffer.open(QIODevice::ReadOnly);
    std::vector<std::unique_ptr<TemplateNode>> nodes;
    try {
        TemplateDocument document = TemplateReader::read(buffer);
        // The builder only checks; what it builds is thrown away.
        TemplateBuilder check(edit.document().folder(), edit.document().files());
        // takeChild(0) removes the first node each time until the root is empty, so each pasted
        // node is owned here.
        while (document.root->childCount() > 0) {
            auto node = document.root->takeChild(0);
            // A grid pastes onto a band only; a grid's objects into a grid as well.
            if (!isPlaced(*node) || (isGrid(*node) && isGrid(host)))
                continue;
            if (isGrid(*node)) {
                // A grid is checked inside a throwaway ReportTitle band, because the band builder
                // is what checks grids; the band gets a clone, so the node itself stays free to
                // insert.
                TemplateNode band(QStringLiteral("ReportTitle"));
                band.appendChild(node->clone());
                check.buildBand(band, ReportBand::Type::ReportTitle, TemplateLimits::kMaxMm);
            } else
                check.buildObject(*node);
            nodes.push_back(std::move(node));
        }
    } catch (const TemplateFault& fault) {
        // Any refused node stops the whole paste before place() inserts anything.
        throw DesignRefusal{fault.reason};
    }
    return place(edit, std::move(nodes), host, offset);
}

std::vector<TemplateNode*> DesignClipboard::duplicate(DesignEdit& edit,
                                                      const std::vector<TemplateNode*>& nodes, QPointF offset)
{
    std::vector<TemplateNode*> copies;
    // Each node is placed alone into its own parent, so its copy sits beside it; bands and pages
    // are skipped.
    for (TemplateNode* node : nodes) {
        if (!isPlaced(*node))
            continue;
        std::vector<std::unique_ptr<TemplateNode>> one;
        one.push_back(detached(*node));
        for (TemplateNode* copy : place(edit, std::move(one), *node->parent(), offset))
            copies.push_back(copy);
    }
    return copies;
}

void DesignClipboard::remove(DesignEdit& edit, const std::vector<TemplateNode*>& nodes)
{
    std::vector<TemplateNode*> going;
    QSet<const TemplateNode*> marked;
    auto mark = [&](TemplateNode* node) {
        if (!marked.contains(node)) {
            marked.insert(node);
            going.push_back(node);
        }
    };
    for (TemplateNode* node : nodes) {
        // Pages and the root are never deleted.
        if (isPage(*node) || !node->parent())
            continue;
        // A data band's group headers stand before it and belong to it.
        if (node->is("MasterData")) {
            TemplateNode& page = *node->parent();
            // The walk goes back to the previous data band. For example, in [H1, M1, H2, H3, M2],
            // removing M2 also marks H3 and H2.
            for (int i = page.indexOf(node) - 1; i >= 0 && !page.child(i)->is("MasterData"); --i)
                if (page.child(i)->is("GroupHeader"))
                    mark(page.child(i));
        }
        mark(node);
    }
    // A node inside another marked node goes with that node, so only the outermost ones are
    // removed, each once.
    auto inside = [&](const TemplateNode* node) {
        for (const TemplateNode* up = node->parent(); up; up = up->parent())
            if (marked.contains(up))
                return true;
        return false;
    };
    std::vector<TemplateNode*> outermost;
    for (TemplateNode* node : going)
        if (!inside(node))
            outermost.push_back(node);
    for (TemplateNode* node : outermost)
        edit.remove(*node);
}
