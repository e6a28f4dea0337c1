/*
 * Times a step over several runs and reduces the times to their median, minimum and count. measure
 * calls body between two steady_clock readings, keeps each span in milliseconds, and calls prepare
 * outside the timed span. It then hands the list to of, which sorts its own copy and takes the
 * middle value.
 */
#include "support/Timing.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

Timing Timing::measure(int runs, const std::function<void()>& body, const std::function<void()>& prepare)
{
    // of needs at least one time, so fewer than one run is refused before anything runs.
    if (runs < 1)
        throw std::invalid_argument("Timing::measure needs at least one run");
    std::vector<double> times;
    times.reserve(std::size_t(runs));
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return of(std::move(times));
}

Timing Timing::of(std::vector<double> times)
{
    if (times.empty())
        throw std::invalid_argument("Timing::of needs at least one time");
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    // For {3, 1, 2} the sorted list is {1, 2, 3} and the median is 2; for {4, 1, 3, 2} it is {1,
    // 2, 3, 4} and the median is (2 + 3) / 2 = 2.5. After the sort, front() is the minimum.
    const double median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {median, times.front(), int(times.size())};
}

QString Timing::line(const QString& name, double medianMs, double referenceMs)
{
    // Both times are shown with one decimal place.
    return QString("%1: median %2 ms (reference %3 ms)")
        .arg(name, QString::number(medianMs, 'f', 1), QString::number(referenceMs, 'f', 1));
}
