#pragma once

#include <cstddef>
#include <vector>

// Memory for many small pieces that all live as long as the arena: a bump
// allocator over blocks taken straight from the system, each twice the size
// of the one before (up to a few megabytes; the large ones on huge pages where
// the system offers them). Nothing is freed before the arena goes, which then
// returns every block at once; pieces never move.
class BlockArena {
public:
    BlockArena() = default;
    ~BlockArena();
    BlockArena(BlockArena&& other) noexcept;
    BlockArena& operator=(BlockArena&& other) noexcept;
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // Raises std::bad_alloc when the system has no memory left.
    void* allocate(std::size_t bytes, std::size_t alignment);

    // Forgets every piece but keeps the blocks, to be filled again from the
    // first: memory the system has already handed over is much cheaper to
    // write than fresh pages, which it must first find and clear.
    void recycle();

    // Takes over the other arena's pieces, which now live as long as this
    // one, and its blocks; the other is left empty. Pieces of neither move.
    void adopt(BlockArena&& other);

    // Hands the blocks out to that many new arenas, in about equal sizes,
    // each to be recycled; this one is left empty.
    std::vector<BlockArena> share(std::size_t parts) &&;

    template <typename T> T* allocateArray(std::size_t count)
    {
        return static_cast<T*>(allocate(count * sizeof(T), alignof(T)));
    }

private:
    struct Block {
        void* base;
        std::size_t size;
    };
    void release() noexcept;
    void addBlock(std::size_t atLeast);

    std::vector<Block> blocks_;
    std::size_t current_ = 0; // the block pieces come from
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextSize_ = 0;
};
