/*
 * Writes the plug-in, class file and mesh into the station's own folder and only then loads the
 * scenario, since the load needs them there.
 */
#include "table_probe_station.h"

#include <gtest/gtest.h>

namespace kyr2test {

namespace {

std::string FourGroupMesh() {
    std::string mesh = "MSHX1\nGROUPS 4\n";
    // The probe's rows name groups 0 to 3, so four are needed; one triangle each is enough.
    for (int group = 0; group < 4; ++group) {
        mesh += "GEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n";
    }
    return mesh;
}

}  // namespace

std::unique_ptr<Station> StartTableProbe(const std::vector<std::string>& lines) {
    auto station = std::make_unique<Station>("");
    station->root.AddModule(TABLE_PROBE_LIBRARY, "TableProbe");
    station->root.Write("Config/Vessels/TableProbe.cfg", "Module = TableProbe\n");
    station->root.Write("Meshes/TableProbe.msh", FourGroupMesh());
    const std::string scenario = Alone("T", "TableProbe", lines);
    const kyr2host::Result loaded = station->sim.LoadScenarioText(scenario, "probe.scn");
    // ADD_FAILURE does not leave the function, so the caller still gets a station.
    if (!loaded) ADD_FAILURE() << loaded.message << "\n" << scenario;
    return station;
}

}  // namespace kyr2test
