/*
 * Answers name questions for a design tree: which names are taken, what free name a new node gets,
 * and why a rename would clash. Every walk goes through collect, which lower-cases each name a
 * band or object stands for, unfolded by namesOf so an object in a grid also claims its name plus
 * each cell's number; fresh and renameProblem then test candidates against that set the same way.
 */
#include "platform/report/designer/DesignNames.h"

#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"

namespace {

// Columns times rows, each 1 when absent; a value that is no number reads as 0 and so yields no
// cell names.
int cellCount(const TemplateNode& grid)
{
    return grid.attribute(QStringLiteral("columns"), QStringLiteral("1")).toInt() *
           grid.attribute(QStringLiteral("rows"), QStringLiteral("1")).toInt();
}

void collect(const TemplateNode& node, const TemplateNode* except, QSet<QString>& into)
{
    // Skipping `except` here skips everything beneath it too.
    if (&node == except)
        return;
    const QString name = node.attribute(QStringLiteral("name"));
    if (!name.isEmpty() && (DesignStructure::isBand(node) || DesignStructure::isObject(node)))
        for (const QString& n : DesignNames::namesOf(name, DesignStructure::gridOf(node)))
            into.insert(n.toLower());
    for (const auto& child : node.children())
        collect(*child, except, into);
}

bool isFree(const QString& name, const TemplateNode* grid, const QSet<QString>& taken)
{
    for (const QString& n : DesignNames::namesOf(name, grid))
        if (taken.contains(n.toLower()))
            return false;
    return true;
}

} // namespace

QStringList DesignNames::namesOf(const QString& name, const TemplateNode* grid)
{
    QStringList out{name};
    if (!grid)
        return out;
    const int cells = cellCount(*grid);
    for (int cell = 1; cell <= cells; ++cell)
        out << name + QString::number(cell);
    return out;
}

QSet<QString> DesignNames::used(const TemplateNode& root, const TemplateNode* except)
{
    QSet<QString> names;
    collect(root, except, names);
    return names;
}

QString DesignNames::fresh(const TemplateNode& root, const QString& base, const TemplateNode* grid,
                           const QSet<QString>& alsoTaken)
{
    QSet<QString> taken = used(root);
    taken.unite(alsoTaken);
    // Counts up from 1 until every unfolded name is free; e.g. base "Memo" with memo1 taken
    // returns "Memo2".
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (isFree(name, grid, taken))
            return name;
    }
}

QString DesignNames::renameProblem(const TemplateNode& root, const TemplateNode& node, const QString& name)
{
    if (name.isEmpty())
        return {};
    QSet<QString> taken;
    // Everything but `node` and its subtree, so the node's own current name, in any case, is no
    // clash.
    collect(root, &node, taken);
    // What is inside a renamed band keeps its names.
    for (const auto& child : node.children())
        collect(*child, nullptr, taken);
    for (const QString& n : namesOf(name, DesignStructure::gridOf(node)))
        if (taken.contains(n.toLower()))
            return TemplateFault::duplicateName(n);
    return {};
}
