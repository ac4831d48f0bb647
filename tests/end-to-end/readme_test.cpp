// The README's commands, run as a reader runs them from the repository's
// folder against the bundled files: every kyr2sim command of its code
// blocks for this system, with the events example written to the file the
// README names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

// The file the README tells its reader to save the events example as.
const char kEventsFile[] = "example.events";
// The commands run here: the Linux ones (sh), or the Windows ones (cmd).
#ifdef _WIN32
const char kCommand[] = "build-windows\\bin\\kyr2sim.exe ";
#else
const char kCommand[] = "build/host/cli/kyr2sim ";
#endif

struct CodeBlock {
    std::string info;  // what follows the opening fence
    std::string text;
};

std::vector<CodeBlock> CodeBlocks(const std::string& markdown) {
    std::vector<CodeBlock> blocks;
    std::istringstream lines(markdown);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0) {
            if (!inside) blocks.push_back(CodeBlock{line.substr(3), {}});
            inside = !inside;
        } else if (inside) {
            blocks.back().text += line + "\n";
        }
    }
    return blocks;
}

// The kyr2sim commands of a block, a line ending in a backslash joined to the next.
std::vector<std::string> Commands(const std::string& block) {
    std::vector<std::string> commands;
    std::istringstream lines(block);
    std::string command;
    for (std::string line; std::getline(lines, line);) {
        command += line;
        if (!command.empty() && command.back() == '\\') {
            command.pop_back();
            continue;
        }
        if (command.rfind(kCommand, 0) == 0) commands.push_back(command);
        command.clear();
    }
    return commands;
}

TEST(Readme, EveryCommandRunsAsShownAgainstTheBundledFiles) {
    std::ifstream in(KYR2_README);
    const std::string readme((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    ASSERT_FALSE(readme.empty()) << KYR2_README;
    // A folder laid out as the repository's for the commands: the build's
    // folder holds the command and a private copy of the staged installation.
    kyr2test::TempRoot root;
    const fs::path work = root.path() / "readme";
#ifdef _WIN32
    // Copies: the program with the DLLs it loads beside it, and the staged
    // installation (a link takes a privilege there).
    const fs::path program(KYR2SIM_PATH);
    const fs::path bin = work / "build-windows" / "bin";
    fs::create_directories(bin);
    for (const fs::directory_entry& entry : fs::directory_iterator(program.parent_path())) {
        if (entry.path() == program || entry.path().extension() == ".dll") {
            fs::copy_file(entry.path(), bin / entry.path().filename());
        }
    }
    kyr2test::CopyFolderInto(kyr2test::StagedRoot(), work / "build-windows" / "root");
#else
    fs::create_directories(work / "build" / "host" / "cli");
    fs::create_symlink(KYR2SIM_PATH, work / "build" / "host" / "cli" / "kyr2sim");
    fs::create_directory_symlink(root.path(), work / "build" / "root");
#endif

    std::vector<std::string> commands;
    for (const CodeBlock& block : CodeBlocks(readme)) {
        if (block.info == "events") {
            EXPECT_NE(readme.find(std::string("`") + kEventsFile + "`"), std::string::npos);
            std::ofstream(work / kEventsFile) << block.text;
        }
        for (const std::string& command : Commands(block.text)) commands.push_back(command);
    }
    ASSERT_GE(commands.size(), 2u);
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const kyr2test::CommandOutcome outcome = kyr2test::RunShell(
            "cd " + kyr2test::QuotedPath(work.string()) + " && " + command + " 2>&1");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // Nothing complains, and every event is carried out within the run.
        EXPECT_EQ(outcome.output.find("kyr2sim: "), std::string::npos) << outcome.output;
    }
}

}  // namespace
