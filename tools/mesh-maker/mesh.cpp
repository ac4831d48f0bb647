/*
 * Turns a finished Mesh into the text of an Orbiter mesh file. MeshText writes the groups first,
 * each with its material number, vertices and triangles, and then the one fixed material table
 * shared by every mesh. Numbers go through Number, so equal meshes give equal text.
 */
#include "mesh.h"

#include <cstdio>
#include <iterator>

namespace meshmaker {

namespace {

struct MaterialRow {
    const char* name;
    float diffuse[3];
    float specular[3];
    float power;
};

// In the order of Material (whose values number them from 1); ambient
// follows diffuse, nothing glows.
constexpr MaterialRow kMaterials[] = {
    {"hull", {0.82f, 0.82f, 0.78f}, {0.2f, 0.2f, 0.2f}, 10},
    {"dock", {0.45f, 0.46f, 0.5f}, {0.3f, 0.3f, 0.3f}, 20},
    {"engine", {0.22f, 0.2f, 0.2f}, {0.1f, 0.1f, 0.1f}, 5},
    {"solar", {0.08f, 0.12f, 0.42f}, {0.5f, 0.5f, 0.6f}, 40},
    {"radiator", {0.95f, 0.95f, 0.95f}, {0.1f, 0.1f, 0.1f}, 5},
    {"mirror", {0.75f, 0.78f, 0.85f}, {0.9f, 0.9f, 0.9f}, 80},
    {"foil", {0.85f, 0.68f, 0.3f}, {0.6f, 0.5f, 0.3f}, 30},
    {"suit", {0.95f, 0.95f, 0.92f}, {0.2f, 0.2f, 0.2f}, 10},
};

// Material counts from 1, so its last value equals the number of rows. This catches a missing row
// but not two rows in the wrong order.
static_assert(std::size(kMaterials) == static_cast<std::size_t>(Material::Suit));

// Fixed to a tenth of a millimetre, and never "-0.0000".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    // A value such as -0.00003 rounds to zero but keeps its sign in the printed text.
    if (s == "-0.0000") s = "0.0000";
    return s;
}

std::string Vector(const VECTOR3& v) {
    return Number(v.x) + " " + Number(v.y) + " " + Number(v.z);
}

// Appends an alpha of 1, so every colour is opaque.
std::string Colour(const float (&rgb)[3]) {
    return Number(rgb[0]) + " " + Number(rgb[1]) + " " + Number(rgb[2]) + " 1.0000";
}

}  // namespace

std::string MeshText(const Mesh& mesh) {
    std::string text = "MSHX1\nGROUPS " + std::to_string(mesh.groups.size()) + "\n";
    for (const Group& group : mesh.groups) {
        text += "LABEL " + group.label + "\n";
        // Counts from 1 into the list written after the groups, which is why kMaterials must keep
        // the enum's order.
        text += "MATERIAL " + std::to_string(static_cast<int>(group.material)) + "\n";
        text += "TEXTURE 0\n";
        text += "GEOM " + std::to_string(group.vertices.size()) + " " +
                std::to_string(group.triangles.size()) + "\n";
        // Six numbers a vertex, position then normal, with no texture coordinates, as no group has
        // a texture.
        for (const Vertex& v : group.vertices)
            text += Vector(v.pos) + " " + Vector(v.normal) + "\n";
        for (const Triangle& t : group.triangles) {
            text +=
                std::to_string(t.a) + " " + std::to_string(t.b) + " " + std::to_string(t.c) + "\n";
        }
    }
    text += "MATERIALS " + std::to_string(std::size(kMaterials)) + "\n";
    for (const MaterialRow& row : kMaterials) text += std::string(row.name) + "\n";
    for (const MaterialRow& row : kMaterials) {
        text += "MATERIAL " + std::string(row.name) + "\n";
        text += Colour(row.diffuse) + "\n";  // diffuse
        text += Colour(row.diffuse) + "\n";  // ambient
        // The specular line alone carries a fifth number, the power.
        text += Colour(row.specular) + " " + Number(row.power) + "\n";
        text += "0.0000 0.0000 0.0000 1.0000\n";  // emissive
    }
    text += "TEXTURES 0\n";
    return text;
}

}  // namespace meshmaker
