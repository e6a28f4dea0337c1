#pragma once

#include <QString>

#include "support/Timing.h"

struct PreparedReport;

// The preview over a prepared report as the user moves through it, offscreen
// at 1366 x 768: made and shown on its first page, a jump to the last page
// (from the first, the last page read back from the page cache each time), a
// find from the first page of the text only the last page holds ("Page N" of
// a report that numbers its pages), which reads every page, and its quick
// export to PDF with the progress window, as its button runs it.
struct PreviewTiming {
    double openedMs = 0;
    Timing lastPage;
    Timing findLast;
    double pdfMs = 0;

    // Writes the PDF to pdfPath. Raises AppError when the preview does not
    // reach the last page or writes no PDF.
    static PreviewTiming measure(const PreparedReport& report, int runs, const QString& pdfPath);

    // "  preview: opened 120 ms, last page shown median 3.0 ms, ..."
    QString line() const;
};
