#pragma once

#include <QString>
#include <functional>

#include "support/Timing.h"

class RecordingReportViewer;

// What one report took, in two steps timed apart: prepared (the run that
// hands it to the viewer, as its button or picker item runs it), then the
// prepared pages written to PDF.
struct ReportTiming {
    Timing prepared;
    Timing written;
    int pages = 0;
    qint64 pdfKilobytes = 0;

    // Runs `run` runs times, each from an empty viewer, then writes the last
    // report it showed to pdfPath runs times. Raises AppError naming the
    // report when a run showed no report or an empty one.
    static ReportTiming measure(const QString& name, int runs, RecordingReportViewer& viewer,
                                const std::function<void()>& run, const QString& pdfPath);

    // "  name: 522 pages, prepare median 900 ms, PDF median 1000 ms (2300 KB),
    // total 1900 ms (target: under 5000 ms)"
    QString line(const QString& name, double targetMs) const;
};
