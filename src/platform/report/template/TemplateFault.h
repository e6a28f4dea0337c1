#pragma once

#include <QString>

// Why a template's text cannot be taken, and the line where that shows. The
// loader turns it into a ReportError naming the file; the designer shows the
// reason beside the value that was typed.
struct TemplateFault {
    qint64 line = 0;
    QString reason;
};
