/*
 * Builds the simulation on first use and gives the tests short ways to load ships and read back
 * what happened. The calls share root_, where the class files and the vessels' event file lie, and
 * log_, which the simulation fills.
 */
#include "host_fixture.h"

#include <sstream>

namespace kyr2test {

HostFixture::HostFixture() {
    WriteHostTestClass(root_);
}

kyr2host::Simulation& HostFixture::sim() {
    // After End() the next call builds a new simulation on the same folder; log_ keeps its earlier
    // lines.
    if (!sim_) {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        options.recordCalls = true;
        // The log's time is dropped. The callback uses log_, which outlives sim_ because it is
        // declared before it.
        options.log = [this](double, const std::string& text) { log_.push_back(text); };
        sim_ = std::make_unique<kyr2host::Simulation>(options);
    }
    return *sim_;
}

kyr2host::Result HostFixture::LoadShips(const std::string& blocks) {
    return sim().LoadScenarioText(ShipsScenario(blocks), "test.scn");
}

kyr2host::Result HostFixture::LoadShipsInFreeSpace(const std::string& blocks) {
    return sim().LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Planet Earth 0 0 0 6371000 0\nEND_ENVIRONMENT\n" +
            ShipsScenario(blocks),
        "test.scn");
}

std::vector<std::string> HostFixture::Events() const {
    std::istringstream text(root_.Read("host_test_events.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> HostFixture::LogLines(const std::string& part) const {
    std::vector<std::string> lines;
    for (const std::string& line : log_) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

kyr2host::VesselView HostFixture::View(const std::string& vessel) {
    auto view = kyr2host::ViewVessel(sim(), vessel);
    EXPECT_TRUE(view.has_value()) << "no vessel " << vessel;
    // A missing vessel fails the test but yields a default view, so the caller can go on.
    return view.value_or(kyr2host::VesselView{});
}

std::string ShipsScenario(const std::string& blocks) {
    return "BEGIN_SHIPS\n" + blocks + "END_SHIPS\n";
}

}  // namespace kyr2test
