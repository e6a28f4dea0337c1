#pragma once

#include <QString>
#include <functional>
#include <vector>

// What several runs of one measured step took.
struct Timing {
    double medianMs = 0;
    double minMs = 0;
    int runs = 0;

    // Runs body runs times (at least once) and times each run alone;
    // prepare, when given, runs before each run and is not timed, so every
    // run starts from the same state.
    static Timing measure(int runs, const std::function<void()>& body,
                          const std::function<void()>& prepare = {});

    // The median and minimum of times taken some other way, in ms.
    static Timing of(std::vector<double> times);

    // "name: median 12.3 ms (reference 4.5 ms)"
    static QString line(const QString& name, double medianMs, double referenceMs);
};
