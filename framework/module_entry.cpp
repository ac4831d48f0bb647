/*
 * Converts a fixed date text once, then returns the kept number.
 */
#include "module_entry.h"

namespace kyr2 {

int ModuleVersion() {
    static const int version = Date2Int("Apr 25 2006");
    return version;
}

}  // namespace kyr2
