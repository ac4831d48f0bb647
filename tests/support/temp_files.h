// What a private installation folder is made with, the system's way:
// temp_files_posix.cpp and temp_files_windows.cpp.
#pragma once

#include <filesystem>

namespace kyr2test {

// A new, empty folder of this test's own.
std::filesystem::path NewTestFolder();
// `link` made to name the existing file `target` without copying it.
void LinkFile(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace kyr2test
