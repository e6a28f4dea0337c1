#pragma once

#include <utility>
#include <vector>

#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/preview/ReportViewer.h"

// Keeps every report it is asked to show, for tests and benchmarks to read
// or export.
class RecordingReportViewer : public ReportViewer {
public:
    void showReport(PreparedReport report, const ReportSource*) override { shown_.push_back(std::move(report)); }

    int count() const { return int(shown_.size()); }
    const PreparedReport& last() const { return shown_.back(); }
    const std::vector<PreparedReport>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::vector<PreparedReport> shown_;
};
