/*
 * Makes the test folder with mkdtemp, which fills in the X's of the pattern in place, and places
 * files as symbolic links.
 */
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "temp_files.h"

namespace fs = std::filesystem;

namespace kyr2test {

fs::path NewTestFolder() {
    std::string pattern = (fs::temp_directory_path() / "kyr2-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
    return pattern;
}

void PlaceFile(const fs::path& target, const fs::path& file) {
    // A relative link target is resolved from the link's own folder, hence the absolute path.
    fs::create_symlink(fs::absolute(target), file);
}

void LinkFile(const fs::path& target, const fs::path& link) {
    fs::create_symlink(target, link);
}

}  // namespace kyr2test
