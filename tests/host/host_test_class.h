// The host's test vessel class "HostTest" in an installation folder: its
// class file (plug-in HostTestVessel) and its mesh with four groups.
#pragma once

#include "temp_root.h"

namespace kyr2test {

void WriteHostTestClass(const TempRoot& root);

}  // namespace kyr2test
