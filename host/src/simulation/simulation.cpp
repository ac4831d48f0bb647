// The public face of the host. Relative file names given to LoadScenario and
// Save are taken from the folder the program was started in when the file is
// there (or, for Save, always), else from the installation folder.
#include <kyr2host/output_file.h>
#include <kyr2host/simulation.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <system_error>

#include "resources/whole_file.h"
#include "scenario/world_scenario.h"
#include "world/group_names.h"
#include "world/world.h"

namespace kyr2host {

namespace fs = std::filesystem;

namespace {

// Has to run before the constructor changes the working directory, since an empty or relative root
// is resolved against the current one.
SimulationOptions WithAbsoluteRoot(SimulationOptions options) {
    std::error_code ec;
    if (options.root.empty()) options.root = fs::current_path(ec);
    options.root = fs::absolute(options.root, ec);
    return options;
}

// `written` is the key as the caller spelled it, and is shown only when it tells more than the
// code: key 0x1E written "0x1e" gives "key 0x1E", written "A" it gives "key A (0x1E)", and
// releasing it with left shift held adds " lshift up".
std::string KeyText(DWORD key, const KeyMods& mods, bool down, std::string_view written) {
    const std::string code = Format("0x%02X", static_cast<unsigned>(key));
    std::string text = "key ";
    if (written.empty() || SameIgnoringCase(written, code)) {
        text += code;
    } else {
        text.append(written).append(" (").append(code).append(")");
    }
    if (mods.lshift) text += " lshift";
    if (mods.rshift) text += " rshift";
    if (mods.lctrl) text += " lctrl";
    if (mods.rctrl) text += " rctrl";
    if (!down) text += " up";
    return text;
}

}  // namespace

// The order matters: the root is made absolute and the start folder noted while the working
// directory is still the caller's, and the world current until now is kept for the destructor to
// bring back.
Simulation::Simulation(SimulationOptions options) {
    options = WithAbsoluteRoot(std::move(options));
    std::error_code ec;
    // Stays empty when the current folder cannot be told; Save and the destructor check for that.
    startFolder_ = fs::current_path(ec);
    previousWorld_ = CurrentWorld();
    // A copy, because the options are moved into the world on the next line.
    const fs::path root = options.root;
    world_ = std::make_unique<World>(std::move(options));
    SetCurrentWorld(world_.get());
    fs::current_path(root, ec);
    // Not fatal: the simulation goes on in the old working directory, and relative names that fall
    // back to the installation folder are then looked up there instead.
    if (ec) world_->Log("root " + root.string() + " cannot be entered: " + ec.message());
}

// The world is destroyed while it is still the current one and the working directory is still the
// root; only then are the earlier world and folder put back. Simulations that overlap must
// therefore end in the reverse order of their making.
Simulation::~Simulation() {
    world_.reset();
    SetCurrentWorld(previousWorld_);
    std::error_code ec;
    if (!startFolder_.empty()) fs::current_path(startFolder_, ec);
}

// With an empty startFolder_ a relative name comes back unchanged, and so means the working
// directory.
fs::path Simulation::FromStartFolder(const fs::path& file) const {
    return file.is_absolute() ? file : startFolder_ / file;
}

World& Simulation::world() {
    return *world_;
}

Result Simulation::LoadScenario(const fs::path& file) {
    if (file.empty()) return Result::Fail("no scenario file named");
    // A relative name not found from the start folder is looked up in the
    // installation folder, the working directory.
    fs::path path = FromStartFolder(file);
    std::error_code ec;
    // An error while looking counts as not found. The bare relative name then resolves against the
    // working directory, which the constructor set to the root.
    if (file.is_relative() && !fs::exists(path, ec)) path = file;
    std::string text, reason;
    if (fs::is_directory(path, ec)) {
        reason = std::make_error_code(std::errc::is_a_directory).message();
    } else {
        // Room for the whole text at once, so that reading it copies it once.
        const uintmax_t size = fs::file_size(path, ec);
        // A failed size query only skips the reservation; the reading that follows gives the
        // reason to report.
        if (!ec) text.reserve(static_cast<size_t>(size));
        ReadWholeFile(path.string(), text, reason);
    }
    if (!reason.empty()) return Result::Fail(file.string() + ": cannot be read: " + reason);
    return LoadScenarioText(text, file.string());
}

// The call is qualified because the member LoadScenario hides the free function of that name.
Result Simulation::LoadScenarioText(std::string_view text, std::string_view name) {
    return kyr2host::LoadScenario(*world_, text, name);
}

// Zero, negative lengths and NaN all fail the first comparison; isfinite is there for positive
// infinity.
Result CheckStepLength(double dt) {
    if (dt > 0 && std::isfinite(dt)) return Result::Ok();
    return Result::Fail("a step of " + ShortestText(dt) +
                        " s cannot be taken: a step's length is a finite number of seconds "
                        "above 0");
}

// While the world has a state fault it is not stepped, and each call returns that fault. The fault
// is read after the step, so one that arises in this very step is reported at once.
Result Simulation::Step(double dt) {
    if (Result length = CheckStepLength(dt); !length) return length;
    if (world_->stateFault().empty()) world_->Step(dt);
    const std::string& fault = world_->stateFault();
    return fault.empty() ? Result::Ok() : Result::Fail(fault);
}

double Simulation::SimTime() const {
    return world_->simTime();
}

uint64_t Simulation::StepCount() const {
    return world_->stepCount();
}

// Returns what the vessel's callback returned, or 0 when no vessel has the focus or the focused
// one has no callbacks.
int Simulation::Key(DWORD key, KeyMods mods, bool down, std::string_view written) {
    World& world = *world_;
    VesselRecord* focus = world.focus();
    if (focus == nullptr) {
        world.Log(KeyText(key, mods, down, written) + ": no vessel has the focus");
        return 0;
    }
    // One byte for each key code, with the high bit set for a held key. A released key is left
    // unmarked though its modifiers are not, and a code of 256 or more is passed on without a
    // mark, as it would lie outside the array.
    char state[256] = {};
    const char held = static_cast<char>(0x80);
    if (mods.lshift) state[OAPI_KEY_LSHIFT] = held;
    if (mods.rshift) state[OAPI_KEY_RSHIFT] = held;
    if (mods.lctrl) state[OAPI_KEY_LCONTROL] = held;
    if (mods.rctrl) state[OAPI_KEY_RCONTROL] = held;
    if (down && key < sizeof state) state[key] = held;
    int result = 0;
    if (focus->callbacks != nullptr) {
        World::CallbackScope scope(world, *focus, "clbkConsumeBufferedKey",
                                   {static_cast<double>(key), down ? 1.0 : 0.0});
        result = focus->callbacks->clbkConsumeBufferedKey(key, down, state);
        scope.Result(result);
    }
    world.Log(KeyText(key, mods, down, written) + " to " + focus->name + ": " +
              (result != 0 ? "consumed" : "not consumed"));
    // Comes after the log line, which still reads the focused vessel's name: that vessel may be
    // among those deleted here.
    world.FlushDeletions();
    return result;
}

Result Simulation::SetFocus(const std::string& vessel) {
    VesselRecord* record = world_->VesselByName(vessel);
    if (record == nullptr) return Result::Fail("no vessel " + Echo(vessel));
    world_->SetFocus(record);
    return Result::Ok();
}

// A level outside 0 to 1 is clamped, not refused: 1.5 sets and logs 1. Only the first group of the
// given type is set.
Result Simulation::Thrust(const std::string& vessel, int groupType, double level) {
    VesselRecord* record = world_->VesselByName(vessel);
    if (record == nullptr) return Result::Fail("no vessel " + Echo(vessel));
    ThrusterGroupRecord* group = nullptr;
    for (ThrusterGroupRecord& candidate : record->groups) {
        if (candidate.type == groupType) {
            group = &candidate;
            break;
        }
    }
    if (group == nullptr) {
        return Result::Fail("vessel " + vessel + " has no thruster group " +
                            GroupTypeText(groupType));
    }
    const double clamped = std::clamp(level, 0.0, 1.0);
    group->SetLevel(clamped);
    world_->Log("thrust " + vessel + " group " + GroupTypeText(groupType) + " level " +
                ShortestText(clamped));
    return Result::Ok();
}

Result Simulation::Place(const std::string& vessel, const std::string& reference,
                         const VECTOR3& offset) {
    VesselRecord* record = world_->VesselByName(vessel);
    if (record == nullptr) return Result::Fail("no vessel " + Echo(vessel));
    const ObjectRecord* object = world_->ObjectByName(reference);
    if (object == nullptr) return Result::Fail("no object " + Echo(reference));
    // References are looked up among all objects, vessels included, so the vessel can find itself.
    if (object == record) return Result::Fail(vessel + " cannot be placed relative to itself");
    const std::string error = world_->Place(*record, *object, offset);
    if (!error.empty()) return Result::Fail(error);
    world_->Log("placed " + vessel + " at (" + ShortestText(offset.x) + ", " +
                ShortestText(offset.y) + ", " + ShortestText(offset.z) + ") of " + object->name);
    return Result::Ok();
}

Result Simulation::Dock(const std::string& vessel, int port, const std::string& other,
                        int otherPort) {
    VesselRecord* record = world_->VesselByName(vessel);
    if (record == nullptr) return Result::Fail("no vessel " + Echo(vessel));
    VesselRecord* mate = world_->VesselByName(other);
    if (mate == nullptr) return Result::Fail("no vessel " + Echo(other));
    // Port numbers are not checked here; an empty text from the world means success, and any other
    // becomes the failure's message.
    const std::string error = world_->Dock(*record, port, *mate, otherPort);
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

Result Simulation::Undock(const std::string& vessel, int port) {
    VesselRecord* record = world_->VesselByName(vessel);
    if (record == nullptr) return Result::Fail("no vessel " + Echo(vessel));
    const std::string error = world_->Undock(*record, port);
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

// A failed save gives an empty text and loses the reason; SaveTo returns it.
std::string Simulation::SaveText() {
    std::ostringstream text;
    if (!SaveTo(text)) return {};
    return text.str();
}

Result Simulation::SaveTo(std::ostream& text) {
    return SaveScenario(*world_, text);
}

Result Simulation::Save(const fs::path& file) {
    if (file.empty()) return Result::Fail("a save needs a file name");
    // Without this check the name would resolve against the working directory, and the save would
    // land in the installation folder.
    if (file.is_relative() && startFolder_.empty()) {
        return Result::Fail(file.string() +
                            ": cannot be written: the folder the program was started in is gone");
    }
    const fs::path path = FromStartFolder(file);
    std::string error;
    const std::unique_ptr<OutputFile> output = OutputFile::Open(path, error);
    // The vessels save their state also when the file cannot be written.
    std::ostream discarded(nullptr);
    // A stream without a buffer drops all that is written to it. The failure to open is reported
    // only after this call, so that the vessels' save callbacks run either way.
    const Result saved = SaveTo(output != nullptr ? output->stream() : discarded);
    if (output == nullptr) return Result::Fail(error);
    if (!saved) return Result::Fail(path.string() + ": not saved: " + saved.message);
    for (const std::string& removed : output->removedStale()) world_->Log(removed);
    // Reached only when the whole scenario was written; an earlier return leaves the output
    // uncommitted.
    error = output->Commit();
    if (!error.empty()) return Result::Fail(error);
    world_->Log("scenario saved in " + path.string());
    return Result::Ok();
}

OBJHANDLE Simulation::CreateVessel(const std::string& name, const std::string& className,
                                   const VESSELSTATUS& status) {
    VesselRecord* vessel = world_->CreateFromStatus(name, className, status);
    // Pending deletions are carried out before the caller gets the handle.
    world_->FlushDeletions();
    return vessel;
}

const char* Simulation::DebugString() const {
    return world_->debugString();
}

}  // namespace kyr2host
