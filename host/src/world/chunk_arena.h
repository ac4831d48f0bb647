// Memory for the element lists of one run's vessel records, handed out from
// large blocks in the order it is asked for and given back all at once when
// the arena ends: a vessel's lists lie side by side, and the end of a run
// frees a block for many lists instead of every small chunk apart. What lives
// in it is ended by its owner first; nothing is given back before the end.
// (The records themselves stay on the heap, each beside the plug-in's own
// object of its vessel, which a step reads with it.)
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kyr2host {

class ChunkArena {
public:
    ChunkArena() = default;
    ChunkArena(const ChunkArena&) = delete;
    ChunkArena& operator=(const ChunkArena&) = delete;
    ~ChunkArena() {
        for (const Block& block : blocks_) FreeBlock(block);
    }

    // What it hands out is aligned for a pointer, as much as the element
    // lists' chunks need: a chunk takes no more room than it fills.
    static constexpr size_t kAlignment = alignof(void*);

    // `bytes` of memory aligned to kAlignment, to the end of the arena.
    void* Allocate(size_t bytes) {
        bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
        if (bytes > left_) NewBlock(bytes);
        std::byte* at = next_;
        next_ += bytes;
        left_ -= bytes;
        return at;
    }

private:
    static constexpr size_t kBlockBytes = size_t{1} << 20;

    struct Block {
        std::byte* memory;
        size_t bytes;
    };
    // A block's memory, aligned for a pointer at least; on Linux mapped with
    // its pages already present, which costs far less than faulting them in
    // one by one as they are first touched.
    static Block NewBlockMemory(size_t bytes);
    static void FreeBlock(const Block& block);

    void NewBlock(size_t bytes) {
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(NewBlockMemory(std::max(bytes, kBlockBytes)));
        next_ = blocks_.back().memory;
        left_ = blocks_.back().bytes;
    }

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace kyr2host
