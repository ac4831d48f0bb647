// Key names of the events file: a letter, a digit or a scan code.
#pragma once

#include <Orbitersdk.h>

#include <optional>
#include <string>

namespace kyr2host {

// "D" or "d" -> 0x20, "1" -> 0x02, "0x20" -> 0x20; nothing for an unknown name
// or a scan code above 0xFF.
std::optional<DWORD> ParseKey(const std::string& name);

}  // namespace kyr2host
