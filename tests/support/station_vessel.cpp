/*
 * Runs scenarios in a simulation and turns the results into values that tests can compare. Station
 * loads its text on construction, then steps, and answers questions from a fresh view or a fresh
 * save. The free functions work on those answers: they filter saved lines, cut one callback's
 * calls out of the recorded list, and match calls or animation components against tables. The call
 * functions depend on the recording that Options switches on. Others read a mesh file or load a
 * plug-in directly.
 */
#include "station_vessel.h"

#include <gtest/gtest.h>
#include <shared_library.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kyr2test {

namespace {

kyr2host::SimulationOptions Options(const TempRoot& root, std::vector<std::string>& log) {
    kyr2host::SimulationOptions options;
    options.root = root.path();
    options.recordCalls = true;
    // The log is captured by reference, so it must outlive the simulation that holds this
    // function.
    options.log = [&log](double, const std::string& text) { log.push_back(text); };
    return options;
}

const char* const kHostKeys[] = {"STATUS", "RPOS", "RVEL", "AROT", "VROT", "PRPLEVEL", "DOCKINFO"};

bool IsHostLine(const std::string& line) {
    for (const char* key : kHostKeys) {
        // The space after the key demands a whole word, and the match is at column 0, so lines
        // must come in unindented, as BlockLines gives them.
        if (line.rfind(std::string(key) + " ", 0) == 0) return true;
    }
    return false;
}

}  // namespace

// Members are built in the order the class declares them: root and log must stay ahead of sim,
// which uses both from its start and is destroyed before them.
Station::Station(const std::string& scenario) : sim(Options(root, log)) {
    const kyr2host::Result loaded = sim.LoadScenarioText(scenario, "test.scn");
    // This records a failure without stopping the test, and the scenario text is printed with it
    // to show what was refused.
    if (!loaded) ADD_FAILURE() << loaded.message << "\n" << scenario;
}

void Station::Run(double seconds, double dt) {
    // Rounding matters because 0.3 / 0.1 comes out just under 3, and cutting it off would lose a
    // step. A time that is no multiple of dt goes to the nearest whole number of steps.
    const long steps = std::lround(seconds / dt);
    for (long i = 0; i < steps; ++i) sim.Step(dt);
}

int Station::StepsUntil(const std::function<bool()>& reached, int limit, double dt) {
    int steps = 0;
    // The condition is tested before each step, so one that already holds gives 0. A result equal
    // to the limit does not tell whether it came true on the last step.
    for (; steps < limit && !reached(); ++steps) sim.Step(dt);
    return steps;
}

kyr2host::VesselView Station::View(const std::string& vessel) {
    const std::optional<kyr2host::VesselView> view = kyr2host::ViewVessel(sim, vessel);
    if (!view) {
        ADD_FAILURE() << "no vessel " << vessel;
        return {};
    }
    return *view;
}

std::vector<std::string> Station::SavedLines(const std::string& vessel) {
    return BlockLines(sim.SaveText(), vessel);
}

std::string Station::Saved(const std::string& vessel, const std::string& key) {
    for (const std::string& line : SavedLines(vessel)) {
        if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

int Station::SavedStatus(const std::string& vessel, const std::string& key) {
    // The leading integer is read, so "1 1.0000" gives 1; a missing key gives an empty text, which
    // reads as 0.
    return std::atoi(Saved(vessel, key).c_str());
}

double Station::AnimationState(const std::string& vessel, int anim) {
    const kyr2host::VesselView view = View(vessel);
    if (anim < 0 || anim >= static_cast<int>(view.animations.size())) {
        ADD_FAILURE() << vessel << " has no animation " << anim;
        return -1;
    }
    return view.animations[anim].state;
}

VECTOR3 Station::SunInVesselFrame(const std::string& vessel) {
    const kyr2host::VesselView view = View(vessel);
    VECTOR3 sun{0, 0, 0};
    oapiGetGlobalPos(oapiGetObjectByName("Sun"), &sun);
    // Multiplying by the transposed rotation takes a global vector into the vessel's frame. The
    // result is not normalised: its length is the distance to the Sun.
    return tmul(view.rotation, sun - view.globalPos);
}

std::vector<std::string> ModuleLines(const std::vector<std::string>& blockLines) {
    std::vector<std::string> lines;
    for (const std::string& line : blockLines) {
        if (!IsHostLine(line)) lines.push_back(line);
    }
    return lines;
}

std::vector<kyr2host::RecordedCall> CallsDuring(const kyr2host::VesselView& view,
                                                const std::string& callback) {
    std::vector<kyr2host::RecordedCall> calls;
    bool inside = false;
    for (const kyr2host::RecordedCall& call : view.calls) {
        // Any later callback ends the range, even a second run of the same one. From clbkA, X, Y,
        // clbkB, asking for clbkA gives X and Y. The flag is set last so that the callback's own
        // entry stays out.
        const bool isCallback = call.name.rfind("clbk", 0) == 0 || call.name.rfind("ovc", 0) == 0;
        if (inside && isCallback) break;
        if (inside) calls.push_back(call);
        if (call.name == callback) inside = true;
    }
    return calls;
}

std::vector<std::vector<double>> AnimationsSetDuring(const kyr2host::VesselView& view,
                                                     const std::string& callback) {
    std::vector<std::vector<double>> set;
    for (const kyr2host::RecordedCall& call : CallsDuring(view, callback)) {
        if (call.name == "SetAnimation") set.push_back({call.numbers.at(0), call.numbers.at(1)});
    }
    return set;
}

std::vector<std::string> CallNames(const std::vector<kyr2host::RecordedCall>& calls) {
    std::vector<std::string> names;
    for (const kyr2host::RecordedCall& call : calls) names.push_back(call.name);
    return names;
}

void ExpectLeadingArguments(const std::vector<kyr2host::RecordedCall>& calls,
                            const std::vector<CallArguments>& cases) {
    for (const CallArguments& c : cases) {
        // The search starts from the beginning for each case, so two cases of one name are both
        // held against the same first call.
        const auto call =
            std::find_if(calls.begin(), calls.end(),
                         [&](const kyr2host::RecordedCall& r) { return r.name == c.name; });
        ASSERT_NE(call, calls.end()) << c.name;
        ASSERT_GE(call->numbers.size(), c.numbers.size()) << c.name;
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            EXPECT_DOUBLE_EQ(call->numbers[i], c.numbers[i]) << c.name << " argument " << i;
        }
    }
}

void ExpectRotations(const kyr2host::VesselView& view,
                     const std::vector<ExpectedRotation>& expected) {
    // Where each row lands: its animation and its index there.
    std::vector<ComponentPlace> places;
    std::vector<size_t> counts(view.animations.size(), 0);
    for (const ExpectedRotation& e : expected) {
        ASSERT_GE(e.animation, 0);
        ASSERT_LT(static_cast<size_t>(e.animation), counts.size());
        // Rows on animations 0, 1, 0 land at (0, 0), (1, 0) and (0, 1): the counter is the next
        // free index within that animation.
        places.push_back({e.animation, static_cast<int>(counts[e.animation]++)});
    }
    for (size_t a = 0; a < counts.size(); ++a) {
        // Equal counts rule out extra components and keep the indexing below within range.
        ASSERT_EQ(view.animations[a].components.size(), counts[a]) << "animation " << a;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        const ExpectedRotation& e = expected[i];
        ASSERT_LT(e.parent, static_cast<int>(places.size())) << "component " << i;
        const ComponentPlace place = places[i];
        // Places were gathered in a pass of their own, so a row's parent can be looked up whatever
        // animation it belongs to.
        ExpectComponent(view.animations[place.animation].components[place.component],
                        {e.groups, e.ref, e.axis, e.degrees, e.state0, e.state1},
                        e.parent < 0 ? kNoParentComponent : places[e.parent],
                        "component " + std::to_string(i));
    }
}

VECTOR3 MeshGroupNormal(const std::filesystem::path& mesh, int group) {
    // Lines other than GEOM before a group's geometry (LABEL, MATERIAL,
    // TEXTURE) are passed over; a vertex line may go on with a normal.
    std::ifstream in(mesh);
    std::string line;
    int g = -1;
    while (std::getline(in, line)) {
        int vertices = 0, triangles = 0;
        if (std::sscanf(line.c_str(), " GEOM %d %d", &vertices, &triangles) != 2) continue;
        // Groups count from 0 in file order. The vertex and triangle lines of a skipped group are
        // passed over by the GEOM test above.
        if (++g < group) continue;
        std::vector<VECTOR3> v(vertices);
        for (VECTOR3& p : v) {
            std::getline(in, line);
            std::sscanf(line.c_str(), "%lf %lf %lf", &p.x, &p.y, &p.z);
        }
        int a = 0, b = 0, c = 0;
        in >> a >> b >> c;
        // The triangle's indices count from 0 within the group. The normal keeps the length of the
        // cross product, twice the triangle's area, so compare directions, not vectors.
        return crossp(v[b] - v[a], v[c] - v[a]);
    }
    ADD_FAILURE() << mesh << " has no group " << group;
    return {0, 0, 0};
}

double AngleDegrees(const VECTOR3& a, const VECTOR3& b) {
    const double cosine = dotp(a, b) / (length(a) * length(b));
    // Rounding can carry the cosine of parallel vectors slightly past 1, where acos gives NaN; the
    // clamp prevents that.
    return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) * 180 / PI;
}

void CreateAndDestroyWithoutSetUp(const std::filesystem::path& plugin, OBJHANDLE vessel) {
    std::string error;
    void* library = kyr2host::OpenSharedLibrary(plugin.string(), error);
    ASSERT_NE(library, nullptr) << error;
    using Init = VESSEL* (*)(OBJHANDLE, int);
    using Exit = void (*)(VESSEL*);
    const auto init = reinterpret_cast<Init>(kyr2host::SharedLibrarySymbol(library, "ovcInit"));
    const auto exit = reinterpret_cast<Exit>(kyr2host::SharedLibrarySymbol(library, "ovcExit"));
    ASSERT_NE(init, nullptr);
    ASSERT_NE(exit, nullptr);
    VESSEL* object = init(vessel, 1);
    EXPECT_NE(object, nullptr);
    exit(object);
    // The exit function is also expected to take a null pointer.
    exit(nullptr);
    // The library closes last because the object's code, its destructor included, lives in it.
    kyr2host::CloseSharedLibrary(library);
}

}  // namespace kyr2test
