// The dense list of a vessel's touchdown points and mesh slots: its elements aligned, in order and
// kept as it grows, from an arena or from the heap, and each made and ended once.
#include "world/arena_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

namespace {

struct Item {
    double value = 0;
};

TEST(ArenaArray, KeepsItsElementsAlignedAndInOrderAsItGrows) {
    kyr2host::ChunkArena arena;
    arena.Allocate(3);  // asks for less than the arena's alignment
    for (kyr2host::ChunkArena* from : {&arena, static_cast<kyr2host::ChunkArena*>(nullptr)}) {
        kyr2host::ArenaArray<Item> list(from);
        EXPECT_TRUE(list.empty());
        list.reserve(2);
        for (int i = 0; i < 9; ++i) {
            list.push_back(Item{static_cast<double>(i)});
            EXPECT_EQ(reinterpret_cast<uintptr_t>(&list[0]) % alignof(Item), 0u);
        }
        ASSERT_EQ(list.size(), 9u);
        double expected = 0;
        for (const Item& item : list) EXPECT_EQ(item.value, expected++);
    }
}

TEST(ArenaArray, MemoryThatCannotBeHadIsRefused) {
    kyr2host::ChunkArena arena;
    EXPECT_THROW(arena.Allocate(size_t{1} << 62), std::bad_alloc);
}

TEST(ArenaArray, MovesElementsThatOwnMemoryAndEndsThem) {
    kyr2host::ChunkArena arena;
    const std::string name(40, 'm');  // longer than a string holds in place
    for (kyr2host::ChunkArena* from : {&arena, static_cast<kyr2host::ChunkArena*>(nullptr)}) {
        kyr2host::ArenaArray<std::string> list(from);
        list.push_back(name);
        for (int i = 0; i < 4; ++i) list.push_back(list[0]);  // one of its own as it grows
        ASSERT_EQ(list.size(), 5u);
        for (const std::string& item : list) EXPECT_EQ(item, name);
        list.assign({"a", name});
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0], "a");
        EXPECT_EQ(list[1], name);
    }
}

}  // namespace
