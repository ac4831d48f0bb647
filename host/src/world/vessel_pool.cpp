/*
 * Makes vessel records in blocks of 16, 32, 64 and so on, and destroys them together when the pool
 * ends.
 */
#include "world/vessel_pool.h"

#include <memory>
#include <new>

namespace kyr2host {

VesselPool::~VesselPool() {
    std::allocator<VesselRecord> allocator;
    for (const Block& block : blocks_) {
        // Only the first `made` places hold constructed records; the rest is raw memory.
        std::destroy_n(block.records, block.made);
        allocator.deallocate(block.records, block.capacity);
    }
}

VesselRecord& VesselPool::Make() {
    if (blocks_.empty() || blocks_.back().made == blocks_.back().capacity) {
        Block block;
        block.capacity = blocks_.empty() ? kFirstBlock : 2 * blocks_.back().capacity;
        block.first = states_.size();
        block.records = std::allocator<VesselRecord>().allocate(block.capacity);
        blocks_.push_back(block);
    }
    Block& block = blocks_.back();
    VesselRecord* record = new (block.records + block.made) VesselRecord();
    // Counted only once constructed, so a constructor that throws leaves nothing to destroy.
    ++block.made;
    states_.push_back(RecordState::Live);
    return *record;
}

}  // namespace kyr2host
