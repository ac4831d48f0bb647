/*
 * Writes the text into an SVG file, has rsvg-convert turn that into a PNG, and scans the pixels'
 * alpha for the smallest box round those above kInkAlpha. The SVG draws no background, so alpha
 * alone tells ink from bare canvas.
 */
#include "text_ink.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "png_image.h"
#include "run_command.h"
#include "xml_text.h"

namespace kyr2test {

namespace {

// Coverage above which a pixel counts as ink: the faint edge of a letter's
// smoothing is not.
constexpr int kInkAlpha = 64;

}  // namespace

InkBox TextInk(const Drawing& drawing, const DrawnText& text, const std::filesystem::path& scratch,
               std::string& error) {
    const std::filesystem::path svg = scratch.string() + ".svg", png = scratch.string() + ".png";
    {
        // The inner scope closes the stream before the command runs, so rsvg-convert finds the
        // whole SVG on disk.
        std::ofstream out(svg, std::ios::binary);
        out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << drawing.width
            << "\" height=\"" << drawing.height << "\" viewBox=\"0 0 " << drawing.width << ' '
            << drawing.height << "\" font-family=\"" << kyr2sim::XmlEscaped(drawing.fontFamily)
            << "\" font-size=\"" << kyr2sim::XmlEscaped(drawing.fontSize) << "\"><text";
        for (const auto& [name, value] : text.attributes) {
            out << ' ' << name << "=\"" << kyr2sim::XmlEscaped(value) << '"';
        }
        out << '>' << kyr2sim::XmlEscaped(text.content) << "</text></svg>\n";
    }
    const std::string render =
        "rsvg-convert -o " + QuotedPath(png.string()) + " " + QuotedPath(svg.string());
    if (std::system(render.c_str()) != 0) {
        error = "rsvg-convert cannot render " + svg.string();
        return {};
    }
    const PngImage image = ReadPng(png, error);
    // The box starts inside out: without ink, right stays -1 while left is 0 or more, so Empty()
    // holds, also for a 0 by 0 image. One inked pixel at (5, 7) gives 5, 7, 5, 7.
    InkBox box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y)[3] <= kInkAlpha) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

}  // namespace kyr2test
