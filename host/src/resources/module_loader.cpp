/*
 * Finds a vessel class's file, takes its items apart and opens the plug-in it names, keeping both
 * for later requests. LoadClass fills a class record from the text and gets its plug-in from
 * LoadModule, which shares one record among the classes that name the same module. While a library
 * is being opened, loading_ points at its record, so that calls made from inside the plug-in's
 * load code land on it. The loader owns all records; the pointers it hands out hold until
 * UnloadAll, which the destructor also runs.
 */
#include "resources/module_loader.h"

#include <shared_library.h>
#include <sim_path.h>

#include <cstdio>
#include <system_error>

#include "resources/plugin_file.h"
#include "resources/whole_file.h"
#include "text/text.h"

namespace kyr2host {

namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A class name that stays inside Config/Vessels.
bool IsSafeClassName(const std::string& name) {
    // An absolute name is refused, and the loop below refuses any path part that is exactly "..",
    // split at either slash. "a/../b" fails on its second part, while "a..b" is one part and
    // passes.
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// "Key = value" items of a class file's text (after a byte-order mark, if
// any); ";" starts a comment.
std::vector<std::pair<std::string, std::string>> ClassItems(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> items;
    std::string_view rest = WithoutByteOrderMark(text), line;
    while (NextLine(rest, line)) {
        // Without a ';' find gives npos and substr keeps the whole line. "Module = Foo ; note"
        // yields the key "Module" and the value "Foo"; an empty value is kept, an empty key is
        // not.
        line = line.substr(0, line.find(';'));
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string key(Trim(line.substr(0, equals)));
        std::string value(Trim(line.substr(equals + 1)));
        if (!key.empty()) items.emplace_back(std::move(key), std::move(value));
    }
    return items;
}

// The first matching item wins when a key is repeated. A missing key and an empty value both give
// an empty string, so callers cannot tell them apart.
std::string ClassItem(const ClassRecord& record, std::string_view wanted) {
    for (const auto& [key, value] : record.items) {
        if (SameIgnoringCase(key, wanted)) return value;
    }
    return {};
}

// The comma-separated names of an `AnimationNames` value, trimmed; an empty
// name leaves that animation to be shown by its number.
std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> names;
    // An empty list means no names, where the loop would give one empty name.
    if (list.empty()) return names;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // Empty names keep their place, since the position is the animation's id: "a,,b" gives
        // "a", "" and "b". At the last name comma is npos, and substr cuts the oversized length to
        // the end of the text.
        names.emplace_back(Trim(std::string_view(list).substr(start, comma - start)));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

// "MIN..MAX" as its two numbers; false when it is not that.
bool ParseRange(std::string_view word, std::pair<double, double>& range) {
    // The first ".." splits the word, so a single decimal point does no harm: "0.5..2" splits at
    // offset 3 into "0.5" and "2". Equal ends are accepted, reversed ones are not.
    const size_t dots = word.find("..");
    return dots != std::string_view::npos && ParseNumber(word.substr(0, dots), range.first) &&
           ParseNumber(word.substr(dots + 2), range.second) && range.first <= range.second;
}

// The items of a `ScenarioRanges` value, "KEY MIN..MAX ..." each; an item
// that is not of that form is left out, and added to `unusable`.
std::vector<LineRange> SplitRanges(const std::string& list, std::vector<std::string>& unusable) {
    std::vector<LineRange> ranges;
    // Commas part the items and blanks the words within one, so SplitNames serves here too. An
    // item needs a key and at least one range, and a single bad range discards the whole item.
    for (const std::string& item : SplitNames(list)) {
        const std::vector<std::string_view> words = Words(item);
        LineRange range;
        bool usable = words.size() >= 2;
        for (size_t i = 1; usable && i < words.size(); ++i) {
            usable = ParseRange(words[i], range.values.emplace_back());
        }
        if (!usable) {
            unusable.push_back(item);
            continue;
        }
        range.key = std::string(words[0]);
        ranges.push_back(std::move(range));
    }
    return ranges;
}

// The first of the plug-in's file names in Modules/ that exists, or empty
// with `lookedFor` naming all of them.
std::string FindModuleFile(const fs::path& root, const std::string& module,
                           std::string& lookedFor) {
    // The order of the candidate names decides when more than one exists. Each path tried is added
    // to lookedFor, which the caller uses only when nothing was found.
    for (const std::string& name : kyr2::ModuleFileNames(module)) {
        const std::string resolved = kyr2::ResolveSimPathBelow(root, "Modules/" + name);
        lookedFor += (lookedFor.empty() ? "" : " and ") + resolved;
        if (IsFile(resolved)) return resolved;
    }
    return {};
}

}  // namespace

ModuleLoader::ModuleLoader(std::filesystem::path root, LogFunction log)
    : root_(std::move(root)), log_(std::move(log)) {}

ModuleLoader::~ModuleLoader() {
    UnloadAll();
}

ClassRecord* ModuleLoader::LoadClass(std::string_view name, std::string& error) {
    // Compares the exact spelling; a name in another casing is found in the case-blind map just
    // after.
    if (last_ != nullptr && last_->name == name) return last_;
    const std::string className(name);
    if (auto it = classes_.find(className); it != classes_.end()) return last_ = it->second.get();
    const std::string file = ClassFile(className);
    std::error_code ec;
    // The status of the link itself is asked for, so a dangling link counts as an existing class
    // file and fails below with the read error, not as an unknown class.
    if (file.empty() || !fs::exists(fs::symlink_status(file, ec))) {
        const std::string lookedFor =
            file.empty() ? (root_ / "Config" / "Vessels").string() + "/" + className + ".cfg"
                         : file;
        error = "unknown class '" + Echo(className) + "' (looked for " + Printable(lookedFor) + ")";
        return nullptr;
    }
    std::string text, reason;
    if (!ReadWholeFile(file, text, reason)) {
        error = "class '" + Echo(className) + "': " + file + " cannot be read: " + reason;
        return nullptr;
    }
    // Held locally until the plug-in is loaded: any failure on the way drops the record, and a
    // later request starts afresh.
    auto record = std::make_unique<ClassRecord>();
    record->name = className;
    record->file = file;
    record->items = ClassItems(text);
    record->animationNames = SplitNames(ClassItem(*record, "AnimationNames"));
    std::vector<std::string> unusable;
    record->lineRanges = SplitRanges(ClassItem(*record, "ScenarioRanges"), unusable);
    // A bad range is only logged and does not stop the class from loading.
    for (const std::string& item : unusable) {
        log_("class '" + Echo(className) + "' (" + file + "): ScenarioRanges item '" + Echo(item) +
             "' is not KEY MIN..MAX [MIN..MAX ...]; left out");
    }
    const std::string module = ClassItem(*record, "Module");
    if (module.empty()) {
        error = "class '" + Echo(className) + "' (" + file + ") names no Module";
        return nullptr;
    }
    record->module = LoadModule(module, file, error);
    if (record->module == nullptr) return nullptr;
    return last_ = classes_.emplace(className, std::move(record)).first->second.get();
}

// Uses the same existence test as LoadClass but opens nothing, so true does not promise that the
// class will load.
bool ModuleLoader::HasClass(std::string_view className) const {
    const std::string name(className);
    if (classes_.count(name) != 0) return true;
    const std::string file = ClassFile(name);
    std::error_code ec;
    return !file.empty() && fs::exists(fs::symlink_status(file, ec));
}

std::string ModuleLoader::ClassFile(const std::string& className) const {
    if (!IsSafeClassName(className)) return {};
    return kyr2::ResolveSimPathBelow(root_, "Config/Vessels/" + className + ".cfg");
}

ModuleRecord* ModuleLoader::LoadModule(const std::string& module, const std::string& classFile,
                                       std::string& error) {
    // An earlier load under the same spelling is reused, so its library is not opened again and
    // its version not logged twice.
    for (const auto& loaded : modules_) {
        if (loaded->name == module) return loaded.get();
    }
    std::string lookedFor;
    const std::string path = FindModuleFile(root_, module, lookedFor);
    if (path.empty()) {
        error = "module '" + Echo(module) + "' of " + classFile + " not found (looked for " +
                Printable(lookedFor) + ")";
        return nullptr;
    }
    if (const std::string fault = SharedObjectFault(path); !fault.empty()) {
        error = "module " + path + " cannot be loaded: " + fault;
        return nullptr;
    }
    auto record = std::make_unique<ModuleRecord>();
    record->name = module;
    record->path = path;
    // Set before the library is opened, because its static initialisers run during that call and
    // may reach NoteInitLib and NoteExit. It is cleared before the result is checked, as a failure
    // destroys the record.
    loading_ = record.get();
    std::string why;
    record->library = OpenSharedLibrary(path, why);
    loading_ = nullptr;
    if (record->library == nullptr) {
        error = "module " + path + " cannot be loaded: " + why;
        return nullptr;
    }
    record->ovcInit = reinterpret_cast<ModuleRecord::InitFunction>(
        SharedLibrarySymbol(record->library, "ovcInit"));
    record->ovcExit = reinterpret_cast<ModuleRecord::ExitFunction>(
        SharedLibrarySymbol(record->library, "ovcExit"));
    // The record does not close its library when destroyed, so it is closed by hand here. When
    // both functions are absent, the error names ovcInit.
    if (record->ovcInit == nullptr || record->ovcExit == nullptr) {
        error = "module " + path + " does not export " +
                (record->ovcInit == nullptr ? "ovcInit" : "ovcExit");
        CloseSharedLibrary(record->library);
        return nullptr;
    }
    using VersionFunction = int (*)();
    // This export is optional. The number is padded with zeros to six digits, 4321 becoming
    // "004321"; the longest int takes 11 characters and fits the buffer.
    if (auto version = reinterpret_cast<VersionFunction>(
            SharedLibrarySymbol(record->library, "GetModuleVersion"))) {
        char text[16];
        std::snprintf(text, sizeof text, "%06d", version());
        log_("module " + module + ": version " + text);
    }
    // The vector holds owning pointers, so a record's address, which class records keep, survives
    // the vector's growth.
    modules_.push_back(std::move(record));
    return modules_.back().get();
}

// The class records go first because they point into the module records. Everything is left empty,
// so a second call, such as the destructor's, does nothing.
void ModuleLoader::UnloadAll() {
    last_ = nullptr;
    classes_.clear();
    while (!modules_.empty()) {
        if (modules_.back()->library != nullptr) CloseSharedLibrary(modules_.back()->library);
        modules_.pop_back();
    }
}

void ModuleLoader::NoteInitLib() {
    if (loading_ != nullptr) loading_->initLibCalled = true;
}

// Outside the opening of a library the call is ignored. The name is copied into the record, so it
// need not outlive the call.
void ModuleLoader::NoteExit(const char* exitName) {
    if (loading_ != nullptr && exitName != nullptr) loading_->exitFunction = exitName;
}

}  // namespace kyr2host
