#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/report/prepare/ReportDataSource.h"

// Rows held in memory: for reports built from values the program computes,
// for tests and for benchmarks.
class MemoryReportSource : public ReportDataSource {
public:
    explicit MemoryReportSource(QStringList fields);

    void addRow(std::vector<QVariant> values);
    void clearRows();

    void first() override;
    void next() override;
    bool eof() const override { return eof_; }
    int recordCount() const override { return int(rows_.size()); }
    QVariant fieldValue(const QString& field) const override;
    QStringList fieldNames() const override { return fields_; }
    Place place() const override;
    void returnTo(const Place& place) override;

private:
    QStringList fields_;
    std::vector<std::vector<QVariant>> rows_;
    int row_ = 0;
    bool eof_ = true;
};
