// What the world keeps of a scenario beyond its vessels: the environment
// block and the sections the host does not use, to be written back.
#pragma once

#include <string>
#include <vector>

namespace kyr2host {

// A section the host does not use, kept to be written back unchanged.
struct KeptSection {
    std::string begin;               // the BEGIN_ line, trimmed
    std::vector<std::string> lines;  // as they stand, up to the END_ line
    std::string end;                 // the END_ line
    bool afterShips = false;         // it stood after the ships section
};

// The scenario's environment block and the sections the host does not use,
// kept to be written back.
struct Environment {
    std::string system = "Sol";
    double mjd0 = 51544.5;
    std::vector<std::string> description;  // lines between BEGIN_DESC and END_DESC
    bool hasDescription = false;
    std::vector<std::string> lines;  // the simulator's Script and Help lines
    // The host's own lines are written back only where the scenario had them.
    bool hasSun = false, hasPlanet = false;
    bool planetGmGiven = false;  // the Planet line gave the GM: it is written back
    std::vector<KeptSection> sections;
};

}  // namespace kyr2host
