// Crew conservation over random sequences of extra-vehicular activity,
// return, hand-over, save, reload (also of an older save), vessel deletion,
// docking and undocking: the people in the world, aboard every airlock
// module and in every astronaut vessel, change only when a vessel is
// deleted, by the people it held; every module's empty mass is its own plus
// its crew's weights. Fixed seed; every person has values of its own (age,
// pulse, weight), which is what a hand-over vessel carries of a member.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "airlock_world.h"

namespace kyr2test {
namespace {

constexpr uint32_t kSeed = 20261221;
constexpr int kSequences = 2000;
constexpr int kOperations = 15;  // per sequence
constexpr int kModules = 3;

using Values = std::array<int, 3>;  // age, pulse, weight: who a person is

struct Person {
    Values values;
    std::string name;  // role, "-" and name as a crew line has them; empty when not known
};

// People by their values, counted.
using People = std::map<Values, int>;

// The name a member handed over comes aboard under when its record is gone
// (a reload after the record was taken or written again): the record alone
// carries the name.
const std::string kNameLost = "-Unnamed";

struct Vessel {
    std::string name, className;
    std::vector<Person> people;
};

// The member an astronaut vessel's name brings aboard, as a crew line
// spells it: role and name behind "UMmu_", the name as the roster keeps it.
std::string ArrivalName(std::string vessel) {
    std::replace(vessel.begin(), vessel.end(), '_', ' ');
    const std::string text = vessel.size() > 5 ? vessel.substr(5, 32) : "";
    const size_t dash = text.find('-');
    const std::string role =
        dash == std::string::npos ? "" : text.substr(0, std::min<size_t>(dash, 4));
    std::string name = text.substr(dash == std::string::npos ? 0 : dash + 1, 25);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = ' ';
    }
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) name = "Unnamed";
    std::replace(name.begin(), name.end(), ' ', '_');
    return role + "-" + name;
}

// A crew line's value: role-name-age-pulse-weight.
Person CrewPerson(const std::string& value) {
    Person person{};
    std::string rest = value;
    for (int i = 2; i >= 0; --i) {
        const size_t dash = rest.rfind('-');
        person.values[static_cast<size_t>(i)] = std::stoi(rest.substr(dash + 1));
        rest.erase(dash);
    }
    person.name = rest;
    return person;
}

// The vessels of a saved scenario with the people each holds.
std::vector<Vessel> VesselsOf(const std::string& saved) {
    std::vector<Vessel> vessels;
    std::istringstream lines(saved.substr(saved.find("BEGIN_SHIPS")));
    for (std::string line; std::getline(lines, line);) {
        if (line == "END" || line.rfind("BEGIN_SHIPS", 0) == 0 || line == "END_SHIPS") continue;
        if (line[0] != ' ') {
            const size_t colon = line.find(':');
            vessels.push_back({line.substr(0, colon), line.substr(colon + 1), {}});
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        Vessel& vessel = vessels.back();
        if (key == "UMMUCREW") {
            std::string value;
            words >> value;
            vessel.people.push_back(CrewPerson(value));
        } else if (key == "MEMBER") {
            Person person{};
            words >> person.values[0] >> person.values[1] >> person.values[2];
            if (vessel.name.rfind("UMmuT", 0) != 0) person.name = ArrivalName(vessel.name);
            vessel.people.push_back(person);
        }
    }
    return vessels;
}

std::string Describe(const People& people) {
    std::string text;
    for (const auto& [values, count] : people) {
        text += std::to_string(count) + "x(" + std::to_string(values[0]) + " " +
                std::to_string(values[1]) + " " + std::to_string(values[2]) + ") ";
    }
    return text;
}

People Count(const std::vector<Vessel>& vessels) {
    People people;
    for (const Vessel& vessel : vessels) {
        for (const Person& person : vessel.people) ++people[person.values];
    }
    return people;
}

// The people a sequence starts from: values of their own, names that
// differ in length, role and case, some of them twice over.
const std::vector<std::string> kPool = {
    "Ast-Test_Pilot-30-70-80",
    "Eng-Mironova_Elena-34-71-60",
    "-Lone_Walker-45-60-90",
    "Capt-Abcdefghijklmnopqrstuvwxy-50-80-70",
    "Ast-TEST_PILOT-31-72-81",
    "Ast-Ivanov_2-28-66-77",
    "Doc-Petrova_Anna_Sergeevna-40-75-58",
};

// What a sequence does, and how often (relative weights).
enum class Operation { Airlock, Eva, Handover, Return, Dock, Undock, Save, Reload, Delete, Create };
struct OperationWeight {
    Operation operation;
    double weight;
};
constexpr OperationWeight kMix[] = {
    {Operation::Airlock, 4},  {Operation::Eva, 4},      {Operation::Handover, 3},
    {Operation::Return, 2},   {Operation::Dock, 1},     {Operation::Undock, 1},
    {Operation::Save, 2},     {Operation::Reload, 1.5}, {Operation::Delete, 0.7},
    {Operation::Create, 0.3},
};

class Sequence {
public:
    Sequence(AirlockWorld& world, std::mt19937& random, double bareMass)
        : world_(world), random_(random), bareMass_(bareMass) {}

    // Runs one random sequence; false (with what it did in `trace`) at the
    // first state that breaks the property.
    bool Run(int& states) {
        world_.root.Remove("config/UMmutmp.cfg");
        world_.root.Remove(kHandoverRecord);
        std::vector<ShipBlock> ships;
        for (int i = 0; i < kModules; ++i) {
            ShipBlock ship{"M" + std::to_string(i), "Sulm", {}};
            ship.rpos = {7000000, 100.0 * i, 0};
            for (size_t n = Pick(5); n > 0; --n)
                ship.lines.push_back(CrewLine(kPool[Pick(kPool.size())]));
            ships.push_back(ship);
        }
        world_.Load(ships);
        world_.Dock("M1", 1, "M0", 0);
        vessels_ = VesselsOf(world_.sim().SaveText());
        expected_ = Count(vessels_);
        for (int op = 0; op < kOperations; ++op) {
            Do(Next());
            // Often no step at all, so that one operation follows another
            // before any scan.
            const double seconds = Pick(2) == 0 ? 0 : 0.05 * static_cast<double>(1 + Pick(12));
            trace += ", run " + std::to_string(seconds) + " s\n";
            world_.Run(seconds);
            ++states;
            if (!Check()) return false;
        }
        return true;
    }

    std::string trace;

private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    Operation Next() {
        std::vector<double> weights;
        for (const OperationWeight& w : kMix) weights.push_back(w.weight);
        return kMix[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)]
            .operation;
    }

    // A random vessel's name: a module or an astronaut; empty when there is none.
    std::string Any(bool module) {
        std::vector<std::string> names;
        for (const Vessel& vessel : vessels_) {
            if ((vessel.className == "Sulm") == module) names.push_back(vessel.name);
        }
        return names.empty() ? "" : names[Pick(names.size())];
    }

    void Do(Operation operation) {
        const std::string module = Any(true);
        const std::string astronaut = Any(false);
        switch (operation) {
            case Operation::Airlock:
                trace += "G " + module;
                if (!module.empty()) world_.Press(module, OAPI_KEY_G);
                break;
            case Operation::Eva:
                trace += "E " + module;
                if (!module.empty()) world_.Press(module, OAPI_KEY_E);
                break;
            case Operation::Handover: {
                // Both airlocks open; the receiver may close again before it scans.
                const std::string receiver =
                    module.empty() ? "" : world_.View(module).docks[0].mate;
                if (receiver.empty()) break;
                trace += "hand over from " + module + " to " + receiver;
                for (const std::string& name : {module, receiver}) {
                    if (world_.PublishedAirlock(name).x == 0) world_.Press(name, OAPI_KEY_G);
                }
                world_.Press(module, OAPI_KEY_E);
                if (Pick(2) == 0) {
                    trace += ", " + receiver + " closes";
                    world_.Press(receiver, OAPI_KEY_G);
                }
                break;
            }
            case Operation::Return: {
                if (module.empty() || astronaut.empty() || astronaut.rfind("UMmuT", 0) == 0) break;
                const VECTOR3 offset = {Pick(5) - 2.0, Pick(3) - 1.0, Pick(3) * 0.5 - 0.5};
                trace += "return " + astronaut + " to " + module;
                world_.Place(astronaut, module, offset);
                world_.Press(astronaut, OAPI_KEY_E);
                break;
            }
            case Operation::Dock: {
                const std::string other = Any(true);
                trace += "dock " + module + " 0 to " + other + " 1";
                if (!module.empty() && other != module) world_.sim().Dock(module, 0, other, 1);
                break;
            }
            case Operation::Undock:
                trace += "undock " + module;
                if (!module.empty()) world_.sim().Undock(module, static_cast<int>(Pick(2)));
                break;
            case Operation::Save:
                trace += "save " + std::to_string(saves_.size());
                saves_.push_back({world_.sim().SaveText(), expected_});
                break;
            case Operation::Reload: {
                if (saves_.empty()) break;
                const size_t which = Pick(2) == 0 ? saves_.size() - 1 : Pick(saves_.size());
                trace += "reload " + std::to_string(which);
                world_.LoadText(saves_[which].first);
                expected_ = saves_[which].second;
                break;
            }
            case Operation::Delete: {
                const std::string doomed = Pick(3) == 0 ? module : astronaut;
                if (doomed.empty()) break;
                trace += "delete " + doomed;
                for (const Vessel& vessel : vessels_) {
                    if (vessel.name != doomed) continue;
                    for (const Person& person : vessel.people) {
                        if (--expected_[person.values] == 0) expected_.erase(person.values);
                    }
                }
                world_.Delete(doomed);
                break;
            }
            case Operation::Create: {
                const std::string reference = module.empty() ? astronaut : module;
                if (reference.empty()) break;
                const std::string name = "N" + std::to_string(created_++);
                trace += "create " + name;
                world_.Create(name, "Sulm", reference, {0, 200, 0});
                for (const std::string& value : kDefaultCrewValues) {
                    ++expected_[CrewPerson(value).values];
                }
                break;
            }
        }
    }

    bool Check() {
        vessels_ = VesselsOf(world_.sim().SaveText());
        if (Count(vessels_) != expected_) {
            return Fail("people changed: " + Describe(expected_) + "became " +
                        Describe(Count(vessels_)));
        }
        for (const Vessel& vessel : vessels_) {
            double weights = 0;
            for (const Person& person : vessel.people) {
                weights += person.values[2];
                if (person.name.empty() || person.name == kNameLost) continue;
                const auto known = names_.emplace(person.values, person.name);
                if (known.first->second != person.name) {
                    return Fail(vessel.name + " holds " + person.name + " under the values of " +
                                known.first->second);
                }
            }
            if (vessel.className == "Sulm" &&
                std::fabs(world_.View(vessel.name).emptyMass - (bareMass_ + weights)) > 1e-6) {
                return Fail(vessel.name + ": the empty mass is not its own plus its crew's");
            }
        }
        return true;
    }

    bool Fail(const std::string& what) {
        trace += "-> " + what + "\n";
        return false;
    }

    AirlockWorld& world_;
    std::mt19937& random_;
    double bareMass_;
    std::vector<Vessel> vessels_;  // as the last check found them
    People expected_;
    std::map<Values, std::string> names_;  // the name each person's values stand for
    std::vector<std::pair<std::string, People>> saves_;
    int created_ = 0;
};

TEST(CrewConservation, RandomSequencesLoseAndDoubleNobody) {
    AirlockWorld world;
    world.Load({{"Bare", "Sulm", {}}});
    const double bareMass = world.View("Bare").emptyMass;
    std::mt19937 random(kSeed);
    int states = 0;
    for (int i = 0; i < kSequences; ++i) {
        Sequence sequence(world, random, bareMass);
        ASSERT_TRUE(sequence.Run(states)) << "sequence " << i << ":\n" << sequence.trace;
    }
    RecordProperty("sequences", kSequences);
    RecordProperty("states", states);
}

}  // namespace
}  // namespace kyr2test
