#pragma once

#include <QMap>
#include <QString>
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
