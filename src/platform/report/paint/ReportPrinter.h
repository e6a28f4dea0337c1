#pragma once

#include <functional>

class QPrinter;
struct PreparedReport;

// Prints prepared pages through the page painter.
class ReportPrinter {
public:
    using Progress = std::function<void(int pagesDone, int pageCount)>;

    // Pages fromPage to toPage (1-based, inclusive). Unless the user chose a
    // paper in the page setup, each page goes out on its own paper size,
    // unscaled; on a chosen paper a page that does not fit is scaled down.
    // The pages are read in order; `progress` hears of each one printed.
    static void print(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage,
                      bool usePrinterPaper, const Progress& progress = {});
};
