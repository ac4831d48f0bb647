// The motion plot: under a title (the scenario's name and the run's span),
// for each vessel a panel with every mechanism's state (0..1) over
// simulation time, named as in the log, and the marked moments as lines
// across all panels, each with its own label led to its line. A full-turn
// angle that wraps round leaves its panel at one edge and comes back at the
// other. Each panel carries its scale (data-t0, data-t1, data-x0, data-x1,
// data-y0, data-y1: the times and states 0 and 1 at which pixels) and each
// line its vessel and mechanism, so that readers can hold the drawing
// against the trace.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "motion_record.h"
#include "timeline_marks.h"

namespace kyr2sim {

// `scenario` the scenario's name, `end` the simulation time the run ended at.
void WriteMotionPlot(std::ostream& out, const std::string& scenario,
                     const std::vector<VesselMotion>& vessels,
                     const std::vector<TimelineMark>& marks, double end);

}  // namespace kyr2sim
