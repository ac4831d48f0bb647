// kyr2-mesh-maker FOLDER: writes the add-on's meshes below FOLDER (the
// add-on's Meshes folder, or any other), each made from its module's tables.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "meshes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kyr2-mesh-maker FOLDER\n";
        return 2;
    }
    try {
        for (const meshmaker::MeshFile& file : meshmaker::kMeshFiles) {
            const std::filesystem::path path = std::filesystem::path(argv[1]) / file.path;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream out(path, std::ios::binary);
            out << meshmaker::MeshText(file.make());
            if (!out) {
                std::cerr << "kyr2-mesh-maker: cannot write " << path << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "kyr2-mesh-maker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
