// What an output file meets that permission bits decide, for a user whom
// they stop (the superuser they do not): a target that the user may no
// longer write, and temporary files of another user's running process.
#include <grp.h>
#include <gtest/gtest.h>
#include <kyr2host/output_file.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "temp_files.h"
#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

const char kOld[] = "a file of the user's\n";

// Runs `checks` in a new folder of their own as a user whom permission bits
// stop: this one, or, when the test runs as the superuser, `nobody` in a
// child process, whose failures fail the test. Empty, or why they cannot be
// run, for the test to skip with.
std::string AsOrdinaryUser(const std::function<void(const fs::path& folder)>& checks) {
    const auto inFolder = [&checks] {
        const fs::path folder = kyr2test::NewTestFolder();
        checks(folder);
        std::error_code ec;
        fs::remove_all(folder, ec);
    };
    if (geteuid() != 0) {
        inFolder();
        return {};
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return "there is no user nobody to run the test as";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "no process could be started to run the test as nobody";
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0) {
            std::perror("becoming nobody");
            _exit(2);
        }
        inFolder();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks run as nobody failed (see above)";
    return {};
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

void WriteFile(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

TEST(OutputFileUser, ATargetTheUserMayNoLongerWriteIsRefusedWhenPutInPlace) {
    const std::string why = AsOrdinaryUser([](const fs::path& folder) {
        const fs::path target = folder / "out.scn";
        WriteFile(target, kOld);
        std::string error;
        std::unique_ptr<kyr2host::OutputFile> file = kyr2host::OutputFile::Open(target, error);
        ASSERT_NE(file, nullptr) << error;
        file->stream() << "the output\n";
        // Others may write it; its owner not.
        fs::permissions(target, fs::perms(0466));
        EXPECT_EQ(file->Commit(), target.string() + ": cannot be written: " +
                                      std::make_error_code(std::errc::permission_denied).message());
        EXPECT_EQ(kyr2test::ReadFile(target), kOld);
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0466));
    });
    if (!why.empty()) GTEST_SKIP() << why;
}

TEST(OutputFileUser, OnlyTheTemporaryFilesOfEndedProcessesAreRemoved) {
    const std::string why = AsOrdinaryUser([](const fs::path& folder) {
        // The test's parent runs: as nobody, it is the superuser's process.
        const fs::path running = folder / (".out.scn." + std::to_string(getppid()) + ".Ab12Cd");
        const pid_t ended = EndedProcess();
        const fs::path left = folder / (".out.scn." + std::to_string(ended) + ".Ab12Cd");
        WriteFile(running, kOld);
        WriteFile(left, kOld);
        std::string error;
        const std::unique_ptr<kyr2host::OutputFile> file =
            kyr2host::OutputFile::Open(folder / "out.scn", error);
        ASSERT_NE(file, nullptr) << error;
        EXPECT_EQ(file->removedStale(),
                  std::vector<std::string>{"removed " + left.string() + ", left by process " +
                                           std::to_string(ended) + ", which has ended"});
        EXPECT_TRUE(fs::exists(running));
        EXPECT_FALSE(fs::exists(left));
    });
    if (!why.empty()) GTEST_SKIP() << why;
}

}  // namespace
