#include "platform/data/ParallelWork.h"

#include <atomic>

namespace {

constexpr std::size_t kMostThreads = 4;
constexpr std::size_t kDefaultMinimumItems = 20000;

std::atomic<std::size_t> minimumItems{kDefaultMinimumItems};
std::atomic<std::size_t> setThreads{0}; // 0: none set, the default holds

} // namespace

ParallelShape DefaultParallelShape()
{
    // Asking the system for its cores reads a file; every large fetch and sort asks.
    static const std::size_t cores = std::thread::hardware_concurrency();
    return {kDefaultMinimumItems, std::clamp<std::size_t>(cores, 1, kMostThreads)};
}

void SetParallelShape(ParallelShape shape)
{
    minimumItems = shape.minimumItems;
    setThreads = std::max<std::size_t>(shape.threads, 1);
}

std::size_t ThreadsFor(std::size_t items)
{
    const std::size_t set = setThreads;
    const ParallelShape shape = set != 0 ? ParallelShape{minimumItems, set} : DefaultParallelShape();
    return items >= shape.minimumItems && items >= shape.threads ? shape.threads : 1;
}
