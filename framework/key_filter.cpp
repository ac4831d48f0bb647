#include "key_filter.h"

#include <Orbitersdk.h>

namespace kyr2 {

namespace {

// Held modifiers that make a key not count, in the order they are tested.
const int kModifiers[] = {OAPI_KEY_LSHIFT, OAPI_KEY_RSHIFT, OAPI_KEY_LCONTROL, OAPI_KEY_RCONTROL};

}  // namespace

bool KeyCounts(bool down, const char* keystate) {
    if (!down) return false;
    for (int modifier : kModifiers) {
        if (KEYDOWN(keystate, modifier)) return false;
    }
    return true;
}

}  // namespace kyr2
