/*
 * Sums every point's value and formats the indexed point's share of that sum as a percentage; a
 * zero total gives 0.
 */
#include "records/ledgers/graphs/GraphPercent.h"

#include "common/FormatFloat.h"

QString GraphPercent(const std::vector<GraphPoint>& points, std::size_t index)
{
    double total = 0;
    for (const GraphPoint& point : points)
        total += point.value;
    const double share = total == 0 ? 0 : points.at(index).value * 100 / total;
    return FormatFloat("##0%", share);
}
