// The working folder of a run's own: what it holds, where it is made, and
// that removing it leaves the installation folder as it was.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif
#include <kyr2host/run_folder.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kStateVariable = "LOCALAPPDATA";
#else
constexpr const char* kStateVariable = "XDG_STATE_HOME";
#endif

// Gives an environment variable a value for the life of the object.
class VariableSetting {
public:
    VariableSetting(const char* name, const std::string& value) : name_(name) {
        const char* before = std::getenv(name);
        if (before != nullptr) before_ = before;
        had_ = before != nullptr;
        Set(value);
    }
    ~VariableSetting() { had_ ? Set(before_) : Set(""); }

private:
    void Set(const std::string& value) const {
#ifdef _WIN32
        _putenv_s(name_, value.c_str());
#else
        if (value.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, value.c_str(), 1);
        }
#endif
    }

    const char* name_;
    std::string before_;
    bool had_ = false;
};

unsigned long ThisProcess() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

std::unique_ptr<kyr2host::RunFolder> Made(const fs::path& root) {
    std::string error;
    std::unique_ptr<kyr2host::RunFolder> run = kyr2host::RunFolder::Make(root, error);
    EXPECT_NE(run, nullptr) << error;
    return run;
}

bool Opens(const fs::path& file) {
    std::FILE* opened = std::fopen(file.string().c_str(), "rb");
    if (opened == nullptr) return false;
    std::fclose(opened);
    return true;
}

TEST(RunFolder, EachRunHasAnEmptyConfigAndTheRootsModules) {
    const kyr2test::TempRoot root;
    root.Write("config/UMmutmpT.cfg", "a record of another run");
    const std::string addon = "Modules/" + kyr2test::ModuleFileName("UMmu");
    std::unique_ptr<kyr2host::RunFolder> first = Made(root.path());
    // A root named relative to the current folder, as --root may give it.
    const fs::path start = fs::current_path();
    fs::current_path(root.path().parent_path());
    std::unique_ptr<kyr2host::RunFolder> second = Made(root.path().filename());
    fs::current_path(start);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path(), second->path());
    for (const kyr2host::RunFolder* run : {first.get(), second.get()}) {
        EXPECT_TRUE(fs::is_empty(run->path() / "config")) << run->path();
        EXPECT_TRUE(Opens(run->path() / addon)) << run->path();
    }
    const fs::path gone = first->path();
    first.reset();
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(Opens(root.path() / addon));
    EXPECT_EQ(root.Read("config/UMmutmpT.cfg"), "a record of another run");
    EXPECT_TRUE(fs::exists(second->path() / "config"));
}

// A state folder that cannot hold folders, or a relative one, is not used:
// the run's folder goes into the temporary folder.
TEST(RunFolder, UnusableStateFolderGivesTheTemporaryOne) {
    const kyr2test::TempRoot root;
    const fs::path file = root.Write("not-a-folder", "");
    for (const std::string& state : {file.string(), std::string("relative/state")}) {
        const VariableSetting setting(kStateVariable, state);
#ifndef _WIN32
        const VariableSetting home("HOME", file.string());
#endif
        std::unique_ptr<kyr2host::RunFolder> run = Made(root.path());
        ASSERT_NE(run, nullptr) << state;
        // The temporary folder as the system names it, without a separator at its end.
        const fs::path temporary = (fs::temp_directory_path() / "x").parent_path();
        EXPECT_EQ(run->path().parent_path(), temporary) << state;
    }
}

// A run stopped by force leaves its folder; the next run removes those
// of processes that have ended, and says so, but never one of a process
// that runs or anything else there.
TEST(RunFolder, FoldersThatEndedRunsLeftAreRemoved) {
    const kyr2test::TempRoot root;
    const fs::path state = root.path() / "state";
    const fs::path runs = state / "kyr2" / "runs";
    // No process has an id this large.
    const std::string ended = "run-99999999999-1";
    const std::string running = "run-" + std::to_string(ThisProcess()) + "-1";
    for (const std::string& folder :
         {ended, running, std::string("run-x-1"), std::string("mine")}) {
        fs::create_directories(runs / folder / "config");
    }
    const VariableSetting setting(kStateVariable, state.string());
    std::unique_ptr<kyr2host::RunFolder> run = Made(root.path());
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(fs::exists(runs / ended));
    for (const std::string& kept : {running, std::string("run-x-1"), std::string("mine")}) {
        EXPECT_TRUE(fs::exists(runs / kept)) << kept;
    }
    EXPECT_EQ(run->path().parent_path(), runs);
    EXPECT_EQ(run->removedEnded(),
              std::vector<std::string>{"removed " + (runs / ended).string() +
                                       ", the working folder of process 99999999999, which has "
                                       "ended"});
}

}  // namespace
