#pragma once

#include "platform/report/export/ReportExporter.h"

// RTF that keeps the layout: every text in a frame placed on the page, lines
// and shapes as drawing objects, pictures as PNG; one RTF page per page.
class RtfExporter : public ReportExporter {
public:
    QString formatName() const override { return QStringLiteral("RTF"); }
    QString extension() const override { return QStringLiteral("rtf"); }
    void exportReport(const PreparedReport& report, const QString& path,
                      const Progress& progress = {}) override;
};
