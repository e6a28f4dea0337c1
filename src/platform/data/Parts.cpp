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
    return {kDefaultMinimumItems, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostParts)};
}

void SetPartsShape(PartsShape shape)
{
    minimumItems = shape.minimumItems;
    setParts = std::max<std::size_t>(shape.parts, 1);
}

std::size_t PartsFor(std::size_t items)
{
    const std::size_t parts = setParts != 0 ? setParts.load() : DefaultPartsShape().parts;
    const std::size_t minimum = setParts != 0 ? minimumItems.load() : kDefaultMinimumItems;
    return items >= minimum && items >= parts ? parts : 1;
}
