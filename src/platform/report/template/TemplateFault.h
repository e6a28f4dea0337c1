#pragma once

#include <QString>

// Why a template's text cannot be taken, and the line where that shows. The
// loader turns it into a ReportError naming the file; the designer shows the
// reason beside the value that was typed.
struct TemplateFault {
    qint64 line = 0;
    QString reason;

    // The reason for a name the design holds already, in the loader's and
    // the designer's words alike.
    static QString duplicateName(const QString& name)
    {
        return QStringLiteral("Duplicate name \"%1\" in the report template.").arg(name);
    }
};
