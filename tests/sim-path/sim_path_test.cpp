#include "sim_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ignoring_case.h"
#include "temp_root.h"

namespace kyr2 {
namespace {

TEST(ResolveSimPath, BackslashesAreFoldersAndCaseIsIgnoredWhereNothingMatchesExactly) {
    kyr2test::TempRoot root;
    root.Write("Meshes/Kyr2_93/KVRU.msh", "MSHX1\n");
    root.Write("Config/Vessels/Sulm.cfg", "Module = Sulm\n");
    root.Write("config/UMmutmp.cfg", "");
    const std::string base = root.path().string();
    struct Case {
        const char* simPath;
        const char* resolved;
    };
    const Case cases[] = {
        {"Meshes\\Kyr2_93\\KVRU.msh", "Meshes/Kyr2_93/KVRU.msh"},
        {"meshes\\kyr2_93\\kvru.MSH", "Meshes/Kyr2_93/KVRU.msh"},
        {"config\\UMmutmp.cfg", "config/UMmutmp.cfg"},
        {"CONFIG\\vessels\\sulm.cfg", "Config/Vessels/Sulm.cfg"},
        {"config\\UMmutmpT.cfg", "config/UMmutmpT.cfg"},
        {"Modules\\missing\\UMmu.so", "Modules/missing/UMmu.so"},
    };
    // Where the file system itself ignores case (Windows), a spelling of
    // another case already names the file, and is as good as the file's own.
    const bool caseBlind = std::filesystem::exists(root.path() / "MESHES");
    for (const Case& c : cases) {
        const std::string expected = (root.path() / c.resolved).make_preferred().string();
        // The whole path resolved, or only what lies below the root.
        for (const std::string& resolved : {ResolveSimPath(base + "\\" + c.simPath),
                                            ResolveSimPathBelow(root.path(), c.simPath)}) {
            if (caseBlind) {
                EXPECT_TRUE(SameIgnoringCase(resolved, expected))
                    << resolved << " for " << c.simPath;
            } else {
                EXPECT_EQ(resolved, expected) << c.simPath;
            }
        }
    }
}

}  // namespace
}  // namespace kyr2
