#include "platform/data/BlockArena.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr std::size_t kFirstBlock = std::size_t(64) << 10;
constexpr std::size_t kLargestBlock = std::size_t(16) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

} // namespace

BlockArena::~BlockArena()
{
    release();
}

BlockArena::BlockArena(BlockArena&& other) noexcept
    : blocks_(std::move(other.blocks_)), current_(std::exchange(other.current_, 0)),
      next_(std::exchange(other.next_, nullptr)), end_(std::exchange(other.end_, nullptr)),
      nextSize_(std::exchange(other.nextSize_, 0))
{
    other.blocks_.clear();
}

BlockArena& BlockArena::operator=(BlockArena&& other) noexcept
{
    if (this != &other) {
        release();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        current_ = std::exchange(other.current_, 0);
        next_ = std::exchange(other.next_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        nextSize_ = std::exchange(other.nextSize_, 0);
    }
    return *this;
}

void BlockArena::release() noexcept
{
    for (const Block& block : blocks_)
        munmap(block.base, block.size);
    blocks_.clear();
    current_ = 0;
    next_ = end_ = nullptr;
    nextSize_ = 0;
}

void BlockArena::recycle()
{
    if (blocks_.empty())
        return;
    current_ = 0;
    next_ = static_cast<char*>(blocks_.front().base);
    end_ = next_ + blocks_.front().size;
}

void BlockArena::adopt(BlockArena&& other)
{
    if (this == &other || other.blocks_.empty())
        return;
    if (blocks_.empty()) {
        *this = std::move(other);
        return;
    }
    // The other's blocks up to its current one hold pieces: they go before
    // this arena's current block, so that it never fills them again; the
    // rest are free and go to the end, to be filled in their turn.
    const std::size_t used = other.next_ ? other.current_ + 1 : 0;
    const auto from = other.blocks_.begin();
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(current_), from, from + std::ptrdiff_t(used));
    blocks_.insert(blocks_.end(), from + std::ptrdiff_t(used), other.blocks_.end());
    current_ += used;
    nextSize_ = std::max(nextSize_, other.nextSize_);
    other.blocks_.clear();
    other.current_ = 0;
    other.next_ = other.end_ = nullptr;
    other.nextSize_ = 0;
}

std::vector<BlockArena> BlockArena::share(std::size_t parts) &&
{
    std::vector<BlockArena> shares(std::max<std::size_t>(parts, 1));
    std::vector<std::size_t> sizes(shares.size(), 0);
    std::vector<Block> blocks = std::move(blocks_);
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.size > b.size; });
    for (const Block& block : blocks) {
        const std::size_t least = std::size_t(std::min_element(sizes.begin(), sizes.end()) - sizes.begin());
        shares[least].blocks_.push_back(block);
        sizes[least] += block.size;
        shares[least].nextSize_ = std::max(shares[least].nextSize_, std::min(block.size, kLargestBlock));
    }
    blocks_.clear();
    current_ = 0;
    next_ = end_ = nullptr;
    nextSize_ = 0;
    return shares;
}

void BlockArena::addBlock(std::size_t atLeast)
{
    nextSize_ = nextSize_ == 0 ? kFirstBlock : std::min(nextSize_ * 2, kLargestBlock);
    const std::size_t size = roundUp(std::max(nextSize_, atLeast), kPage);
    blocks_.reserve(blocks_.size() + 1);
    void* base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        throw std::bad_alloc();
    // Touching a large result page by page was most of the cost of fetching
    // it; huge pages take that down to a handful of faults. Only a hint.
    if (size >= kHugePage)
        madvise(base, size, MADV_HUGEPAGE);
    blocks_.push_back({base, size});
    current_ = blocks_.size() - 1;
    next_ = static_cast<char*>(base);
    end_ = next_ + size;
}

void* BlockArena::allocate(std::size_t bytes, std::size_t alignment)
{
    auto aligned = [&] {
        const auto at = reinterpret_cast<std::uintptr_t>(next_);
        return reinterpret_cast<char*>(roundUp(at, alignment));
    };
    // Blocks kept by recycle() come first, each in turn; a piece too large
    // for the rest of them gets a new block.
    while (next_ != nullptr && aligned() + bytes > end_ && current_ + 1 < blocks_.size()) {
        const Block& block = blocks_[++current_];
        next_ = static_cast<char*>(block.base);
        end_ = next_ + block.size;
    }
    if (next_ == nullptr || aligned() + bytes > end_)
        addBlock(bytes + alignment);
    char* piece = aligned();
    next_ = piece + bytes;
    return piece;
}
