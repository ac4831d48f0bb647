// The moments a motion plot marks on its time axis, taken from the log as
// it is written: keys, dockings and undockings, EVAs (an astronaut created
// or deleted during the run: leaving or coming back), crew hand-overs (the
// astronaut vessel that carries a member from one airlock to the docked
// one: sent and taken in) and saves.
#pragma once

#include <string>
#include <vector>

namespace kyr2sim {

enum class MarkKind { Key, Docking, Eva, HandOver, Save };

struct TimelineMark {
    double time = 0;
    MarkKind kind = MarkKind::Key;
    // Names the vessels involved: "key G to Sulm2", "Sulm2 docked to Sulm1",
    // "+UMmu_Eng-Mironova_Elena", "+hand-over to Sulm2", "save end.scn".
    std::string label;
};

// Adds the mark that the log line `text` stands for, if any.
void NoteMark(double simt, const std::string& text, std::vector<TimelineMark>& marks);

}  // namespace kyr2sim
