// The events file: one event a line, `TIME VERB ARGS...`; `#` starts a
// comment; a vessel name with blanks is written in double quotes. A line that
// holds a control character other than a tab (a NUL byte, say) is refused.
#pragma once

#include <kyr2host/simulation.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kyr2sim {

enum class Verb { Key, Focus, Thrust, Place, Dock, Undock, Save };

struct Event {
    double time = 0;
    Verb verb = Verb::Key;
    std::string location;            // "FILE:LINE", for messages
    std::vector<std::string> names;  // vessels, or the file of `save`
    std::vector<double> numbers;     // ports, group, level, coordinates
    DWORD key = 0;
    std::string keyName;  // the key as the file writes it, for the log
    kyr2host::KeyMods mods;
    bool down = true;
};

// Parses the events text; `file` names it in messages. The events come back
// in time order (events of the same time in file order).
kyr2host::Result ParseEvents(const std::string& text, const std::string& file,
                             std::vector<Event>& events);
kyr2host::Result ReadEvents(const std::filesystem::path& file, std::vector<Event>& events);

// Carries out one event on the simulation.
kyr2host::Result RunEvent(kyr2host::Simulation& sim, const Event& event);

}  // namespace kyr2sim
