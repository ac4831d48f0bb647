// A module's own scenario lines as one table that serves both saving and
// loading, so that the two cannot drift apart.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>

#include "deployable_mechanism.h"
#include "scenario_lines.h"
#include "sun_tracker.h"

namespace kyr2 {

// One line of a module's scenario block: a mechanism ("%d %0.4f") when it
// has a status, else a single value (written as the host writes a float,
// read with "%lf"): a field of the module, or a tracked part's angle.
template <class Module>
struct ScenarioLine {
    constexpr ScenarioLine(const char* lineKey, MechStatus Module::*mechanism,
                           double Module::*field)
        : key(lineKey), status(mechanism), value(field) {}
    constexpr ScenarioLine(const char* lineKey, SunTracker Module::*tracker)
        : key(lineKey), sunTracker(tracker) {}
    constexpr ScenarioLine(const char* lineKey, ElevationTracker Module::*tracker)
        : key(lineKey), elevationTracker(tracker) {}

    // The single value's field, of a module or of a const one.
    template <class Owner>
    auto& Value(Owner& module) const {
        if (sunTracker != nullptr) return (module.*sunTracker).trackState;
        if (elevationTracker != nullptr) return (module.*elevationTracker).trackState;
        return module.*value;
    }

    const char* key;
    MechStatus Module::*status = nullptr;  // null for a single value
    double Module::*value = nullptr;
    SunTracker Module::*sunTracker = nullptr;
    ElevationTracker Module::*elevationTracker = nullptr;
};

// Writes the table's lines in table order; the host's own lines come first.
template <class Module, std::size_t N>
void WriteScenarioLines(const Module& module, FILEHANDLE scn,
                        const ScenarioLine<Module> (&table)[N]) {
    for (const ScenarioLine<Module>& line : table) {
        if (line.status != nullptr) {
            WriteMechanismLine(scn, line.key, module.*line.status, module.*line.value);
        } else {
            WriteScenarioFloat(scn, line.key, line.Value(module));
        }
    }
}

// Reads `text` into the fields of the first line whose key it starts with
// (without regard to case) and returns true: the line is consumed. Returns
// false for a line of none of the table's keys, which belongs to the host.
template <class Module, std::size_t N>
bool ReadScenarioLine(Module& module, const char* text, const ScenarioLine<Module> (&table)[N]) {
    for (const ScenarioLine<Module>& line : table) {
        const char* value = MatchKey(text, line.key);
        if (value == nullptr) continue;
        if (line.status != nullptr) {
            ParseMechanismValue(value, module.*line.status, module.*line.value);
        } else {
            ParseDoubleValue(value, line.Value(module));
        }
        return true;
    }
    return false;
}

// Reads every line of the vessel's scenario block: the table's lines into
// the module's fields, every other line back to the host.
template <class Module, std::size_t N>
void ReadScenarioBlock(Module& module, FILEHANDLE scn, void* status,
                       const ScenarioLine<Module> (&table)[N]) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (!ReadScenarioLine(module, line, table)) module.ParseScenarioLineEx(line, status);
    }
}

}  // namespace kyr2
