// A private installation with airlock modules and astronauts in it, driven
// through the headless host the way the simulator drives them.
#pragma once

#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario_text.h"
#include "temp_root.h"

namespace kyr2test {

constexpr double kStep = 0.05;  // s

// One vessel block of a scenario: the host's position lines, then `lines`;
// the airlock modules' suites start with the Sun along +x.
struct ShipBlock {
    std::string name;
    std::string className = "Sulm";
    std::vector<std::string> lines;
    VECTOR3 rpos{7000000, 0, 0};  // m from the Earth's centre, far above its surface
    VECTOR3 rvel{0, 0, 0};        // m/s
};

std::string CrewLine(const std::string& value);  // "UMMUCREW value"

// The two members every new airlock module starts with, as saved.
extern const std::vector<std::string> kDefaultCrewValues;
// `crew` (crew line values) with `member` after them.
std::vector<std::string> WithMember(std::vector<std::string> crew, const std::string& member);
// A full roster, as crew line values.
extern const std::vector<std::string> kEightMembers;

constexpr const char* kHandoverRecord = "config/UMmutmpT.cfg";  // below the root

// A hand-over record file as its bytes read: texts and little-endian integers.
struct RecordFields {
    size_t size = 0;  // bytes in the file
    std::string name, mesh;
    int32_t age = 0, pulse = 0, value = 0, weight = 0, reserved1 = 0, reserved2 = 0;
};
RecordFields ReadRecordFile(const TempRoot& root, const std::string& relative);

class AirlockWorld {
public:
    AirlockWorld();  // an installation without hand-over records
    ~AirlockWorld();

    TempRoot root;  // change it before Load

    // Starts the simulation on these vessels; the focus goes to `focus`, or the first.
    void Load(const std::vector<ShipBlock>& ships, const std::string& focus = "");
    // Starts the simulation on a whole scenario text, such as a save.
    void LoadText(const std::string& scenario);
    kyr2host::Simulation& sim() { return *sim_; }

    void Run(double seconds, double dt = kStep);
    // Gives `vessel` the focus and presses the key; the callback's result.
    int Press(const std::string& vessel, DWORD key);
    // Creates a vessel at `offset` in `reference`'s frame, with its orientation.
    void Create(const std::string& name, const std::string& className, const std::string& reference,
                const VECTOR3& offset = {0, 0, 0});
    // The same; false when the host does not create it.
    bool TryCreate(const std::string& name, const std::string& className,
                   const std::string& reference, const VECTOR3& offset = {0, 0, 0});
    void Delete(const std::string& name);
    void Place(const std::string& vessel, const std::string& reference, const VECTOR3& offset);
    void Dock(const std::string& vessel, int port, const std::string& other, int otherPort);
    void Undock(const std::string& vessel, int port);

    bool Exists(const std::string& name);
    kyr2host::VesselView View(const std::string& name);
    // The values of the vessel's "UMMUCREW" lines in a save of the scenario.
    std::vector<std::string> Crew(const std::string& vessel);
    // Lines of the vessel's block in a save of the scenario, without indent.
    std::vector<std::string> SavedBlock(const std::string& vessel);
    // The rotation vector of the airlock the vessel publishes: (open, 0, free seats).
    VECTOR3 PublishedAirlock(const std::string& vessel);
    std::string Debug() const { return sim_->DebugString(); }
    const std::vector<std::string>& Log() const { return log_; }
    bool Logged(const std::string& text) const;

private:
    std::unique_ptr<kyr2host::Simulation> sim_;
    std::vector<std::string> log_;
};

// Loads module A with `crew` (crew line values) and creates module
// `receiver` docked with its port 1 at A's port 0; both airlocks open. Skips
// the test when the host does not create a vessel of that name.
void DockedPair(AirlockWorld& world, const std::string& receiver,
                const std::vector<std::string>& crew);

}  // namespace kyr2test
