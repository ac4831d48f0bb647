/*
 * Writes a class file that names the plug-in and a mesh for it, both at fixed paths under the
 * given root.
 */
#include "host_test_class.h"

namespace kyr2test {

namespace {

// Each group is one triangle, at z = 0 to 3.
const char* const kMesh =
    "MSHX1\nGROUPS 4\n"
    "GEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n"
    "GEOM 3 1\n0 0 1\n1 0 1\n0 1 1\n0 1 2\n"
    "GEOM 3 1\n0 0 2\n1 0 2\n0 1 2\n0 1 2\n"
    "GEOM 3 1\n0 0 3\n1 0 3\n0 1 3\n0 1 2\n";

}  // namespace

void WriteHostTestClass(const TempRoot& root) {
    root.Write("Config/Vessels/HostTest.cfg",
               "; the host's test vessel\nModule = HostTestVessel\n");
    root.Write("Meshes/HostTest.msh", kMesh);
}

}  // namespace kyr2test
