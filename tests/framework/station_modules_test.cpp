// What the framework gives every station module, checked once across the
// modules as the host drives them: their scenario lines, the key filter, the
// Sun dead-band, the shorter way round, and a module object (the airlock
// module's too) destroyed before its set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mech_status.h"
#include "platform_station.h"
#include "temp_root.h"

namespace kyr2test {
namespace {

// A station module alone in a scenario, as vessel "M", with the focus.
struct Module {
    const char* className;
    const char* plugin;                     // its plug-in module in Modules/
    std::vector<std::string> savedAtStart;  // its module lines before any change
    std::vector<int> loadOrder;             // the animations loading sets, in order
};

const Module kDravek = {
    "Kyr2_93/Dravek", "Dravek", {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, {1, 0, 2}};
const Module kTavL3 = {"Kyr2_93/TAV-L3", "TAV_L3", {"DEPLOY 1 1.0000", "DOCKROTATE 0.5"}, {0}};
const Module kTavR1 = {"Kyr2_93/TAV-R1", "TAV_R1", {"DEPLOY 1 1.0000", "RADROTATE 0.5"}, {0, 1}};
const Module kKvru = {
    "Kyr2_93/KVRU", "KVRU", {"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.5"}, {0, 1, 2}};
// The airlock module, loaded from a block whose first line is the host's,
// starts with nobody aboard: its antenna's line alone.
const Module kSulm = {"Sulm", "Sulm", {"Ant 3 0.0000"}, {0}};

// Every module whose object the host creates: a new module is a new row.
const Module* const kModules[] = {&kDravek, &kTavL3, &kTavR1, &kKvru, &kSulm};

TEST(StationModules, DestroyedBeforeItsSetUpFreesOnlyItself) {
    for (const Module* module : kModules) {
        SCOPED_TRACE(module->className);
        Station station(Alone("M", module->className));
        CreateAndDestroyWithoutSetUp(
            station.root.path() / "Modules" / ModuleFileName(module->plugin),
            station.View("M").handle);
    }
}

// ---------------------------------------------------------------------------
// Scenario lines

struct LinesCase {
    const Module* module;
    std::vector<std::string> loaded;
    std::vector<std::string> saved;     // the module's lines as saved after loading
    std::vector<std::string> passedOn;  // the loaded lines that went to the host
};

// In every module with a "DEPLOY" line (its first), these lines read into it
// the same way, leaving the other lines as they start.
struct DeployLine {
    const char* line;
    const char* status;    // saved afterwards, null when it keeps its own
    const char* progress;  // saved afterwards, null when it keeps its own
};
const DeployLine kDeployLines[] = {
    {"deploy 3 0.25", "3", "0.2500"},   {"Deploy 2", "2", nullptr}, {"DEPLOY 0", "0", nullptr},
    {"DEPLOYED 1", nullptr, nullptr},  // the key's letters and more: consumed, nothing parses
    {"DEPLOY x 0.3", nullptr, nullptr},
};

std::vector<LinesCase> DeployLineCases() {
    std::vector<LinesCase> cases;
    for (const Module* module : kModules) {
        if (module->savedAtStart.front().rfind("DEPLOY ", 0) != 0) continue;
        const std::string start =
            module->savedAtStart.front().substr(std::string("DEPLOY ").size());
        const std::string startStatus = start.substr(0, start.find(' '));
        const std::string startProgress = start.substr(start.find(' ') + 1);
        for (const DeployLine& d : kDeployLines) {
            std::vector<std::string> saved = module->savedAtStart;
            saved.front() = std::string("DEPLOY ") + (d.status ? d.status : startStatus.c_str()) +
                            " " + (d.progress ? d.progress : startProgress.c_str());
            cases.push_back({module, {d.line}, saved, {}});
        }
    }
    return cases;
}

const LinesCase kModuleLineCases[] = {
    {&kDravek,
     {"SPROTATE 0.125", "AERIAL 1 1.0", "DEPLOY 3 0.25"},
     {"DEPLOY 3 0.2500", "AERIAL 1 1.0000", "SPROTATE 0.125"},
     {}},
    {&kDravek, {"Aerial 2"}, {"DEPLOY 0 0.0000", "AERIAL 2 0.0000", "SPROTATE 0"}, {}},
    {&kDravek, {"SPROTATE none"}, {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, {}},
    {&kDravek, {"SPROTATE0.5"}, {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0.5"}, {}},
    {&kDravek, {"SPRO 0.5"}, {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, {"SPRO 0.5"}},
    {&kTavL3, {"dockrotate 0.3"}, {"DEPLOY 1 1.0000", "DOCKROTATE 0.3"}, {}},
    {&kTavL3, {"DOCKROTATE abc"}, {"DEPLOY 1 1.0000", "DOCKROTATE 0.5"}, {}},
    {&kTavL3, {"DOCK 0.3"}, {"DEPLOY 1 1.0000", "DOCKROTATE 0.5"}, {"DOCK 0.3"}},
    {&kTavL3, {"RADROTATE 0.3"}, {"DEPLOY 1 1.0000", "DOCKROTATE 0.5"}, {"RADROTATE 0.3"}},
    {&kTavR1, {"RADROTATE 0.3", "DEPLOY 3 0.25"}, {"DEPLOY 3 0.2500", "RADROTATE 0.3"}, {}},
    {&kTavR1, {"RADROTATE 0.3", "DEPLOY 0 0.0000"}, {"DEPLOY 0 0.0000", "RADROTATE 0.3"}, {}},
    {&kTavR1, {"deploy 2 0.5", "radrotate 0.125"}, {"DEPLOY 2 0.5000", "RADROTATE 0.125"}, {}},
    {&kTavR1, {"DEPLOYED 1", "RADROTATE none"}, {"DEPLOY 1 1.0000", "RADROTATE 0.5"}, {}},
    {&kKvru, {"sprotate_1 0.3"}, {"DEPLOY 1 1.0000", "SPROTATE_1 0.3", "SPROTATE_2 0.5"}, {}},
    {&kKvru, {"Sprotate_2 0.75"}, {"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.75"}, {}},
    {&kKvru, {"SPROTATE_2 x"}, {"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.5"}, {}},
    {&kKvru,
     {"SPROTATE 0.3"},
     {"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.5"},
     {"SPROTATE 0.3"}},
    {&kKvru,
     {"SPROTATE_3 0.3"},
     {"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.5"},
     {"SPROTATE_3 0.3"}},
};

// A module reads its lines by key without regard to case, over the key's
// length, hands every other line to the host, sets its animations from what
// it read, and saves its lines last, after the host's own.
void ExpectLinesRead(const LinesCase& c) {
    Station station(Alone("M", c.module->className, c.loaded));
    const std::vector<std::string> lines = station.SavedLines("M");
    EXPECT_EQ(ModuleLines(lines), c.saved);
    ASSERT_GE(lines.size(), c.saved.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - c.saved.size(), lines.end()), c.saved);
    for (const std::string& line : c.loaded) {
        const bool passedOn =
            std::find(c.passedOn.begin(), c.passedOn.end(), line) != c.passedOn.end();
        EXPECT_EQ(HandedToHost(station, "M", line), passedOn) << line;
    }
    if (c.passedOn.empty()) {
        for (const std::string& entry : station.log) {
            EXPECT_EQ(entry.find("unknown scenario line"), std::string::npos) << entry;
        }
    }
    std::vector<std::vector<double>> expectedSets;
    for (int anim : c.module->loadOrder) {
        expectedSets.push_back({static_cast<double>(anim), station.AnimationState("M", anim)});
    }
    EXPECT_EQ(AnimationsSetDuring(station.View("M"), "clbkLoadStateEx"), expectedSets);
}

TEST(StationModules, ReadTheirDeployLineByItsKeyInAnyCase) {
    for (const LinesCase& c : DeployLineCases()) {
        SCOPED_TRACE(std::string(c.module->className) + ": " + c.loaded.front());
        ExpectLinesRead(c);
    }
}

TEST(StationModules, ReadTheirOwnLinesAndPassTheRestToTheHost) {
    for (const LinesCase& c : kModuleLineCases) {
        SCOPED_TRACE(std::string(c.module->className) + ": " + c.loaded.front());
        ExpectLinesRead(c);
    }
}

// A value of a module's line outside its range (a status 0 to 3, a progress
// or a fraction of a turn 0 to 1) is read as the module reads it, and the
// host logs it with file and line; values within it are not logged.
struct RangeCase {
    const Module* module;
    const char* line;
    std::vector<std::string> logged;  // after "test.scn:LINE: vessel M: "
};

const RangeCase kRangeCases[] = {
    {&kDravek, "AERIAL 7 9", {"AERIAL value 7 is outside 0..3", "AERIAL value 9 is outside 0..1"}},
    {&kDravek, "deploy -1 0.5", {"DEPLOY value -1 is outside 0..3"}},
    {&kDravek, "SPROTATE 1.5", {"SPROTATE value 1.5 is outside 0..1"}},
    {&kDravek, "AERIAL 3 1", {}},
    {&kDravek, "AERIAL x 9", {}},  // read up to the first value that is no number
    {&kTavL3, "DOCKROTATE -0.25", {"DOCKROTATE value -0.25 is outside 0..1"}},
    {&kTavR1, "RADROTATE 2", {"RADROTATE value 2 is outside 0..1"}},
    {&kTavR1, "DEPLOY 4 0", {"DEPLOY value 4 is outside 0..3"}},
    {&kKvru, "SPROTATE_1 1.01", {"SPROTATE_1 value 1.01 is outside 0..1"}},
    {&kKvru, "SPROTATE_2 -1", {"SPROTATE_2 value -1 is outside 0..1"}},
    {&kSulm, "Ant 9 0.5", {"Ant value 9 is outside 0..3"}},
};

TEST(StationModules, AValueOutsideItsRangeIsLoggedWithFileAndLine) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(std::string(c.module->className) + ": " + c.line);
        const std::string scenario = Alone("M", c.module->className, {c.line});
        const size_t at = scenario.find(std::string("  ") + c.line + "\n");
        ASSERT_NE(at, std::string::npos);
        const std::string where =
            "test.scn:" +
            std::to_string(std::count(scenario.begin(), scenario.begin() + at, '\n') + 1) +
            ": vessel M: ";
        Station station(scenario);
        std::vector<std::string> logged;
        for (const std::string& entry : station.log) {
            if (entry.find(" is outside ") != std::string::npos) logged.push_back(entry);
        }
        std::vector<std::string> expected;
        for (const std::string& entry : c.logged) expected.push_back(where + entry);
        EXPECT_EQ(logged, expected);
    }
}

// ---------------------------------------------------------------------------
// Keys

// A key that toggles a mechanism, and the mechanism's line right after.
struct ToggleKey {
    DWORD key;
    const char* line;
    const char* toggled;
};

struct KeyedModule {
    const char* vessel;  // which has the focus
    std::string scenario;
    std::vector<ToggleKey> keys;
    std::vector<DWORD> otherKeys;  // never consumed
    const char* commands;          // the fold commands a counted key sends, as the probes note them
};

// Each station stepped once, so that the platform section has looked at its
// side ports; the section with a command probe docked at its +z port.
std::vector<KeyedModule> KeyedModules() {
    return {
        {"M",
         Alone("M", kDravek.className),
         {{OAPI_KEY_G, "AERIAL", "3 0.0000"}, {OAPI_KEY_K, "DEPLOY", "3 0.0000"}},
         {OAPI_KEY_D, OAPI_KEY_E, OAPI_KEY_1},
         ""},
        {"P",
         Scenario(DockedStation({}, {{kSidePortPlusZ, "A", kCommandProbe, {}}}), "P"),
         {{OAPI_KEY_D, "DEPLOY", "2 1.0000"}},
         {OAPI_KEY_D + 1},
         "A:1;"},
        {"M",
         Alone("M", kTavR1.className),
         {{OAPI_KEY_D, "DEPLOY", "2 1.0000"}},
         {OAPI_KEY_G, OAPI_KEY_K, OAPI_KEY_2},
         ""},
        {"M",
         Alone("M", kKvru.className),
         {},
         {OAPI_KEY_D, OAPI_KEY_G, OAPI_KEY_K, OAPI_KEY_E},
         ""},
    };
}

struct KeyPress {
    const char* what;
    kyr2host::KeyMods mods;
    bool down;
};
// A key counts only when it is pressed with neither Shift nor Control held.
const KeyPress kIgnoredPresses[] = {
    {"left Shift", {true, false, false, false}, true},
    {"right Shift", {false, true, false, false}, true},
    {"left Control", {false, false, true, false}, true},
    {"right Control", {false, false, false, true}, true},
    {"release", {}, false},
};

// A key pressed on a fresh station: whether it was consumed, the module's
// lines just before and after, and the probes' notes.
struct KeyOutcome {
    std::unique_ptr<Station> station;
    int consumed;
    std::vector<std::string> linesBefore, linesAfter;
    std::string commands;
};
KeyOutcome Press(const KeyedModule& m, DWORD key, const kyr2host::KeyMods& mods = {},
                 bool down = true) {
    KeyOutcome outcome;
    outcome.station = StartStation(m.scenario, true);
    Station& station = *outcome.station;
    station.Run(1, 1);
    outcome.linesBefore = SavedModuleLines(station, m.vessel);
    outcome.consumed = station.sim.Key(key, mods, down);
    outcome.linesAfter = SavedModuleLines(station, m.vessel);
    outcome.commands = station.sim.DebugString();
    return outcome;
}

TEST(StationModules, OnlyPlainPressesOfTheirKeysCount) {
    for (const KeyedModule& m : KeyedModules()) {
        for (const ToggleKey& k : m.keys) {
            SCOPED_TRACE(std::string(m.vessel) + " key " + std::to_string(k.key));
            for (const KeyPress& p : kIgnoredPresses) {
                const KeyOutcome o = Press(m, k.key, p.mods, p.down);
                EXPECT_EQ(o.consumed, 0) << p.what;
                EXPECT_EQ(o.linesAfter, o.linesBefore) << p.what;
                EXPECT_EQ(o.commands, "") << p.what;
            }
            const KeyOutcome o = Press(m, k.key);
            EXPECT_EQ(o.consumed, 1);
            std::vector<std::string> toggled = o.linesBefore;
            for (std::string& line : toggled) {
                if (line.rfind(std::string(k.line) + " ", 0) == 0) {
                    line = std::string(k.line) + " " + k.toggled;
                }
            }
            EXPECT_EQ(o.linesAfter, toggled);
            EXPECT_EQ(o.commands, m.commands);
        }
        for (DWORD key : m.otherKeys) {
            SCOPED_TRACE(std::string(m.vessel) + " other key " + std::to_string(key));
            const KeyOutcome o = Press(m, key);
            EXPECT_EQ(o.consumed, 0);
            EXPECT_EQ(o.linesAfter, o.linesBefore);
            EXPECT_EQ(o.commands, "");
        }
    }
}

// ---------------------------------------------------------------------------
// Sun tracking

// A module's tracked part as the Sun tables below move it.
struct Tracked {
    const Module* module;
    std::vector<std::string> lines;  // open, with the part at `angle`
    int anim;
    double angle;
    VECTOR3 tracking, reference, sign;  // the part's axes, in the vessel frame
    double dt, seconds;                 // how long to watch it
};

const Tracked kTracked[] = {
    {&kDravek,
     {"DEPLOY 1 1.0000", "SPROTATE 0.2"},
     2,
     0.2,
     {1, 0, 0},
     {0, 1, 0},
     {0, 0, 1},
     0.05,
     1},
    {&kTavL3, {"DOCKROTATE 0.2"}, 0, 0.2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 30},
    {&kTavR1, {"RADROTATE 0.7"}, 1, 0.7, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.1, 1},
    {&kKvru, {"SPROTATE_1 0.3"}, 0, 0.3, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 40},
};

// A Sun along either end of the tracking axis, off it towards the reference
// and sign axes by the given components.
struct SunCase {
    double end, reference, sign;
    bool turns;  // outside the dead-band of 3 degrees
};
const double kTan29 = std::tan(2.9 * PI / 180), kTan31 = std::tan(3.1 * PI / 180);
const SunCase kSunCases[] = {
    {1, 0, 0, false},       {-1, 0, 0, false},       {1, 0, kTan29, false},  {-1, 0, kTan29, false},
    {1, -kTan29, 0, false}, {-1, -kTan29, 0, false}, {1, 0.03, 0.03, false}, {-1, 0, 0.04, false},
    {1, 0, kTan31, true},   {-1, 0, kTan31, true},
};

TEST(StationModules, HoldStillWhileTheSunIsWithinThreeDegreesOfTheTrackingAxis) {
    for (const Tracked& t : kTracked) {
        for (const SunCase& c : kSunCases) {
            const VECTOR3 sun = t.tracking * c.end + t.reference * c.reference + t.sign * c.sign;
            SCOPED_TRACE(std::string(t.module->className) + " Sun " + std::to_string(sun.x) + " " +
                         std::to_string(sun.y) + " " + std::to_string(sun.z));
            Station station(Alone("M", t.module->className, t.lines, sun));
            const int sets = SetCount(station, "M", t.anim);
            station.Run(t.seconds, t.dt);
            EXPECT_EQ(station.AnimationState("M", t.anim) != t.angle, c.turns);
            EXPECT_EQ(SetCount(station, "M", t.anim) != sets, c.turns);
        }
    }
}

// From 0.9 towards a Sun at 0.1 of a turn: up through 1, wrapping to 0, the
// shorter way, and exactly onto the target.
TEST(StationModules, TurnTheShorterWayThroughAFullTurnAndLandExactly) {
    struct Case {
        const Module* module;
        const char* line;
    };
    const Case cases[] = {{&kTavL3, "DOCKROTATE 0.9"}, {&kKvru, "SPROTATE_1 0.9"}};
    const double turn = 0.2 * PI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module->className);
        Station station(
            Alone("M", c.module->className, {c.line}, {0, std::cos(turn), std::sin(turn)}));
        bool passedZero = false;
        for (int step = 1; step <= 30; ++step) {
            station.Run(1, 1);
            const double state = station.AnimationState("M", 0);
            EXPECT_TRUE(state < 0.15 || state > 0.85) << "step " << step << ": " << state;
            EXPECT_LT(state, 1.0);
            passedZero = passedZero || state < 0.05;
        }
        EXPECT_TRUE(passedZero);
        EXPECT_NEAR(station.AnimationState("M", 0), 0.1, 1e-9);
        const int sets = SetCount(station, "M", 0);
        station.Run(5, 1);
        EXPECT_EQ(SetCount(station, "M", 0), sets) << "the part did not land exactly";
    }
}

}  // namespace
}  // namespace kyr2test
