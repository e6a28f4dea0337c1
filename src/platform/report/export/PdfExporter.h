#pragma once

#include "platform/report/export/ReportExporter.h"

// PDF through QPdfWriter and the page painter: each page at its own paper
// size, no outline, no page background, no scaling.
class PdfExporter : public ReportExporter {
public:
    QString formatName() const override { return QStringLiteral("PDF"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    void exportReport(const PreparedReport& report, const QString& path,
                      const Progress& progress = {}) override;
};
