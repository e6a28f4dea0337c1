/*
 * Generates ledger dates spread over the fixed span, and stamps dates with fixed period settings.
 */
#include "support/BookDates.h"

#include <algorithm>

#include "support/SeededRandom.h"

std::vector<QDate> BookDates::entryDates(int count, SeededRandom& random)
{
    // Counts both ends, which gives 3653 days for the span.
    const int days = int(firstDay().daysTo(lastDay())) + 1;
    std::vector<int> offsets(std::size_t(std::max(count, 0)));
    for (int& offset : offsets)
        offset = random.below(days);
    std::sort(offsets.begin(), offsets.end());

    std::vector<QDate> dates;
    dates.reserve(offsets.size());
    for (int offset : offsets) {
        if (random.percent(8))
            offset = std::max(0, offset - random.between(1, 45));
        dates.push_back(firstDay().addDays(offset));
    }
    return dates;
}

std::optional<PeriodStamp> BookDates::stamp(const QDate& date)
{
    return PeriodStamp::forDate(date, "3", "Cal");
}
