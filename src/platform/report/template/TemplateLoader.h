#pragma once

#include <QByteArray>
#include <QString>

#include "platform/report/template/ReportTemplate.h"

class ProgramFiles;
struct TemplateDocument;

// Reads a template file of our own XML schema (see TEMPLATES.md) into a
// ReportTemplate. A file that is not a valid template raises ReportError
// naming the file and line. Pictures linked by a relative name are found
// beside the template; for a template of the program folder, as `files`
// finds the program's files (the owner's own first).
class TemplateLoader {
public:
    static void load(const QString& path, ReportTemplate& into, const ProgramFiles& files);
    static void load(const QString& path, ReportTemplate& into);
    // A template's bytes, read as if they were the file at `path`: its name
    // goes into the messages and pictures are found as for that file.
    static void loadBytes(const QByteArray& bytes, const QString& path, ReportTemplate& into,
                          const ProgramFiles& files);
    // The file's elements as written, for the designer; raises as load does.
    static TemplateDocument read(const QString& path);
    // Builds what was read; raises as load does.
    static void build(const TemplateDocument& document, const QString& path, ReportTemplate& into,
                      const ProgramFiles& files);
};
