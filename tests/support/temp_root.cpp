/*
 * Gives a test its own installation folder and removes it afterwards. The constructor copies the
 * staged folders but places the plug-ins of Modules one by one through PlaceFile, which need not
 * copy them. Write, AddModule, Remove and Read then work on paths below that root, so the staged
 * folder serves only as a source.
 */
#include "temp_root.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "temp_files.h"

namespace fs = std::filesystem;

namespace kyr2test {

void CopyFolderInto(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // The path below the source is kept: from A, the file A/x/y.cfg goes to x/y.cfg under the
        // target.
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

// Written out, not taken from the code under test, so that a name the host
// looks for under another spelling shows.
std::string ModuleFileName(const std::string& module) {
#if defined(_WIN32)
    return module + ".dll";
#else
    return module + ".so";
#endif
}

std::vector<std::string> ModuleNamesFound(const std::string& module) {
#if defined(_WIN32)
    return {module};
#else
    return {module, "lib" + module};
#endif
}

fs::path StagedRoot() {
    // Whole, in the system's spelling: on Windows "/work/..." is a path on
    // the current drive, and the host spells paths with backslashes.
    return fs::absolute(fs::path(KYR2_STAGED_ROOT)).make_preferred();
}

TempRoot::TempRoot() {
    path_ = NewTestFolder();
    const fs::path staged = StagedRoot();
    for (const auto& entry : fs::directory_iterator(staged)) {
        const fs::path name = entry.path().filename();
        if (name == "Modules") continue;
        // Staged entries other than Modules must be folders, since CopyFolderInto walks what it is
        // given as one.
        CopyFolderInto(entry.path(), path_ / name);
    }
    fs::create_directories(path_ / "Modules");
    // The folder is made even when the staged root has none; an existing one is left as it is.
    fs::create_directories(path_ / "config");
    for (const auto& entry : fs::directory_iterator(staged / "Modules")) {
        PlaceFile(entry.path(), path_ / "Modules" / entry.path().filename());
    }
}

TempRoot::~TempRoot() {
    std::error_code ec;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    fs::remove_all(path_, ec);
}

fs::path TempRoot::Write(const std::string& relative, const std::string& content) const {
    fs::path file = path_ / relative;
    file.make_preferred();
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends as given on every system.
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file;
}

void TempRoot::AddModule(const fs::path& library, const std::string& module) const {
    const fs::path link = path_ / "Modules" / ModuleFileName(module);
    std::error_code ec;
    // An earlier file of this name goes first, to make room for the new one. If it is a symbolic
    // link, only the link is removed, not the plug-in it leads to.
    fs::remove(link, ec);
    PlaceFile(library, link);
}

void TempRoot::Remove(const std::string& relative) const {
    std::error_code ec;
    fs::remove_all(path_ / relative, ec);
}

std::string TempRoot::Read(const std::string& relative) const {
    return ReadFile(path_ / relative);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kyr2test
