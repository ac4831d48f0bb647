/*
 * Decodes a PNG file into rows of 8-bit RGBA pixels. ReadPng walks the chunks for the size, the
 * colour type and the compressed data, inflates that data with zlib, has Unfilter restore the
 * bytes and then widens each pixel to four. On failure it returns an empty image and sets `error`;
 * success leaves `error` as it was, so callers pass in an empty string.
 */
#include "png_image.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kyr2test {

namespace {

// Each byte is widened before its shift, as a high first byte would not fit a signed int. 00 00 01
// 02 gives 258.
uint32_t BigEndian(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           bytes[3];
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the sum is 18, the distances are 8, 2 and 6, and b is taken.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes the per-row filters of PNG in place; `row` bytes a row after its filter byte.
bool Unfilter(std::vector<uint8_t>& data, size_t rows, size_t row, size_t pixel) {
    // The row above, already restored; the first row has zeros above it.
    std::vector<uint8_t> previous(row, 0);
    for (size_t y = 0; y < rows; ++y) {
        uint8_t* line = &data[y * (row + 1)];
        const uint8_t filter = line[0];
        uint8_t* bytes = line + 1;
        for (size_t i = 0; i < row; ++i) {
            // The same channel of the pixel to the left. It is already restored, because the row
            // is worked through from left to right in place.
            const int a = i >= pixel ? bytes[i - pixel] : 0;
            const int b = previous[i];
            const int c = i >= pixel ? previous[i - pixel] : 0;
            const int add = filter == 0   ? 0
                            : filter == 1 ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? Paeth(a, b, c)
                                          : -1;
            if (add < 0) return false;
            // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
            bytes[i] = static_cast<uint8_t>(bytes[i] + add);
        }
        previous.assign(bytes, bytes + row);
    }
    return true;
}

}  // namespace

PngImage ReadPng(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        error = file.string() + ": not a PNG file";
        return {};
    }
    PngImage image;
    int colourType = -1;
    std::vector<uint8_t> compressed;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte checksum: 12 bytes besides
    // the body. The checksum is passed over unread.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = BigEndian(&bytes[at]);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        const uint8_t* body = &bytes[at + 8];
        if (at + 12 + length > bytes.size()) break;
        if (type == "IHDR") {
            image.width = static_cast<int>(BigEndian(body));
            image.height = static_cast<int>(BigEndian(body + 4));
            if (body[8] != 8 || body[12] != 0) {
                error = file.string() + ": only 8-bit images without interlace are read";
                return {};
            }
            colourType = body[9];
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so their bodies are joined
            // before inflating.
            compressed.insert(compressed.end(), body, body + length);
        }
        at += 12 + length;
    }
    // Type 6 is RGBA and type 2 is RGB. Other types, or no IHDR at all, give 0 and are refused.
    const size_t pixel = colourType == 6 ? 4 : colourType == 2 ? 3 : 0;
    if (pixel == 0) {
        error = file.string() + ": only RGB and RGBA images are read";
        return {};
    }
    const size_t row = static_cast<size_t>(image.width) * pixel;
    // Each row has one filter byte before its pixels, so three RGB pixels take 10 bytes.
    std::vector<uint8_t> data((row + 1) * static_cast<size_t>(image.height));
    // Goes in as the room available and comes back as the bytes written, so data that is too short
    // is caught as well.
    uLongf size = data.size();
    if (uncompress(data.data(), &size, compressed.data(), compressed.size()) != Z_OK ||
        size != data.size() || !Unfilter(data, static_cast<size_t>(image.height), row, pixel)) {
        error = file.string() + ": the image data cannot be decoded";
        return {};
    }
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The 1 steps over the row's filter byte.
            const uint8_t* from = &data[static_cast<size_t>(y) * (row + 1) + 1 + x * pixel];
            uint8_t* to = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            for (size_t c = 0; c < 3; ++c) to[c] = from[c];
            // RGB images have no alpha, so their pixels become opaque.
            to[3] = pixel == 4 ? from[3] : 255;
        }
    }
    return image;
}

}  // namespace kyr2test
