// Reading a scenario file into its parts, before anything is created:
//
//   BEGIN_DESC ... END_DESC           description, kept as it stands
//   BEGIN_ENVIRONMENT ... END_ENVIRONMENT
//     System NAME | Date MJD d | Sun X Y Z | Planet NAME X Y Z RADIUS [GM]
//     (GM in m^3/s^2; without it, the GM of the Sol system's body of that
//     name, and a name the host does not know is a fault); the simulator's
//     Script and Help lines are kept as they stand
//   BEGIN_FOCUS ... END_FOCUS         Ship NAME
//   BEGIN_SHIPS ... END_SHIPS         blocks "NAME:CLASS", lines, "END"
//   BEGIN_WORD [...] ... END_WORD     any other section (the simulator's
//                                     camera, panel, HUD, MFD and VC ones):
//                                     kept as it stands, to be written back
//
// Lines may be indented with blanks or tabs and end in CRLF (the carriage
// returns before a line feed, any number, belong to the line end and are not
// kept); blank lines and lines starting with ";" between sections are
// skipped. A line longer than 255 characters is cut to 255 (with a warning).
#pragma once

#include <Orbitersdk.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/environment.h"

namespace kyr2host {

// Longest scenario line kept, in characters.
constexpr size_t kMaxScenarioLine = 255;

// A line of a vessel's block, leading and trailing blanks removed, as it
// stands in the text read, and its number in the file.
struct BlockLine {
    std::string_view text;
    int number = 0;
};

// A line of a vessel's block that has the form of a block's first line
// (NAME:CLASS, at the indent of the block's own): the next block's, when
// the block before it has no END. Its texts point into the text read.
struct HeaderInBlock {
    std::string_view text, name, className;
    int number = 0;    // of the line in the file
    size_t block = 0;  // its block, in ScenarioDocument::ships
};

// Its name and class point into the text read, as its lines do.
struct ShipBlock {
    std::string_view name, className;
    int line = 0;                         // of the "NAME:CLASS" line
    size_t firstLine = 0, lineCount = 0;  // its lines in ScenarioDocument::shipLines
};

struct ScenarioDocument {
    bool hasDescription = false;
    std::vector<std::string> description;
    std::string system = "Sol";
    double mjd = 51544.5;
    bool hasSun = false, hasPlanet = false;
    VECTOR3 sun{0, 0, 0};
    std::string planetName;
    VECTOR3 planet{0, 0, 0};
    double planetRadius = 0;
    double planetGm = 0;                        // m^3/s^2
    bool planetGmGiven = false;                 // the Planet line gave it
    int planetLine = 0;                         // of the Planet line
    std::vector<std::string> environmentLines;  // Script and Help, trimmed
    std::string focus;
    std::vector<ShipBlock> ships;
    std::vector<BlockLine> shipLines;  // every block's, in the file's order
    std::vector<HeaderInBlock> headersInBlocks;
    std::vector<KeptSection> sections;
};

// "NAME:LINE: ", the start of a message about a line of the scenario NAME.
std::string ScenarioWhere(std::string_view name, int line);

// Fills `doc`, whose block lines point into `text`; on a fault returns
// "NAME:LINE: what", else an empty text. Warnings (cut lines, unknown
// environment lines) go to `warn`.
std::string ParseScenario(std::string_view text, std::string_view name, ScenarioDocument& doc,
                          const std::function<void(const std::string&)>& warn);

}  // namespace kyr2host
