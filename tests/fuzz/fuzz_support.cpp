/*
 * Checks that a saved simulation survives being loaded and saved again. One simulation loads the
 * text, steps and saves; a second loads that save and writes its own, and the two texts are
 * compared. Input that is refused, or that stops a step, ends the check quietly, while a failure
 * after that goes to Finding and aborts.
 */
#include "fuzz_support.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

namespace kyr2fuzz {

const char* Root() {
    return KYR2_FUZZ_ROOT;
}

void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(Root()) / "Modules")) {
        if (entry.path().extension() == ".so") {
            // RTLD_NODELETE keeps the library mapped after its last dlclose, so the returned
            // handle need not be kept.
            dlopen(entry.path().c_str(), RTLD_NOW | RTLD_NODELETE);
        }
    }
}

std::string Text(const uint8_t* data, size_t size) {
    // The length is given, so zero bytes in the input stay in the text.
    return std::string(reinterpret_cast<const char*>(data), size);
}

bool LoadAndSave(const std::string& text, const std::string& name, int steps, std::string& saved) {
    kyr2host::SimulationOptions options;
    options.root = Root();
    kyr2host::Simulation sim(options);
    if (!sim.LoadScenarioText(text, name)) return false;
    for (int i = 0; i < steps; ++i) {
        // A state beyond what a scenario holds stops the run: nothing is saved.
        if (!sim.Step(0.05)) return false;
    }
    std::ostringstream out;
    const kyr2host::Result result = sim.SaveTo(out);
    if (!result) Finding("a run whose every step held is not saved: " + result.message);
    saved = out.str();
    return true;
}

void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// The text without the crew lines of members killed by a crash (pulse 0):
// they are saved, and by the crew lines' rule not read back.
std::string WithoutKilledCrew(const std::string& text) {
    // The whole line must match: "  UMMUCREW X-30-0-70" is dropped, while "  UMMUCREW X-30-60-70"
    // is kept.
    static const std::regex killed("  UMMUCREW [^ ]*-[0-9]+-0-[0-9]+");
    std::istringstream lines(text);
    std::string kept, line;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, killed)) kept += line + "\n";
    }
    return kept;
}

void CheckRoundTrip(const std::string& text, const std::string& name, int steps) {
    std::string first;
    if (!LoadAndSave(text, name, steps, first)) return;
    kyr2host::SimulationOptions options;
    options.root = Root();
    std::string second;
    {
        // This simulation takes no step, so a difference comes from loading or saving and not from
        // motion.
        kyr2host::Simulation sim(options);
        const kyr2host::Result loaded = sim.LoadScenarioText(first, "first.scn");
        if (!loaded) Finding("the save does not load: " + loaded.message + "\n" + first);
        second = sim.SaveText();
    }
    if (second != WithoutKilledCrew(first))
        Finding("the save of the save differs:\n" + first + "\n---\n" + second);
}

}  // namespace kyr2fuzz
