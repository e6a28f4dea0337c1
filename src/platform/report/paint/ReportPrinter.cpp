/*
 * Prints a range of a prepared report's pages on a QPrinter through PagePainter, one printer page
 * for each report page. On the report's own paper, each page's layout is set before that page
 * begins and the page is painted at the printer's natural scale. On the printer's paper, a page
 * that does not fit the printable area is scaled down to it.
 */
#include "platform/report/paint/ReportPrinter.h"

#include <QPainter>
#include <QPrinter>

#include "platform/report/ReportError.h"
#include "platform/report/paint/PageGeometry.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/paint/ReportHeap.h"
#include "platform/report/prepared/PreparedReport.h"

void ReportPrinter::print(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage,
                          bool usePrinterPaper, const Progress& progress)
{
    // The range is clamped to the report; a range that is empty after clamping returns before the
    // printer is ever started.
    fromPage = qMax(1, fromPage);
    toPage = qMin(report.pageCount(), toPage);
    if (fromPage > toPage)
        return;
    printer.setFullPage(true);
    if (!usePrinterPaper)
        printer.setPageLayout(PageGeometry::layoutFor(report.pages.pageSize(fromPage - 1)));
    // Held until the function returns or throws, so the heap is trimmed once the last page has
    // been written.
    const TrimHeapAfterWriting trimAfterwards;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("The printer could not be started."));
    for (int i = fromPage; i <= toPage; ++i) {
        const PageStore::Page held = report.pages.at(i - 1);
        const PreparedPage& page = *held;
        if (i > fromPage) {
            // The layout is set before newPage, so the new page comes out in this page's size.
            if (!usePrinterPaper)
                printer.setPageLayout(PageGeometry::layoutFor(page.size));
            printer.newPage();
        }
        const double natural = printer.resolution() / 25.4;
        if (!usePrinterPaper) {
            PagePainter::paint(painter, page, natural);
        } else {
            const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
            // The smaller of the two ratios fits both sides; taking the minimum with natural below
            // shrinks a page but never enlarges it.
            const double fit = std::min(area.width() / page.size.width(), area.height() / page.size.height());
            PagePainter::paint(painter, page, std::min(natural, fit), area.topLeft());
        }
        if (progress)
            progress(i - fromPage + 1, toPage - fromPage + 1);
    }
    painter.end();
}
