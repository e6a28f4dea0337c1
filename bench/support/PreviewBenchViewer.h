#pragma once

#include <QElapsedTimer>
#include <QString>
#include <vector>

#include "platform/report/preview/RecordingReportViewer.h"

// A recorder that prepares each report under the program's progress window
// (PreparationWindow), as the preview does, and notes when that window
// appeared after the click that ran the report.
class PreviewBenchViewer : public RecordingReportViewer {
public:
    // Call just before the click that runs a report.
    void clicked() { click_.start(); }
    std::unique_ptr<PreparationProgress> preparing() override;

    // From each click to its progress window on screen; a preparation that
    // ended before its window was due adds nothing.
    std::vector<double> progressShownMs;
    // "  progress window shown median 310 ms after the click (5 of 5 runs; target: under 500 ms)"
    QString progressLine(int runs) const;

private:
    QElapsedTimer click_;
};
