/*
 * Resolves the file names of a run and finds the installation folder, from a file's path or from
 * the program's own place. The filesystem queries take an error_code, so their failures come back
 * as a message, an empty path or false.
 */
#include "paths.h"

#include <strings.h>

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kyr2sim {

namespace fs = std::filesystem;

std::string MakeAbsolute(const std::string& text, fs::path& path) {
    if (text.empty()) return "the file name is empty";
    std::error_code ec;
    path = fs::absolute(text, ec);
    if (ec)
        return "'" + text +
               "' is relative to the current folder, which cannot be found: " + ec.message();
    return {};
}

std::filesystem::path InstallationOf(const fs::path& file) {
    const fs::path normal = file.lexically_normal();
    // The root folder is its own parent, so the walk has to stop once nothing but the root is
    // left. /sim/scenarios/a/b.scn gives /sim.
    for (fs::path folder = normal.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        const std::string name = folder.filename().string();
        if (name.size() == 9 && strncasecmp(name.c_str(), "Scenarios", 9) == 0) {
            return folder.parent_path();
        }
    }
    return {};
}

namespace {

// The file of the running program, or empty when the system does not say.
fs::path ProgramFile() {
#ifdef _WIN32
    // Windows' longest path is 32,767 characters.
    for (DWORD size = MAX_PATH; size <= 65536; size *= 2) {
        std::wstring name(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
        if (length == 0) return {};
        // A name that does not fit is cut and the length returned equals the buffer size; the loop
        // then tries again with twice the room.
        if (length < size) return fs::path(name.substr(0, length));
    }
    return {};
#else
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program;
#endif
}

}  // namespace

std::filesystem::path InstalledRoot(const fs::path& relative) {
    const fs::path program = ProgramFile();
    if (program.empty()) return {};
    std::error_code ec;
    const fs::path root = (program.parent_path() / relative).lexically_normal();
    return fs::is_directory(root / "Modules", ec) ? root : fs::path();
}

bool SameFile(const fs::path& a, const fs::path& b) {
    // Compared as text first, because equivalent() cannot match names of files that do not exist
    // yet.
    if (a.lexically_normal() == b.lexically_normal()) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace kyr2sim
