#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TemplateNode;

// The attributes of each element of a template (TEMPLATES.md), with their
// kind and the value they have when a file leaves them out: what the
// designer's inspector shows and lets the owner edit. The loader does the
// reading and the checking; this only describes.
namespace TemplateSchema {

enum class Kind {
    Text,        // a name, a number format
    Millimetres, // a position or size
    Points,      // a font size
    Whole,       // columns, rows
    Flag,        // true or false
    Colour,      // #RRGGBB or a colour name
    Choice,      // one of `choices`
    FrameSides,  // all, or a list of left, top, right, bottom
    Font,        // a font family
    Dataset,     // a data set of the report
    File,        // a picture file beside the template
};

struct Attribute {
    QString name;
    Kind kind;
    QString fallback; // the value when absent; empty for none
    QStringList choices = {};
};

// Every attribute of the element, in the order TEMPLATES.md lists them.
const std::vector<Attribute>& attributesOf(const QString& element);
const Attribute* find(const QString& element, const QString& name);

} // namespace TemplateSchema
