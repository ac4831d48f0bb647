// File names of the command line and the events file.
#pragma once

#include <filesystem>
#include <string>

namespace kyr2sim {

// `text` made absolute against the current folder; empty when done, else why
// it cannot be: an empty name, or a current folder that is gone (deleted
// while the program ran in it, say).
std::string MakeAbsolute(const std::string& text, std::filesystem::path& path);

// The installation folder that holds `file` in its Scenarios/ folder (at any
// depth; the name's case does not matter, as in the simulator's Linux port):
// the parent of the nearest such folder above `file`, or empty when none is.
std::filesystem::path InstallationOf(const std::filesystem::path& file);

// The installation folder that an installed kyr2sim runs by default:
// `relative` (share/kyr2) from the folder that holds the program, when it
// has a Modules/ folder; empty when the program runs from its build.
std::filesystem::path InstalledRoot(const std::filesystem::path& relative);

// Whether two names lead to one file: the same name once normalised, or,
// when both exist, the same file by other names (links).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kyr2sim
