#pragma once

struct PreparedReport;

// Shows a prepared report. The program shows the modal preview
// (PreviewReportViewer); tests and benchmarks keep the pages instead
// (RecordingReportViewer).
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // Returns when the user has closed what was shown.
    virtual void showReport(const PreparedReport& report) = 0;
};
