/*
 * Runs scenarios against a temporary installation and reads the results back from the host's view,
 * from saves and from its log. Load builds scenario text and passes it to LoadText, which replaces
 * the simulation; the methods that step, press keys, create, dock or inspect vessels work on that
 * simulation, so a load has to come first. Crew lists come from a fresh save, not from the
 * modules' memory. Failures are reported through the test framework, and an assertion that fails
 * in a helper ends the helper but not the calling test.
 */
#include "airlock_world.h"

#include <gtest/gtest.h>

namespace kyr2test {

const std::vector<std::string> kDefaultCrewValues = {"Ast-Lemeshkov_Svyatoslav_Petr-39-65-74",
                                                     "Ast-Korbets_Anatoly_Vsevolodo-41-67-55"};

const std::vector<std::string> kEightMembers = {
    "Ast-Crew_One-30-70-80",   "Ast-Crew_Two-30-70-80",  "Ast-Crew_Three-30-70-80",
    "Ast-Crew_Four-30-70-80",  "Ast-Crew_Five-30-70-80", "Ast-Crew_Six-30-70-80",
    "Ast-Crew_Seven-30-70-80", "Ast-Crew_Eight-30-70-80"};

std::string CrewLine(const std::string& value) {
    return "UMMUCREW " + value;
}

std::vector<std::string> WithMember(std::vector<std::string> crew, const std::string& member) {
    crew.push_back(member);
    return crew;
}

namespace {

int32_t Int32At(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
        // higher bytes. The first byte is the lowest, so 65 0 0 0 reads as 65.
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

}  // namespace

// The layout is two texts of 40 bytes and six integers of 4, 104 bytes in all. A shorter file
// gives only its size, with the other fields left empty or zero.
RecordFields ReadRecordFile(const TempRoot& root, const std::string& relative) {
    const std::string bytes = root.Read(relative);
    RecordFields fields;
    fields.size = bytes.size();
    if (bytes.size() < 104) return fields;
    // Going through c_str() cuts the text at its first zero byte, which drops the padding.
    fields.name = bytes.substr(0, 40).c_str();
    fields.mesh = bytes.substr(40, 40).c_str();
    fields.age = Int32At(bytes, 80);
    fields.pulse = Int32At(bytes, 84);
    fields.value = Int32At(bytes, 88);
    fields.weight = Int32At(bytes, 92);
    fields.reserved1 = Int32At(bytes, 96);
    fields.reserved2 = Int32At(bytes, 100);
    return fields;
}

AirlockWorld::AirlockWorld() {
    // No hand-over record left over from an earlier run in the staged folder.
    root.Remove("config/UMmutmp.cfg");
    root.Remove("config/UMmutmpT.cfg");
}
AirlockWorld::~AirlockWorld() = default;

void AirlockWorld::Load(const std::vector<ShipBlock>& ships, const std::string& focus) {
    std::string blocks;
    for (const ShipBlock& ship : ships) {
        blocks +=
            Ship(ship.name, ship.className, ship.lines, Pose{ship.rpos, {0, 0, 0}, ship.rvel});
    }
    // Without a named focus the list must not be empty, since its first ship is used.
    LoadText(Scenario(blocks, focus.empty() ? ships.front().name : focus));
}

void AirlockWorld::LoadText(const std::string& scenario) {
    kyr2host::SimulationOptions options;
    options.root = root.path();
    options.log = [this](double, const std::string& text) { log_.push_back(text); };
    // One simulation at a time: the one before ends first.
    sim_.reset();
    // Assigning without the reset above would construct the new simulation while the old one still
    // existed. The log is not cleared, so it runs on across loads.
    sim_ = std::make_unique<kyr2host::Simulation>(options);
    const kyr2host::Result loaded = sim_->LoadScenarioText(scenario, "test");
    ASSERT_TRUE(loaded.ok) << loaded.message;
}

void AirlockWorld::Run(double seconds, double dt) {
    // Rounds to the nearest whole step, because a quotient such as 0.15 / 0.05 can come out just
    // below 3 and would be cut to 2.
    const uint64_t steps = static_cast<uint64_t>(seconds / dt + 0.5);
    for (uint64_t i = 0; i < steps; ++i) sim_->Step(dt);
}

int AirlockWorld::Press(const std::string& vessel, DWORD key) {
    // Keys go to the vessel in focus, and the focus stays there afterwards.
    EXPECT_TRUE(sim_->SetFocus(vessel).ok) << vessel;
    return sim_->Key(key);
}

void AirlockWorld::Create(const std::string& name, const std::string& className,
                          const std::string& reference, const VECTOR3& offset) {
    ASSERT_TRUE(TryCreate(name, className, reference, offset)) << name;
}

bool AirlockWorld::TryCreate(const std::string& name, const std::string& className,
                             const std::string& reference, const VECTOR3& offset) {
    VESSEL* ref = View(reference).iface;
    VESSELSTATUS status;
    // The new vessel takes over the reference's whole state, velocity and orientation included,
    // and only the position is replaced, by the offset turned into the reference's frame.
    ref->GetStatus(status);
    ref->Local2Rel(offset, status.rpos);
    return sim_->CreateVessel(name, className, status) != nullptr;
}

void AirlockWorld::Delete(const std::string& name) {
    ASSERT_TRUE(oapiDeleteVessel(View(name).handle)) << name;
}

void AirlockWorld::Place(const std::string& vessel, const std::string& reference,
                         const VECTOR3& offset) {
    const kyr2host::Result placed = sim_->Place(vessel, reference, offset);
    ASSERT_TRUE(placed.ok) << placed.message;
}

void AirlockWorld::Dock(const std::string& vessel, int port, const std::string& other,
                        int otherPort) {
    const kyr2host::Result docked = sim_->Dock(vessel, port, other, otherPort);
    ASSERT_TRUE(docked.ok) << docked.message;
}

void AirlockWorld::Undock(const std::string& vessel, int port) {
    const kyr2host::Result undocked = sim_->Undock(vessel, port);
    ASSERT_TRUE(undocked.ok) << undocked.message;
}

bool AirlockWorld::Exists(const std::string& name) {
    return kyr2host::ViewVessel(*sim_, name).has_value();
}

kyr2host::VesselView AirlockWorld::View(const std::string& name) {
    std::optional<kyr2host::VesselView> view = kyr2host::ViewVessel(*sim_, name);
    EXPECT_TRUE(view.has_value()) << name;
    // A missing vessel fails the test but still yields an empty view, so the caller goes on.
    return view.value_or(kyr2host::VesselView{});
}

std::vector<std::string> AirlockWorld::SavedBlock(const std::string& vessel) {
    return BlockLines(sim_->SaveText(), vessel);
}

std::vector<std::string> AirlockWorld::Crew(const std::string& vessel) {
    std::vector<std::string> values;
    const std::string key = "UMMUCREW ";
    for (const std::string& line : SavedBlock(vessel)) {
        // Matches only at the start of the line, and the key's trailing space keeps longer
        // keywords out.
        if (line.rfind(key, 0) == 0) values.push_back(line.substr(key.size()));
    }
    return values;
}

VECTOR3 AirlockWorld::PublishedAirlock(const std::string& vessel) {
    for (const kyr2host::AttachmentView& point : View(vessel).attachments) {
        if (!point.toParent && point.id == "UMmu") return point.rot;
    }
    ADD_FAILURE() << vessel << " publishes no airlock";
    return VECTOR3{-1, -1, -1};
}

void DockedPair(AirlockWorld& world, const std::string& receiver,
                const std::vector<std::string>& crew) {
    ShipBlock sender{"A", "Sulm", {}};
    for (const std::string& member : crew) sender.lines.push_back(CrewLine(member));
    world.Load({sender});
    if (!world.TryCreate(receiver, "Sulm", "A", {0, 0, -10})) {
        // Skipping returns from this function alone, so the calling test has to check for it
        // before it goes on.
        GTEST_SKIP() << "the host does not create a vessel named '" << receiver << "'";
    }
    world.Dock(receiver, 1, "A", 0);
    world.Press(receiver, OAPI_KEY_G);
    // Pressed last, so A has the focus when the test takes over.
    world.Press("A", OAPI_KEY_G);
}

bool AirlockWorld::Logged(const std::string& text) const {
    for (const std::string& line : log_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace kyr2test
