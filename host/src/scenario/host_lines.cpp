// The host's lines of a vessel's scenario block, in the simulator's keys and
// formats: positions relative to the reference planet, angles in degrees.
#include <algorithm>
#include <cmath>

#include "scenario/world_scenario.h"
#include "world/rotation.h"
#include "world/state_range.h"
#include "world/world.h"

namespace kyr2host {

namespace {

bool ParseVectorValue(std::string_view word, double& value) {
    return ParseNumber(word, value) && InStateRange(value);
}

bool ParseVector(const std::vector<std::string_view>& words, VECTOR3& v) {
    return words.size() == 4 && ParseVectorValue(words[1], v.x) &&
           ParseVectorValue(words[2], v.y) && ParseVectorValue(words[3], v.z);
}

// Largest port or tank index, or channel number, a scenario line may name.
constexpr double kMaxIndex = 1e6;
// Most values a NAVFREQ line may hold.
constexpr size_t kMaxNavFrequencies = 32;

// A whole number from 0 to kMaxIndex.
bool ParseIndex(std::string_view word, int& index) {
    double number = 0;
    if (!ParseNumber(word, number) || number < 0 || number > kMaxIndex ||
        number != std::floor(number)) {
        return false;
    }
    index = static_cast<int>(number);
    return true;
}

// "idx:level"
bool ParsePropellantItem(std::string_view item, int& index, double& level) {
    const size_t colon = item.find(':');
    return colon != std::string_view::npos && ParseIndex(item.substr(0, colon), index) &&
           ParseNumber(item.substr(colon + 1), level);
}

// "port:matePort,mateName"
bool ParseDockItem(std::string_view item, PendingDock& dock) {
    const size_t colon = item.find(':');
    const size_t comma = item.find(',');
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon ||
        comma + 1 >= item.size()) {
        return false;
    }
    dock.mate = std::string(item.substr(comma + 1));
    return ParseIndex(item.substr(0, colon), dock.port) &&
           ParseIndex(item.substr(colon + 1, comma - colon - 1), dock.matePort);
}

// The items of a DOCKINFO line's words after the key. A mate's name may hold
// blanks but no ':', so a word with a ':' starts an item and a word without one
// continues the name before it, blanks kept as they stand.
std::vector<std::string_view> DockItems(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> items;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (items.empty() || word.find(':') != std::string_view::npos) {
            items.push_back(word);
        } else {
            std::string_view& item = items.back();
            item = std::string_view(item.data(),
                                    static_cast<size_t>(word.data() + word.size() - item.data()));
        }
    }
    return items;
}

// Logs what a line of the vessel's block says that the host could not follow,
// with its file and line while the scenario loads.
void LogLineNote(const World& world, const VesselRecord& vessel, const std::string& what) {
    world.Log(LineWhere(vessel) + "vessel " + vessel.name + ": " + what);
}

bool ParseStatus(World& world, const std::vector<std::string_view>& words, VesselLoadState& state,
                 const VesselRecord& vessel) {
    if (words.size() < 2 || words.size() > 3) return false;
    if (SameIgnoringCase(words[1], "Orbiting")) {
        state.landed = false;
    } else if (SameIgnoringCase(words[1], "Landed")) {
        state.landed = true;
    } else {
        return false;
    }
    state.body = &world.planet();
    if (words.size() == 3) {
        const ObjectRecord* body = world.ObjectByName(words[2]);
        if (body != nullptr && body->kind == ObjectRecord::Kind::Body) {
            state.body = body;
        } else {
            LogLineNote(
                world, vessel,
                "STATUS names no body " + Echo(words[2]) + "; taken as " + world.planet().name);
        }
    }
    return true;
}

// The words after the key, each a channel number, joined by blanks; false
// when one is not a whole number from 0 to kMaxIndex or their count is off.
bool ParseChannels(const std::vector<std::string_view>& words, size_t least, size_t most,
                   std::string& channels) {
    if (words.size() < 1 + least || words.size() > 1 + most) return false;
    std::string text;
    for (size_t i = 1; i < words.size(); ++i) {
        int channel = 0;
        if (!ParseIndex(words[i], channel)) return false;
        text += (i > 1 ? " " : "") + std::to_string(channel);
    }
    channels = std::move(text);
    return true;
}

// Appends a value with `decimals` decimals, never "-0.000": the text a value
// that rounds to zero reads back as.
void AppendFixedValue(std::string& out, double value, int decimals) {
    const size_t start = out.size();
    AppendFixed(out, value, decimals);
    if (out[start] == '-' && out.find_first_not_of("-0.", start) == std::string::npos) {
        out.erase(start, 1);
    }
}

std::string FixedText(double value, int decimals) {
    std::string text;
    AppendFixedValue(text, value, decimals);
    return text;
}

void AppendVector(std::string& out, const VECTOR3& v, int decimals) {
    AppendFixedValue(out, v.x, decimals);
    out += ' ';
    AppendFixedValue(out, v.y, decimals);
    out += ' ';
    AppendFixedValue(out, v.z, decimals);
}

// Decimals of the angles of an AROT line.
constexpr int kAngleDecimals = 6;

// Appends an angle of (-180, 180] degrees as written: -180 is written as 180,
// the text that 180 reads back as.
void AppendTurn(std::string& out, double degrees) {
    static const std::string backHalfTurn = FixedText(-180, kAngleDecimals);
    const size_t start = out.size();
    AppendFixedValue(out, degrees, kAngleDecimals);
    if (out.compare(start, std::string::npos, backHalfTurn) == 0) out.erase(start, 1);
}

// Appends the AROT line of a rotation in the one form that reads back as
// itself. A pitch written as +-90 degrees reads back in gimbal lock, where the
// whole turn about the one remaining axis is gamma's; so it is written that
// way already (alpha 0), not as another split of the same orientation.
void AppendRotation(std::string& out, const MATRIX3& rotation) {
    static const std::string up = FixedText(90, kAngleDecimals);
    static const std::string down = FixedText(-90, kAngleDecimals);
    VECTOR3 angles = AnglesFromRotation(rotation) * DEG;
    const std::string beta = FixedText(angles.y, kAngleDecimals);
    if (beta == up || beta == down) {
        angles.x = 0;
        angles.z = std::atan2(-rotation.m21, rotation.m22) * DEG;
    }
    AppendTurn(out, angles.x);
    out += ' ';
    out += beta;
    out += ' ';
    AppendTurn(out, angles.z);
}

// What a host line's reader works on: the vessel, and the state being read
// into (STATUS, RPOS, RVEL, AROT and VROT go there; the others onto the vessel).
struct LineTarget {
    World& world;
    VesselRecord& vessel;
    VesselLoadState& state;
};

using LineWords = std::vector<std::string_view>;

bool ReadStatus(LineTarget& target, const LineWords& words) {
    return ParseStatus(target.world, words, target.state, target.vessel);
}

bool ReadPosition(LineTarget& target, const LineWords& words) {
    VECTOR3 v{};
    if (!ParseVector(words, v)) return false;
    target.state.rpos = v;
    return true;
}

bool ReadVelocity(LineTarget& target, const LineWords& words) {
    VECTOR3 v{};
    if (!ParseVector(words, v)) return false;
    target.state.rvel = v;
    return true;
}

bool ReadAngles(LineTarget& target, const LineWords& words) {
    VECTOR3 v{};
    if (!ParseVector(words, v)) return false;
    target.state.rotation = RotationFromAngles(v * RAD);
    return true;
}

bool ReadTurn(LineTarget& target, const LineWords& words) {
    VECTOR3 v{};
    if (!ParseVector(words, v)) return false;
    target.state.angularVel = v * RAD;
    return true;
}

bool ReadPropellant(LineTarget& target, const LineWords& words) {
    VesselRecord& vessel = target.vessel;
    bool ok = true;
    for (size_t i = 1; i < words.size(); ++i) {
        int index = 0;
        double level = 0;
        if (!ParsePropellantItem(words[i], index, level)) {
            ok = false;
        } else if (static_cast<size_t>(index) >= vessel.propellants.size()) {
            LogLineNote(target.world, vessel, "PRPLEVEL names no tank " + std::to_string(index));
        } else {
            PropellantRecord& tank = vessel.propellants[static_cast<size_t>(index)];
            tank.mass = std::clamp(level, 0.0, 1.0) * tank.maxMass;
        }
    }
    return ok;
}

bool ReadDocks(LineTarget& target, const LineWords& words) {
    bool ok = true;
    for (const std::string_view item : DockItems(words)) {
        PendingDock dock;
        if (ParseDockItem(item, dock)) {
            dock.where = LineWhere(target.vessel);
            target.vessel.pendingDocks.push_back(std::move(dock));
        } else {
            ok = false;
        }
    }
    return ok;
}

bool ReadNavFrequencies(LineTarget& target, const LineWords& words) {
    return ParseChannels(words, 1, kMaxNavFrequencies, target.vessel.navFrequencies);
}

bool ReadTransponder(LineTarget& target, const LineWords& words) {
    return ParseChannels(words, 1, 1, target.vessel.transponderChannel);
}

void WriteStatus(const World& world, const VesselRecord& vessel, std::string& out) {
    out += vessel.landed ? "Landed " : "Orbiting ";
    out += world.planet().name;
}

void WritePosition(const World& world, const VesselRecord& vessel, std::string& out) {
    AppendVector(out, vessel.pos - world.planet().pos, 3);
}

void WriteVelocity(const World& world, const VesselRecord& vessel, std::string& out) {
    AppendVector(out, vessel.vel - world.planet().vel, 4);
}

void WriteAngles(const World&, const VesselRecord& vessel, std::string& out) {
    AppendRotation(out, vessel.rotation);
}

// Decimals of a VROT line.
constexpr int kTurnRateDecimals = 4;
// Rates up to this many deg/s are written as they stand: read back (times
// RAD) and turned into degrees again, they land within a few units in the
// last place, far below the line's last decimal.
constexpr double kPlainTurnRate = 0x1p32;

// The deg/s written of a rate of `degrees` (w * DEG). Beyond kPlainTurnRate
// its text read back and turned into degrees again can land a unit in the
// last place away, which the next save would write: so that one is written,
// whose text reads back as itself.
double WrittenTurnRate(double degrees) {
    if (!(std::fabs(degrees) > kPlainTurnRate)) return degrees;
    double read = degrees;
    ParseNumber(FixedText(degrees, kTurnRateDecimals), read);
    return read * RAD * DEG;
}

// A turn too slow to show in the line's decimals reads back as none.
void WriteTurnRate(const World&, const VesselRecord& vessel, std::string& out) {
    static const std::string none = [] {
        std::string text;
        AppendVector(text, VECTOR3{0, 0, 0}, kTurnRateDecimals);
        return text;
    }();
    const size_t start = out.size();
    const VECTOR3 degrees = vessel.angularVel * DEG;
    AppendVector(
        out,
        VECTOR3{WrittenTurnRate(degrees.x), WrittenTurnRate(degrees.y), WrittenTurnRate(degrees.z)},
        kTurnRateDecimals);
    if (out.compare(start, std::string::npos, none) == 0) out.resize(start);
}

// Decimals of a tank's level, and the level of one the simulator leaves out.
constexpr int kLevelDecimals = 6;
constexpr std::string_view kEmptyLevel = "0.000000";

void WritePropellant(const World&, const VesselRecord& vessel, std::string& out) {
    const size_t start = out.size();
    for (const PropellantRecord& tank : vessel.propellants) {
        const size_t item = out.size();
        if (item > start) out += ' ';
        AppendInteger(out, tank.index);
        out += ':';
        const size_t level = out.size();
        AppendFixed(out, tank.maxMass > 0 ? tank.mass / tank.maxMass : 0.0, kLevelDecimals);
        if (out.compare(level, std::string::npos, kEmptyLevel) == 0) out.resize(item);
    }
}

void WriteDocks(const World&, const VesselRecord& vessel, std::string& out) {
    const size_t start = out.size();
    for (const DockRecord& dock : vessel.docks) {
        if (dock.mate == nullptr) continue;
        if (out.size() > start) out += ' ';
        AppendInteger(out, dock.index);
        out += ':';
        AppendInteger(out, dock.matePort);
        out += ',';
        out += dock.mate->name;
    }
}

void WriteNavFrequencies(const World&, const VesselRecord& vessel, std::string& out) {
    out += vessel.navFrequencies;
}

void WriteTransponder(const World&, const VesselRecord& vessel, std::string& out) {
    out += vessel.transponderChannel;
}

// The host's lines in the order they are written: the key, how its words are
// read (false: a value the host cannot take), and how the value of a vessel
// is appended (nothing appended: the line is left out).
struct HostLine {
    std::string_view key;  // a literal, so it ends in a zero as well
    bool (*read)(LineTarget& target, const LineWords& words);
    void (*write)(const World& world, const VesselRecord& vessel, std::string& out);
};

const HostLine kHostLines[] = {
    {"STATUS", ReadStatus, WriteStatus},
    {"RPOS", ReadPosition, WritePosition},
    {"RVEL", ReadVelocity, WriteVelocity},
    {"AROT", ReadAngles, WriteAngles},
    {"VROT", ReadTurn, WriteTurnRate},
    {"PRPLEVEL", ReadPropellant, WritePropellant},
    {"DOCKINFO", ReadDocks, WriteDocks},
    {"NAVFREQ", ReadNavFrequencies, WriteNavFrequencies},
    {"XPDR", ReadTransponder, WriteTransponder},
};

}  // namespace

bool ParseHostLine(World& world, VesselRecord& vessel, VesselLoadState& state, const char* line) {
    if (line == nullptr) return true;
    const std::string_view text = Trim(line);
    LineWords& words = state.words;
    AssignWords(text, words);
    if (words.empty()) return true;
    for (const HostLine& hostLine : kHostLines) {
        if (SameIgnoringCase(words[0], hostLine.key)) {
            LineTarget target{world, vessel, state};
            return hostLine.read(target, words);
        }
    }
    LogLineNote(world, vessel, "unknown scenario line '" + Echo(text) + "'");
    return true;
}

std::string BadLineMessage(const VesselRecord& vessel, std::string_view line) {
    return "vessel " + vessel.name + ": bad scenario line '" + Echo(Trim(line)) + "'";
}

void WriteDefaultState(const World& world, const VesselRecord& vessel, ScenarioWriter& writer) {
    if (std::string beyond = StateOutOfRange(world.planet(), vessel); !beyond.empty()) {
        writer.Refuse(std::move(beyond));
    }
    for (const HostLine& hostLine : kHostLines) {
        hostLine.write(world, vessel, writer.BeginItem(hostLine.key.data()));
        writer.EndItem(ScenarioWriter::Empty::Dropped);
    }
}

}  // namespace kyr2host
