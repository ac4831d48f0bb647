// A small reader of the PNG files rsvg-convert writes (8-bit RGB or RGBA,
// not interlaced), for checking where a drawing put its lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kyr2test {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row by row, four bytes a pixel
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

// The image, or an empty one with `error` set.
PngImage ReadPng(const std::filesystem::path& file, std::string& error);

}  // namespace kyr2test
