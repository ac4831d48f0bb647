// The simulator's own runs (real-simulator/: each NAME.scn as it was run
// there, NAME.saved-by-simulator.scn the state it saved at the end): every
// save loads in our host and keeps the simulator's own sections and lines,
// and every scenario run here by the command ends where the simulator ended.
#include <Orbitersdk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = REAL_SIMULATOR_DIR;
const char* const kCaseNames[] = {"rot", "vrot", "dock", "misc"};
constexpr double kDt = 0.05;  // s, the step the simulator ran with

// How far our run may end from the simulator's, and why (measured in
// brackets):
// - positions: the two integrators part by centimetres in 60 s of orbit (the
//   simulator also feels the Moon's and the Sun's tides, millimetres), and a
//   burn's start and end fall within a step of the simulator's; 1 m is what
//   the cross-check asks (0.07 m coasting, 0.18 m after the burn).
constexpr double kPosition = 1.0;  // m
// - velocities: to the last of the save's 4 decimals (1e-4).
constexpr double kVelocity = 1e-3;  // m/s
// - orientation where nothing turns: the saved angles are the loaded ones.
constexpr double kStillOrientation = 1e-6;  // matrix elements
// - orientation of a spinning vessel: its save keeps 3 decimals of a degree,
//   9e-6 rad an angle (8e-6 after 12 s of coupled spin).
constexpr double kTurnedOrientation = 3e-5;  // matrix elements
// - spin: the save keeps 4 decimals of a degree per second (5e-5).
constexpr double kSpin = 1e-4;  // deg/s
// - propellant: 6 decimals of the level (5e-7).
constexpr double kLevel = 2e-6;
// - the modules' own numbers: tracking angles in turns, saved with 3 decimals
//   (5e-4), the Sun's place by the date differing by 0.0004 degree (1e-6 of a
//   turn); 1e-3 of a turn is what the cross-check asks (4.9e-4).
constexpr double kModuleValue = 1e-3;
// The simulator leaves a slow spin out of its save (VROT 0.001 deg/s was
// not written); ours keeps it. A VROT only ours writes stays below this.
constexpr double kUnsavedSpin = 0.01;  // deg/s

using Line = std::vector<std::string>;  // its words, the key first

struct Vessel {
    std::string className;
    std::map<std::string, Line> lines;  // by key
};

struct Saved {
    double mjd = 0;
    std::map<std::string, Vessel> vessels;
};

Line Words(const std::string& text) {
    std::istringstream in(text);
    Line words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

Saved Parse(const std::string& text) {
    Saved saved;
    std::istringstream in(text);
    bool ships = false;
    Vessel* vessel = nullptr;
    for (std::string line; std::getline(in, line);) {
        const Line words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "Date" && words.size() == 3) saved.mjd = std::stod(words[2]);
        if (words[0] == "BEGIN_SHIPS" || words[0] == "END_SHIPS") {
            ships = words[0] == "BEGIN_SHIPS";
        } else if (ships && words[0] == "END") {
            vessel = nullptr;
        } else if (ships && vessel == nullptr) {
            const size_t colon = line.find(':');
            vessel = &saved.vessels[line.substr(0, colon)];
            vessel->className = line.substr(colon + 1);
        } else if (vessel != nullptr) {
            vessel->lines[words[0]] = words;
        }
    }
    return saved;
}

VECTOR3 Numbers(const Line& line) {
    return _V(std::stod(line.at(1)), std::stod(line.at(2)), std::stod(line.at(3)));
}

// The simulator's matrix for AROT angles in degrees (m13 = -sin beta).
MATRIX3 Orientation(const Line& line) {
    const VECTOR3 a = Numbers(line) * RAD;
    const double ca = std::cos(a.x), sa = std::sin(a.x), cb = std::cos(a.y), sb = std::sin(a.y);
    const double cc = std::cos(a.z), sc = std::sin(a.z);
    return mul(mul(_M(1, 0, 0, 0, ca, sa, 0, -sa, ca), _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb)),
               _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1));
}

double LargestDifference(const MATRIX3& a, const MATRIX3& b) {
    const double d[] = {a.m11 - b.m11, a.m12 - b.m12, a.m13 - b.m13, a.m21 - b.m21, a.m22 - b.m22,
                        a.m23 - b.m23, a.m31 - b.m31, a.m32 - b.m32, a.m33 - b.m33};
    double largest = 0;
    for (double x : d) largest = std::fmax(largest, std::fabs(x));
    return largest;
}

// "idx:level" items by tank.
std::map<std::string, double> Levels(const Line& line) {
    std::map<std::string, double> levels;
    for (size_t i = 1; i < line.size(); ++i) {
        const size_t colon = line[i].find(':');
        levels[line[i].substr(0, colon)] = std::stod(line[i].substr(colon + 1));
    }
    return levels;
}

bool IsNumber(const std::string& word, double& value) {
    std::istringstream in(word);
    return static_cast<bool>(in >> value) && in.eof();
}

// Word by word: numbers within `tolerance`, other words the same.
void ExpectSameWords(const Line& ours, const Line& theirs, double tolerance) {
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 1; i < ours.size(); ++i) {
        double a = 0, b = 0;
        if (IsNumber(ours[i], a) && IsNumber(theirs[i], b)) {
            EXPECT_NEAR(a, b, tolerance) << "word " << i;
        } else {
            EXPECT_EQ(ours[i], theirs[i]);
        }
    }
}

// Holds our saved state against the simulator's; `turning` names the vessels
// that spin in the scenario run.
void ExpectSameState(const Saved& ours, const Saved& theirs,
                     const std::vector<std::string>& turning) {
    EXPECT_NEAR(ours.mjd, theirs.mjd, 1e-9);
    ASSERT_EQ(ours.vessels.size(), theirs.vessels.size());
    for (const auto& [name, simulator] : theirs.vessels) {
        SCOPED_TRACE(name);
        ASSERT_EQ(ours.vessels.count(name), 1u);
        const Vessel& our = ours.vessels.at(name);
        EXPECT_EQ(our.className, simulator.className);
        const auto ourLine = [&our](const std::string& key) {
            auto it = our.lines.find(key);
            return it == our.lines.end() ? Line{} : it->second;
        };
        for (const auto& [key, line] : simulator.lines) {
            SCOPED_TRACE(key);
            // The simulator writes these for every vessel; ours where the scenario had them.
            if (key == "NAVFREQ" || key == "XPDR") continue;
            const Line mine = ourLine(key);
            ASSERT_FALSE(mine.empty()) << "our save has no " << key;
            if (key == "RPOS") {
                EXPECT_LT(length(Numbers(mine) - Numbers(line)), kPosition);
            } else if (key == "RVEL") {
                EXPECT_LT(length(Numbers(mine) - Numbers(line)), kVelocity);
            } else if (key == "AROT") {
                const bool turns = std::find(turning.begin(), turning.end(), name) != turning.end();
                EXPECT_LT(LargestDifference(Orientation(mine), Orientation(line)),
                          turns ? kTurnedOrientation : kStillOrientation);
            } else if (key == "VROT") {
                EXPECT_LT(length(Numbers(mine) - Numbers(line)), kSpin);
            } else if (key == "PRPLEVEL") {
                const auto a = Levels(mine), b = Levels(line);
                ASSERT_EQ(a.size(), b.size());
                for (const auto& [tank, level] : b) EXPECT_NEAR(a.at(tank), level, kLevel);
            } else {
                ExpectSameWords(mine, line, kModuleValue);
            }
        }
        for (const auto& [key, line] : our.lines) {
            if (simulator.lines.count(key) != 0) continue;
            if (key == "VROT") {
                EXPECT_LT(length(Numbers(line)), kUnsavedSpin) << name;
            } else {
                ADD_FAILURE() << name << ": only our save has " << key;
            }
        }
    }
}

// The vessels of a scenario that have a VROT line.
std::vector<std::string> Turning(const Saved& scenario) {
    std::vector<std::string> names;
    for (const auto& [name, vessel] : scenario.vessels) {
        if (vessel.lines.count("VROT") != 0) names.push_back(name);
    }
    return names;
}

std::string RunAndSave(const kyr2test::TempRoot& root, const std::string& arguments,
                       const fs::path& saved) {
    const kyr2test::CommandOutcome run =
        kyr2test::RunKyr2sim(arguments + " --root " + kyr2test::QuotedPath(root.path().string()) +
                             " --save " + kyr2test::QuotedPath(saved.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* complaint : {"unknown", "bad", "warning", "error"}) {
        EXPECT_EQ(run.output.find(complaint), std::string::npos) << run.output;
    }
    return kyr2test::ReadFile(saved);
}

fs::path CaseFile(const std::string& name, const char* ending) {
    return kCases / (name + ending);
}

TEST(RealSimulator, ItsSavesLoadAndKeepItsOwnSectionsAndLines) {
    kyr2test::TempRoot root;
    for (const std::string name : kCaseNames) {
        SCOPED_TRACE(name);
        const fs::path file = CaseFile(name, ".saved-by-simulator.scn");
        const std::string theirs = kyr2test::ReadFile(file);
        const std::string ours =
            RunAndSave(root, "run " + kyr2test::QuotedPath(file.string()) + " --steps 0",
                       root.path() / "reloaded.scn");
        const size_t camera = theirs.find("BEGIN_CAMERA");
        const std::string section = theirs.substr(camera, theirs.find("END_CAMERA") + 10 - camera);
        EXPECT_NE(ours.find(section), std::string::npos) << ours;
        for (const char* key : {"  Script ", "  Help ", "  NAVFREQ ", "  XPDR "}) {
            std::string line = theirs.substr(theirs.find(key));
            line = line.substr(0, line.find('\n') + 1);
            size_t counts[2] = {0, 0};
            for (const std::string* text : {&theirs, &ours}) {
                for (size_t at = text->find(line); at != std::string::npos;
                     at = text->find(line, at + 1)) {
                    ++counts[text == &ours];
                }
            }
            EXPECT_EQ(counts[1], counts[0]) << line;
        }
        ExpectSameState(Parse(ours), Parse(theirs), {});
    }
}

TEST(RealSimulator, ItsScenariosEndWhereItEnded) {
    kyr2test::TempRoot root;
    for (const std::string name : kCaseNames) {
        SCOPED_TRACE(name);
        const Saved scenario = Parse(kyr2test::ReadFile(CaseFile(name, ".scn")));
        const Saved theirs = Parse(kyr2test::ReadFile(CaseFile(name, ".saved-by-simulator.scn")));
        const long steps = std::lround((theirs.mjd - scenario.mjd) * 86400 / kDt);
        std::string arguments = "run " + kyr2test::QuotedPath(CaseFile(name, ".scn").string()) +
                                " --steps " + std::to_string(steps);
        const fs::path events = CaseFile(name, ".events");
        if (fs::exists(events)) arguments += " --events " + kyr2test::QuotedPath(events.string());
        const std::string ours = RunAndSave(root, arguments, root.path() / "end.scn");
        ExpectSameState(Parse(ours), theirs, Turning(scenario));
    }
}

}  // namespace
