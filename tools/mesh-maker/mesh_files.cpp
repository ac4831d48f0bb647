/*
 * Pairs each mesh file's path with the function that builds the mesh for it.
 */
#include "meshes.h"

namespace meshmaker {

const MeshFile kMeshFiles[6] = {
    {"Kyr2_93/Dravek.msh", DravekMesh},
    {"Kyr2_93/TAV-L3.msh", TavL3Mesh},
    {"Kyr2_93/TAV-R1.msh", TavR1Mesh},
    {"Kyr2_93/KVRU.msh", KvruMesh},
    {"sulm.msh", SulmMesh},
    {"orlan.msh", SuitMesh},
};

}  // namespace meshmaker
