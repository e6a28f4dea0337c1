#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class DesignEdit;
class TemplateNode;

// Cut, copy, paste, duplicate and delete. What is copied travels as text (a
// small piece of template XML), so it pastes into another design too, in
// this program or in another one running beside it.
namespace DesignClipboard {

// The objects and grids among nodes as clipboard text; empty when there are none.
QString copy(const std::vector<TemplateNode*>& nodes);
bool holdsObjects(const QString& text);
// Puts the clipboard's objects on `host` (a band, or a grid for objects in
// its cells) at their copied places, moved on by `offset` as long as an
// object of the same kind already stands exactly there. Names are kept when
// free, else made afresh. Raises DesignRefusal when the text holds an object
// the loader would refuse.
std::vector<TemplateNode*> paste(DesignEdit& edit, const QString& text, TemplateNode& host, QPointF offset);
// Copies of the nodes beside them, moved on by offset.
std::vector<TemplateNode*> duplicate(DesignEdit& edit, const std::vector<TemplateNode*>& nodes,
                                     QPointF offset);
// Deletes objects, grids and bands with all that is in them; a data band
// takes its group headers with it.
void remove(DesignEdit& edit, const std::vector<TemplateNode*>& nodes);

} // namespace DesignClipboard
