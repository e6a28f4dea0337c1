/*
 * Lists the design as a tree: each page, its bands in print order, the objects and grids placed on
 * each band, and the objects inside each grid, with every item carrying a pointer to its
 * TemplateNode. rebuild clears and refills the tree from walk, while refresh walks again and
 * rebuilds only when the listed nodes or their order differ from shape_, otherwise just
 * relabelling items. showSelection applies a whole selection in one call, without emitting
 * chosenChanged. Up and Down shift the single chosen node inside one committed DesignEdit.
 */
#include "platform/report/designer/DesignTree.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/report/designer/DesignArrange.h"
#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateNode.h"

using namespace DesignStructure;

namespace {

// The tree's items and their model indexes, to change the selection of
// many entries at once.
class NodeTree : public QTreeWidget {
public:
    using QTreeWidget::indexFromItem;
    using QTreeWidget::itemFromIndex;
    using QTreeWidget::QTreeWidget;
};

// Reads back the pointer addNode stored as a void* under Qt::UserRole.
TemplateNode* nodeOf(const QTreeWidgetItem* item)
{
    return static_cast<TemplateNode*>(item->data(0, Qt::UserRole).value<void*>());
}

// The nodes the tree lists, in the order it lists them.
void walk(TemplateNode& root, const std::function<void(TemplateNode*, TemplateNode*)>& visit)
{
    // visit receives each node with its parent in the tree: none for a page, the page for a band,
    // the band for a placed node, the grid for an object inside it. Parents are always visited
    // before their children.
    for (const auto& page : root.children()) {
        if (!isPage(*page))
            continue;
        visit(page.get(), nullptr);
        // Bands follow print order, not the order of the page's children, so the tree matches the
        // printed sequence.
        for (TemplateNode* band : bandsInPrintOrder(*page)) {
            visit(band, page.get());
            for (const auto& child : band->children()) {
                if (!isPlaced(*child))
                    continue;
                visit(child.get(), band);
                for (const auto& inGrid : child->children())
                    if (isObject(*inGrid))
                        visit(inGrid.get(), child.get());
            }
        }
    }
}

} // namespace

DesignTree::DesignTree(DesignDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("DesignTreePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree_ = new NodeTree(this);
    tree_->setObjectName(QStringLiteral("DesignTree"));
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(tree_, 1);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("TreeUpBtn"));
    up_->setText(QStringLiteral("Up"));
    up_->setToolTip(QStringLiteral("Move the chosen band or object one place up"));
    down_ = new QToolButton(this);
    down_->setObjectName(QStringLiteral("TreeDownBtn"));
    down_->setText(QStringLiteral("Down"));
    down_->setToolTip(QStringLiteral("Move the chosen band or object one place down"));
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    buttons->addStretch(1);
    connect(up_, &QToolButton::clicked, this, [this] { shiftChosen(-1); });
    connect(down_, &QToolButton::clicked, this, [this] { shiftChosen(+1); });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        emit chosenChanged(chosen());
    });
    rebuild();
}

QString DesignTree::label(const TemplateNode& node)
{
    if (isPage(node))
        return QStringLiteral("Page");
    if (isBand(node))
        return bandLabel(node);
    if (isGrid(node))
        return QStringLiteral("Grid %1 x %2")
            .arg(node.attribute(QStringLiteral("columns"), QStringLiteral("1")),
                 node.attribute(QStringLiteral("rows"), QStringLiteral("1")));
    // Any other node shows its element and name, e.g. element Memo named Total gives "Memo:
    // Total"; a Memo whose text fails the expression check is flagged as well.
    QString text = node.element() + QStringLiteral(": ") + node.attribute(QStringLiteral("name"));
    if (node.is("Memo") && !DesignAttributes::expressionProblem(node.text()).isEmpty())
        text += QStringLiteral("  (expression does not parse)");
    return text;
}

QTreeWidgetItem* DesignTree::addNode(QTreeWidgetItem* parent, TemplateNode* node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, label(*node));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(node)));
    // rebuild finds each parent's item through items_, which works because walk lists parents
    // first.
    items_.insert(node, item);
    return item;
}

void DesignTree::rebuild()
{
    // Blocking the tree keeps clear and refill from emitting chosenChanged. The selection is read
    // before clear drops it, and showSelection reselects only nodes that are still listed.
    const QSignalBlocker block(tree_);
    const std::vector<TemplateNode*> kept = chosen();
    tree_->clear();
    items_.clear();
    shape_.clear();
    walk(document_.root(), [this](TemplateNode* node, TemplateNode* parent) {
        addNode(parent ? items_.value(parent) : nullptr, node);
        shape_.push_back(node);
    });
    tree_->expandAll();
    showSelection(kept);
}

void DesignTree::refresh()
{
    std::vector<const TemplateNode*> shape;
    walk(document_.root(), [&shape](TemplateNode* node, TemplateNode*) { shape.push_back(node); });
    // Any node added, removed or reordered changes the visit sequence, so the whole tree is
    // rebuilt.
    if (shape != shape_) {
        rebuild();
        return;
    }
    // The same entries: only what they say may have changed.
    for (const TemplateNode* node : shape)
        if (QTreeWidgetItem* item = items_.value(node)) {
            const QString text = label(*node);
            if (item->text(0) != text)
                item->setText(0, text);
        }
    // Shifting may now be allowed or refused differently, so the buttons are checked again.
    updateButtons();
}

void DesignTree::showSelection(const std::vector<TemplateNode*>& nodes)
{
    // One change of the selection for all of them: item by item, a
    // selection of thousands costs seconds.
    // Entries side by side make one range: a view asks every range of
    // every row it paints.
    std::vector<QModelIndex> indexes;
    QTreeWidgetItem* first = nullptr;
    for (TemplateNode* node : nodes)
        if (QTreeWidgetItem* item = items_.value(node)) {
            indexes.push_back(static_cast<NodeTree*>(tree_)->indexFromItem(item));
            if (!first)
                first = item;
        }
    // Grouping by parent, then row, puts rows that sit next to each other under one parent next to
    // each other in the list. The parent ids only need a consistent order.
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.parent() != b.parent() ? a.parent().internalId() < b.parent().internalId()
                                        : a.row() < b.row();
    });
    QItemSelection selection;
    // Runs of consecutive rows become one range, e.g. rows 3, 4, 5 and 7 of one band give ranges
    // 3–5 and 7–7.
    for (std::size_t i = 0; i < indexes.size();) {
        std::size_t last = i;
        while (last + 1 < indexes.size() && indexes[last + 1].parent() == indexes[i].parent() &&
               indexes[last + 1].row() == indexes[last].row() + 1)
            ++last;
        selection.select(indexes[i], indexes[last]);
        i = last + 1;
    }
    {
        // Blocked so a selection set from code does not come back as itemSelectionChanged; the
        // repaint and updateButtons below stand in for what that signal would have done.
        const QSignalBlocker block(tree_->selectionModel());
        tree_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    tree_->viewport()->update();
    // Scrolls to the first node in the order given, not the sorted order.
    if (first)
        tree_->scrollToItem(first);
    updateButtons();
}

std::vector<TemplateNode*> DesignTree::chosen() const
{
    std::vector<TemplateNode*> out;
    for (QTreeWidgetItem* item : tree_->selectedItems())
        out.push_back(nodeOf(item));
    return out;
}

void DesignTree::updateButtons()
{
    // selectedRows counts each row once, and the buttons can be enabled only when exactly one row
    // is chosen.
    const QModelIndexList chosen = tree_->selectionModel()->selectedRows();
    const TemplateNode* node =
        chosen.size() == 1 ? nodeOf(static_cast<NodeTree*>(tree_)->itemFromIndex(chosen.front())) : nullptr;
    up_->setEnabled(node && DesignArrange::canShift(*node, -1));
    down_->setEnabled(node && DesignArrange::canShift(*node, +1));
}

void DesignTree::shiftChosen(int step)
{
    const auto nodes = chosen();
    // Checked again because this can run when the buttons' state no longer matches the selection.
    if (nodes.size() != 1 || !DesignArrange::canShift(*nodes.front(), step))
        return;
    DesignEdit edit(document_, step < 0 ? QStringLiteral("Move up") : QStringLiteral("Move down"));
    DesignArrange::shift(edit, *nodes.front(), step);
    edit.commit();
    // Reselects the moved node and tells the owner directly, since showSelection emits nothing.
    showSelection(nodes);
    emit chosenChanged(nodes);
}
