// A file's bytes read whole, at once, for the readers that take a text apart
// line by line in memory.
#pragma once

#include <string>

namespace kyr2host {

// The bytes of `file` appended to `text`; false with `reason` set (the
// system's) when it cannot be opened or read.
bool ReadWholeFile(const std::string& file, std::string& text, std::string& reason);

}  // namespace kyr2host
