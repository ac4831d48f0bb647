// The vessel records of a run, in blocks that never move: each block holds
// twice as many records as the one before, so that the records lie close
// together in creation order, a load allocates a few blocks instead of a
// record at a time, and an address is told for a record by a few range
// checks and one look into a dense array of states, not a table. A record
// stays in its place to the end of the run and no other is made there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/records.h"

namespace kyr2host {

enum class RecordState : unsigned char {
    Live,     // in the look-ups of live objects
    Leaving,  // deleted, its exit pending: still found by its handle
    Retired,  // found no more
};

class VesselPool {
public:
    VesselPool() = default;
    ~VesselPool();
    VesselPool(const VesselPool&) = delete;
    VesselPool& operator=(const VesselPool&) = delete;

    // A new record, live.
    VesselRecord& Make();

    // The record that starts at `address` when it is one of the pool's and
    // `accepts` its state, else null; `address` is compared, never followed.
    template <typename Accepts>
    VesselRecord* Find(const void* address, Accepts accepts) const {
        const Place place = PlaceOf(address);
        if (place.record == nullptr || !accepts(states_[place.number])) return nullptr;
        return place.record;
    }
    void SetState(const VesselRecord& record, RecordState state) {
        states_[PlaceOf(&record).number] = state;
    }

private:
    struct Block {
        VesselRecord* records = nullptr;
        size_t made = 0;  // records made in it, from its start
        size_t capacity = 0;
        size_t first = 0;  // number of its first record in the run
    };
    struct Place {
        VesselRecord* record = nullptr;
        size_t number = 0;
    };

    static constexpr size_t kFirstBlock = 16;  // records

    Place PlaceOf(const void* address) const {
        const uintptr_t at = reinterpret_cast<uintptr_t>(address);
        // The newest block first: it holds the most records.
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
            // Below the block, the difference wraps round to a large number.
            const uintptr_t offset = at - reinterpret_cast<uintptr_t>(block->records);
            if (offset >= block->made * sizeof(VesselRecord)) continue;
            if (offset % sizeof(VesselRecord) != 0) return {};
            const size_t index = offset / sizeof(VesselRecord);
            return {block->records + index, block->first + index};
        }
        return {};
    }

    std::vector<Block> blocks_;
    std::vector<RecordState> states_;  // by number in the run
};

}  // namespace kyr2host
