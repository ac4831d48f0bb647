/*
 * Obtains and releases the arena's blocks, by mmap on Linux and from the heap elsewhere; each
 * branch's FreeBlock undoes its own NewBlockMemory, so the two must change together.
 */
#include "world/chunk_arena.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kyr2host {

#ifdef __linux__

ChunkArena::Block ChunkArena::NewBlockMemory(size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    // mmap reports failure as MAP_FAILED, not null.
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {static_cast<std::byte*>(memory), bytes};
}

void ChunkArena::FreeBlock(const Block& block) {
    munmap(block.memory, block.bytes);
}

#else

ChunkArena::Block ChunkArena::NewBlockMemory(size_t bytes) {
    return {new std::byte[bytes], bytes};
}

void ChunkArena::FreeBlock(const Block& block) {
    delete[] block.memory;
}

#endif

}  // namespace kyr2host
