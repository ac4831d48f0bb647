// Which buffered keys a station module acts on.
#pragma once

namespace kyr2 {

// A key counts only when it is pressed (not released) and neither Shift nor
// Control key is held in the key-state array (256 bytes, bit 0x80 = held).
bool KeyCounts(bool down, const char* keystate);

}  // namespace kyr2
