#pragma once

#include "platform/report/export/ReportExporter.h"

// One HTML file: each page a fixed-size block, each item placed absolutely in
// millimetres, every text escaped, pictures embedded as PNG.
class HtmlExporter : public ReportExporter {
public:
    QString formatName() const override { return QStringLiteral("HTML"); }
    QString extension() const override { return QStringLiteral("html"); }
    void exportReport(const PreparedReport& report, const QString& path,
                      const Progress& progress = {}) override;
};
