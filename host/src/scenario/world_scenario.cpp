#include "scenario/world_scenario.h"

#include <unordered_set>

#include "world/world.h"

namespace kyr2host {

namespace {

// Empty when every block can be created: names free and classes loadable.
std::string CheckShips(World& world, const ScenarioDocument& doc, std::string_view name) {
    std::unordered_set<std::string> names;
    const std::string planet = LowerCase(doc.hasPlanet ? doc.planetName : world.planet().name);
    for (const ShipBlock& ship : doc.ships) {
        const std::string fault = VesselNameFault(ship.name);
        if (!fault.empty()) return ScenarioWhere(name, ship.line) + fault;
        const std::string key = LowerCase(ship.name);
        if (!names.insert(key).second || key == planet ||
            world.ObjectByName(ship.name) != nullptr) {
            return ScenarioWhere(name, ship.line) + "the name " + ship.name + " is taken";
        }
        std::string error;
        if (world.modules().LoadClass(ship.className, error) == nullptr) {
            return ScenarioWhere(name, ship.line) + "vessel " + ship.name + ": " + error;
        }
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

// As in the simulator, a vessel of a scenario starts with empty tanks, and its
// PRPLEVEL line fills the ones it names. Empty when every host line of the
// block was taken, else "NAME:LINE: " and the fault of the first that was not.
std::string LoadState(World& world, VesselRecord& vessel, const ShipBlock& ship,
                      std::string_view name) {
    for (PropellantRecord& tank : vessel.propellants) tank.mass = 0;
    ScenarioReader reader(vessel, ship, world.planet());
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
    if (reader.badLineNumber() == 0) return {};
    return ScenarioWhere(name, reader.badLineNumber()) + BadLineMessage(vessel, reader.badLine());
}

// The kept sections that stood before the ships section, or after it.
void WriteKeptSections(const Environment& environment, bool afterShips, std::string& out) {
    for (const KeptSection& section : environment.sections) {
        if (section.afterShips != afterShips) continue;
        if (afterShips) out += "\n";
        out += section.begin + "\n";
        for (const std::string& line : section.lines) out += line + "\n";
        out += section.end + "\n";
        if (!afterShips) out += "\n";
    }
}

// Creates and loads the scenario's vessels into `created`; empty when all
// were made, else the fault, with every vessel made so far deleted again:
// nothing is created when the text cannot be used.
std::string CreateShips(World& world, const ScenarioDocument& doc, std::string_view name,
                        std::vector<VesselRecord*>& created) {
    std::string fault;
    for (const ShipBlock& ship : doc.ships) {
        std::string error;
        VesselRecord* vessel = world.CreateRecord(ship.name, ship.className, error);
        if (vessel == nullptr) {
            fault = ScenarioWhere(name, ship.line) + "vessel " + ship.name + ": " + error;
            break;
        }
        created.push_back(vessel);
        fault = LoadState(world, *vessel, ship, name);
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
        world.Log(std::string(name) + ": focus vessel " + Printable(doc.focus) + " does not exist");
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

}  // namespace

Result LoadScenario(World& world, std::string_view text, std::string_view name) {
    ScenarioDocument doc;
    std::string error = ParseScenario(text, name, doc, [&](const std::string& w) { world.Log(w); });
    if (error.empty()) error = CheckShips(world, doc, name);
    if (!error.empty()) return Result::Fail(error);
    ApplyEnvironment(world, doc, name);
    {
        const World::DeletionsHeld held(world);
        std::vector<VesselRecord*> created;
        error = CreateShips(world, doc, name, created);
        if (error.empty()) StartShips(world, doc, name, created);
    }
    world.FlushDeletions();
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

std::string SaveScenario(World& world) {
    const Environment& environment = world.environment();
    std::string out;
    if (environment.hasDescription) {
        out += "BEGIN_DESC\n";
        for (const std::string& line : environment.description) out += line + "\n";
        out += "END_DESC\n\n";
    }
    const BodyRecord& sun = world.sun();
    const BodyRecord& planet = world.planet();
    out += "BEGIN_ENVIRONMENT\n";
    out += "  System " + environment.system + "\n";
    out += "  Date MJD " + ShortestText(world.mjd()) + "\n";
    for (const std::string& line : environment.lines) out += "  " + line + "\n";
    if (environment.hasSun) {
        out += "  Sun " + ShortestText(sun.pos.x) + " " + ShortestText(sun.pos.y) + " " +
               ShortestText(sun.pos.z) + "\n";
    }
    if (environment.hasPlanet) {
        out += "  Planet " + planet.name + " " + ShortestText(planet.pos.x) + " " +
               ShortestText(planet.pos.y) + " " + ShortestText(planet.pos.z) + " " +
               ShortestText(planet.radius) +
               (environment.planetGmGiven ? " " + ShortestText(planet.gm) : "") + "\n";
    }
    out += "END_ENVIRONMENT\n\n";
    if (world.focus() != nullptr) {
        out += "BEGIN_FOCUS\n  Ship " + world.focus()->name + "\nEND_FOCUS\n\n";
    }
    WriteKeptSections(environment, false, out);
    out += "BEGIN_SHIPS\n";
    {
        const World::DeletionsHeld held(world);
        for (VesselRecord* vessel : std::vector<VesselRecord*>(world.vessels())) {
            if (vessel->deleted) continue;
            out += vessel->name + ":" + vessel->className + "\n";
            ScenarioWriter writer(out);
            if (vessel->callbacks != nullptr) {
                World::CallbackScope scope(world, *vessel, "clbkSaveState");
                vessel->callbacks->clbkSaveState(writer.handle());
            } else {
                WriteDefaultState(world, *vessel, writer);
            }
            out += "END\n";
        }
    }
    world.FlushDeletions();
    out += "END_SHIPS\n";
    WriteKeptSections(environment, true, out);
    return out;
}

}  // namespace kyr2host
