#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/data/ParallelWork.h"

// Sorts the positions 0 to n - 1 by the strict order `before`, helped by a
// prefix of each position's key (`prefixOf`) that the order never
// contradicts: a smaller prefix always comes first, equal prefixes say
// nothing. Most comparisons of a large sort then read two numbers lying side
// by side rather than the values behind them, scattered over memory. With
// `threads`, the prefixes are read and the sort done in that many pieces at
// once (both functions must then be safe to call from several threads).
template <typename Prefix, typename Before>
std::vector<std::uint32_t> SortByPrefix(std::size_t n, Prefix prefixOf, Before before, std::size_t threads = 1)
{
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t position;
    };
    threads = std::max<std::size_t>(threads, 1);
    std::vector<Entry> entries(n);
    RunRangesOnThreads(n, threads, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            entries[i] = {prefixOf(std::uint32_t(i)), std::uint32_t(i)};
    });
    SortOnThreads(
        entries.begin(), entries.end(),
        [&](const Entry& a, const Entry& b) {
            return a.prefix != b.prefix ? a.prefix < b.prefix : before(a.position, b.position);
        },
        threads);
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = entries[i].position;
    return order;
}

// A number's place among numbers in 61 bits (equal numbers, 0 and -0
// included, the same; close ones may share it).
inline std::uint64_t NumberPrefix(double number)
{
    if (number == 0)
        number = 0;
    std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
    bits = (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
    return bits >> 3;
}
