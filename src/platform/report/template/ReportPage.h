#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <memory>
#include <vector>

#include "platform/report/template/ReportBand.h"

// The group headers (outermost first) around one master data band.
struct DataSection {
    std::vector<std::unique_ptr<ReportBand>> groupHeaders;
    std::unique_ptr<ReportBand> master;
};

// One page design: paper, margins, columns and its bands.
class ReportPage {
public:
    const QSizeF& paperSize() const { return paperSize_; } // mm, as oriented
    void setPaperSize(const QSizeF& mm) { paperSize_ = mm; }
    const QMarginsF& margins() const { return margins_; } // mm
    void setMargins(const QMarginsF& mm) { margins_ = mm; }
    // Label sheets: data bands fill each column downwards before the next.
    int columns() const { return columns_; }
    void setColumns(int count) { columns_ = qMax(1, count); }
    double columnWidth() const; // mm; the printable width shared out when not set
    void setColumnWidth(double mm) { columnWidth_ = mm; }
    double printableWidth() const { return paperSize_.width() - margins_.left() - margins_.right(); }

    std::unique_ptr<ReportBand> title, pageHeader, summary, pageFooter;
    std::vector<DataSection> sections;

private:
    QSizeF paperSize_{210, 297};
    QMarginsF margins_{10, 10, 10, 10};
    int columns_ = 1;
    double columnWidth_ = 0;
};
