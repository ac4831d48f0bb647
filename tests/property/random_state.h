// Random valid vessel states of every module class, as scenario blocks: the
// host's lines (position, velocity, orientation, turn, tanks) and the module's
// own (mechanisms, tracking angles, crew), with values at the edges of what
// is written (near zero, a pitch near 90 degrees, angles near 180) mixed in.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace kyr2test {

// A module class and its own scenario lines.
struct ModuleClass {
    const char* className;
    std::vector<const char*> mechanisms;  // "KEY status progress" lines
    std::vector<const char*> values;      // "KEY value" lines
    bool crew;                            // UMMUCREW lines
};

// Every module class of the add-on.
const std::vector<ModuleClass>& ModuleClasses();

class RandomState {
public:
    explicit RandomState(uint64_t seed) : random_(seed) {}

    // The lines of a vessel block of `module`, without the NAME:CLASS and END
    // lines, each indented by two blanks and ended by a line break.
    std::string Block(const ModuleClass& module);
    // A docked set: a ships section's blocks, named PREFIX-1 ... .
    std::string DockedSet(const std::string& prefix);
    // A number from `low` to `high`, now and then one of the edge values.
    double Number(double low, double high);
    int Whole(int low, int high);

private:
    std::string HostLines();
    double Angle(double limit);
    std::mt19937_64 random_;
};

}  // namespace kyr2test
