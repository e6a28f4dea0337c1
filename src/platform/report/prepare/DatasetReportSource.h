#pragma once

#include "platform/report/prepare/ReportDataSource.h"

class Dataset;

// A report source over a live data set. The report moves the data set's own
// cursor with First and Next, so each row's BeforeScroll runs, a pending edit
// is posted when its row is left, and the walk ends on the last row; the
// bound controls (its grid) catch up with that row when the walk ends.
class DatasetReportSource : public ReportDataSource {
public:
    explicit DatasetReportSource(Dataset& dataset) : dataset_(dataset) {}

    void beginWalk() override;
    void endWalk() override;
    void first() override;
    void next() override;
    bool eof() const override;
    int recordCount() const override;
    QVariant fieldValue(const QString& field) const override;
    QStringList fieldNames() const override;
    // The row by its bookmark; returning to it is a move like any other.
    Place place() const override;
    void returnTo(const Place& place) override;

private:
    Dataset& dataset_;
};
