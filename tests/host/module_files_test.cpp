// Class files and plug-in files that cannot be used: each is refused with its
// path and the fault, and nothing outside Config/Vessels is taken for a class.
#include <elf.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_fixture.h"

namespace kyr2test {
namespace {

namespace fs = std::filesystem;

class ModuleFilesTest : public HostFixture {
protected:
    std::string Library() const {
        std::ifstream in(root_.path() / "Modules" / "HostTestVessel.so", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

std::string WithByte(std::string bytes, size_t offset, unsigned char value) {
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

TEST_F(ModuleFilesTest, APlugInFileThatIsNotAWholeSharedObjectIsRefusedWithItsPath) {
    const std::string library = Library();
    ASSERT_GT(library.size(), 20000u);
    const std::string header = library.substr(0, sizeof(Elf64_Ehdr));
    const struct {
        std::string bytes;
        std::string says;
    } cases[] = {
        {"", "it is not an ELF file (0 bytes)"},
        {library.substr(0, 16), "it is not an ELF file (16 bytes)"},
        {std::string(200, 'x'), "it is not an ELF file"},
        {header, "the file is cut short: its program headers end past the file's end at byte " +
                     std::to_string(header.size())},
        // As `truncate -s 20000` leaves it: dlopen would fault on a missing page.
        {library.substr(0, 20000), "the file is cut short: segment "},
        {WithByte(library, EI_CLASS, ELFCLASS32), "it is not a 64-bit ELF file"},
        {WithByte(library, offsetof(Elf64_Ehdr, e_type), ET_EXEC), "it is not a shared object"},
    };
    root_.Write("Config/Vessels/Cut.cfg", "Module = Cut\n");
    const std::string path = (root_.path() / "Modules" / "Cut.so").string();
    for (const auto& c : cases) {
        root_.Write("Modules/Cut.so", c.bytes);
        const auto result = LoadShips("A:Cut\nEND\n");
        EXPECT_FALSE(result) << c.says;
        EXPECT_NE(result.message.find("vessel A: module " + path + " cannot be loaded: " + c.says),
                  std::string::npos)
            << result.message;
    }
    root_.Write("Modules/Cut.so", library);
    EXPECT_TRUE(LoadShips("A:Cut\nEND\n"));
}

TEST_F(ModuleFilesTest, AClassFileThatCannotBeReadIsReportedWithTheSystemsReason) {
    const fs::path folder = root_.path() / "Config" / "Vessels";
    fs::create_symlink("Loop.cfg", folder / "Loop.cfg");
    fs::create_directories(folder / "Folder.cfg");
    fs::create_symlink("/proc/self/mem", folder / "Memory.cfg");
    struct Case {
        std::string className;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"Loop", std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
        {"Folder", std::make_error_code(std::errc::is_a_directory).message()},
        {"Memory", std::make_error_code(std::errc::io_error).message()},
    };
    // Permission bits do not stop the superuser; the cases above stop anyone.
    if (geteuid() != 0) {
        const fs::path locked =
            root_.Write("Config/Vessels/Locked.cfg", "Module = HostTestVessel\n");
        fs::permissions(locked, fs::perms::none);
        cases.push_back({"Locked", std::make_error_code(std::errc::permission_denied).message()});
    }
    for (const Case& c : cases) {
        const auto result = LoadShips("A:" + c.className + "\nEND\n");
        EXPECT_FALSE(result) << c.className;
        EXPECT_NE(result.message.find("vessel A: class '" + c.className +
                                      "': " + (folder / (c.className + ".cfg")).string() +
                                      " cannot be read: " + c.reason),
                  std::string::npos)
            << result.message;
    }
}

TEST_F(ModuleFilesTest, AClassNameThatReachesOutsideTheClassFolderIsAnUnknownClass) {
    // Class files that such names would find if they were followed.
    for (const char* file : {"Config/Out.cfg", "Out.cfg"}) {
        root_.Write(file, "Module = HostTestVessel\n");
    }
    fs::create_directories(root_.path() / "Config" / "Vessels" / "a");
    const std::string names[] = {"../Out", "a/../../Out", "..\\Out", "../../Out",
                                 (root_.path() / "Out").string()};
    for (const std::string& name : names) {
        const auto result = LoadShips("A:" + name + "\nEND\n");
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.message.find("vessel A: unknown class '" + name + "'"), std::string::npos)
            << result.message;
    }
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
    EXPECT_EQ(kyr2host::VesselNames(sim()), std::vector<std::string>{"Maker"});
}

}  // namespace
}  // namespace kyr2test
