// What the benchmarks of the host share: a private installation folder with
// one simulation on it and a scenario loaded, and the cost per vessel.
#pragma once

#include <benchmark/benchmark.h>
#include <kyr2host/simulation.h>

#include <memory>
#include <string>

#include "temp_root.h"

namespace kyr2bench {

struct BenchWorld {
    kyr2test::TempRoot root;
    std::unique_ptr<kyr2host::Simulation> sim;

    // Makes the simulation (no log, no trace, no call recording) and loads
    // `scenario` into it; false, with the benchmark skipped and told why,
    // when it does not load.
    bool Load(benchmark::State& state, const std::string& scenario);
};

// Reports the time of the benchmark's iterations per vessel as `counter`,
// in seconds (shown as "225n" for 225 ns).
void ReportPerVessel(benchmark::State& state, const char* counter, int vessels);

// The counter of the cost per vessel and step.
inline constexpr const char* kPerVesselStep = "ns_per_vessel_step";

}  // namespace kyr2bench
