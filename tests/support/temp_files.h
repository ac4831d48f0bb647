// What a private installation folder is made with, the system's way:
// temp_files_posix.cpp and temp_files_windows.cpp.
#pragma once

#include <filesystem>

namespace kyr2test {

// A new, empty folder of this test's own.
std::filesystem::path NewTestFolder();
// `file` made to hold the existing file `target`: a symbolic link to it on
// POSIX systems; a copy on Windows, where a link to a plug-in that another
// test's process has loaded cannot be removed, and a symbolic link takes a
// privilege that a Windows user seldom has.
void PlaceFile(const std::filesystem::path& target, const std::filesystem::path& file);
// `link` made another name of the existing file `target`: a symbolic link on
// POSIX systems; a hard link on Windows, for the privilege a symbolic link
// takes there (wine makes none).
void LinkFile(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace kyr2test
