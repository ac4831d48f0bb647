// The add-on's meshes: what the mesh maker writes from the modules' tables,
// with every group the modules' animations name, each holding a triangle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "meshes.h"
#include "run_command.h"
#include "station_vessel.h"
#include "temp_files.h"

namespace {

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened gives an empty text.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MeshFiles, CommittedMeshesAreWhatTheMakerWrites) {
    const std::filesystem::path folder = kyr2test::NewTestFolder();
    // Both paths are quoted for the shell, and make_preferred turns the program's separators into
    // the system's own, backslashes on Windows.
    const std::string command =
        kyr2test::QuotedPath(
            std::filesystem::path(KYR2_MESH_MAKER_PATH).make_preferred().string()) +
        " " + kyr2test::QuotedPath(folder.string());
    ASSERT_EQ(kyr2test::RunShell(command).status, 0) << command;
    for (const meshmaker::MeshFile& file : meshmaker::kMeshFiles) {
        const std::filesystem::path made = folder / file.path;
        const std::filesystem::path committed =
            std::filesystem::path(KYR2_ADDON_MESHES) / file.path;
        // Needed before the comparison: if both files were missing, two empty texts would compare
        // equal.
        ASSERT_TRUE(std::filesystem::exists(committed)) << committed;
        // Compares inside EXPECT_TRUE so that a failure prints the advice below and not two whole
        // meshes.
        EXPECT_TRUE(FileText(made) == FileText(committed))
            << committed << " differs from what the mesh maker writes: build the target "
            << "kyr2_meshes and commit its output";
    }
    std::filesystem::remove_all(folder);
}

struct CountCase {
    const char* path;
    const char* className;  // the vessel class that loads it; none for the suit
    int groups;
};

// The counts are written out by hand, so a group added or lost shows here even when the committed
// file and the maker's output agree. Animations name groups by index, and a lost group would shift
// those after it.
const CountCase kCounts[] = {
    {"Kyr2_93/Dravek.msh", "Kyr2_93/Dravek", 162},
    {"Kyr2_93/TAV-L3.msh", "Kyr2_93/TAV-L3", 136},
    {"Kyr2_93/TAV-R1.msh", "Kyr2_93/TAV-R1", 165},
    {"Kyr2_93/KVRU.msh", "Kyr2_93/KVRU", 79},
    {"sulm.msh", "Sulm", 22},
    {"orlan.msh", nullptr, 1},
};

TEST(MeshFiles, EveryGroupStaysAndHoldsATriangle) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.path);
        // Catches a path that the maker's table no longer has, for which the loop below would
        // check nothing.
        bool found = false;
        for (const meshmaker::MeshFile& file : meshmaker::kMeshFiles) {
            if (std::string(file.path) != c.path) continue;
            found = true;
            const meshmaker::Mesh mesh = file.make();
            ASSERT_EQ(static_cast<int>(mesh.groups.size()), c.groups);
            for (const meshmaker::Group& group : mesh.groups) {
                EXPECT_FALSE(group.triangles.empty()) << group.label;
            }
        }
        EXPECT_TRUE(found);
        if (c.className == nullptr) continue;
        // Loads the vessel class itself, so the count is also checked on the mesh the host holds
        // for it: one mesh with, for Sulm, 22 groups.
        kyr2test::Station station(kyr2test::Alone("V", c.className));
        const kyr2host::VesselView view = station.View("V");
        ASSERT_EQ(view.meshes.size(), 1u);
        EXPECT_EQ(view.meshes[0].groupCount, c.groups);
    }
}

}  // namespace
