#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/os/ProgramFiles.h"
#include "platform/report/template/ReportBand.h"

class GradientObject;
class LineObject;
class MemoObject;
class PictureObject;
class ReportPage;
class ReportTemplate;
class ShapeObject;
class TemplateNode;

// Builds the design from a template's elements (see TEMPLATES.md), checking
// every value as it goes: a value out of its range or an element out of its
// place raises TemplateFault with the element's line. The loader builds a
// whole file so; the designer builds one element to show it and the whole
// design to check an edit, so both refuse the same things in the same words.
class TemplateBuilder {
public:
    // folder: the template's folder, where pictures linked by a relative name
    // are looked for; in the program folder, the owner's pictures come first.
    explicit TemplateBuilder(QString folder, ProgramFiles files = {})
        : folder_(std::move(folder)), files_(std::move(files))
    {
    }

    // <Report>: every page into `into`. Only here are names checked: every
    // band and object of the design has its own.
    void buildReport(const TemplateNode& report, ReportTemplate& into);
    std::unique_ptr<ReportPage> buildPage(const TemplateNode& page);
    // A band and everything in it; no band may be taller than pageHeight.
    std::unique_ptr<ReportBand> buildBand(const TemplateNode& band, ReportBand::Type type, double pageHeight);
    // <Memo>, <Picture>, <Line>, <Shape> or <Gradient>.
    std::unique_ptr<ReportObject> buildObject(const TemplateNode& object);

    static bool isObjectElement(const TemplateNode& node);
    // The band type an element names; false for an element that is no band.
    static bool bandType(const TemplateNode& node, ReportBand::Type& type);

private:
    void buildBandContent(const TemplateNode& node, ReportBand& band, double pageHeight);
    void buildGrid(const TemplateNode& grid, ReportBand& band);
    void readObjectCommon(const TemplateNode& node, ReportObject& object);
    std::unique_ptr<MemoObject> buildMemo(const TemplateNode& node);
    std::unique_ptr<PictureObject> buildPicture(const TemplateNode& node);
    std::unique_ptr<LineObject> buildLine(const TemplateNode& node);
    std::unique_ptr<ShapeObject> buildShape(const TemplateNode& node);
    std::unique_ptr<GradientObject> buildGradient(const TemplateNode& node);

    // A number from lowest to highest; anything else, also not-a-number and
    // infinity, is refused naming the element's line.
    static double number(const TemplateNode& node, const char* name, double fallback, double lowest,
                         double highest);
    static int whole(const TemplateNode& node, const char* name, int fallback, int lowest, int highest);
    static bool flag(const TemplateNode& node, const char* name, bool fallback);
    static QColor colour(const TemplateNode& node, const char* name, const QColor& fallback);
    void countObjects(const TemplateNode& node, std::size_t added);
    // Refuses a name the design already holds, at the line where it comes
    // again; names compare without regard to case, as ReportTemplate::find.
    void claimName(const TemplateNode& node, const QString& name);
    [[noreturn]] static void fail(qint64 line, const QString& reason);

    QString folder_;
    ProgramFiles files_;
    std::size_t objects_ = 0;
    std::optional<QSet<QString>> names_; // while a whole report is built
};
