#pragma once

#include <QVariantMap>

class Dataset;

// Field values by field name, as the record tools make them for a new row.
class RowValues {
public:
    // Sets each named field of the current row (which is being edited or inserted).
    static void Fill(Dataset& rows, const QVariantMap& values);
};
