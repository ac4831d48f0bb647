// A small dense list whose memory comes from a ChunkArena (or the heap when it
// is given none), for elements that ask no more alignment than the arena's
// own: a vessel's touchdown points
// and mesh slots lie beside its element lists without heap blocks of their
// own. Growing moves the elements to a new place; what they left stays the
// arena's until it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <utility>

#include "world/chunk_arena.h"

namespace kyr2host {

template <typename T>
class ArenaArray {
    static_assert(alignof(T) <= ChunkArena::kAlignment, "the arena's memory holds an element");

public:
    explicit ArenaArray(ChunkArena* arena) : arena_(arena) {}
    ArenaArray(const ArenaArray&) = delete;
    ArenaArray& operator=(const ArenaArray&) = delete;
    ~ArenaArray() {
        clear();
        Free(items_);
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
        T* items =
            static_cast<T*>(arena_ != nullptr ? arena_->Allocate(bytes) : ::operator new(bytes));
        for (size_t i = 0; i < size_; ++i) {
            new (items + i) T(std::move(items_[i]));
            items_[i].~T();
        }
        Free(items_);
        items_ = items;
        capacity_ = static_cast<uint32_t>(capacity);
    }
    void push_back(const T& item) { Append(item); }
    void push_back(T&& item) { Append(std::move(item)); }
    void clear() {
        for (T& item : *this) item.~T();
        size_ = 0;
    }
    // Its elements become `items`, in their room where it has enough.
    void assign(std::initializer_list<T> items) {
        clear();
        reserve(items.size());
        for (const T& item : items) new (items_ + size_++) T(item);
    }

private:
    template <typename Item>
    void Append(Item&& item) {
        if (size_ == capacity_) {
            T held(std::forward<Item>(item));  // it may be one of the elements that growing moves
            reserve(capacity_ != 0 ? 2 * size_t{capacity_} : 1);
            new (items_ + size_) T(std::move(held));
        } else {
            new (items_ + size_) T(std::forward<Item>(item));
        }
        ++size_;
    }
    // Gives memory of the list's back to the heap; the arena keeps its own.
    void Free(T* items) {
        if (arena_ == nullptr) ::operator delete(items);
    }

    ChunkArena* arena_;
    T* items_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

}  // namespace kyr2host
