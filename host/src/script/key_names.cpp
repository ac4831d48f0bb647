// Key names of the events file.
#include <kyr2host/key_names.h>

#include <cctype>
#include <cstdlib>

namespace kyr2host {

namespace {

struct KeyRow {
    const char* keys;  // the keys of one keyboard row, left to right
    DWORD first;       // scan code of the first of them
};

// DirectInput scan codes run along the keyboard rows.
const KeyRow kKeyRows[] = {
    {"1234567890", 0x02},
    {"QWERTYUIOP", 0x10},
    {"ASDFGHJKL", 0x1E},
    {"ZXCVBNM", 0x2C},
};

}  // namespace

std::optional<DWORD> ParseKey(const std::string& name) {
    if (name.size() == 1) {
        const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        for (const KeyRow& row : kKeyRows) {
            for (DWORD i = 0; row.keys[i] != '\0'; ++i) {
                if (row.keys[i] == key) return row.first + i;
            }
        }
        return std::nullopt;
    }
    if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* end = nullptr;
        const unsigned long code = std::strtoul(name.c_str() + 2, &end, 16);
        if (*end == '\0' && end != name.c_str() + 2 && code <= 0xFF)
            return static_cast<DWORD>(code);
    }
    return std::nullopt;
}

}  // namespace kyr2host
