#pragma once

#include <QString>
#include <functional>

struct PreparedReport;

// Writes prepared pages to a file of one format. Every exporter writes
// through ExportFile (all or nothing) and raises ReportError on failure.
class ReportExporter {
public:
    using Progress = std::function<void(int pagesDone, int pageCount)>;

    virtual ~ReportExporter() = default;
    virtual QString formatName() const = 0; // "PDF", shown in the preview's menu
    virtual QString extension() const = 0;  // "pdf"
    virtual void exportReport(const PreparedReport& report, const QString& path,
                              const Progress& progress = {}) = 0;
};
