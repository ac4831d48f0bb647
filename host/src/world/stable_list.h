// A list whose elements keep their addresses while it grows, for the
// elements of a vessel that plug-ins hold handles to. The elements sit in
// chunks, each twice the size of the one before (so that a chunk's size
// follows from its place and is not stored), and no chunk ever moves; an
// empty list holds no memory. The chunks come from the heap, or from a
// ChunkArena given at the start, which frees them itself when it ends. An index in the last chunk,
// which holds about half of the elements, is found at once; one before it by walking the chunks, a
// few for the short lists a vessel has. An address is told to be one of the elements by comparing
// it with the chunks' bounds alone (the last chunk's first), so that a handle is checked without
// following it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "world/chunk_arena.h"

namespace kyr2host {

template <typename T>
class StableList {
    struct Chunk {
        Chunk* next;
        T* items() { return reinterpret_cast<T*>(this + 1); }
    };
    static_assert(alignof(T) <= alignof(Chunk), "the elements follow the chunk's header");
    static_assert(alignof(Chunk) <= ChunkArena::kAlignment, "an arena's memory holds a chunk");
    static constexpr size_t kFirstCapacity = 1;

    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T*, T*>;
        using reference = std::conditional_t<Const, const T&, T&>;

        Iterator(Chunk* chunk, size_t left) : chunk_(chunk), left_(left) {}
        reference operator*() const { return chunk_->items()[offset_]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            --left_;
            if (++offset_ == capacity_) {
                chunk_ = chunk_->next;
                offset_ = 0;
                capacity_ *= 2;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return left_ == other.left_; }
        bool operator!=(const Iterator& other) const { return left_ != other.left_; }

    private:
        Chunk* chunk_;
        size_t capacity_ = kFirstCapacity;  // of chunk_
        size_t offset_ = 0;
        size_t left_;  // elements from this one to the end
    };

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    StableList() = default;
    explicit StableList(ChunkArena* arena) : arena_(arena) {}
    StableList(StableList&& other) noexcept
        : arena_(other.arena_),
          head_(std::exchange(other.head_, nullptr)),
          tail_(std::exchange(other.tail_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          tailStart_(std::exchange(other.tailStart_, 0)) {}
    StableList(const StableList&) = delete;
    StableList& operator=(const StableList&) = delete;
    ~StableList() {
        for (T& item : *this) item.~T();
        while (head_ != nullptr && arena_ == nullptr) {
            Chunk* next = head_->next;
            ::operator delete(head_);
            head_ = next;
        }
    }

    // Where its chunks come from: an arena, or null for the heap.
    ChunkArena* arena() const { return arena_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t index) { return *Slot(index); }
    const T& operator[](size_t index) const { return *Slot(index); }
    T& front() { return *Slot(0); }
    const T& front() const { return *Slot(0); }
    T& back() { return *Slot(size_ - 1); }
    const T& back() const { return *Slot(size_ - 1); }

    // The element at `address`, or null when none of the list's lives there.
    T* Find(const void* address) { return Locate(address).item; }
    const T* Find(const void* address) const { return Locate(address).item; }
    // The index of the element at `address`, or size() when none of the list's lives there.
    size_t IndexOf(const void* address) const {
        const Place place = Locate(address);
        return place.item != nullptr ? place.index : size_;
    }

    iterator begin() { return iterator(head_, size_); }
    iterator end() { return iterator(nullptr, 0); }
    const_iterator begin() const { return const_iterator(head_, size_); }
    const_iterator end() const { return const_iterator(nullptr, 0); }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (tail_ == nullptr || size_ == tailStart_ + TailCapacity()) Grow();
        T* item = new (Slot(size_)) T(std::forward<Args>(args)...);
        ++size_;
        return *item;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() {
        Slot(size_ - 1)->~T();
        --size_;
    }

private:
    // Where element `index` (below the capacity) lives.
    T* Slot(size_t index) const {
        if (index >= tailStart_) return tail_->items() + (index - tailStart_);
        Chunk* chunk = head_;
        for (size_t capacity = kFirstCapacity; index >= capacity; capacity *= 2) {
            index -= capacity;
            chunk = chunk->next;
        }
        return chunk->items() + index;
    }
    // An element found by address and its index; the item is null when none.
    struct Place {
        T* item;
        size_t index;
    };
    // The last chunk, which holds about half of the elements, is looked into first.
    Place Locate(const void* address) const {
        if (tail_ == nullptr) return {nullptr, 0};
        const uintptr_t at = reinterpret_cast<uintptr_t>(address);
        if (const Place place = LocateIn(*tail_, tailStart_, TailCapacity(), at); place.item) {
            return place;
        }
        size_t start = 0, capacity = kFirstCapacity;
        for (Chunk* chunk = head_; chunk != tail_; chunk = chunk->next) {
            if (const Place place = LocateIn(*chunk, start, capacity, at); place.item) return place;
            start += capacity;
            capacity *= 2;
        }
        return {nullptr, 0};
    }
    // The element at address `at` in `chunk`, whose first is element `start`
    // and which holds `capacity`, or a null item. An address before the chunk
    // wraps round to beyond its end.
    Place LocateIn(Chunk& chunk, size_t start, size_t capacity, uintptr_t at) const {
        const uintptr_t offset = at - reinterpret_cast<uintptr_t>(chunk.items());
        const size_t index = offset / sizeof(T);
        if (index >= capacity || start + index >= size_) return {nullptr, 0};
        if (index * sizeof(T) != offset) return {nullptr, 0};
        return {chunk.items() + index, start + index};
    }
    // The chunks before the last hold kFirstCapacity times 2^k - 1 elements,
    // the last kFirstCapacity times 2^k.
    size_t TailCapacity() const { return tailStart_ + kFirstCapacity; }
    void Grow() {
        const size_t capacity = tail_ != nullptr ? 2 * TailCapacity() : kFirstCapacity;
        const size_t bytes = sizeof(Chunk) + capacity * sizeof(T);
        void* memory = arena_ != nullptr ? arena_->Allocate(bytes) : ::operator new(bytes);
        Chunk* chunk = new (memory) Chunk{nullptr};
        if (tail_ != nullptr) {
            tailStart_ += static_cast<uint32_t>(TailCapacity());
            tail_->next = chunk;
        } else {
            head_ = chunk;
        }
        tail_ = chunk;
    }

    ChunkArena* arena_ = nullptr;
    Chunk* head_ = nullptr;
    Chunk* tail_ = nullptr;  // the last chunk made
    uint32_t size_ = 0;
    uint32_t tailStart_ = 0;  // index of the last chunk's first element
};

}  // namespace kyr2host
