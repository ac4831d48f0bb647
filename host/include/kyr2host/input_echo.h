// Input as a message echoes it: a word or a line of a scenario, events or
// class file, or of the command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kyr2host {

// Most characters of its input that a message echoes.
constexpr size_t kMaxEchoed = 80;

// The input with each control character written as \xNN; past kMaxEchoed
// characters it is cut (at the start of a character) and "..." follows.
std::string Echo(std::string_view input);

}  // namespace kyr2host
