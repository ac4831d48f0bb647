/*
 * Streams a plot's SVG through expat and gathers what the tests look at into one Drawing.
 * ReadDrawing gives the parser the whole file; expat then calls StartElement, Characters and
 * EndElement in document order, and these share a Reading through the user-data pointer.
 * StartElement chooses by tag name and class and passes over other elements, so the vectors keep
 * the order of the document.
 */
#include "plot_drawing.h"

#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kyr2test {

namespace {

// Expat lists names and values in turn, ended by a null, hence the step of two. A missing
// attribute gives the same empty string as one written empty.
std::string Attribute(const XML_Char** attributes, const char* name) {
    for (size_t i = 0; attributes[i] != nullptr; i += 2) {
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    }
    return {};
}

// A missing attribute or one that starts with no number reads as 0.
double Number(const XML_Char** attributes, const char* name) {
    return std::strtod(Attribute(attributes, name).c_str(), nullptr);
}

// Reads "x,y" pairs parted by white space: "1,2 3,4" gives two points. Reading stops at the first
// pair that does not parse and keeps those before it.
std::vector<PixelPoint> Points(const std::string& text) {
    std::vector<PixelPoint> points;
    std::istringstream in(text);
    PixelPoint point;
    char comma = 0;
    while (in >> point.x >> comma >> point.y) points.push_back(point);
    return points;
}

// The drawing being read, and the text element open, if any.
struct Reading {
    Drawing drawing;
    bool inText = false;
};

void StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    Reading& reading = *static_cast<Reading*>(data);
    Drawing& drawing = reading.drawing;
    const std::string element = name;
    const std::string kind = Attribute(attributes, "class");
    if (element == "svg") {
        drawing.width = Number(attributes, "width");
        drawing.height = Number(attributes, "height");
        drawing.fontFamily = Attribute(attributes, "font-family");
        drawing.fontSize = Attribute(attributes, "font-size");
    } else if (element == "text") {
        DrawnText text{kind, {}, {}};
        for (size_t i = 0; attributes[i] != nullptr; i += 2) {
            text.attributes.emplace_back(attributes[i], attributes[i + 1]);
        }
        drawing.texts.push_back(text);
        reading.inText = true;
    } else if (element == "polyline" && kind == "leader") {
        drawing.leaders.push_back(
            DrawnLeader{Number(attributes, "data-time"), Points(Attribute(attributes, "points"))});
    } else if (element == "g" && kind == "panel") {
        // A second panel for the same vessel replaces the first.
        drawing.panels[Attribute(attributes, "data-vessel")] =
            PanelScale{Number(attributes, "data-t0"), Number(attributes, "data-t1"),
                       Number(attributes, "data-x0"), Number(attributes, "data-x1"),
                       Number(attributes, "data-y0"), Number(attributes, "data-y1")};
    } else if (element == "polyline" && kind == "motion") {
        drawing.lines.push_back(
            DrawnLine{Attribute(attributes, "data-vessel"), Attribute(attributes, "data-mechanism"),
                      Attribute(attributes, "stroke"), Points(Attribute(attributes, "points"))});
    } else if (element == "line" && kind == "mark") {
        drawing.marks.push_back(DrawnMark{Attribute(attributes, "data-kind"),
                                          Number(attributes, "data-time"), Number(attributes, "x1"),
                                          Number(attributes, "y1")});
    }
}

// The tag's name is not looked at: any end tag stops the collecting, which suits text elements
// without children.
void EndElement(void* data, const XML_Char*) {
    static_cast<Reading*>(data)->inText = false;
}

// Expat may hand over one text in several pieces, none ended by a null, so each is appended by its
// length.
void Characters(void* data, const XML_Char* text, int length) {
    Reading& reading = *static_cast<Reading*>(data);
    if (reading.inText) reading.drawing.texts.back().content.append(text, length);
}

}  // namespace

Drawing ReadDrawing(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives empty text, which the parser then reports as an error.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reading reading;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, StartElement, EndElement);
    XML_SetCharacterDataHandler(parser, Characters);
    // The last argument marks the input as complete, so an unclosed element is an error too.
    // Success leaves `error` untouched, so callers pass it in empty.
    if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_ERROR) {
        error = file.string() + ":" + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser));
    }
    XML_ParserFree(parser);
    return reading.drawing;
}

std::string DrawnText::Attribute(const std::string& name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return value;
    }
    return {};
}

// The pointers lead into `texts` and hold only while this Drawing lives and its texts are not
// changed.
std::vector<const DrawnText*> Drawing::TextsOf(const std::string& kind) const {
    std::vector<const DrawnText*> found;
    for (const DrawnText& text : texts) {
        if (text.kind == kind) found.push_back(&text);
    }
    return found;
}

}  // namespace kyr2test
