#pragma once

#include "platform/report/export/ReportExporter.h"

// The texts of the pages as CSV rows: the texts that stand on one line of a
// page make one row. The data band's texts define the columns; every text of
// any band goes in the column its left edge falls in, so a total stands in
// the field of the values it sums. Separator ",", quotes only where a field
// needs them, Windows-1252 text, CR LF line ends.
class CsvExporter : public ReportExporter {
public:
    QString formatName() const override { return QStringLiteral("CSV"); }
    QString extension() const override { return QStringLiteral("csv"); }
    void exportReport(const PreparedReport& report, const QString& path,
                      const Progress& progress = {}) override;

    // One field as it is written.
    static QString field(const QString& text);
};
