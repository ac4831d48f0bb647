// A private installation with the host's test vessel class "HostTest" (plug-in
// HostTestVessel, mesh HostTest with four groups) and a simulation on it that
// records calls and keeps its log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <memory>
#include <string>
#include <vector>

#include "host_test_class.h"
#include "temp_root.h"

namespace kyr2test {

class HostFixture : public ::testing::Test {
protected:
    HostFixture();

    kyr2host::Simulation& sim();
    // Loads a scenario whose ships section holds `blocks`.
    kyr2host::Result LoadShips(const std::string& blocks);
    // The same with a planet that does not pull (GM 0), for tests of thrust alone.
    kyr2host::Result LoadShipsInFreeSpace(const std::string& blocks);
    // Ends the simulation (every vessel's exit runs).
    void End() { sim_.reset(); }

    // Lines of the test vessels' event file: "NAME EVENT".
    std::vector<std::string> Events() const;
    // Log lines that contain `part`.
    std::vector<std::string> LogLines(const std::string& part) const;
    kyr2host::VesselView View(const std::string& vessel);

    TempRoot root_;
    std::vector<std::string> log_;

private:
    std::unique_ptr<kyr2host::Simulation> sim_;
};

// A scenario text with the ships section `blocks`.
std::string ShipsScenario(const std::string& blocks);

}  // namespace kyr2test
