#include "scenario/world_scenario.h"

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "world/flat_table.h"
#include "world/state_range.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// A vessel name of the scenario under its case-blind hash, in the check for
// a name given twice.
struct ShipName {
    uint64_t hash = 0;
    const std::string_view* name = nullptr;
    bool Used() const { return name != nullptr; }
    uint64_t Hash() const { return hash; }
};

// Empty when every block can be created: each ended before the next starts
// (no line of a block with the form of a first line, of a class the
// installation has), names free and classes loadable; `classes` receives
// each block's class, in the blocks' order.
std::string CheckShips(World& world, const ScenarioDocument& doc, std::string_view name,
                       std::vector<ClassRecord*>& classes) {
    FlatTable<ShipName> names;
    names.Reserve(doc.ships.size());
    classes.reserve(doc.ships.size());
    const std::string_view planet = doc.hasPlanet ? doc.planetName : world.planet().name;
    for (const HeaderInBlock& header : doc.headersInBlocks) {
        if (VesselNameFault(header.name).empty() && world.modules().HasClass(header.className)) {
            return ScenarioWhere(name, header.number) + "'" + Echo(header.text) +
                   "' starts a vessel block, but vessel block " +
                   Echo(doc.ships[header.block].name) + " before it has no END";
        }
    }
    for (const ShipBlock& ship : doc.ships) {
        const std::string fault = VesselNameFault(ship.name);
        if (!fault.empty()) return ScenarioWhere(name, ship.line) + fault;
        const uint64_t hash = SpreadBits(CaseBlindHash{}(ship.name));
        const bool twice = names.Find(hash, [&ship, hash](const ShipName& entry) {
            return entry.hash == hash && SameIgnoringCase(*entry.name, ship.name);
        }) != nullptr;
        if (twice || SameIgnoringCase(ship.name, planet) ||
            world.ObjectByName(ship.name) != nullptr) {
            return ScenarioWhere(name, ship.line) + "the name " + std::string(ship.name) +
                   " is taken";
        }
        names.Add(ShipName{hash, &ship.name});
        std::string error;
        ClassRecord* vesselClass = world.modules().LoadClass(ship.className, error);
        if (vesselClass == nullptr) {
            return ScenarioWhere(name, ship.line) + "vessel " + std::string(ship.name) + ": " +
                   error;
        }
        classes.push_back(vesselClass);
    }
    if (doc.hasPlanet && !SameIgnoringCase(doc.planetName, world.planet().name) &&
        world.ObjectByName(doc.planetName) != nullptr) {
        return ScenarioWhere(name, doc.planetLine) + "the planet's name " + doc.planetName +
               " is taken";
    }
    return {};
}

void ApplyEnvironment(World& world, const ScenarioDocument& doc, std::string_view name) {
    Environment& environment = world.environment();
    environment.system = doc.system;
    environment.mjd0 = doc.mjd - world.simTime() / 86400.0;
    environment.hasDescription = doc.hasDescription;
    environment.description = doc.description;
    environment.lines = doc.environmentLines;
    environment.sections = doc.sections;
    environment.hasSun = doc.hasSun;
    environment.hasPlanet = doc.hasPlanet;
    if (doc.hasSun) world.sun().pos = doc.sun;
    if (doc.hasPlanet) {
        world.RenamePlanet(doc.planetName);
        world.planet().pos = doc.planet;
        world.planet().radius = doc.planetRadius;
        world.planet().gm = doc.planetGm;
        environment.planetGmGiven = doc.planetGmGiven;
    }
    world.PlaceSun();
    if (!doc.hasSun && !SameIgnoringCase(world.planet().name, "Earth")) {
        world.Log(std::string(name) + ": no Sun line: the Sun is placed by the date as seen from " +
                  "Earth, from " + world.planet().name);
    }
}

// The range that `ranges` gives the values of the line, or null: that of the
// first key the line starts with, without regard to case, as a module tells
// its keys apart.
const LineRange* RangeOf(std::string_view line, const std::vector<LineRange>& ranges) {
    for (const LineRange& range : ranges) {
        if (SameIgnoringCase(line.substr(0, range.key.size()), range.key)) return &range;
    }
    return nullptr;
}

// Logs, with its file and line, each value of the block's lines that lies
// outside the range its class gives it. The values are read as the module
// reads them, in order after the key, up to the first that is not a number.
void LogValuesOutOfRange(const World& world, const VesselRecord& vessel,
                         const ScenarioDocument& doc, const ShipBlock& ship, std::string_view name,
                         const std::vector<LineRange>& ranges) {
    if (ranges.empty()) return;
    for (size_t i = 0; i < ship.lineCount; ++i) {
        const BlockLine& line = doc.shipLines[ship.firstLine + i];
        const LineRange* range = RangeOf(line.text, ranges);
        if (range == nullptr) continue;
        const std::vector<std::string_view> words = Words(line.text.substr(range->key.size()));
        for (size_t v = 0; v < range->values.size() && v < words.size(); ++v) {
            double value = 0;
            if (!ParseNumber(words[v], value)) break;
            const auto [least, greatest] = range->values[v];
            if (value >= least && value <= greatest) continue;
            world.Log(ScenarioWhere(name, line.number) + "vessel " + vessel.name + ": " +
                      range->key + " value " + Echo(words[v]) + " is outside " +
                      ShortestText(least) + ".." + ShortestText(greatest));
        }
    }
}

// As in the simulator, a vessel of a scenario starts with empty tanks, and its
// PRPLEVEL line fills the ones it names. Empty when every host line of the
// block was taken, else "NAME:LINE: " and the fault of the first that was not.
// The lines' words are kept in `words`, lent to the reader and given back.
std::string LoadState(World& world, VesselRecord& vessel, const ScenarioDocument& doc,
                      const ShipBlock& ship, std::string_view name,
                      std::vector<std::string_view>& words) {
    for (PropellantRecord& tank : vessel.propellants) tank.mass = 0;
    ScenarioReader reader(vessel, doc, ship, name, world.planet(), std::move(words));
    if (vessel.callbacks != nullptr) {
        World::CallbackScope scope(world, vessel, "clbkLoadStateEx");
        vessel.callbacks->clbkLoadStateEx(reader.handle(), &reader.state());
    } else {
        char* line = nullptr;
        while (reader.Next(line)) {
            if (!ParseHostLine(world, vessel, reader.state(), line)) reader.MarkBad();
        }
    }
    reader.state().Apply(vessel);
    words = std::move(reader.state().words);
    if (reader.badLineNumber() == 0) return {};
    return ScenarioWhere(name, reader.badLineNumber()) + BadLineMessage(vessel, reader.badLine());
}

// Appends the text and a line end.
void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

// The kept sections that stood before the ships section, or after it.
void WriteKeptSections(const Environment& environment, bool afterShips, std::string& out) {
    for (const KeptSection& section : environment.sections) {
        if (section.afterShips != afterShips) continue;
        if (afterShips) out += '\n';
        AppendLine(out, section.begin);
        for (const std::string& line : section.lines) AppendLine(out, line);
        AppendLine(out, section.end);
        if (!afterShips) out += '\n';
    }
}

// Appends " " and the shortest text of each value.
void AppendValues(std::string& out, std::initializer_list<double> values) {
    for (const double value : values) {
        out += ' ';
        AppendShortest(out, value);
    }
}

// Creates and loads the scenario's vessels, of the classes CheckShips found,
// into `created`; empty when all were made, else the fault, with every vessel
// made so far deleted again: nothing is created when the text cannot be used.
std::string CreateShips(World& world, const ScenarioDocument& doc, std::string_view name,
                        const std::vector<ClassRecord*>& classes,
                        std::vector<VesselRecord*>& created) {
    std::string fault;
    world.ReserveVessels(doc.ships.size());
    created.reserve(doc.ships.size());
    std::vector<std::string_view> words;
    for (size_t i = 0; i < doc.ships.size(); ++i) {
        const ShipBlock& ship = doc.ships[i];
        std::string error;
        VesselRecord* vessel = world.CreateRecord(ship.name, ship.className, classes[i], error);
        if (vessel == nullptr) {
            fault =
                ScenarioWhere(name, ship.line) + "vessel " + std::string(ship.name) + ": " + error;
            break;
        }
        created.push_back(vessel);
        LogValuesOutOfRange(world, *vessel, doc, ship, name, classes[i]->lineRanges);
        fault = LoadState(world, *vessel, doc, ship, name, words);
        if (!fault.empty()) break;
    }
    if (!fault.empty()) {
        for (VesselRecord* made : created) world.DeleteVessel(made);
    }
    return fault;
}

// The created vessels' docks, clbkPostCreation, visuals and focus, in the
// simulator's order.
void StartShips(World& world, const ScenarioDocument& doc, std::string_view name,
                const std::vector<VesselRecord*>& created) {
    world.LinkPendingDocks(created);
    for (VesselRecord* vessel : created) {
        if (!vessel->deleted) world.PostCreation(*vessel);
    }
    for (VesselRecord* vessel : created) {
        if (!vessel->deleted) world.VisualCreated(*vessel);
    }
    VesselRecord* focus = doc.focus.empty() ? nullptr : world.VesselByName(doc.focus);
    if (!doc.focus.empty() && focus == nullptr) {
        world.Log(std::string(name) + ": focus vessel " + Echo(doc.focus) + " does not exist");
    }
    if (focus == nullptr && world.focus() == nullptr && !world.vessels().empty()) {
        focus = world.vessels().front();
    }
    if (world.focus() == nullptr) {
        world.GiveInitialFocus(focus);
    } else if (focus != nullptr) {
        world.SetFocus(focus);
    }
    for (VesselRecord* vessel : created) {
        if (!vessel->deleted) world.SettleAnimations(*vessel);
    }
}

// The saved text is built in pieces of about this many bytes, each written
// out when complete: a large scenario is never held whole.
constexpr size_t kSavedPiece = 1 << 16;

// Writes the piece built so far to `text` and empties it for the next.
void PassOn(std::string& piece, std::ostream& text) {
    text.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    piece.clear();
}

}  // namespace

Result LoadScenario(World& world, std::string_view text, std::string_view name) {
    ScenarioDocument doc;
    std::string error = ParseScenario(text, name, doc, [&](const std::string& w) { world.Log(w); });
    std::vector<ClassRecord*> classes;
    if (error.empty()) error = CheckShips(world, doc, name, classes);
    if (!error.empty()) return Result::Fail(error);
    ApplyEnvironment(world, doc, name);
    {
        const World::DeletionsHeld held(world);
        std::vector<VesselRecord*> created;
        error = CreateShips(world, doc, name, classes, created);
        if (error.empty()) StartShips(world, doc, name, created);
    }
    world.FlushDeletions();
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

Result SaveScenario(World& world, std::ostream& text) {
    if (std::string beyond = DateOutOfRange(world.mjd()); !beyond.empty()) {
        return Result::Fail(std::move(beyond));
    }
    const Environment& environment = world.environment();
    std::string out;
    out.reserve(2 * kSavedPiece);
    if (environment.hasDescription) {
        out += "BEGIN_DESC\n";
        for (const std::string& line : environment.description) AppendLine(out, line);
        out += "END_DESC\n\n";
    }
    const BodyRecord& sun = world.sun();
    const BodyRecord& planet = world.planet();
    out += "BEGIN_ENVIRONMENT\n  System ";
    AppendLine(out, environment.system);
    out += "  Date MJD";
    AppendValues(out, {world.mjd()});
    out += '\n';
    for (const std::string& line : environment.lines) {
        out += "  ";
        AppendLine(out, line);
    }
    if (environment.hasSun) {
        out += "  Sun";
        AppendValues(out, {sun.pos.x, sun.pos.y, sun.pos.z});
        out += '\n';
    }
    if (environment.hasPlanet) {
        out += "  Planet ";
        out += planet.name;
        AppendValues(out, {planet.pos.x, planet.pos.y, planet.pos.z, planet.radius});
        if (environment.planetGmGiven) AppendValues(out, {planet.gm});
        out += '\n';
    }
    out += "END_ENVIRONMENT\n\n";
    if (world.focus() != nullptr) {
        out += "BEGIN_FOCUS\n  Ship ";
        AppendLine(out, world.focus()->name);
        out += "END_FOCUS\n\n";
    }
    WriteKeptSections(environment, false, out);
    out += "BEGIN_SHIPS\n";
    std::string refusal;
    {
        const World::DeletionsHeld held(world);
        for (VesselRecord* vessel : std::vector<VesselRecord*>(world.vessels())) {
            if (vessel->deleted) continue;
            out += vessel->name;
            out += ':';
            AppendLine(out, vessel->className);
            ScenarioWriter writer(out);
            if (vessel->callbacks != nullptr) {
                World::CallbackScope scope(world, *vessel, "clbkSaveState");
                vessel->callbacks->clbkSaveState(writer.handle());
            } else {
                WriteDefaultState(world, *vessel, writer);
            }
            if (refusal.empty() && !writer.refusal().empty()) {
                refusal = "vessel " + vessel->name + ": " + writer.refusal();
            }
            out += "END\n";
            // Every vessel saves its state; once one is refused, nothing more
            // is passed on.
            if (!refusal.empty()) out.clear();
            if (out.size() >= kSavedPiece) PassOn(out, text);
        }
    }
    world.FlushDeletions();
    if (!refusal.empty()) return Result::Fail(refusal);
    out += "END_SHIPS\n";
    WriteKeptSections(environment, true, out);
    PassOn(out, text);
    return Result::Ok();
}

}  // namespace kyr2host
