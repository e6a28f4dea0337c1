/*
 * Turns a parsed template tree into a ReportTemplate. buildReport walks each Page element,
 * buildPage reads the paper and the bands, and buildBand and buildBandContent read the nested
 * child bands, footers, grids and objects. The attribute readers number, whole, flag and colour
 * parse each value and check its range. Every error goes through fail, which throws a
 * TemplateFault carrying the node's line, so the first bad element or attribute stops the build.
 * Names are checked for uniqueness, ignoring case, only while buildReport runs. countObjects keeps
 * a running total of objects against kMaxObjects.
 */
#include "platform/report/template/TemplateBuilder.h"

#include <QDir>
#include <cmath>

#include "platform/report/template/GradientObject.h"
#include "platform/report/template/LineObject.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/ShapeObject.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateLimits.h"
#include "platform/report/template/TemplateNode.h"
#include "platform/report/template/TemplatePaper.h"

using namespace TemplateLimits;

namespace {

// Every attribute reader below treats an empty result as "not given" and uses its own fallback.
QString text(const TemplateNode& node, const char* name, const QString& fallback = {})
{
    return node.attribute(QLatin1String(name), fallback);
}

} // namespace

// buildObject relies on this same set of five elements and takes anything that is not one of the
// first four to be a Gradient.
bool TemplateBuilder::isObjectElement(const TemplateNode& node)
{
    return node.is("Memo") || node.is("Picture") || node.is("Line") || node.is("Shape") ||
           node.is("Gradient");
}

// Leaves type untouched when false is returned.
bool TemplateBuilder::bandType(const TemplateNode& node, ReportBand::Type& type)
{
    static const std::pair<const char*, ReportBand::Type> kBands[] = {
        {"ReportTitle", ReportBand::Type::ReportTitle},     {"PageHeader", ReportBand::Type::PageHeader},
        {"MasterData", ReportBand::Type::MasterData},       {"Child", ReportBand::Type::Child},
        {"GroupHeader", ReportBand::Type::GroupHeader},     {"GroupFooter", ReportBand::Type::GroupFooter},
        {"ReportSummary", ReportBand::Type::ReportSummary}, {"PageFooter", ReportBand::Type::PageFooter},
    };
    for (const auto& [element, bandType] : kBands)
        if (node.is(element)) {
            type = bandType;
            return true;
        }
    return false;
}

void TemplateBuilder::buildReport(const TemplateNode& report, ReportTemplate& into)
{
    // Starts an empty name set for this report; claimName checks names only while the set exists.
    names_.emplace();
    for (const auto& child : report.children()) {
        if (!child->is("Page"))
            fail(child->line(), QStringLiteral("unexpected <%1> in <Report>").arg(child->element()));
        into.addPage(buildPage(*child));
    }
    names_.reset();
}

std::unique_ptr<ReportPage> TemplateBuilder::buildPage(const TemplateNode& node)
{
    auto page = std::make_unique<ReportPage>();
    // A4 portrait is used when no paper is named.
    QSizeF size(210, 297);
    const QString paper = text(node, "paper");
    if (!paper.isEmpty() && !TemplatePaper::sizeOf(paper, size))
        fail(node.line(), QStringLiteral("unknown paper \"%1\"").arg(paper));
    // The width and height attributes override the named paper; an absent one keeps the paper's
    // value without the range check.
    size = QSizeF(number(node, "width", size.width(), kMinPositive, kMaxMm),
                  number(node, "height", size.height(), kMinPositive, kMaxMm));
    const QString orientation = text(node, "orientation", QStringLiteral("portrait"));
    // The transpose comes after the overrides, so width and height are given as portrait. For
    // example, paper A4 in landscape gives 297 x 210.
    if (orientation == QLatin1String("landscape"))
        size.transpose();
    else if (orientation != QLatin1String("portrait"))
        fail(node.line(), QStringLiteral("orientation must be portrait or landscape"));
    page->setPaperSize(size);
    const QMarginsF margins(
        number(node, "marginLeft", 10, 0, kMaxMm), number(node, "marginTop", 10, 0, kMaxMm),
        number(node, "marginRight", 10, 0, kMaxMm), number(node, "marginBottom", 10, 0, kMaxMm));
    // Example: on a 210 mm wide page, marginLeft=105 with marginRight=105 fails, because nothing
    // would remain to print on.
    if (margins.left() + margins.right() >= size.width() || margins.top() + margins.bottom() >= size.height())
        fail(node.line(), QStringLiteral("the margins leave no room to print on the page"));
    page->setMargins(margins);
    page->setColumns(whole(node, "columns", 1, 1, kMaxCells));
    // Zero leaves columnWidth() to share the printable width among the columns.
    page->setColumnWidth(number(node, "columnWidth", 0, 0, kMaxMm));
    // The oriented paper height bounds each band's height.
    const double pageHeight = size.height();

    // Group headers collect here in document order, outermost first, until the next MasterData
    // takes them.
    std::vector<std::unique_ptr<ReportBand>> pendingHeaders;
    for (const auto& child : node.children()) {
        const QString& name = child->element();
        // Allows each single band once per page; a second one fails at its own line.
        auto single = [&](std::unique_ptr<ReportBand>& slot, ReportBand::Type type) {
            if (slot)
                fail(child->line(), QStringLiteral("a page has one <%1> only").arg(name));
            slot = buildBand(*child, type, pageHeight);
        };
        if (child->is("ReportTitle"))
            single(page->title, ReportBand::Type::ReportTitle);
        else if (child->is("PageHeader"))
            single(page->pageHeader, ReportBand::Type::PageHeader);
        else if (child->is("ReportSummary"))
            single(page->summary, ReportBand::Type::ReportSummary);
        else if (child->is("PageFooter"))
            single(page->pageFooter, ReportBand::Type::PageFooter);
        else if (child->is("GroupHeader")) {
            auto header = buildBand(*child, ReportBand::Type::GroupHeader, pageHeight);
            // The condition is checked only here, for group headers; other bands may carry one
            // unchecked.
            if (header->condition().isEmpty())
                fail(child->endLine(), QStringLiteral("<GroupHeader> needs a condition"));
            pendingHeaders.push_back(std::move(header));
        } else if (child->is("MasterData")) {
            DataSection section;
            section.groupHeaders = std::move(pendingHeaders);
            // The clear puts the moved-from vector into a known empty state for the next section.
            pendingHeaders.clear();
            section.master = buildBand(*child, ReportBand::Type::MasterData, pageHeight);
            page->sections.push_back(std::move(section));
        } else
            fail(child->line(), QStringLiteral("unexpected <%1> in <Page>").arg(name));
    }
    // Headers after the last MasterData have no data band to group.
    if (!pendingHeaders.empty())
        fail(node.endLine(), QStringLiteral("<GroupHeader> without a following <MasterData>"));
    return page;
}

std::unique_ptr<ReportBand> TemplateBuilder::buildBand(const TemplateNode& node, ReportBand::Type type,
                                                       double pageHeight)
{
    auto band = std::make_unique<ReportBand>(type);
    band->setName(text(node, "name"));
    // The band's name is claimed before its content, so a clash with an object inside the band is
    // reported at that object.
    claimName(node, band->name());
    band->setVisible(flag(node, "visible", true));
    // Ranges from 0 to the oriented page height.
    band->setHeight(number(node, "height", 0, 0, pageHeight));
    band->setStretches(flag(node, "stretch", false));
    band->setDatasetName(text(node, "dataset"));
    band->setStartsNewPage(flag(node, "startNewPage", false));
    band->setCondition(text(node, "condition"));
    // Every band type reads the dataset attribute, but only MasterData requires it.
    if (type == ReportBand::Type::MasterData && band->datasetName().isEmpty())
        fail(node.line(), QStringLiteral("<MasterData> needs a dataset"));
    buildBandContent(node, *band, pageHeight);
    return band;
}

void TemplateBuilder::buildBandContent(const TemplateNode& node, ReportBand& band, double pageHeight)
{
    for (const auto& child : node.children()) {
        // Child bands are built through buildBand, so a child may hold its own child.
        if (child->is("Child")) {
            if (band.child())
                fail(child->line(), QStringLiteral("a band has one <Child> only"));
            band.setChild(buildBand(*child, ReportBand::Type::Child, pageHeight));
        } else if (child->is("GroupFooter")) {
            // A footer is allowed only directly inside a group header, and only once.
            if (band.type() != ReportBand::Type::GroupHeader || band.footer())
                fail(child->line(), QStringLiteral("<GroupFooter> belongs once inside its <GroupHeader>"));
            band.setFooter(buildBand(*child, ReportBand::Type::GroupFooter, pageHeight));
        } else if (child->is("Grid"))
            buildGrid(*child, band);
        else if (isObjectElement(*child)) {
            auto object = buildObject(*child);
            claimName(*child, object->name());
            band.addObject(std::move(object));
            // The object is counted only after its name has been accepted.
            countObjects(*child, 1);
        } else
            fail(child->line(), QStringLiteral("unexpected <%1> in a band").arg(child->element()));
    }
}

// A grid repeats its objects in every cell, numbering the cells row by row
// from the top left and appending the number to each object's name.
void TemplateBuilder::buildGrid(const TemplateNode& node, ReportBand& band)
{
    // Each of columns and rows is a whole number from 1 to kMaxCells.
    const int columns = whole(node, "columns", 1, 1, kMaxCells);
    const int rows = whole(node, "rows", 1, 1, kMaxCells);
    const QPointF origin(number(node, "left", 0, -kMaxMm, kMaxMm), number(node, "top", 0, -kMaxMm, kMaxMm));
    const QSizeF cell(number(node, "cellWidth", 0, 0, kMaxMm), number(node, "cellHeight", 0, 0, kMaxMm));
    const QSizeF gap(number(node, "columnGap", 0, 0, kMaxMm), number(node, "rowGap", 0, 0, kMaxMm));
    // Without a positive cell size, every copy would land on the same spot.
    if (cell.width() <= 0 || cell.height() <= 0)
        fail(node.line(), QStringLiteral("<Grid> needs cellWidth and cellHeight"));
    // The prototypes themselves are neither named into the set nor added to the band; only their
    // numbered copies are.
    std::vector<std::unique_ptr<ReportObject>> prototypes;
    for (const auto& child : node.children()) {
        if (!isObjectElement(*child))
            fail(child->line(), QStringLiteral("unexpected <%1> in <Grid>").arg(child->element()));
        prototypes.push_back(buildObject(*child));
    }
    // Counts every copy before any is made, in size_t so that rows times columns times prototypes
    // cannot overflow an int.
    countObjects(node, std::size_t(rows) * std::size_t(columns) * prototypes.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Example: with 3 columns, row 1 column 0 is cell 4, so a prototype named Price gives
            // Price4.
            const int number = r * columns + c + 1;
            // Example: cellWidth=50 and columnGap=5 put column 2 at 110 mm right of origin.
            const QPointF offset =
                origin + QPointF(c * (cell.width() + gap.width()), r * (cell.height() + gap.height()));
            for (std::size_t p = 0; p < prototypes.size(); ++p) {
                auto object = prototypes[p]->clone();
                if (!object->name().isEmpty())
                    object->setName(object->name() + QString::number(number));
                // Prototype p came from child p, since every child of a grid became a prototype in
                // order, so a duplicate is reported at that prototype's line.
                claimName(*node.child(int(p)), object->name());
                // The prototype's own rectangle counts from its cell's top left corner.
                object->setRect(object->rect().translated(offset));
                band.addObject(std::move(object));
            }
        }
}

std::unique_ptr<ReportObject> TemplateBuilder::buildObject(const TemplateNode& node)
{
    if (node.is("Memo"))
        return buildMemo(node);
    if (node.is("Picture"))
        return buildPicture(node);
    if (node.is("Line"))
        return buildLine(node);
    if (node.is("Shape"))
        return buildShape(node);
    return buildGradient(node);
}

// Left and top may be negative, but width and height may not.
void TemplateBuilder::readObjectCommon(const TemplateNode& node, ReportObject& object)
{
    object.setName(text(node, "name"));
    object.setVisible(flag(node, "visible", true));
    object.setRect(QRectF(number(node, "left", 0, -kMaxMm, kMaxMm), number(node, "top", 0, -kMaxMm, kMaxMm),
                          number(node, "width", 0, 0, kMaxMm), number(node, "height", 0, 0, kMaxMm)));
    object.setFillsBandHeight(flag(node, "fillBand", false));
}

std::unique_ptr<MemoObject> TemplateBuilder::buildMemo(const TemplateNode& node)
{
    auto memo = std::make_unique<MemoObject>();
    readObjectCommon(node, *memo);
    // Starts from the memo's default font, so a missing font or size keeps Arial 10.
    QFont font = memo->font();
    font.setFamily(text(node, "font", font.family()));
    font.setPointSizeF(number(node, "size", font.pointSizeF(), kMinPositive, kMaxFontPt));
    // The style flags default to off and are never taken from the starting font.
    font.setBold(flag(node, "bold", false));
    font.setItalic(flag(node, "italic", false));
    font.setUnderline(flag(node, "underline", false));
    font.setStrikeOut(flag(node, "strikeout", false));
    memo->setFont(font);
    memo->setFontColor(colour(node, "color", Qt::black));
    // An invalid colour, the default, leaves the memo's background transparent.
    memo->setFillColor(colour(node, "fill", QColor()));
    // Only the exact lower-case words are accepted, and anything else fails.
    const QString align = text(node, "align", QStringLiteral("left"));
    if (align == QLatin1String("left"))
        memo->setHorizontalAlignment(Qt::AlignLeft);
    else if (align == QLatin1String("center"))
        memo->setHorizontalAlignment(Qt::AlignHCenter);
    else if (align == QLatin1String("right"))
        memo->setHorizontalAlignment(Qt::AlignRight);
    else
        fail(node.line(), QStringLiteral("align must be left, center or right"));
    const QString valign = text(node, "valign", QStringLiteral("top"));
    if (valign == QLatin1String("top"))
        memo->setVerticalAlignment(Qt::AlignTop);
    else if (valign == QLatin1String("center"))
        memo->setVerticalAlignment(Qt::AlignVCenter);
    else if (valign == QLatin1String("bottom"))
        memo->setVerticalAlignment(Qt::AlignBottom);
    else
        fail(node.line(), QStringLiteral("valign must be top, center or bottom"));
    memo->setWordWrap(flag(node, "wordWrap", true));
    memo->setStretches(flag(node, "stretch", false));
    memo->setShrinks(flag(node, "shrink", false));
    memo->setNumberFormat(text(node, "numberFormat"));
    memo->setDateFormat(text(node, "dateFormat"));
    FrameStyle& frame = memo->frame();
    // A comma list such as "left, bottom"; empty items, as in "top,,bottom", are skipped and a
    // repeated side is harmless.
    for (const QString& side : text(node, "frame").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString s = side.trimmed();
        if (s == QLatin1String("all"))
            frame.left = frame.top = frame.right = frame.bottom = true;
        else if (s == QLatin1String("left"))
            frame.left = true;
        else if (s == QLatin1String("top"))
            frame.top = true;
        else if (s == QLatin1String("right"))
            frame.right = true;
        else if (s == QLatin1String("bottom"))
            frame.bottom = true;
        else
            fail(node.line(), QStringLiteral("frame sides are all, left, top, right and bottom"));
    }
    // The frame defaults come from FrameStyle when these attributes are absent.
    frame.width = number(node, "frameWidth", frame.width, 0, kMaxLineMm);
    frame.color = colour(node, "frameColor", frame.color);
    // Marks the element's text as holding bracketed expressions that are evaluated at print time.
    memo->setTemplateText(node.text());
    return memo;
}

std::unique_ptr<PictureObject> TemplateBuilder::buildPicture(const TemplateNode& node)
{
    auto picture = std::make_unique<PictureObject>();
    readObjectCommon(node, *picture);
    picture->setKeepsAspectRatio(flag(node, "keepAspect", true));
    picture->setCentred(flag(node, "center", false));
    const QString file = text(node, "file");
    // Without a file, the picture stays empty. Otherwise files_.linked is given folder_ and the
    // name, and its result becomes the link.
    if (!file.isEmpty())
        picture->setFileLink(files_.linked(folder_, file));
    return picture;
}

std::unique_ptr<LineObject> TemplateBuilder::buildLine(const TemplateNode& node)
{
    auto line = std::make_unique<LineObject>();
    readObjectCommon(node, *line);
    line->setColor(colour(node, "color", Qt::black));
    line->setLineWidth(number(node, "lineWidth", line->lineWidth(), 0, kMaxLineMm));
    return line;
}

std::unique_ptr<ShapeObject> TemplateBuilder::buildShape(const TemplateNode& node)
{
    auto shape = std::make_unique<ShapeObject>();
    readObjectCommon(node, *shape);
    // The default is rectangle, and an unknown word fails.
    const QString kind = text(node, "shape", QStringLiteral("rectangle"));
    if (kind == QLatin1String("rectangle"))
        shape->setShape(ShapeObject::Shape::Rectangle);
    else if (kind == QLatin1String("roundRectangle"))
        shape->setShape(ShapeObject::Shape::RoundRectangle);
    else if (kind == QLatin1String("ellipse"))
        shape->setShape(ShapeObject::Shape::Ellipse);
    else
        fail(node.line(), QStringLiteral("shape must be rectangle, roundRectangle or ellipse"));
    shape->setLineColor(colour(node, "color", Qt::black));
    shape->setLineWidth(number(node, "lineWidth", shape->lineWidth(), 0, kMaxLineMm));
    shape->setFillColor(colour(node, "fill", QColor()));
    return shape;
}

std::unique_ptr<GradientObject> TemplateBuilder::buildGradient(const TemplateNode& node)
{
    auto gradient = std::make_unique<GradientObject>();
    readObjectCommon(node, *gradient);
    // Both colours default to white, which draws a plain white rectangle.
    gradient->setStartColor(colour(node, "startColor", Qt::white));
    gradient->setEndColor(colour(node, "endColor", Qt::white));
    const QString direction = text(node, "direction", QStringLiteral("vertical"));
    if (direction == QLatin1String("vertical"))
        gradient->setDirection(Qt::Vertical);
    else if (direction == QLatin1String("horizontal"))
        gradient->setDirection(Qt::Horizontal);
    else
        fail(node.line(), QStringLiteral("direction must be vertical or horizontal"));
    return gradient;
}

// Parses a decimal attribute and checks it against lowest and highest. An absent attribute returns
// the fallback without that check.
double TemplateBuilder::number(const TemplateNode& node, const char* name, double fallback, double lowest,
                               double highest)
{
    const QString value = text(node, name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const double result = value.toDouble(&ok);
    // toDouble takes "nan" and "inf" as numbers; no size or position can be one.
    if (!ok || !std::isfinite(result))
        fail(node.line(), QStringLiteral("%1=\"%2\" is not a number").arg(QLatin1String(name), value));
    // For example, columnWidth="-5" fails with the message that it must lie from 0 to kMaxMm.
    if (result < lowest || result > highest)
        fail(node.line(),
             QStringLiteral("%1=\"%2\" must lie from %3 to %4")
                 .arg(QLatin1String(name), value, QString::number(lowest), QString::number(highest)));
    return result;
}

// Reads through number, then rejects fractions. For example, "2.5" fails, while "3" and "3.0" both
// give 3.
int TemplateBuilder::whole(const TemplateNode& node, const char* name, int fallback, int lowest, int highest)
{
    const double result = number(node, name, fallback, lowest, highest);
    if (result != std::floor(result))
        fail(node.line(),
             QStringLiteral("%1=\"%2\" is not a whole number").arg(QLatin1String(name), text(node, name)));
    return int(result);
}

// Adds to the running total for the builder and fails, at the element's end line, once the total
// passes kMaxObjects.
void TemplateBuilder::countObjects(const TemplateNode& node, std::size_t added)
{
    objects_ += added;
    if (objects_ > std::size_t(kMaxObjects))
        fail(node.endLine(), QStringLiteral("the template holds more than %1 objects").arg(kMaxObjects));
}

// Keys are lower-cased, so Total and total clash, matching ReportTemplate::find. Empty names are
// never claimed.
void TemplateBuilder::claimName(const TemplateNode& node, const QString& name)
{
    if (!names_ || name.isEmpty())
        return;
    const QString key = name.toLower();
    if (names_->contains(key))
        fail(node.line(), TemplateFault::duplicateName(name));
    names_->insert(key);
}

// Only the exact lower-case words true and false are accepted; True, 1 or yes fail.
bool TemplateBuilder::flag(const TemplateNode& node, const char* name, bool fallback)
{
    const QString value = text(node, name);
    if (value.isEmpty())
        return fallback;
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    fail(node.line(), QStringLiteral("%1=\"%2\" must be true or false").arg(QLatin1String(name), value));
}

QColor TemplateBuilder::colour(const TemplateNode& node, const char* name, const QColor& fallback)
{
    const QString value = text(node, name);
    if (value.isEmpty())
        return fallback;
    // QColor::fromString takes colour names and forms such as #rrggbb; anything it cannot read
    // fails.
    const QColor result = QColor::fromString(value);
    if (!result.isValid())
        fail(node.line(), QStringLiteral("%1=\"%2\" is not a colour").arg(QLatin1String(name), value));
    return result;
}

void TemplateBuilder::fail(qint64 line, const QString& reason)
{
    // Every error in the builder leaves through this throw, which ends the whole build.
    throw TemplateFault{line, reason};
}
