#include "ignoring_case.h"

namespace kyr2 {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Most names are compared with one of the same case: a byte that equals
    // its fellow needs no case made small.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace kyr2
