// The list of a vessel's elements: addresses kept as it grows, the same
// elements by index and in order, each element made and ended once (its
// chunks from the heap or an arena), and an address told to be one of its
// elements or not.
#include "world/stable_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kyr2host::StableList;

// Counts the elements alive, to see each end exactly once.
struct Counted {
    explicit Counted(int v, int& alive) : value(v), alive_(&alive) { ++*alive_; }
    // A moved-from element is still destroyed, so the move counts the new one too, and each
    // destructor then takes away exactly one.
    Counted(Counted&& other) noexcept : value(other.value), alive_(other.alive_) { ++*alive_; }
    // With copying deleted, list code that copied an element instead of moving it would not
    // compile for this type.
    Counted(const Counted&) = delete;
    ~Counted() { --*alive_; }
    int value;

private:
    int* alive_;
};

TEST(StableList, KeepsEveryAddressAsItGrows) {
    StableList<std::string> list;
    std::vector<const std::string*> addresses;
    for (int i = 0; i < 100; ++i) {
        list.push_back("element " + std::to_string(i));
        // The address is taken right after the push, so the loop below compares it with where the
        // element lies after up to 99 further pushes.
        addresses.push_back(&list.back());
    }
    ASSERT_EQ(list.size(), 100u);
    size_t index = 0;
    for (const std::string& item : list) {
        EXPECT_EQ(&item, addresses[index]);
        EXPECT_EQ(&list[index], addresses[index]);
        EXPECT_EQ(item, "element " + std::to_string(index));
        ++index;
    }
    EXPECT_EQ(index, 100u);
    EXPECT_EQ(&list.front(), addresses.front());
}

TEST(StableList, EndsEachElementOnceAndPopsFromTheBack) {
    int alive = 0;
    {
        StableList<Counted> list;
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
        // Values 0 to 6 go in; the two pops end 6 and 5, which leaves 4 at the back and puts the
        // later 9 at index 5.
        for (int i = 0; i < 7; ++i) list.emplace_back(i, alive);
        EXPECT_EQ(alive, 7);
        list.pop_back();
        list.pop_back();
        EXPECT_EQ(alive, 5);
        EXPECT_EQ(list.back().value, 4);
        list.emplace_back(9, alive);
        EXPECT_EQ(list[5].value, 9);
        StableList<Counted> moved(std::move(list));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(moved.size(), 6u);
        EXPECT_TRUE(std::any_of(moved.begin(), moved.end(),
                                [](const Counted& item) { return item.value == 9; }));
        EXPECT_EQ(alive, 6);
    }
    EXPECT_EQ(alive, 0);
}

TEST(StableList, InAnArenaEndsItsElementsAndLeavesTheChunksToIt) {
    int alive = 0;
    // Declared outside the block, the arena outlives both lists. The count is back at 0 while it
    // still exists, so it is the list that ended the elements.
    kyr2host::ChunkArena arena;
    {
        StableList<Counted> list(&arena);
        for (int i = 0; i < 9; ++i) list.emplace_back(i, alive);
        StableList<Counted> moved(std::move(list));
        EXPECT_EQ(moved.arena(), &arena);
        EXPECT_EQ(moved[8].value, 8);
        EXPECT_EQ(alive, 9);
    }
    EXPECT_EQ(alive, 0);
}

TEST(StableList, FindsOnlyTheAddressesOfItsElements) {
    StableList<double> list, other;
    for (int i = 0; i < 20; ++i) list.push_back(i);
    other.push_back(0);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list.Find(&list[i]), &list[i]);
        EXPECT_EQ(list.IndexOf(&list[i]), i);
    }
    // The popped element had index 19, and 19 is also the size afterwards, which IndexOf gives for
    // an address not found; Find's null is what tells the two apart.
    const double* last = &list.back();
    list.pop_back();
    // One byte past the start of element 3 lies within its storage but is not the element's
    // address.
    const auto* inside = reinterpret_cast<const char*>(&list[3]) + 1;
    const double* notFound[] = {last, &other.front(), nullptr};
    for (const double* address : notFound) {
        EXPECT_EQ(list.Find(address), nullptr);
        EXPECT_EQ(list.IndexOf(address), list.size());
    }
    EXPECT_EQ(list.Find(inside), nullptr);
    EXPECT_EQ(list.IndexOf(inside), list.size());
    EXPECT_EQ(StableList<double>().Find(&other.front()), nullptr);
}

}  // namespace
