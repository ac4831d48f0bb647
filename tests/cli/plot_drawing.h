// What a motion plot draws, read with an XML parser: each panel's scale,
// each mechanism's lines in pixels, the marks on the time axis with their
// labels and leaders, and every text.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kyr2test {

struct PanelScale {
    double t0 = 0, t1 = 1, x0 = 0, x1 = 1, y0 = 0, y1 = 1;  // times and states 0, 1 at pixels
    double X(double time) const { return x0 + (x1 - x0) * (time - t0) / (t1 - t0); }
    double Y(double state) const { return y0 + (y1 - y0) * state; }
};

struct PixelPoint {
    double x = 0, y = 0;
};

struct DrawnLine {
    std::string vessel, mechanism, stroke;
    std::vector<PixelPoint> points;
};

struct DrawnMark {
    std::string kind;
    double time = 0;
    double x = 0, top = 0;  // where its line runs, from where down
};

struct DrawnLeader {
    double time = 0;
    std::vector<PixelPoint> points;
};

// A text element: its class (empty when it has none), its content and its
// attributes as written, in order.
struct DrawnText {
    std::string kind, content;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string Attribute(const std::string& name) const;
};

struct Drawing {
    double width = 0, height = 0;
    std::string fontFamily, fontSize;          // of the whole drawing
    std::map<std::string, PanelScale> panels;  // by vessel
    std::vector<DrawnLine> lines;
    std::vector<DrawnMark> marks;
    std::vector<DrawnLeader> leaders;
    std::vector<DrawnText> texts;
    // The texts of one class.
    std::vector<const DrawnText*> TextsOf(const std::string& kind) const;
};

// The drawing, or `error` set when the file is no well-formed SVG.
Drawing ReadDrawing(const std::filesystem::path& file, std::string& error);

}  // namespace kyr2test
