#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What a report reads its rows from. A master data band walks its source from
// first to last with first()/next(); memos read the current row's fields.
// Sources over a live data set move that data set's own cursor, so whatever
// happens there when a row is left happens for every row printed.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    // Around a band's walk from first to last: a source over a live data set
    // keeps its bound controls still meanwhile (nothing is painted before the
    // walk ends, and refreshing them for every row costs more than the row).
    virtual void beginWalk() {}
    virtual void endWalk() {}

    virtual void first() = 0;
    virtual void next() = 0;
    // True once next() found no further row, and for an empty source; the
    // cursor then stays on the last row.
    virtual bool eof() const = 0;
    virtual int recordCount() const = 0;
    // The current row's value; a null value when there is no row. An unknown
    // field raises ReportError.
    virtual QVariant fieldValue(const QString& field) const = 0;
    // The fields a row has, as templates may name them (the designer lists them).
    virtual QStringList fieldNames() const = 0;

    // Where the cursor stands, and back there: a report prepared again (from
    // the preview's designer) starts from the rows the first preparation
    // started on, since a filler may read the current row before any walk.
    // None when there is no row to stand on.
    using Place = std::optional<quint64>;
    virtual Place place() const = 0;
    // Leaves the cursor as it is when it already stands there or the place
    // is no longer held.
    virtual void returnTo(const Place& place) = 0;
};
