// One run of a scenario: load, events and steps, save.
#pragma once

#include <ostream>

#include "cli_options.h"

namespace kyr2sim {

// The exit status: 0 done, 1 a scenario, events or output file that cannot
// be used, 2 bad usage (an output that names an input among them), 128 plus
// the signal's number when SIGINT or SIGTERM stopped the run. The log goes to
// `out`, messages and progress to `err` (progress only when `err` is a
// terminal). The trace and the save are written aside and put in place only
// when the run is done; a run that fails leaves the files as they were.
int Run(const RunOptions& options, std::ostream& out, std::ostream& err, bool progress);

// Makes SIGINT and SIGTERM stop a run at the end of the current step: the
// trace is complete to that step and the save, if asked for, is as at that
// step. A second signal ends the program at once.
void InstallStopHandlers();

}  // namespace kyr2sim
