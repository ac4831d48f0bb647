// One run of a scenario: load, events and steps, save.
#pragma once

#include <ostream>

#include "cli_options.h"

namespace kyr2sim {

// The exit status: 0 done, 1 a scenario, events or output file that cannot
// be used, 2 bad usage. The log goes to `out`, messages and progress to `err`
// (progress only when `err` is a terminal).
int Run(const RunOptions& options, std::ostream& out, std::ostream& err, bool progress);

}  // namespace kyr2sim
