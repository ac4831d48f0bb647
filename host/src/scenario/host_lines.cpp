// The host's lines of a vessel's scenario block, in the simulator's keys and
// formats: positions relative to the reference planet, angles in degrees.
#include <algorithm>
#include <cmath>

#include "scenario/world_scenario.h"
#include "world/rotation.h"
#include "world/world.h"

namespace kyr2host {

namespace {

bool ParseVectorValue(std::string_view word, double& value) {
    return ParseNumber(word, value) && std::fabs(value) <= kMaxStateValue;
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
            world.Log("vessel " + vessel.name + ": STATUS names no body " + Printable(words[2]) +
                      "; taken as " + world.planet().name);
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

// A value with `decimals` decimals, never "-0.000": the text a value that
// rounds to zero reads back as.
std::string FixedText(double value, int decimals) {
    std::string text = Format("%.*f", decimals, value);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string VectorText(const VECTOR3& v, int decimals) {
    return FixedText(v.x, decimals) + " " + FixedText(v.y, decimals) + " " +
           FixedText(v.z, decimals);
}

// Decimals of the angles of an AROT line.
constexpr int kAngleDecimals = 6;

// An angle of (-180, 180] degrees as written: -180 is written as 180, the
// text that 180 reads back as.
std::string TurnText(double degrees) {
    const std::string text = FixedText(degrees, kAngleDecimals);
    return text == FixedText(-180, kAngleDecimals) ? FixedText(180, kAngleDecimals) : text;
}

// The AROT line of a rotation in the one form that reads back as itself.
// A pitch written as +-90 degrees reads back in gimbal lock, where the whole
// turn about the one remaining axis is gamma's; so it is written that way
// already (alpha 0), not as another split of the same orientation.
std::string RotationText(const MATRIX3& rotation) {
    VECTOR3 angles = AnglesFromRotation(rotation) * DEG;
    const std::string beta = FixedText(angles.y, kAngleDecimals);
    if (beta == FixedText(90, kAngleDecimals) || beta == FixedText(-90, kAngleDecimals)) {
        angles.x = 0;
        angles.z = std::atan2(-rotation.m21, rotation.m22) * DEG;
    }
    return TurnText(angles.x) + " " + beta + " " + TurnText(angles.z);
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
            target.world.Log("vessel " + vessel.name + ": PRPLEVEL names no tank " +
                             std::to_string(index));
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

std::string StatusText(const World& world, const VesselRecord& vessel) {
    return (vessel.landed ? "Landed " : "Orbiting ") + world.planet().name;
}

std::string PositionText(const World& world, const VesselRecord& vessel) {
    return VectorText(vessel.pos - world.planet().pos, 3);
}

std::string VelocityText(const World& world, const VesselRecord& vessel) {
    return VectorText(vessel.vel - world.planet().vel, 4);
}

std::string AnglesText(const World&, const VesselRecord& vessel) {
    return RotationText(vessel.rotation);
}

// A turn too slow to show in the line's decimals reads back as none.
std::string TurnRateText(const World&, const VesselRecord& vessel) {
    const std::string turn = VectorText(vessel.angularVel * DEG, 4);
    return turn != VectorText(VECTOR3{0, 0, 0}, 4) ? turn : std::string();
}

std::string PropellantText(const World&, const VesselRecord& vessel) {
    std::string value;
    for (const PropellantRecord& tank : vessel.propellants) {
        const std::string level = Format("%.6f", tank.maxMass > 0 ? tank.mass / tank.maxMass : 0.0);
        if (level == "0.000000") continue;  // the simulator leaves out empty tanks
        value += Format("%s%u:%s", value.empty() ? "" : " ", tank.index, level.c_str());
    }
    return value;
}

std::string DocksText(const World&, const VesselRecord& vessel) {
    std::string value;
    for (const DockRecord& dock : vessel.docks) {
        if (dock.mate == nullptr) continue;
        value += Format("%s%u:%d,%s", value.empty() ? "" : " ", dock.index, dock.matePort,
                        dock.mate->name.c_str());
    }
    return value;
}

std::string NavFrequenciesText(const World&, const VesselRecord& vessel) {
    return vessel.navFrequencies;
}

std::string TransponderText(const World&, const VesselRecord& vessel) {
    return vessel.transponderChannel;
}

// The host's lines in the order they are written: the key, how its words are
// read (false: a value the host cannot take), and the value written for a
// vessel (empty: the line is left out).
struct HostLine {
    const char* key;
    bool (*read)(LineTarget& target, const LineWords& words);
    std::string (*write)(const World& world, const VesselRecord& vessel);
};

const HostLine kHostLines[] = {
    {"STATUS", ReadStatus, StatusText},         {"RPOS", ReadPosition, PositionText},
    {"RVEL", ReadVelocity, VelocityText},       {"AROT", ReadAngles, AnglesText},
    {"VROT", ReadTurn, TurnRateText},           {"PRPLEVEL", ReadPropellant, PropellantText},
    {"DOCKINFO", ReadDocks, DocksText},         {"NAVFREQ", ReadNavFrequencies, NavFrequenciesText},
    {"XPDR", ReadTransponder, TransponderText},
};

}  // namespace

bool ParseHostLine(World& world, VesselRecord& vessel, VesselLoadState& state, const char* line) {
    if (line == nullptr) return true;
    const std::string_view text = Trim(line);
    const LineWords words = Words(text);
    if (words.empty()) return true;
    for (const HostLine& hostLine : kHostLines) {
        if (SameIgnoringCase(words[0], hostLine.key)) {
            LineTarget target{world, vessel, state};
            return hostLine.read(target, words);
        }
    }
    world.Log("vessel " + vessel.name + ": unknown scenario line '" + Printable(text) + "'");
    return true;
}

std::string BadLineMessage(const VesselRecord& vessel, std::string_view line) {
    return "vessel " + vessel.name + ": bad scenario line '" + Printable(Trim(line)) + "'";
}

void WriteDefaultState(const World& world, const VesselRecord& vessel, ScenarioWriter& writer) {
    for (const HostLine& hostLine : kHostLines) {
        const std::string value = hostLine.write(world, vessel);
        if (!value.empty()) writer.Item(hostLine.key, value.c_str());
    }
}

}  // namespace kyr2host
