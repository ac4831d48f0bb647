// A private installation folder for one test: a copy of the staged one, so
// that tests running side by side never share the crew records in config/
// or each other's extra class files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kyr2test {

class TempRoot {
public:
    TempRoot();   // Modules/ holding the staged plug-ins (PlaceFile); the rest copied
    ~TempRoot();  // removes the folder
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the root, making its folders; its path, in the
    // system's spelling.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;
    // Places an extra plug-in (a test module) in Modules/ under the name
    // the host looks for first (ModuleFileName).
    void AddModule(const std::filesystem::path& library, const std::string& module) const;
    // Removes a file or folder below the root.
    void Remove(const std::string& relative) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// The file name the host looks for first for a plug-in `module` in Modules/:
// `module`.so, or `module`.dll on Windows.
std::string ModuleFileName(const std::string& module);

// The names a plug-in `module` is found under in Modules/, its file names
// without their extension, in the order the host looks for them: `module`
// and lib`module` on Linux, `module` alone on Windows.
std::vector<std::string> ModuleNamesFound(const std::string& module);

// The staged installation folder of the build.
std::filesystem::path StagedRoot();

// A copy of the folder `from` at `to`, joining a folder already there: where
// names ignore case (Windows), Config/ and config/ are one folder.
void CopyFolderInto(const std::filesystem::path& from, const std::filesystem::path& to);

// A file's bytes as they stand; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace kyr2test
