/*
 * Keeps rows as vectors of values in the same order as the field list. A row index and an eof flag
 * form the cursor and follow the ReportDataSource rules: at eof the index stays on the last row,
 * and with no rows fieldValue gives null.
 */
#include "platform/report/prepare/MemoryReportSource.h"

#include "platform/report/ReportError.h"

MemoryReportSource::MemoryReportSource(QStringList fields) : fields_(std::move(fields)) {}

void MemoryReportSource::addRow(std::vector<QVariant> values)
{
    // Each row is padded with nulls or cut to the field count, so every column index is valid for
    // every row.
    values.resize(fields_.size());
    rows_.push_back(std::move(values));
    eof_ = false;
}

void MemoryReportSource::clearRows()
{
    rows_.clear();
    row_ = 0;
    eof_ = true;
}

void MemoryReportSource::first()
{
    row_ = 0;
    eof_ = rows_.empty();
}

void MemoryReportSource::next()
{
    // On the last row the index stays put and only eof is set.
    if (row_ + 1 < int(rows_.size()))
        ++row_;
    else
        eof_ = true;
}

QVariant MemoryReportSource::fieldValue(const QString& field) const
{
    // An exact field name wins first; otherwise the first field that matches ignoring case is
    // used.
    const int column = int(fields_.indexOf(field, 0));
    if (column < 0) {
        for (int i = 0; i < fields_.size(); ++i)
            if (fields_[i].compare(field, Qt::CaseInsensitive) == 0)
                return rows_.empty() ? QVariant() : rows_[row_][i];
        throw ReportError(QStringLiteral("Field \"%1\" not found.").arg(field));
    }
    return rows_.empty() ? QVariant() : rows_[row_][column];
}

ReportDataSource::Place MemoryReportSource::place() const
{
    return rows_.empty() ? Place() : Place(quint64(row_));
}

void MemoryReportSource::returnTo(const Place& place)
{
    // A place beyond the current rows, or no place at all, leaves the cursor untouched.
    if (place && *place < rows_.size()) {
        row_ = int(*place);
        eof_ = false;
    }
}
