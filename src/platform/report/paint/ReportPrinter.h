#pragma once

class QPrinter;
struct PreparedReport;

// Prints prepared pages through the page painter.
class ReportPrinter {
public:
    // Pages fromPage to toPage (1-based, inclusive). Unless the user chose a
    // paper in the page setup, each page goes out on its own paper size,
    // unscaled; on a chosen paper a page that does not fit is scaled down.
    static void print(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage,
                      bool usePrinterPaper);
};
