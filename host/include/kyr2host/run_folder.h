// A working folder of one run's own (its source in src/simulation), so that
// runs on one installation folder never share the files the plug-ins keep
// relative to their working directory, and a run on an installation that
// is not writable still has them.
//
// The crew add-on's hand-over records live in config/ there; their names
// are fixed, so two runs that shared config/ would write over and delete
// each other's, and a run that could not write there would read a record
// left by an earlier one. The folder holds a config/ that starts empty, and
// every other entry of the installation folder's top level as a symbolic
// link to it (the crew add-on's installation check opens its module file in
// Modules/). Where the system makes no links (Windows without the privilege,
// wine), Modules/ is copied and the rest left out: the host itself reads the
// class files, meshes and scenarios from the installation folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kyr2host {

class RunFolder {
public:
    // A new folder for a run on `root`, below the per-user state folder
    // ($XDG_STATE_HOME, else ~/.local/state, or %LOCALAPPDATA% on Windows;
    // kyr2/runs/ there), else below the system's temporary folder; only its
    // owner may use it. The folders in kyr2/runs/ that runs which have
    // ended left there (stopped by force) are removed first. Null, with the
    // reason in `error`, when none can be made.
    static std::unique_ptr<RunFolder> Make(const std::filesystem::path& root, std::string& error);
    // Removes the folder with all it holds (links, not what they lead to).
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // What the folder holds besides config/, for the log.
    const std::string& contents() const { return contents_; }
    // A line for the log about each ended run's folder removed.
    const std::vector<std::string>& removedEnded() const { return removedEnded_; }

private:
    explicit RunFolder(std::filesystem::path path);

    std::filesystem::path path_;
    std::string contents_;
    std::vector<std::string> removedEnded_;
};

}  // namespace kyr2host
