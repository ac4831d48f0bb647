// Every airlock module keeps an airlock of its own, however many there are
// and however many came and went before; and the table of records they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "airlock_world.h"
#include "crew_engine.h"

namespace kyr2test {
namespace {

std::string Module(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

TEST(EngineRecords, EveryLiveModuleHasItsOwnAirlock) {
    AirlockWorld world;
    world.Load({{"S0", "Sulm", {}}});
    for (int i = 1; i <= 100; ++i) world.Create(Module("S", i), "Sulm", "S0", {0, 20.0 * i, 0});

    world.Press("S99", OAPI_KEY_G);
    EXPECT_EQ(world.PublishedAirlock("S99").x, 1);
    EXPECT_EQ(world.PublishedAirlock("S100").x, 0);
    world.Press("S100", OAPI_KEY_G);
    world.Press("S99", OAPI_KEY_G);
    EXPECT_EQ(world.PublishedAirlock("S99").x, 0);
    EXPECT_EQ(world.PublishedAirlock("S100").x, 1);

    // Modules that are gone leave their records to new ones.
    for (int i = 0; i < 50; ++i) world.Delete(Module("S", i));
    world.Run(kStep);
    for (int i = 0; i < 60; ++i)
        world.Create(Module("T", i), "Sulm", "S100", {0, 0, 20.0 + 20 * i});
    for (int i = 0; i < 60; i += 2) world.Press(Module("T", i), OAPI_KEY_G);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(world.PublishedAirlock(Module("T", i)).x, i % 2 == 0 ? 1 : 0) << i;
    }
    for (int i = 50; i < 100; ++i) EXPECT_EQ(world.PublishedAirlock(Module("S", i)).x, 0) << i;
    EXPECT_EQ(world.PublishedAirlock("S100").x, 1);
}

// The table itself, as the crew managers of this process use it: a record
// given back is the next one taken, before the table grows, and growing
// moves no record.
TEST(EngineRecords, ARecordGivenBackIsTakenAgainBeforeTheTableGrows) {
    std::vector<int> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(kyr2::FreeEngineSlot());
        kyr2::ClaimEngineSlot(held.back());
    }
    const kyr2::CrewEngine* second = &kyr2::EngineAt(held[1]);
    kyr2::ReleaseEngineSlot(held[1]);
    kyr2::ReleaseEngineSlot(held[3]);
    for (const int expected : {held[1], held[3]}) {
        EXPECT_EQ(kyr2::FreeEngineSlot(), expected);
        kyr2::ClaimEngineSlot(expected);
    }
    for (int i = 0; i < 1000; ++i) {
        const int slot = kyr2::FreeEngineSlot();
        EXPECT_EQ(std::count(held.begin(), held.end(), slot), 0) << slot;
        kyr2::ClaimEngineSlot(slot);
        held.push_back(slot);
    }
    EXPECT_EQ(&kyr2::EngineAt(held[1]), second);
    for (const int slot : held) kyr2::ReleaseEngineSlot(slot);
}

// A record looked up but never claimed (a manager whose set-up failed) is
// offered again in place of a new one.
TEST(EngineRecords, ARecordNeverClaimedIsOfferedAgain) {
    const int first = kyr2::FreeEngineSlot();
    EXPECT_EQ(kyr2::FreeEngineSlot(), first);
}

}  // namespace
}  // namespace kyr2test
