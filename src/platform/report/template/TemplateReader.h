#pragma once

#include <QXmlStreamReader>

#include "platform/report/template/TemplateNode.h"

class QIODevice;

// Reads a template file into its elements as written (TemplateNode), keeping
// the blanks and comments between them. Raises TemplateFault when the bytes
// are no XML or hold no <Report> element; what the elements mean is the
// builder's to check.
class TemplateReader {
public:
    static TemplateDocument read(QIODevice& device);

private:
    explicit TemplateReader(const QByteArray& bytes);
    void readProlog(TemplateDocument& into);
    std::unique_ptr<TemplateNode> readElement(int depth);
    void readEpilog(TemplateDocument& into);
    // The current token as it stands in the file, for what lies between elements.
    QString rawToken() const;
    [[noreturn]] void fail(const QString& reason) const;

    // The file's text when it is UTF-8, as nearly every template is: what
    // stands before and after the <Report> element is then taken from it as
    // it stands, blank lines and all, which the XML reader does not report.
    QString source_;
    QXmlStreamReader xml_;
    int objects_ = 0;
    int elements_ = 0;
};
