#pragma once

#include <cstdint>
#include <random>

// Draws for the generated books. The engine's output is the same in every
// standard library; the library's own distributions are not, so the draws are
// made here from the raw 32-bit numbers and a fixed seed gives the same books
// on every machine.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // A whole number from 0 to count - 1; count must be at least 1.
    int below(int count);
    // A whole number from low to high, both included.
    int between(int low, int high);
    // True in about `chance` of every 100 draws.
    bool percent(int chance);
    // One of the items of an array or vector.
    template <typename Items> const auto& pick(const Items& items)
    {
        return items[below(int(std::size(items)))];
    }
    // One of the items, each drawn in proportion to its `weight` member.
    template <typename Items> const auto& pickWeighted(const Items& items)
    {
        int total = 0;
        for (const auto& item : items)
            total += item.weight;
        int draw = below(total);
        for (const auto& item : items) {
            if (draw < item.weight)
                return item;
            draw -= item.weight;
        }
        return items.back();
    }

private:
    std::mt19937 engine_;
};
