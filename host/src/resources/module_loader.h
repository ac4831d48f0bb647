// Resources of the installation folder: vessel classes and their plug-ins
// (here, with the check of a plug-in file), and meshes (mesh_store).
//
// Vessel classes and the plug-ins that implement them: a class name leads to
// its class file Config/Vessels/<class>.cfg ("/" in the class is a folder),
// whose `Module = <Module>` line names the plug-in Modules/<Module>.so (or
// Modules/lib<Module>.so). Each class file is read once and each plug-in
// opened once, once its file is known to be a whole shared object; all are
// closed together at the end. A class file that exists but cannot be read is
// reported with the system's reason.
#pragma once

#include <Orbitersdk.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/text.h"

namespace kyr2host {

struct ModuleRecord {
    using InitFunction = VESSEL* (*)(OBJHANDLE, int);
    using ExitFunction = void (*)(VESSEL*);
    std::string name;  // as the class file names it
    std::string path;
    void* library = nullptr;
    InitFunction ovcInit = nullptr;
    ExitFunction ovcExit = nullptr;
    bool initLibCalled = false;
    std::string exitFunction;
};

// A scenario line of a module whose values have a range: the line's key,
// and the least and the greatest value of each of its first values.
struct LineRange {
    std::string key;
    std::vector<std::pair<double, double>> values;
};

// A class file: its `Key = value` items (keys as written) and its plug-in.
// Two keys of this installation, which the simulator ignores:
// `AnimationNames = a, b, ...` names the class's animations by id, for the
// log and the trace; `ScenarioRanges = KEY MIN..MAX [MIN..MAX ...], ...`
// gives the ranges of the module's scenario lines' values, in the order the
// module tells its keys apart, for the log to note a value read outside.
struct ClassRecord {
    std::string name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> items;
    std::vector<std::string> animationNames;
    std::vector<LineRange> lineRanges;
    ModuleRecord* module = nullptr;
};

class ModuleLoader {
public:
    using LogFunction = std::function<void(const std::string&)>;
    ModuleLoader(std::filesystem::path root, LogFunction log);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // The class with its plug-in loaded, or null with `error` naming the class
    // and the file at fault.
    ClassRecord* LoadClass(std::string_view className, std::string& error);
    // Whether the installation has a class file of that name (loaded or not).
    bool HasClass(std::string_view className) const;
    // Closes every plug-in, last loaded first.
    void UnloadAll();
    const std::vector<std::unique_ptr<ModuleRecord>>& modules() const { return modules_; }

    // From the plug-ins' load glue while a plug-in is being opened.
    void NoteInitLib();
    void NoteExit(const char* exitName);

private:
    // The class file of the name, resolved below the root; empty when the
    // name would reach outside Config/Vessels.
    std::string ClassFile(const std::string& className) const;
    ModuleRecord* LoadModule(const std::string& module, const std::string& classFile,
                             std::string& error);

    std::filesystem::path root_;
    LogFunction log_;
    std::unordered_map<std::string, std::unique_ptr<ClassRecord>, CaseBlindHash, CaseBlindEqual>
        classes_;
    // The class found last: a scenario's vessels of one class mostly stand
    // one after the other.
    ClassRecord* last_ = nullptr;
    std::vector<std::unique_ptr<ModuleRecord>> modules_;  // in load order
    ModuleRecord* loading_ = nullptr;
};

}  // namespace kyr2host
