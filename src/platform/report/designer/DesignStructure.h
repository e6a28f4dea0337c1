#pragma once

#include <QString>
#include <vector>

#include "platform/report/template/ReportBand.h"

class TemplateNode;

// What the elements of a template are to the designer: pages, bands, grids
// and objects, which band an object is on, and the order bands print in.
namespace DesignStructure {

bool isPage(const TemplateNode& node);
bool isBand(const TemplateNode& node);
bool isGrid(const TemplateNode& node);
// Memo, Picture, Line, Shape or Gradient, on a band or in a grid.
bool isObject(const TemplateNode& node);
// What can be selected and moved on a band: an object or a grid.
bool isPlaced(const TemplateNode& node);
ReportBand::Type bandType(const TemplateNode& band);

TemplateNode* pageOf(const TemplateNode& node);
// The band an object, grid or band stands in (a band's own parent band for a
// child band or group footer); null for a page.
TemplateNode* bandOf(const TemplateNode& node);
// The grid an object repeats in; null for an object placed on its band.
TemplateNode* gridOf(const TemplateNode& node);

// The page's bands in the order they print: title, page header, each data
// band with its group headers (outermost first) before it and their footers
// (innermost first) after it, the summary, the page footer; each band
// followed by its child bands.
std::vector<TemplateNode*> bandsInPrintOrder(const TemplateNode& page);
// Bands of a data section print in the width of a label column; the others
// across the page.
bool printsInColumn(ReportBand::Type type);

// The child band under a band, if it has one; its group footer likewise.
TemplateNode* childBand(const TemplateNode& band);
TemplateNode* groupFooter(const TemplateNode& band);

// The element name of a band type ("MasterData") and how the designer
// calls it ("Data band").
QString elementName(ReportBand::Type type);
QString bandCaption(ReportBand::Type type);
// The line a band strip is labelled with: caption, name and what it needs.
QString bandLabel(const TemplateNode& band);

} // namespace DesignStructure
