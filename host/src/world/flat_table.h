// A hash table in one flat array, for look-ups that allocate nothing and
// touch one or two cache lines: open addressing with linear probing, removal
// by shifting the entries after it back (no tombstones), and growth by
// doubling when half full.
//
// A Slot is a small value: a default-made one is empty, `Used()` tells a
// filled one, `Hash()` its hash (computed or stored). An entry's first slot
// to try is its hash modulo the table's size, so the hash must vary in its
// low bits (SpreadBits gives any value such bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kyr2host {

// The bits of `value` mixed into its low ones: a multiple of 2^64 over the
// golden ratio, so that neighbouring values land far apart, folded down.
inline uint64_t SpreadBits(uint64_t value) {
    const uint64_t spread = value * 0x9E3779B97F4A7C15ull;
    return spread ^ (spread >> 32);
}

template <typename Slot>
class FlatTable {
public:
    FlatTable() { Resize(kMinimumSlots); }

    // The entry of that hash for which `matches(slot)` holds, or null.
    template <typename Matches>
    const Slot* Find(uint64_t hash, Matches matches) const {
        for (size_t i = Home(hash);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.Used()) return nullptr;
            if (matches(slot)) return &slot;
        }
    }

    // Adds an entry that Find does not find.
    void Add(const Slot& slot) {
        if (2 * (count_ + 1) > slots_.size()) Resize(2 * slots_.size());
        Place(slot);
        ++count_;
    }

    // Overwrites an entry that Find found.
    void Replace(const Slot* found, const Slot& slot) { slots_[Index(found)] = slot; }

    // Removes an entry that Find found.
    void Remove(const Slot* found) {
        size_t hole = Index(found);
        for (size_t i = (hole + 1) & mask_; slots_[i].Used(); i = (i + 1) & mask_) {
            // The entry at i moves into the hole unless its home lies
            // cyclically after the hole, up to i: there it is found already.
            const size_t home = Home(slots_[i].Hash());
            const bool staysFound = hole < i ? hole < home && home <= i : hole < home || home <= i;
            if (staysFound) continue;
            slots_[hole] = slots_[i];
            hole = i;
        }
        slots_[hole] = Slot{};
        --count_;
    }

    size_t size() const { return count_; }

    // Makes room for `count` entries in all, so that adding up to them moves none.
    void Reserve(size_t count) {
        size_t slots = slots_.size();
        while (2 * count > slots) slots *= 2;
        if (slots != slots_.size()) Resize(slots);
    }

private:
    static constexpr size_t kMinimumSlots = 16;

    size_t Home(uint64_t hash) const { return static_cast<size_t>(hash) & mask_; }
    size_t Index(const Slot* slot) const { return static_cast<size_t>(slot - slots_.data()); }

    void Place(const Slot& slot) {
        size_t i = Home(slot.Hash());
        while (slots_[i].Used()) i = (i + 1) & mask_;
        slots_[i] = slot;
    }

    // Takes `count` slots (a power of two) and places every entry anew.
    void Resize(size_t count) {
        std::vector<Slot> old(count);
        old.swap(slots_);
        mask_ = count - 1;
        for (const Slot& slot : old) {
            if (slot.Used()) Place(slot);
        }
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0, count_ = 0;
};

}  // namespace kyr2host
