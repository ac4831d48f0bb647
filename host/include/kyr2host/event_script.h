// A script of events run on a simulation (its sources in src/script): the
// events file read, checked against the loaded scenario, and carried out,
// each before the first step that starts at or after its time.
//
// The events file: one event a line, `TIME VERB ARGS...`; `#` starts a
// comment; a vessel name with blanks is written in double quotes. A line that
// holds a control character other than a tab (a NUL byte, say) is refused.
#pragma once

#include <kyr2host/simulation.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kyr2host {

enum class Verb { Key, Focus, Thrust, Place, Dock, Undock, Save };

struct Event {
    double time = 0;
    Verb verb = Verb::Key;
    std::string location;            // "FILE:LINE", for messages
    std::vector<std::string> names;  // vessels, or the file of `save`
    std::vector<double> numbers;     // ports, group, level, coordinates
    DWORD key = 0;
    std::string keyName;  // the key as the file writes it, for the log
    KeyMods mods;
    bool down = true;
};

// Turns the file name of a `save` into the one the event keeps (made
// absolute, say, before the host moves into its installation folder); empty
// when done, else why it cannot be.
using FileNameResolver =
    std::function<std::string(const std::string& name, std::filesystem::path& file)>;

// Parses the events text; `file` names it in messages. The events come back
// in time order (events of the same time in file order). Without a resolver
// the file of a `save` is kept as written.
Result ParseEvents(const std::string& text, const std::string& file, std::vector<Event>& events,
                   const FileNameResolver& resolve = {});
Result ReadEvents(const std::filesystem::path& file, std::vector<Event>& events,
                  const FileNameResolver& resolve = {});

// A name the scenario does not hold, left to be checked when due, and the
// first event that names it.
struct LaterName {
    std::string name;
    std::string location;
};

// The events checked against the loaded scenario before the first step, so
// that a misspelt vessel, port or thruster group stops the run before it
// starts rather than when its time comes. Fails with "FILE:LINE: ..." for
// the first event that names a vessel, a port or a thruster group the
// scenario does not have. A vessel that is not in the scenario but named
// after a key (a key can make a plug-in create one: an astronaut) is checked
// when its event is due; each such name is added to `later` once.
Result CheckEvents(Simulation& sim, const std::vector<Event>& events,
                   std::vector<LaterName>& later);

// Carries out one event on the simulation.
Result RunEvent(Simulation& sim, const Event& event);

// How a script runs: `steps` steps of `dt`; before each step (and before
// the events due at its start) `stopRequested`, when given, may end the run
// early; after each step `stepDone`, when given, hears its number from 0;
// `save`, when given, carries out each `save` event in place of the file
// being written.
struct ScriptSteps {
    double dt = 0;
    uint64_t steps = 0;
    std::function<bool()> stopRequested;
    std::function<void(uint64_t step)> stepDone;
    std::function<Result(const Event& event)> save;
};

// What a script run came to: ok, or the first event or step that failed; and how
// many of the events were carried out (the rest were not due by the end).
struct ScriptOutcome {
    Result result;
    size_t eventsDone = 0;
};

// Runs the steps, carrying out each event before the first step that starts
// at or after its time (the events due at the end are carried out too). A
// step length that is none (CheckStepLength) fails before the first event;
// a step that fails (its state beyond what a scenario holds) ends the run.
ScriptOutcome RunEventScript(Simulation& sim, const std::vector<Event>& events,
                             const ScriptSteps& run);

}  // namespace kyr2host
