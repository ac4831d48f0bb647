// The moments a motion plot marks on its time axis, taken from the log as
// it is written: keys, dockings and undockings, EVAs (a vessel created or
// deleted during the run: an astronaut leaving or coming back) and saves.
#pragma once

#include <string>
#include <vector>

namespace kyr2sim {

enum class MarkKind { Key, Docking, Eva, Save };

struct TimelineMark {
    double time = 0;
    MarkKind kind = MarkKind::Key;
    std::string label;  // "key G", "dock", "+UMmu_A", "save"
};

// Adds the mark that the log line `text` stands for, if any.
void NoteMark(double simt, const std::string& text, std::vector<TimelineMark>& marks);

}  // namespace kyr2sim
