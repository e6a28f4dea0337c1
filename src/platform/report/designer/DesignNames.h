#pragma once

#include <QSet>
#include <QString>

class TemplateNode;

// The names of a design as the loader sees them: compared without case, and
// an object in a grid named once per cell (its name and the cell's number).
// The designer keeps a grid object's own name free too, so no two objects
// it lists are called alike.
namespace DesignNames {

// Every name in use, lower case, leaving out `except` and what is in it.
QSet<QString> used(const TemplateNode& root, const TemplateNode* except = nullptr);
// base + the smallest number from 1 that is free for this node (a grid
// object takes one name per cell): "Memo1", "Memo2" ...
QString fresh(const TemplateNode& root, const QString& base, const TemplateNode* gridOrNull,
              const QSet<QString>& alsoTaken = {});
// Why `node` cannot be called `name`, in the loader's words; empty when it can.
QString renameProblem(const TemplateNode& root, const TemplateNode& node, const QString& name);
// Every name a node called `name` stands for: that name and, in a grid, the
// name with each cell's number, as the loader unfolds it.
QStringList namesOf(const QString& name, const TemplateNode* grid);

} // namespace DesignNames
