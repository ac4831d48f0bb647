// Where one text of a motion plot puts ink once rendered: the text alone in
// a drawing of the plot's size, rendered to PNG with rsvg-convert.
#pragma once

#include <filesystem>
#include <string>

#include "plot_drawing.h"

namespace kyr2test {

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // pixels, inclusive
    bool Empty() const { return right < left; }
    bool Meets(const InkBox& other) const {
        return !Empty() && !other.Empty() && left <= other.right && other.left <= right &&
               top <= other.bottom && other.top <= bottom;
    }
};

// The box round the pixels `text` covers in `drawing`, or an empty one with
// `error` set; `scratch` names the files it writes (.svg and .png added).
InkBox TextInk(const Drawing& drawing, const DrawnText& text, const std::filesystem::path& scratch,
               std::string& error);

}  // namespace kyr2test
