// A deployable mechanism's statuses as a module saves them: the first number
// of its scenario line.
#pragma once

namespace kyr2test {

inline constexpr int kClosed = 0, kOpen = 1, kClosing = 2, kOpening = 3;

}  // namespace kyr2test
