// Every airlock module keeps an airlock of its own, however many there are
// and however many came and went before.
#include <gtest/gtest.h>

#include "airlock_world.h"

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

}  // namespace
}  // namespace kyr2test
