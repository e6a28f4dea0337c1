#include "platform/report/template/TemplateLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "platform/report/ReportError.h"
#include "platform/report/template/GradientObject.h"
#include "platform/report/template/LineObject.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/template/ShapeObject.h"

namespace {

struct PaperName {
    const char* name;
    double width, height; // mm, portrait
};

// Bounds on what a template may ask for, so that a damaged or hostile file
// gives a clear error instead of a cast out of range, a run that cannot end or
// a design that fills memory.
constexpr double kMaxMm = 2000;     // paper sides, margins, object sizes and positions
constexpr int kMaxCells = 100;      // label columns, grid cells per side
constexpr double kMaxFontPt = 1000; // a letter about 350 mm high
constexpr double kMaxLineMm = 100;  // line and frame widths
constexpr int kMaxObjects = 100000; // objects of one template, grids unfolded

constexpr PaperName kPapers[] = {
    {"A3", 297, 420},        {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4},
    {"Legal", 215.9, 355.6}, {"DL", 110, 220}, {"C5", 162, 229}, {"C4", 229, 324},
};

// The smallest size that is not none: a paper side or a font size.
constexpr double kMinPositive = 1e-3;

} // namespace

TemplateLoader::TemplateLoader(const QString& path) : path_(path), folder_(QFileInfo(path).absolutePath()) {}

void TemplateLoader::load(const QString& path, ReportTemplate& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("Cannot open report template \"%1\": %2").arg(path, file.errorString()));
    TemplateLoader loader(path);
    loader.xml_.setDevice(&file);
    loader.readReport(into);
}

void TemplateLoader::readReport(ReportTemplate& into)
{
    if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("Report"))
        fail(QStringLiteral("the file is not a report template (no <Report> element)"));
    while (xml_.readNextStartElement()) {
        if (xml_.name() != QLatin1String("Page"))
            fail(QStringLiteral("unexpected <%1> in <Report>").arg(xml_.name()));
        into.addPage(readPage());
    }
    if (xml_.hasError())
        fail(xml_.errorString());
}

std::unique_ptr<ReportPage> TemplateLoader::readPage()
{
    auto page = std::make_unique<ReportPage>();
    QSizeF size(210, 297);
    const QString paper = text("paper");
    if (!paper.isEmpty()) {
        bool known = false;
        for (const PaperName& p : kPapers)
            if (paper.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
                size = QSizeF(p.width, p.height);
                known = true;
            }
        if (!known)
            fail(QStringLiteral("unknown paper \"%1\"").arg(paper));
    }
    size = QSizeF(number("width", size.width(), kMinPositive, kMaxMm),
                  number("height", size.height(), kMinPositive, kMaxMm));
    const QString orientation = text("orientation", QStringLiteral("portrait"));
    if (orientation == QLatin1String("landscape"))
        size.transpose();
    else if (orientation != QLatin1String("portrait"))
        fail(QStringLiteral("orientation must be portrait or landscape"));
    page->setPaperSize(size);
    const QMarginsF margins(number("marginLeft", 10, 0, kMaxMm), number("marginTop", 10, 0, kMaxMm),
                            number("marginRight", 10, 0, kMaxMm), number("marginBottom", 10, 0, kMaxMm));
    if (margins.left() + margins.right() >= size.width() || margins.top() + margins.bottom() >= size.height())
        fail(QStringLiteral("the margins leave no room to print on the page"));
    page->setMargins(margins);
    page->setColumns(whole("columns", 1, 1, kMaxCells));
    page->setColumnWidth(number("columnWidth", 0, 0, kMaxMm));
    pageHeight_ = size.height();

    std::vector<std::unique_ptr<ReportBand>> pendingHeaders;
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        auto single = [&](std::unique_ptr<ReportBand>& slot, ReportBand::Type type) {
            if (slot)
                fail(QStringLiteral("a page has one <%1> only").arg(name));
            slot = readBand(type);
        };
        if (name == QLatin1String("ReportTitle"))
            single(page->title, ReportBand::Type::ReportTitle);
        else if (name == QLatin1String("PageHeader"))
            single(page->pageHeader, ReportBand::Type::PageHeader);
        else if (name == QLatin1String("ReportSummary"))
            single(page->summary, ReportBand::Type::ReportSummary);
        else if (name == QLatin1String("PageFooter"))
            single(page->pageFooter, ReportBand::Type::PageFooter);
        else if (name == QLatin1String("GroupHeader")) {
            auto header = readBand(ReportBand::Type::GroupHeader);
            if (header->condition().isEmpty())
                fail(QStringLiteral("<GroupHeader> needs a condition"));
            pendingHeaders.push_back(std::move(header));
        } else if (name == QLatin1String("MasterData")) {
            DataSection section;
            section.groupHeaders = std::move(pendingHeaders);
            pendingHeaders.clear();
            section.master = readBand(ReportBand::Type::MasterData);
            page->sections.push_back(std::move(section));
        } else
            fail(QStringLiteral("unexpected <%1> in <Page>").arg(name));
    }
    if (!pendingHeaders.empty())
        fail(QStringLiteral("<GroupHeader> without a following <MasterData>"));
    return page;
}

std::unique_ptr<ReportBand> TemplateLoader::readBand(ReportBand::Type type)
{
    auto band = std::make_unique<ReportBand>(type);
    band->setName(text("name"));
    band->setVisible(flag("visible", true));
    band->setHeight(number("height", 0, 0, pageHeight_));
    band->setStretches(flag("stretch", false));
    band->setDatasetName(text("dataset"));
    band->setStartsNewPage(flag("startNewPage", false));
    band->setCondition(text("condition"));
    if (type == ReportBand::Type::MasterData && band->datasetName().isEmpty())
        fail(QStringLiteral("<MasterData> needs a dataset"));
    readBandContent(*band);
    return band;
}

void TemplateLoader::readBandContent(ReportBand& band)
{
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        if (name == QLatin1String("Child")) {
            if (band.child())
                fail(QStringLiteral("a band has one <Child> only"));
            band.setChild(readBand(ReportBand::Type::Child));
        } else if (name == QLatin1String("GroupFooter")) {
            if (band.type() != ReportBand::Type::GroupHeader || band.footer())
                fail(QStringLiteral("<GroupFooter> belongs once inside its <GroupHeader>"));
            band.setFooter(readBand(ReportBand::Type::GroupFooter));
        } else if (name == QLatin1String("Grid"))
            readGrid(band);
        else if (isObjectElement()) {
            band.addObject(readObject());
            countObjects(1);
        } else
            fail(QStringLiteral("unexpected <%1> in a band").arg(name));
    }
}

// A grid repeats its objects in every cell, numbering the cells row by row
// from the top left and appending the number to each object's name.
void TemplateLoader::readGrid(ReportBand& band)
{
    const int columns = whole("columns", 1, 1, kMaxCells);
    const int rows = whole("rows", 1, 1, kMaxCells);
    const QPointF origin(number("left", 0, -kMaxMm, kMaxMm), number("top", 0, -kMaxMm, kMaxMm));
    const QSizeF cell(number("cellWidth", 0, 0, kMaxMm), number("cellHeight", 0, 0, kMaxMm));
    const QSizeF gap(number("columnGap", 0, 0, kMaxMm), number("rowGap", 0, 0, kMaxMm));
    if (cell.width() <= 0 || cell.height() <= 0)
        fail(QStringLiteral("<Grid> needs cellWidth and cellHeight"));
    std::vector<std::unique_ptr<ReportObject>> prototypes;
    while (xml_.readNextStartElement()) {
        if (!isObjectElement())
            fail(QStringLiteral("unexpected <%1> in <Grid>").arg(xml_.name()));
        prototypes.push_back(readObject());
    }
    countObjects(std::size_t(rows) * std::size_t(columns) * prototypes.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int number = r * columns + c + 1;
            const QPointF offset =
                origin + QPointF(c * (cell.width() + gap.width()), r * (cell.height() + gap.height()));
            for (const auto& prototype : prototypes) {
                auto object = prototype->clone();
                if (!object->name().isEmpty())
                    object->setName(object->name() + QString::number(number));
                object->setRect(object->rect().translated(offset));
                band.addObject(std::move(object));
            }
        }
}

bool TemplateLoader::isObjectElement() const
{
    const auto name = xml_.name();
    return name == QLatin1String("Memo") || name == QLatin1String("Picture") ||
           name == QLatin1String("Line") || name == QLatin1String("Shape") ||
           name == QLatin1String("Gradient");
}

std::unique_ptr<ReportObject> TemplateLoader::readObject()
{
    const auto name = xml_.name();
    if (name == QLatin1String("Memo"))
        return readMemo();
    if (name == QLatin1String("Picture"))
        return readPicture();
    if (name == QLatin1String("Line"))
        return readLine();
    if (name == QLatin1String("Shape"))
        return readShape();
    return readGradient();
}

void TemplateLoader::readObjectCommon(ReportObject& object)
{
    object.setName(text("name"));
    object.setVisible(flag("visible", true));
    object.setRect(QRectF(number("left", 0, -kMaxMm, kMaxMm), number("top", 0, -kMaxMm, kMaxMm),
                          number("width", 0, 0, kMaxMm), number("height", 0, 0, kMaxMm)));
    object.setFillsBandHeight(flag("fillBand", false));
}

std::unique_ptr<MemoObject> TemplateLoader::readMemo()
{
    auto memo = std::make_unique<MemoObject>();
    readObjectCommon(*memo);
    QFont font = memo->font();
    font.setFamily(text("font", font.family()));
    font.setPointSizeF(number("size", font.pointSizeF(), kMinPositive, kMaxFontPt));
    font.setBold(flag("bold", false));
    font.setItalic(flag("italic", false));
    font.setUnderline(flag("underline", false));
    font.setStrikeOut(flag("strikeout", false));
    memo->setFont(font);
    memo->setFontColor(colour("color", Qt::black));
    memo->setFillColor(colour("fill", QColor()));
    const QString align = text("align", QStringLiteral("left"));
    if (align == QLatin1String("left"))
        memo->setHorizontalAlignment(Qt::AlignLeft);
    else if (align == QLatin1String("center"))
        memo->setHorizontalAlignment(Qt::AlignHCenter);
    else if (align == QLatin1String("right"))
        memo->setHorizontalAlignment(Qt::AlignRight);
    else
        fail(QStringLiteral("align must be left, center or right"));
    const QString valign = text("valign", QStringLiteral("top"));
    if (valign == QLatin1String("top"))
        memo->setVerticalAlignment(Qt::AlignTop);
    else if (valign == QLatin1String("center"))
        memo->setVerticalAlignment(Qt::AlignVCenter);
    else if (valign == QLatin1String("bottom"))
        memo->setVerticalAlignment(Qt::AlignBottom);
    else
        fail(QStringLiteral("valign must be top, center or bottom"));
    memo->setWordWrap(flag("wordWrap", true));
    memo->setStretches(flag("stretch", false));
    memo->setShrinks(flag("shrink", false));
    memo->setNumberFormat(text("numberFormat"));
    memo->setDateFormat(text("dateFormat"));
    FrameStyle& frame = memo->frame();
    for (const QString& side : text("frame").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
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
            fail(QStringLiteral("frame sides are all, left, top, right and bottom"));
    }
    frame.width = number("frameWidth", frame.width, 0, kMaxLineMm);
    frame.color = colour("frameColor", frame.color);
    memo->setTemplateText(xml_.readElementText());
    if (xml_.hasError())
        fail(xml_.errorString());
    return memo;
}

std::unique_ptr<PictureObject> TemplateLoader::readPicture()
{
    auto picture = std::make_unique<PictureObject>();
    readObjectCommon(*picture);
    picture->setKeepsAspectRatio(flag("keepAspect", true));
    picture->setCentred(flag("center", false));
    const QString file = text("file");
    if (!file.isEmpty())
        picture->setFileLink(QDir(folder_).absoluteFilePath(file));
    xml_.skipCurrentElement();
    return picture;
}

std::unique_ptr<LineObject> TemplateLoader::readLine()
{
    auto line = std::make_unique<LineObject>();
    readObjectCommon(*line);
    line->setColor(colour("color", Qt::black));
    line->setLineWidth(number("lineWidth", line->lineWidth(), 0, kMaxLineMm));
    xml_.skipCurrentElement();
    return line;
}

std::unique_ptr<ShapeObject> TemplateLoader::readShape()
{
    auto shape = std::make_unique<ShapeObject>();
    readObjectCommon(*shape);
    const QString kind = text("shape", QStringLiteral("rectangle"));
    if (kind == QLatin1String("rectangle"))
        shape->setShape(ShapeObject::Shape::Rectangle);
    else if (kind == QLatin1String("roundRectangle"))
        shape->setShape(ShapeObject::Shape::RoundRectangle);
    else if (kind == QLatin1String("ellipse"))
        shape->setShape(ShapeObject::Shape::Ellipse);
    else
        fail(QStringLiteral("shape must be rectangle, roundRectangle or ellipse"));
    shape->setLineColor(colour("color", Qt::black));
    shape->setLineWidth(number("lineWidth", shape->lineWidth(), 0, kMaxLineMm));
    shape->setFillColor(colour("fill", QColor()));
    xml_.skipCurrentElement();
    return shape;
}

std::unique_ptr<GradientObject> TemplateLoader::readGradient()
{
    auto gradient = std::make_unique<GradientObject>();
    readObjectCommon(*gradient);
    gradient->setStartColor(colour("startColor", Qt::white));
    gradient->setEndColor(colour("endColor", Qt::white));
    const QString direction = text("direction", QStringLiteral("vertical"));
    if (direction == QLatin1String("vertical"))
        gradient->setDirection(Qt::Vertical);
    else if (direction == QLatin1String("horizontal"))
        gradient->setDirection(Qt::Horizontal);
    else
        fail(QStringLiteral("direction must be vertical or horizontal"));
    xml_.skipCurrentElement();
    return gradient;
}

QString TemplateLoader::text(const char* name, const QString& fallback) const
{
    const QXmlStreamAttributes attributes = xml_.attributes();
    const QLatin1String key(name);
    return attributes.hasAttribute(key) ? attributes.value(key).toString() : fallback;
}

double TemplateLoader::number(const char* name, double fallback, double lowest, double highest) const
{
    const QString value = text(name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const double result = value.toDouble(&ok);
    // toDouble takes "nan" and "inf" as numbers; no size or position can be one.
    if (!ok || !std::isfinite(result))
        fail(QStringLiteral("%1=\"%2\" is not a number").arg(QLatin1String(name), value));
    if (result < lowest || result > highest)
        fail(QStringLiteral("%1=\"%2\" must lie from %3 to %4")
                 .arg(QLatin1String(name), value, QString::number(lowest), QString::number(highest)));
    return result;
}

int TemplateLoader::whole(const char* name, int fallback, int lowest, int highest) const
{
    const double result = number(name, fallback, lowest, highest);
    if (result != std::floor(result))
        fail(QStringLiteral("%1=\"%2\" is not a whole number").arg(QLatin1String(name), text(name)));
    return int(result);
}

void TemplateLoader::countObjects(std::size_t added)
{
    objects_ += added;
    if (objects_ > std::size_t(kMaxObjects))
        fail(QStringLiteral("the template holds more than %1 objects").arg(kMaxObjects));
}

bool TemplateLoader::flag(const char* name, bool fallback) const
{
    const QString value = text(name);
    if (value.isEmpty())
        return fallback;
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    fail(QStringLiteral("%1=\"%2\" must be true or false").arg(QLatin1String(name), value));
}

QColor TemplateLoader::colour(const char* name, const QColor& fallback) const
{
    const QString value = text(name);
    if (value.isEmpty())
        return fallback;
    const QColor result = QColor::fromString(value);
    if (!result.isValid())
        fail(QStringLiteral("%1=\"%2\" is not a colour").arg(QLatin1String(name), value));
    return result;
}

void TemplateLoader::fail(const QString& message) const
{
    throw ReportError(
        QStringLiteral("Report template \"%1\", line %2: %3").arg(path_).arg(xml_.lineNumber()).arg(message));
}
