/*
 * Builds, once and on first use, a table from each element name to its attributes in order, each
 * with a kind, a fallback and, for Kind::Choice, the words it allows, and answers lookups from
 * that table. Bands and placed objects share a common leading list that band() and object() put
 * before each element's own attributes, so the shared ones always come first. Page and Grid are
 * listed whole, without either helper. An element the table lacks gets an empty list rather than
 * an error.
 */
#include "platform/report/template/TemplateSchema.h"

#include <QHash>

#include "platform/report/template/TemplatePaper.h"

using TemplateSchema::Attribute;
using TemplateSchema::Kind;

namespace {

// Puts the four attributes every band has before `own`. For example, MasterData comes out as name,
// height, visible, stretch, dataset, startNewPage.
std::vector<Attribute> band(std::vector<Attribute> own)
{
    std::vector<Attribute> out = {{"name", Kind::Text, ""},
                                  {"height", Kind::Millimetres, "0"},
                                  {"visible", Kind::Flag, "true"},
                                  {"stretch", Kind::Flag, "false"}};
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

// Puts the name, the position and size, visible and fillBand before `own`. Memo therefore starts
// with those seven and then lists font, size and the rest.
std::vector<Attribute> object(std::vector<Attribute> own)
{
    std::vector<Attribute> out = {{"name", Kind::Text, ""},           {"left", Kind::Millimetres, "0"},
                                  {"top", Kind::Millimetres, "0"},    {"width", Kind::Millimetres, "0"},
                                  {"height", Kind::Millimetres, "0"}, {"visible", Kind::Flag, "true"},
                                  {"fillBand", Kind::Flag, "false"}};
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

QHash<QString, std::vector<Attribute>> makeSchema()
{
    QHash<QString, std::vector<Attribute>> schema;
    // The paper choices come from TemplatePaper::names() while the table is built. Width, height
    // and columnWidth have an empty fallback, so they have no value when absent.
    schema.insert("Page", {{"paper", Kind::Choice, "A4", TemplatePaper::names()},
                           {"width", Kind::Millimetres, ""},
                           {"height", Kind::Millimetres, ""},
                           {"orientation", Kind::Choice, "portrait", {"portrait", "landscape"}},
                           {"marginLeft", Kind::Millimetres, "10"},
                           {"marginTop", Kind::Millimetres, "10"},
                           {"marginRight", Kind::Millimetres, "10"},
                           {"marginBottom", Kind::Millimetres, "10"},
                           {"columns", Kind::Whole, "1"},
                           {"columnWidth", Kind::Millimetres, ""}});
    // These six bands have only the common band attributes.
    for (const char* element :
         {"ReportTitle", "PageHeader", "Child", "GroupFooter", "ReportSummary", "PageFooter"})
        schema.insert(element, band({}));
    // Only MasterData carries a dataset and startNewPage, and only GroupHeader carries a
    // condition.
    schema.insert("MasterData",
                  band({{"dataset", Kind::Dataset, ""}, {"startNewPage", Kind::Flag, "false"}}));
    schema.insert("GroupHeader", band({{"condition", Kind::Text, ""}}));
    schema.insert("Memo", object({{"font", Kind::Font, "Arial"},
                                  {"size", Kind::Points, "10"},
                                  {"bold", Kind::Flag, "false"},
                                  {"italic", Kind::Flag, "false"},
                                  {"underline", Kind::Flag, "false"},
                                  {"strikeout", Kind::Flag, "false"},
                                  {"color", Kind::Colour, "black"},
                                  {"fill", Kind::Colour, ""},
                                  {"align", Kind::Choice, "left", {"left", "center", "right"}},
                                  {"valign", Kind::Choice, "top", {"top", "center", "bottom"}},
                                  {"wordWrap", Kind::Flag, "true"},
                                  {"stretch", Kind::Flag, "false"},
                                  {"shrink", Kind::Flag, "false"},
                                  {"frame", Kind::FrameSides, ""},
                                  {"frameWidth", Kind::Millimetres, "0.26"},
                                  {"frameColor", Kind::Colour, "black"},
                                  {"numberFormat", Kind::Text, ""},
                                  {"dateFormat", Kind::Text, ""}}));
    schema.insert("Picture", object({{"file", Kind::File, ""},
                                     {"keepAspect", Kind::Flag, "true"},
                                     {"center", Kind::Flag, "false"}}));
    schema.insert("Line",
                  object({{"color", Kind::Colour, "black"}, {"lineWidth", Kind::Millimetres, "0.26"}}));
    schema.insert("Shape",
                  object({{"shape", Kind::Choice, "rectangle", {"rectangle", "roundRectangle", "ellipse"}},
                          {"color", Kind::Colour, "black"},
                          {"lineWidth", Kind::Millimetres, "0.26"},
                          {"fill", Kind::Colour, ""}}));
    schema.insert("Gradient", object({{"startColor", Kind::Colour, "white"},
                                      {"endColor", Kind::Colour, "white"},
                                      {"direction", Kind::Choice, "vertical", {"vertical", "horizontal"}}}));
    // Grid is not built with object(), so it has no name, width, height, visible or fillBand, only
    // its own placement and cell layout.
    schema.insert("Grid", {{"left", Kind::Millimetres, "0"},
                           {"top", Kind::Millimetres, "0"},
                           {"columns", Kind::Whole, "1"},
                           {"rows", Kind::Whole, "1"},
                           {"cellWidth", Kind::Millimetres, ""},
                           {"cellHeight", Kind::Millimetres, ""},
                           {"columnGap", Kind::Millimetres, "0"},
                           {"rowGap", Kind::Millimetres, "0"}});
    return schema;
}

} // namespace

// Returns a reference into storage that lives for the whole run, so callers may keep it. An
// unknown element gets the shared empty vector.
const std::vector<Attribute>& TemplateSchema::attributesOf(const QString& element)
{
    // A function-local static is built on the first call, and that first initialisation is
    // thread-safe under C++11.
    static const QHash<QString, std::vector<Attribute>> schema = makeSchema();
    static const std::vector<Attribute> none;
    const auto found = schema.constFind(element);
    return found == schema.constEnd() ? none : found.value();
}

// Scans the element's list in order and returns the first attribute with that name, pointing into
// the same lasting table. It returns nullptr when the element is unknown or lacks the name.
const Attribute* TemplateSchema::find(const QString& element, const QString& name)
{
    for (const Attribute& a : attributesOf(element))
        if (a.name == name)
            return &a;
    return nullptr;
}
