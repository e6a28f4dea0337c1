#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// How large work over many rows (reading a result, sorting it) is shared
// among the processor's cores: work over fewer items than the minimum is
// done on one thread, larger work on `threads` threads at once.
struct ParallelShape {
    std::size_t minimumItems = 0;
    std::size_t threads = 1;
};
// Up to four threads, as the processor has cores, from 20,000 items.
ParallelShape DefaultParallelShape();
// For all work from now on.
void SetParallelShape(ParallelShape shape);
// The threads work over that many items is shared among (1 or more).
std::size_t ThreadsFor(std::size_t items);

// Runs work(k) for k = 0 to count - 1 at once: the first on the calling
// thread, each other on a thread of its own; returns when all have ended.
// The work must not throw (a thread has nowhere to pass an exception to).
// A piece whose thread cannot be started runs on the calling thread.
template <typename Work> void RunOnThreads(std::size_t count, const Work& work)
{
    std::vector<std::jthread> threads;
    std::vector<std::size_t> unstarted;
    for (std::size_t k = 1; k < count; ++k) {
        try {
            threads.emplace_back([&work, k] { work(k); });
        } catch (...) {
            unstarted.push_back(k);
        }
    }
    if (count > 0)
        work(std::size_t(0));
    for (std::size_t k : unstarted)
        work(k);
}

// Runs work(k, begin, end) for the k-th of `threads` about equal ranges of the
// positions 0 to n - 1, all at once as RunOnThreads does.
template <typename Work> void RunRangesOnThreads(std::size_t n, std::size_t threads, const Work& work)
{
    RunOnThreads(threads, [&](std::size_t k) { work(k, n * k / threads, n * (k + 1) / threads); });
}

// Sorts the range by the strict order `less` in `threads` pieces at once,
// then merges them pairwise (the merges of one round at once too).
template <typename It, typename Less> void SortOnThreads(It first, It last, Less less, std::size_t threads)
{
    const auto n = std::size_t(last - first);
    if (threads < 2 || n < 2 * threads) {
        std::sort(first, last, less);
        return;
    }
    std::vector<std::size_t> bounds(threads + 1);
    for (std::size_t k = 0; k <= threads; ++k)
        bounds[k] = n * k / threads;
    RunOnThreads(threads, [&](std::size_t k) { std::sort(first + bounds[k], first + bounds[k + 1], less); });
    while (bounds.size() > 2) {
        const std::size_t pairs = (bounds.size() - 1) / 2;
        RunOnThreads(pairs, [&](std::size_t p) {
            std::inplace_merge(first + bounds[2 * p], first + bounds[2 * p + 1], first + bounds[2 * p + 2],
                               less);
        });
        std::vector<std::size_t> merged;
        for (std::size_t i = 0; i < bounds.size(); i += 2)
            merged.push_back(bounds[i]);
        if (merged.back() != bounds.back())
            merged.push_back(bounds.back());
        bounds.swap(merged);
    }
}
