/*
 * Checks the helpers that split work over threads: SortOnThreads must end in the same order as one
 * std::sort for every size and piece count, RunOnThreads must call its function once per index,
 * and ThreadsFor must keep small work in one piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <vector>

#include "platform/data/ParallelWork.h"

// Work shared among threads ends in what one thread would have done.
namespace {

TEST(SortOnThreads, SortsAsOneSortDoesForAnyNumberOfPieces)
{
    std::mt19937 random(7);
    // Sizes 0 and 1, and counts such as 1003 that no piece count divides, make pieces that are
    // empty or uneven.
    for (const std::size_t n : {0u, 1u, 5u, 6u, 7u, 1000u, 1003u}) {
        for (const std::size_t parts : {1u, 2u, 3u, 4u, 5u}) {
            std::vector<int> values(n);
            for (int& v : values)
                v = int(random() % 50); // many equal values
            std::vector<int> expected = values;
            std::sort(expected.begin(), expected.end());
            SortOnThreads(values.begin(), values.end(), std::less<int>(), parts);
            EXPECT_EQ(values, expected) << n << " values in " << parts << " pieces";
        }
    }
}

TEST(RunOnThreads, RunsEachPartOnce)
{
    std::vector<std::atomic<int>> runs(5);
    RunOnThreads(runs.size(), [&](std::size_t k) { ++runs[k]; });
    for (const auto& count : runs)
        EXPECT_EQ(count.load(), 1);
}

TEST(ThreadsFor, SmallWorkIsDoneInOnePiece)
{
    struct ShapeBack {
        // Puts the default shape back on every way out of the test, so a failed expectation does
        // not leave the shape set for later tests.
        ~ShapeBack() { SetParallelShape(DefaultParallelShape()); }
    } back;
    // With 100 items as the threshold and 3 threads, 99 items stay in one piece and 100 get all 3.
    SetParallelShape({100, 3});
    EXPECT_EQ(ThreadsFor(99), 1u);
    EXPECT_EQ(ThreadsFor(100), 3u);
    SetParallelShape({0, 4});
    EXPECT_EQ(ThreadsFor(2), 1u); // fewer items than pieces
    EXPECT_GE(DefaultParallelShape().threads, 1u);
    EXPECT_LE(DefaultParallelShape().threads, 4u);
}

} // namespace
