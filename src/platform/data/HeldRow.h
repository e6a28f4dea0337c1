#pragma once

#include <QVariant>
#include <vector>

// One row a data set holds: its values in field order, and the order in which
// it arrived (fetched or posted), which breaks ties of the client index.
struct HeldRow {
    std::vector<QVariant> values;
    quint64 seq = 0;
};
