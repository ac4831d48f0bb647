// A mesh as the generator builds it: groups of flat-shaded triangles, each
// group with one material, written in the simulator's text mesh format.
#pragma once

#include <Orbitersdk.h>

#include <string>
#include <vector>

namespace meshmaker {

// The materials every mesh file lists, by their index in the file (from 1).
enum class Material { Hull = 1, Dock, Engine, Solar, Radiator, Mirror, Foil, Suit };

struct Vertex {
    VECTOR3 pos;     // m, mesh frame
    VECTOR3 normal;  // unit
};

struct Triangle {
    int a, b, c;  // vertex indices, clockwise seen from outside
};

struct Group {
    std::string label;  // what the group shows
    Material material = Material::Hull;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

struct Mesh {
    std::vector<Group> groups;
};

// The file's text: MSHX1, the groups (LABEL, MATERIAL, TEXTURE, GEOM and its
// vertex and triangle lines), then the MATERIALS and TEXTURES blocks.
std::string MeshText(const Mesh& mesh);

}  // namespace meshmaker
