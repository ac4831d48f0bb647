// An events file run as a script on the station scenario, for a few seconds
// of simulation time, up to the first event that fails; `save` events save
// to text only (no file is written).
// The station's save must then load and save again as the same text.
#include <kyr2host/event_script.h>

#include <filesystem>

#include "fuzz_support.h"

namespace {

constexpr double kStep = 0.1;  // s
constexpr uint64_t kSteps = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kyr2fuzz::Prepare();
    std::vector<kyr2host::Event> events;
    if (!kyr2host::ParseEvents(kyr2fuzz::Text(data, size), "fuzz.events", events)) return 0;
    std::string saved;
    {
        kyr2host::SimulationOptions options;
        options.root = kyr2fuzz::Root();
        kyr2host::Simulation sim(options);
        const auto scenario =
            std::filesystem::path(kyr2fuzz::Root()) / "Scenarios" / "Kyr-2 station.scn";
        if (!sim.LoadScenario(scenario)) kyr2fuzz::Finding("the station does not load");
        kyr2host::ScriptSteps run;
        run.dt = kStep;
        run.steps = kSteps;
        run.save = [&sim](const kyr2host::Event&) {
            sim.SaveText();
            return kyr2host::Result::Ok();
        };
        kyr2host::RunEventScript(sim, events, run);
        saved = sim.SaveText();
    }
    kyr2fuzz::CheckRoundTrip(saved, "station.scn", 0);
    return 0;
}
