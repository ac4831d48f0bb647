#include "sim_path.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveSimPath(base + "\\" + c.simPath), base + "/" + c.resolved) << c.simPath;
    }
}

}  // namespace
}  // namespace kyr2
