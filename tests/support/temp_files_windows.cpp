/*
 * Makes test folders under random names, and places files by copying or hard-linking them.
 */
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "temp_files.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace kyr2test {

// Beside the staged installation folder, in the build's own folder.
fs::path NewTestFolder() {
    const fs::path parent = StagedRoot().parent_path() / "test-folders";
    fs::create_directories(parent);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "kyr2-test-" + std::to_string(random());
        std::error_code ec;
        // An existing folder of that name makes this return false, so another name is tried; other
        // failures are retried too, up to 100 attempts.
        if (fs::create_directory(parent / name, ec)) return parent / name;
    }
    throw std::runtime_error("cannot make a test folder");
}

void PlaceFile(const fs::path& target, const fs::path& file) {
    // Throws when `file` already exists, so an old one has to be removed first.
    fs::copy_file(target, file);
}

void LinkFile(const fs::path& target, const fs::path& link) {
    fs::create_hard_link(target, link);
}

}  // namespace kyr2test
