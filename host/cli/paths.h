// File names of the command line and the events file.
#pragma once

#include <filesystem>
#include <string>

namespace kyr2sim {

// `text` made absolute against the current folder; empty when done, else why
// it cannot be: an empty name, or a current folder that is gone (deleted
// while the program ran in it, say).
std::string MakeAbsolute(const std::string& text, std::filesystem::path& path);

// Whether two names lead to one file: the same name once normalised, or,
// when both exist, the same file by other names (links).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kyr2sim
