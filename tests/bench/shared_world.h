// The world the last benchmark loaded, kept for the next one that asks for
// the same scenario: Google Benchmark runs a benchmark's function more than
// once, a fleet of 10,000 takes a while to load and settle, and the host
// holds one simulation at a time.
#pragma once

#include <functional>
#include <string>

#include "bench_world.h"

namespace kyr2bench {

struct WorldRecipe {
    std::string key;                        // the same key, the same world
    std::function<std::string()> scenario;  // its text, made only when it is loaded
};

// The loaded world of `recipe`, settled: every Sun-following part stands on
// its target. Null (and the benchmark skipped) when the scenario does not load.
BenchWorld* SharedWorld(benchmark::State& state, const WorldRecipe& recipe);

// Ends the kept world, for a benchmark that makes a simulation of its own.
void ReleaseSharedWorld();

}  // namespace kyr2bench
