#pragma once

#include <QString>
#include <vector>

#include "records/ledgers/graphs/GraphPoint.h"

// A point's share of all the points' total, as the charts mark it ("##0%").
QString GraphPercent(const std::vector<GraphPoint>& points, std::size_t index);
