#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

class DesignEdit;
class DesignLayout;
class TemplateNode;

// Moving, sizing, lining up and stacking what is placed on bands (objects and
// grids), and band heights. Positions are those the node is written with:
// in its band, or in its grid's cell. Everything stays within the loader's
// limits.
namespace DesignArrange {

void setPosition(DesignEdit& edit, TemplateNode& node, QPointF topLeft);
// The node's rectangle; a grid takes the size as its cells' size.
void setRect(DesignEdit& edit, TemplateNode& node, QRectF rect);
void moveBy(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, QPointF delta);
// Objects (not those in a grid) whose top left corner now lies in another
// band of their page go into that band, at the same place on the page.
void rehome(DesignEdit& edit, const DesignLayout& layout, const std::vector<TemplateNode*>& nodes);
void setBandHeight(DesignEdit& edit, TemplateNode& band, double height);

enum class Align { Left, Right, Top, Bottom, HorizontalCentres, VerticalCentres };
// Lines the nodes up with the first of them.
void align(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, Align how);
// The first node's width or height for all.
void sameSize(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, Qt::Orientation which);
// Equal gaps between the nodes, the outermost two staying where they are.
void spread(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, Qt::Orientation direction);

// Painting order among the band's (or grid's) objects.
void toFront(DesignEdit& edit, const std::vector<TemplateNode*>& nodes);
void toBack(DesignEdit& edit, const std::vector<TemplateNode*>& nodes);

// One place up or down in the tree of the design: an object among its
// band's objects, a data band (with its group headers) among the page's data
// bands, a group header among those of its data band. False when the node
// cannot move that way.
bool canShift(const TemplateNode& node, int step);
void shift(DesignEdit& edit, TemplateNode& node, int step);

} // namespace DesignArrange
