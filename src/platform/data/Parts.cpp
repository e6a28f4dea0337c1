#include "platform/data/Parts.h"

#include <atomic>

namespace {

constexpr std::size_t kMostParts = 4;
constexpr std::size_t kDefaultMinimumItems = 20000;

std::atomic<std::size_t> minimumItems{kDefaultMinimumItems};
std::atomic<std::size_t> setParts{0}; // 0: none set, the default holds

} // namespace

PartsShape DefaultPartsShape()
{
    // Asking the system for its cores reads a file; every large fetch and sort asks.
    static const std::size_t cores = std::thread::hardware_concurrency();
    return {kDefaultMinimumItems, std::clamp<std::size_t>(cores, 1, kMostParts)};
}

void SetPartsShape(PartsShape shape)
{
    minimumItems = shape.minimumItems;
    setParts = std::max<std::size_t>(shape.parts, 1);
}

std::size_t PartsFor(std::size_t items)
{
    const std::size_t set = setParts;
    const PartsShape shape = set != 0 ? PartsShape{minimumItems, set} : DefaultPartsShape();
    return items >= shape.minimumItems && items >= shape.parts ? shape.parts : 1;
}
