#pragma once

#include <memory>

#include "platform/report/prepare/PreparationProgress.h"
#include "platform/report/prepared/PreparedReport.h"

class ReportSource;

// Shows a prepared report. The program shows the modal preview
// (PreviewReportViewer); tests and benchmarks keep the pages instead
// (RecordingReportViewer).
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // What shows a preparation's progress and may stop it; none by default.
    virtual std::unique_ptr<PreparationProgress> preparing() { return nullptr; }
    // Returns when the user has closed what was shown. Takes the report
    // itself: a recorder keeps it without copying a long report's pages.
    // The source, when given, lets the preview edit the report's template and
    // prepare the report again; it lives while the call lasts.
    virtual void showReport(PreparedReport report, const ReportSource* source) = 0;
};
