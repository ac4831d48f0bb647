// The library's public face (its sources in src/simulation): the Simulation,
// the test view, output files.
//
// The headless host: one simulation world that loads plug-ins from an
// installation folder, runs a scenario step by step, takes keys and commands,
// and saves the scenario. `kyr2sim` is a thin shell around this class and
// the script of events (event_script.h); tests drive them directly.
#pragma once

#include <Orbitersdk.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace kyr2host {

// Receives one line per notable event, with the simulation time it happened at:
// keys, focus changes, docking, vessels created and deleted, animations that
// start moving or come to rest, changes of the debug line, scenario lines the
// host did not know, warnings.
using LogSink = std::function<void(double simt, const std::string& text)>;

struct SimulationOptions {
    std::filesystem::path root;  // installation folder: Modules/, Config/, Meshes/, ...
    uint64_t seed = 1;           // seed of oapiRand
    LogSink log;                 // may be empty: no log
    // CSV "time,vessel,animation,state,name", one row per SetAnimation; the
    // name is the class file's for the animation, empty when it gives none.
    std::ostream* trace = nullptr;
    bool recordCalls = false;  // keep every vessel's host calls for the test view
};

// Modifier keys held with a buffered key.
struct KeyMods {
    bool lshift = false, rshift = false, lctrl = false, rctrl = false;
};

// The outcome of an operation that can fail on bad input: ok, or one message
// that names the file and line (or the thing) at fault.
struct Result {
    bool ok = true;
    std::string message;
    static Result Ok() { return Result{}; }
    static Result Fail(std::string m) { return Result{false, std::move(m)}; }
    explicit operator bool() const { return ok; }
};

// Ok when dt can be a step's length: a finite number of seconds above 0.
Result CheckStepLength(double dt);

class World;  // the host's inner state

class Simulation {
public:
    // One simulation per process at a time: the oapi functions act on it.
    // Makes `root` the process's working directory, as the simulator runs in
    // its installation folder.
    explicit Simulation(SimulationOptions options);
    // Ends the run: every vessel's visual is destroyed, then ovcExit for each,
    // then the plug-ins are unloaded.
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Reads a scenario file and creates its vessels in the order of the
    // simulator (all created and loaded, then clbkPostCreation for all, then
    // visuals and focus). Nothing is created when the file cannot be used.
    Result LoadScenario(const std::filesystem::path& file);
    // The same from text; `name` stands for the file in messages.
    Result LoadScenarioText(std::string_view text, std::string_view name);

    // One step of length dt: clbkPreStep, integration, clbkPostStep for every
    // vessel, then the creations and deletions requested during the step.
    // The time after step k is k * dt. Fails without a step when dt is no
    // step's length (CheckStepLength) or an earlier step failed; fails after
    // the step when the state it left is beyond what a scenario holds (a
    // place beyond 1e70 m, say): the run cannot go on, and nothing of that
    // state is saved.
    Result Step(double dt);
    double SimTime() const;
    uint64_t StepCount() const;

    // A buffered key to the focus vessel; the result is what the callback returned
    // (0 when no vessel has the focus). `down` false is a key release. The log
    // shows the key as `written` ("G"), with its scan code when that differs,
    // or by its scan code alone when `written` is empty.
    int Key(DWORD key, KeyMods mods = {}, bool down = true, std::string_view written = {});
    Result SetFocus(const std::string& vessel);
    // Sets a thruster group, by its type number, to a level in 0..1.
    Result Thrust(const std::string& vessel, int groupType, double level);
    // Puts `vessel` at point `offset` of `reference`'s frame, with its orientation.
    Result Place(const std::string& vessel, const std::string& reference, const VECTOR3& offset);
    Result Dock(const std::string& vessel, int port, const std::string& other, int otherPort);
    Result Undock(const std::string& vessel, int port);

    // The scenario as it stands, in the format LoadScenario reads; empty when
    // it cannot be saved (SaveTo says why).
    std::string SaveText();
    // Writes the same text to `text`, piece by piece as it is built. Fails
    // when a value would not read back (a state beyond what a scenario
    // holds, a module's number that is none): what was written is then no
    // scenario, to be thrown away.
    Result SaveTo(std::ostream& text);
    // Writes SaveText() to `file` whole or not at all (kyr2host::OutputFile:
    // a read-only file is refused, the file's permissions are kept).
    Result Save(const std::filesystem::path& file);

    // Creates a vessel as a plug-in would with oapiCreateVessel; 0 on failure
    // (the log says why).
    OBJHANDLE CreateVessel(const std::string& name, const std::string& className,
                           const VESSELSTATUS& status);

    const char* DebugString() const;
    World& world();

private:
    // A relative file name of LoadScenario or Save taken from the folder the
    // program was started in.
    std::filesystem::path FromStartFolder(const std::filesystem::path& file) const;

    std::unique_ptr<World> world_;
    // What the simulation restores when it ends: the working directory it
    // found (empty when there was none) and the world that ran before.
    std::filesystem::path startFolder_;
    World* previousWorld_ = nullptr;
};

}  // namespace kyr2host
