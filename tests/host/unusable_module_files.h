// Plug-in and class files that the host must refuse, made the system's way:
// unusable_module_files_posix.cpp (ELF plug-ins, links, /proc) and
// unusable_module_files_windows.cpp (PE plug-ins, files held by another).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kyr2test {

// A plug-in file's bytes and what the host says of them.
struct PluginFileCase {
    std::string bytes;
    std::string says;
};

// Faulty copies of the working plug-in file `library`: empty, short, of
// another kind or class, and cut short inside its headers and its contents
// (a file cut at byte 20000 is one of them).
std::vector<PluginFileCase> BrokenPluginFiles(const std::string& library);

// A class file that exists but cannot be read, and the system's reason.
struct UnreadableClassCase {
    std::string className;
    std::string reason;
};

// Class files made unreadable in `folder`; they stay so while the returned
// keeper lives.
struct UnreadableClassFiles {
    std::vector<UnreadableClassCase> cases;
    std::shared_ptr<void> keeper;
};
UnreadableClassFiles MakeUnreadableClassFiles(const std::filesystem::path& folder);

}  // namespace kyr2test
