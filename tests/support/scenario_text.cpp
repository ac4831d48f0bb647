/*
 * Builds scenario texts in layers: Alone wraps one Ship block through Scenario, which turns the
 * Sun's direction into a position and leaves the full text to ScenarioWithSunAt. BlockLines goes
 * the other way and takes one vessel's lines out of a saved text. Ship adds the indent and
 * BlockLines strips it, so callers handle lines without it.
 */
#include "scenario_text.h"

#include <sstream>

namespace kyr2test {

namespace {

constexpr double kAstronomicalUnit = 149597870691.0;  // m

std::string Trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

}  // namespace

std::string Ship(const std::string& name, const std::string& className,
                 const std::vector<std::string>& lines, const Pose& pose) {
    std::ostringstream block;
    // Seventeen significant digits bring a double back unchanged when parsed; the default six
    // would turn 6371000.5 into 6.371e+06.
    block.precision(17);
    block << name << ":" << className << "\n  STATUS Orbiting Earth\n  RPOS " << pose.rpos.x << " "
          << pose.rpos.y << " " << pose.rpos.z << "\n  RVEL " << pose.rvel.x << " " << pose.rvel.y
          << " " << pose.rvel.z << "\n  AROT " << pose.arot.x << " " << pose.arot.y << " "
          << pose.arot.z << "\n";
    for (const std::string& line : lines) block << "  " << line << "\n";
    block << "END\n";
    return block.str();
}

std::string Scenario(const std::string& ships, const std::string& focus,
                     const VECTOR3& sunDirection) {
    // A direction of {0, 3, 4} has length 5 and is scaled by a fifth of the unit. A zero vector
    // cannot be scaled this way.
    return ScenarioWithSunAt(ships, focus,
                             sunDirection * (kAstronomicalUnit / length(sunDirection)));
}

std::string ScenarioWithSunAt(const std::string& ships, const std::string& focus,
                              const VECTOR3& sun) {
    std::ostringstream text;
    text.precision(17);
    text << "BEGIN_DESC\nA station-module test.\nEND_DESC\n"
         << "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\n  Sun " << sun.x << " " << sun.y
         << " " << sun.z << "\n  Planet Earth 0 0 0 6371000 0\nEND_ENVIRONMENT\n"
         << "BEGIN_FOCUS\n  Ship " << focus << "\nEND_FOCUS\n"
         << "BEGIN_SHIPS\n"
         << ships << "END_SHIPS\n";
    return text.str();
}

std::string Alone(const std::string& name, const std::string& className,
                  const std::vector<std::string>& lines, const VECTOR3& sunDirection) {
    return Scenario(Ship(name, className, lines), name, sunDirection);
}

std::vector<std::string> BlockLines(const std::string& saved, const std::string& vessel) {
    std::istringstream text(saved);
    std::vector<std::string> lines;
    std::string line;
    bool inBlock = false;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inBlock) {
            // The colon keeps vessel "P" from matching a block that starts "P2:"; the header line
            // itself is not returned.
            inBlock = line.rfind(vessel + ":", 0) == 0;
        } else if (line == "END") {
            // The comparison is made before trimming, so an indented END would count as a line of
            // the block.
            break;
        } else {
            lines.push_back(Trimmed(line));
        }
    }
    return lines;
}

}  // namespace kyr2test
