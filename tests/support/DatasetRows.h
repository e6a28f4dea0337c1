#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/data/Dataset.h"

// Appends and posts a row with the values given (other fields empty).
inline void AppendRow(Dataset& ds, const QMap<QString, QVariant>& values)
{
    ds.Append();
    for (auto it = values.begin(); it != values.end(); ++it)
        ds.FieldByName(it.key()).setValue(it.value());
    ds.Post();
}

// One column of a table as stored, in Ref order: what was written, whatever
// a data set holds.
inline QStringList StoredColumn(Connection& db, const QString& table, const QString& field)
{
    Dataset probe(db);
    probe.setSQL(QString("SELECT \"%1\" FROM %2 ORDER BY Ref").arg(field, table));
    probe.open();
    QStringList values;
    for (probe.First(); !probe.Eof(); probe.Next())
        values << probe.Fields().front().AsString();
    return values;
}

// Every value of every row held, in the data set's order, each with its type:
// a row a line, to compare two data sets' rows and their order.
inline QStringList HeldRowTexts(const Dataset& ds)
{
    QStringList rows;
    for (int r = 0; r < ds.heldRowCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < ds.FieldCount(); ++f) {
            const QVariant v = ds.heldValue(r, f);
            cells << QString("%1:%2").arg(v.typeName() ? v.typeName() : "null", v.toString());
        }
        rows << cells.join('|');
    }
    return rows;
}
