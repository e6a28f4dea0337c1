#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <cstddef>
#include <memory>

#include "platform/report/template/ReportTemplate.h"

class GradientObject;
class LineObject;
class MemoObject;
class PictureObject;
class ShapeObject;

// Reads a template file of our own XML schema (see TEMPLATES.md) into a
// ReportTemplate. A file that is not a valid template raises ReportError
// naming the file and line.
class TemplateLoader {
public:
    static void load(const QString& path, ReportTemplate& into);

private:
    explicit TemplateLoader(const QString& path);
    void readReport(ReportTemplate& into);
    std::unique_ptr<ReportPage> readPage();
    std::unique_ptr<ReportBand> readBand(ReportBand::Type type);
    void readBandContent(ReportBand& band);
    void readGrid(ReportBand& band);
    void readObjectCommon(ReportObject& object);
    std::unique_ptr<ReportObject> readObject();
    std::unique_ptr<MemoObject> readMemo();
    std::unique_ptr<PictureObject> readPicture();
    std::unique_ptr<LineObject> readLine();
    std::unique_ptr<ShapeObject> readShape();
    std::unique_ptr<GradientObject> readGradient();

    bool isObjectElement() const;
    QString text(const char* name, const QString& fallback = {}) const;
    // A number from lowest to highest; anything else, also not-a-number and
    // infinity, is refused naming the file and line.
    double number(const char* name, double fallback, double lowest, double highest) const;
    int whole(const char* name, int fallback, int lowest, int highest) const;
    void countObjects(std::size_t added);
    bool flag(const char* name, bool fallback) const;
    QColor colour(const char* name, const QColor& fallback) const;
    [[noreturn]] void fail(const QString& message) const;

    QString path_;
    QString folder_;
    QXmlStreamReader xml_;
    double pageHeight_ = 0; // of the page being read: no band may be taller
    std::size_t objects_ = 0;
};
