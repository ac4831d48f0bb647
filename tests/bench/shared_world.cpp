#include "shared_world.h"

#include <memory>

namespace kyr2bench {

namespace {

// Two steps this long carry every tracked part of the station's modules the
// whole way to its target, so that the benchmark starts from a fleet that
// follows the Sun rather than one that turns to find it.
constexpr double kSettleStep = 60;  // s
constexpr int kSettleSteps = 2;

std::string g_key;
std::unique_ptr<BenchWorld> g_world;

}  // namespace

BenchWorld* SharedWorld(benchmark::State& state, const WorldRecipe& recipe) {
    if (g_world && g_key == recipe.key) return g_world.get();
    ReleaseSharedWorld();
    auto world = std::make_unique<BenchWorld>();
    if (!world->Load(state, recipe.scenario())) return nullptr;
    for (int i = 0; i < kSettleSteps; ++i) world->sim->Step(kSettleStep);
    g_key = recipe.key;
    g_world = std::move(world);
    return g_world.get();
}

void ReleaseSharedWorld() {
    g_world.reset();
    g_key.clear();
}

}  // namespace kyr2bench
