// An output file is put in place only if its target may still be replaced
// then, and with the target's mode as it is then: the target may change
// while the file is written.
#include <gtest/gtest.h>
#include <kyr2host/output_file.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

const char kOld[] = "a file of the user's\n";
const char kNew[] = "the output\n";

struct ChangeCase {
    const char* what;
    bool existed;                               // with kOld when the file is opened
    std::function<void(const fs::path&)> make;  // the change, while the file is written
    std::string refusal;                        // why it is refused; empty: put in place
    std::string content;    // what the target holds afterwards (a folder: nothing)
    fs::perms permissions;  // the target's afterwards
};

TEST(OutputFile, TheTargetIsTakenAsItIsWhenTheFileIsPutInPlace) {
    kyr2test::TempRoot root;
    const fs::perms fresh = fs::status(root.Write("fresh", kOld)).permissions();
    fs::create_directory(root.path() / "fresh-folder");
    const fs::perms freshFolder = fs::status(root.path() / "fresh-folder").permissions();
    const auto setMode = [](fs::perms mode) {
        return [mode](const fs::path& target) { fs::permissions(target, mode); };
    };
    const ChangeCase cases[] = {
        {"made read-only", true, setMode(fs::perms(0444)), "the file is read-only", kOld,
         fs::perms(0444)},
        {"made, read-only", false,
         [&](const fs::path& target) {
             root.Write(target.filename().string(), kOld);
             fs::permissions(target, fs::perms(0444));
         },
         "the file is read-only", kOld, fs::perms(0444)},
        {"made a folder", true,
         [](const fs::path& target) {
             fs::remove(target);
             fs::create_directory(target);
         },
         std::make_error_code(std::errc::is_a_directory).message(), "", freshFolder},
        {"removed", true, [](const fs::path& target) { fs::remove(target); }, "", kNew, fresh},
#ifndef _WIN32
        // A Windows file's only permission is whether it may be written.
        {"given another mode", true, setMode(fs::perms(0600)), "", kNew, fs::perms(0600)},
#endif
    };
    for (const ChangeCase& c : cases) {
        const fs::path target = root.path() / "out.scn";
        if (c.existed) root.Write("out.scn", kOld);
        std::string error;
        std::unique_ptr<kyr2host::OutputFile> file = kyr2host::OutputFile::Open(target, error);
        ASSERT_NE(file, nullptr) << c.what << ": " << error;
        file->stream() << kNew;
        c.make(target);
        const std::string committed = file->Commit();
        file.reset();
        EXPECT_EQ(committed,
                  c.refusal.empty() ? "" : target.string() + ": cannot be written: " + c.refusal)
            << c.what;
        EXPECT_EQ(root.Read("out.scn"), c.content) << c.what;
        EXPECT_EQ(fs::status(target).permissions(), c.permissions) << c.what;
        for (const auto& entry : fs::directory_iterator(root.path())) {
            EXPECT_NE(entry.path().filename().string().front(), '.')
                << c.what << ": a temporary file was left behind: " << entry.path();
        }
        fs::permissions(target, fs::perms(0755));
        fs::remove_all(target);
    }
}

}  // namespace
