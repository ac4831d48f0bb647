// The meshes of the add-on, each made from its module's tables.
#pragma once

#include "mesh.h"

namespace meshmaker {

Mesh DravekMesh();  // the service module
Mesh TavL3Mesh();   // the platform's left section
Mesh TavR1Mesh();   // the platform's right section
Mesh KvruMesh();    // the solar turbine unit
Mesh SulmMesh();    // the airlock module
Mesh SuitMesh();    // the suit that the airlock module's crew wear outside

// Where each mesh goes below the add-on's Meshes folder.
struct MeshFile {
    const char* path;
    Mesh (*make)();
};
extern const MeshFile kMeshFiles[6];

}  // namespace meshmaker
