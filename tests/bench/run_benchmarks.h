// The benchmarks of whole runs: the station scenario through the command's
// runner, and loading and saving a large fleet.
#pragma once

#include "floor_figures.h"

namespace kyr2bench {

void RegisterRunBenchmarks(const FleetSizes& sizes);

}  // namespace kyr2bench
