// The names plug-in files go by; class files and plug-in files that cannot be
// used: each is refused with its path and the fault, and nothing outside
// Config/Vessels is taken for a class.
#include <sim_path.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_fixture.h"
#include "unusable_module_files.h"

namespace kyr2test {
namespace {

namespace fs = std::filesystem;

class ModuleFilesTest : public HostFixture {
protected:
    std::string Library() const {
        std::ifstream in(root_.path() / "Modules" / ModuleFileName("HostTestVessel"),
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// In the order the host looks for them: the headless host's own name, then the
// Linux port's, whose prefix goes on the file's name in a subfolder; on
// Windows the one name.
TEST(ModuleFileNames, AreTheNamesEachSimulatorGivesItsPlugIns) {
    const struct {
        const char* module;
        std::vector<std::string> files;
    } cases[] = {
#if defined(_WIN32)
        {"Dravek", {"Dravek.dll"}},
        {"Kit/Part", {"Kit/Part.dll"}},
#else
        {"Dravek", {"Dravek.so", "libDravek.so"}},
        {"Kit/Part", {"Kit/Part.so", "Kit/libPart.so"}},
        {"Kit\\Part", {"Kit\\Part.so", "Kit\\libPart.so"}},
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(kyr2::ModuleFileNames(c.module), c.files) << c.module;
}

TEST_F(ModuleFilesTest, APlugInFileThatIsNotAWholeSharedObjectIsRefusedWithItsPath) {
    const std::string library = Library();
    ASSERT_GT(library.size(), 20000u);
    const std::vector<PluginFileCase> cases = BrokenPluginFiles(library);
    root_.Write("Config/Vessels/Cut.cfg", "Module = Cut\n");
    const std::string path = (root_.path() / "Modules" / ModuleFileName("Cut")).string();
    for (const auto& c : cases) {
        root_.Write("Modules/" + ModuleFileName("Cut"), c.bytes);
        const auto result = LoadShips("A:Cut\nEND\n");
        EXPECT_FALSE(result) << c.says;
        EXPECT_NE(result.message.find("vessel A: module " + path + " cannot be loaded: " + c.says),
                  std::string::npos)
            << result.message;
    }
    root_.Write("Modules/" + ModuleFileName("Cut"), library);
    EXPECT_TRUE(LoadShips("A:Cut\nEND\n"));
}

#if !defined(_WIN32)
// A plug-in file that opens but gives an error on reading, as /proc/self/mem
// does at its start, is refused with the system's reason.
TEST_F(ModuleFilesTest, APlugInFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
    root_.Write("Config/Vessels/Memory.cfg", "Module = Memory\n");
    const fs::path file = root_.path() / "Modules" / ModuleFileName("Memory");
    fs::create_symlink("/proc/self/mem", file);
    const auto result = LoadShips("A:Memory\nEND\n");
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("vessel A: module " + file.string() +
                                  " cannot be loaded: it cannot be read: " +
                                  std::make_error_code(std::errc::io_error).message()),
              std::string::npos)
        << result.message;
}
#endif

TEST_F(ModuleFilesTest, AClassFileThatCannotBeReadIsReportedWithTheSystemsReason) {
    const fs::path folder = root_.path() / "Config" / "Vessels";
    const UnreadableClassFiles files = MakeUnreadableClassFiles(folder);
    for (const UnreadableClassCase& c : files.cases) {
        const auto result = LoadShips("A:" + c.className + "\nEND\n");
        EXPECT_FALSE(result) << c.className;
        EXPECT_NE(result.message.find("vessel A: class '" + c.className +
                                      "': " + (folder / (c.className + ".cfg")).string() +
                                      " cannot be read: " + c.reason),
                  std::string::npos)
            << result.message;
    }
}

// A class or plug-in named the simulator's way, with "\\", is looked for
// under a path of the system's one spelling, and the message names that path.
TEST_F(ModuleFilesTest, AMissingClassOrPlugInNamesThePathLookedForInOneSpelling) {
    root_.Write("Config/Vessels/Kit/Part.cfg", "Module = Kit\\Gone\n");
    const struct {
        const char* className;
        fs::path lookedFor;
    } cases[] = {
        {"Kit\\Nothing", fs::path("Config") / "Vessels" / "Kit" / "Nothing.cfg"},
        {"Kit\\Part", fs::path("Modules") / "Kit" / ModuleFileName("Gone")},
    };
    for (const auto& c : cases) {
        const auto result = LoadShips("A:" + std::string(c.className) + "\nEND\n");
        EXPECT_FALSE(result) << c.className;
        EXPECT_NE(result.message.find("(looked for " +
                                      (root_.path() / c.lookedFor).make_preferred().string()),
                  std::string::npos)
            << result.message;
    }
}

// A class file's ScenarioRanges item that is not KEY MIN..MAX [MIN..MAX ...]
// is logged and left out; the others hold the lines of their keys.
TEST_F(ModuleFilesTest, UnusableScenarioRangesAreLoggedAndLeftOut) {
    root_.Write("Config/Vessels/Ranged.cfg",
                "Module = HostTestVessel\n"
                "ScenarioRanges = LID 0..3 0..1, BARE, FLAP 1..0, TRIM a..b, , SLAT -1..1\n");
    ASSERT_TRUE(LoadShips("A:Ranged\n  LID 4 0.5\n  SLAT -2\n  FLAP 7\nEND\n"));
    const std::string file = (root_.path() / "Config" / "Vessels" / "Ranged.cfg").string();
    std::vector<std::string> expected;
    for (const char* item : {"BARE", "FLAP 1..0", "TRIM a..b", ""}) {
        expected.push_back("class 'Ranged' (" + file + "): ScenarioRanges item '" + item +
                           "' is not KEY MIN..MAX [MIN..MAX ...]; left out");
    }
    EXPECT_EQ(LogLines("ScenarioRanges item"), expected);
    EXPECT_EQ(LogLines(" is outside "),
              (std::vector<std::string>{"test.scn:3: vessel A: LID value 4 is outside 0..3",
                                        "test.scn:4: vessel A: SLAT value -2 is outside -1..1"}));
}

TEST_F(ModuleFilesTest, AClassNameThatReachesOutsideTheClassFolderIsAnUnknownClass) {
    // Class files that such names would find if they were followed.
    for (const char* file : {"Config/Out.cfg", "Out.cfg"}) {
        // Both files are valid classes, so a name that was followed to one of them would load and
        // fail the test.
        root_.Write(file, "Module = HostTestVessel\n");
    }
    // The folder has to exist for "a/../../Out" to resolve on disk; it would then lead to
    // Config/Out.cfg.
    fs::create_directories(root_.path() / "Config" / "Vessels" / "a");
    // Relative climbs, a backslash form and an absolute path are tried, the last because joining
    // it to a folder with std::filesystem discards the folder.
    const std::string names[] = {"../Out", "a/../../Out", "..\\Out", "../../Out",
                                 (root_.path() / "Out").string()};
    for (const std::string& name : names) {
        const auto result = LoadShips("A:" + name + "\nEND\n");
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.message.find("vessel A: unknown class '" + name + "'"), std::string::npos)
            << result.message;
    }
    // The same names are now tried through oapiCreateVessel, which reports by a null handle and
    // one log line where a scenario load returns a message.
    ASSERT_TRUE(LoadShips("Maker:HostTest\nEND\n"));
    VESSELSTATUS status{};
    for (const std::string& name : names) {
        log_.clear();
        EXPECT_EQ(oapiCreateVessel("B", name.c_str(), status), nullptr) << name;
        ASSERT_EQ(log_.size(), 1u) << name;
        EXPECT_NE(log_[0].find("cannot create B (" + name + "): unknown class '" + name + "'"),
                  std::string::npos)
            << log_[0];
    }
    // None of the refused creations may leave a vessel behind.
    EXPECT_EQ(kyr2host::VesselNames(sim()), std::vector<std::string>{"Maker"});
}

}  // namespace
}  // namespace kyr2test
