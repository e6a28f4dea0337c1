#include "support/SeededRandom.h"

#include <stdexcept>

int SeededRandom::below(int count)
{
    if (count < 1)
        throw std::invalid_argument("SeededRandom::below needs a count of at least 1");
    // Scaling the 32-bit draw keeps every value's share within 1 / 2^32 of fair,
    // far below anything the books could show.
    return int((std::uint64_t(engine_()) * std::uint64_t(count)) >> 32);
}

int SeededRandom::between(int low, int high)
{
    return low + below(high - low + 1);
}

bool SeededRandom::percent(int chance)
{
    return below(100) < chance;
}
