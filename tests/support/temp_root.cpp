#include "temp_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace kyr2test {

fs::path StagedRoot() {
    return fs::path(KYR2_STAGED_ROOT);
}

TempRoot::TempRoot() {
    std::string pattern = (fs::temp_directory_path() / "kyr2-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
    const fs::path staged = StagedRoot();
    for (const auto& entry : fs::directory_iterator(staged)) {
        const fs::path name = entry.path().filename();
        if (name == "Modules") continue;
        fs::copy(entry.path(), path_ / name, fs::copy_options::recursive);
    }
    fs::create_directories(path_ / "Modules");
    fs::create_directories(path_ / "config");
    for (const auto& entry : fs::directory_iterator(staged / "Modules")) {
        fs::create_symlink(entry.path(), path_ / "Modules" / entry.path().filename());
    }
}

TempRoot::~TempRoot() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path TempRoot::Write(const std::string& relative, const std::string& content) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file;
}

void TempRoot::AddModule(const fs::path& library, const std::string& module) const {
    const fs::path link = path_ / "Modules" / (module + ".so");
    std::error_code ec;
    fs::remove(link, ec);
    fs::create_symlink(fs::absolute(library), link);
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
