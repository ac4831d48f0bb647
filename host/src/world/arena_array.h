// A small dense list of trivially copyable elements whose memory comes from a
// ChunkArena (or the heap when it is given none), aligned as the element
// asks: a vessel's few animation states lie beside its element lists without a
// heap block of their own. Growing moves the elements to a new place; what
// they left stays the arena's until it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "world/chunk_arena.h"

namespace kyr2host {

template <typename T>
class ArenaArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "its elements are moved by copying their bytes and never ended");

public:
    explicit ArenaArray(ChunkArena* arena) : arena_(arena) {}
    ArenaArray(const ArenaArray&) = delete;
    ArenaArray& operator=(const ArenaArray&) = delete;
    ~ArenaArray() {
        if (arena_ == nullptr && items_ != nullptr) {
            ::operator delete (items_, std::align_val_t{alignof(T)});
        }
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }

    void reserve(size_t capacity) {
        if (capacity <= capacity_) return;
        const size_t bytes = capacity * sizeof(T);
        T* items = static_cast<T*>(arena_ != nullptr
                                       ? arena_->Allocate(bytes, alignof(T))
                                       : ::operator new (bytes, std::align_val_t{alignof(T)}));
        if (size_ != 0) std::memcpy(static_cast<void*>(items), items_, size_ * sizeof(T));
        if (arena_ == nullptr && items_ != nullptr) {
            ::operator delete (items_, std::align_val_t{alignof(T)});
        }
        items_ = items;
        capacity_ = static_cast<uint32_t>(capacity);
    }
    void push_back(const T& item) {
        if (size_ == capacity_) reserve(capacity_ != 0 ? 2 * size_t{capacity_} : 1);
        new (items_ + size_) T(item);
        ++size_;
    }

private:
    ChunkArena* arena_;
    T* items_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

}  // namespace kyr2host
