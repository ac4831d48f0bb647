// Addresses the host handed out, each with what it stands for: a flat table
// keyed by the address itself, which it never follows, so that a stale or
// foreign handle is simply not found.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/flat_table.h"

namespace kyr2host {

template <typename Value>
class PointerTable {
public:
    // What `key` stands for, or null when it is none of the table's.
    const Value* Find(const void* key) const {
        const Entry* entry = Lookup(key);
        return entry != nullptr ? &entry->value : nullptr;
    }

    // Enters `key` (not null), or gives it a new value.
    void Set(const void* key, const Value& value) {
        const Entry entry{key, value};
        if (const Entry* found = Lookup(key)) {
            table_.Replace(found, entry);
        } else {
            table_.Add(entry);
        }
    }

    size_t size() const { return table_.size(); }
    // Makes room for `count` keys in all.
    void Reserve(size_t count) { table_.Reserve(count); }

    void Erase(const void* key) {
        if (const Entry* found = Lookup(key)) table_.Remove(found);
    }

private:
    struct Entry {
        const void* key = nullptr;
        Value value{};
        bool Used() const { return key != nullptr; }
        uint64_t Hash() const { return HashOf(key); }
    };

    static uint64_t HashOf(const void* key) { return SpreadBits(reinterpret_cast<uintptr_t>(key)); }

    const Entry* Lookup(const void* key) const {
        if (key == nullptr) return nullptr;
        return table_.Find(HashOf(key), [key](const Entry& entry) { return entry.key == key; });
    }

    FlatTable<Entry> table_;
};

}  // namespace kyr2host
