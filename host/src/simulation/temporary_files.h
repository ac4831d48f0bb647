// The temporary files that an output is written to beside its target before
// it takes the target's place. Each is named ".KEY.ID.XXXXXX": KEY the
// target's file name (where the whole could pass the longest name a folder
// holds, a start of it with a hash of the whole), ID the id of the process
// that writes it, so that one that an ended process left is known as such,
// and XXXXXX letters and digits that make it new.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kyr2host {

// A new temporary file for `target` in its folder, open for writing, that
// only its owner may read until it is put in place; -1 with errno set when
// it cannot be made.
int MakeTemporary(const std::filesystem::path& target, std::filesystem::path& made);
// Called once the file that MakeTemporary made is renamed or removed.
void ReleaseTemporary(const std::filesystem::path& made);

// A temporary file left beside a target by a process that has ended.
struct StaleTemporary {
    std::filesystem::path file;
    uint64_t process;
};
// Removes the temporary files of `target` that no running process writes
// (a run stopped by force leaves them); those it removed.
std::vector<StaleTemporary> RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace kyr2host
