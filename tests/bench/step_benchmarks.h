// The benchmarks of a step: the kernel (alone and with the orbit), the fleet
// through the host, and each
// module's clbkPostStep called directly.
#pragma once

#include "floor_figures.h"

namespace kyr2bench {

void RegisterStepBenchmarks(const FleetSizes& sizes);

}  // namespace kyr2bench
