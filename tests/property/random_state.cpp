/*
 * Builds random scenario text from one seeded generator. The numbers come from Whole, Number and
 * Angle, which all advance that generator, so an added or reordered draw changes everything after
 * it for the same seed. A vessel block starts with the host's lines and goes on with the lines its
 * class lists in the module table; a docked set wraps seven such blocks in names, DOCKINFO and END
 * lines.
 */
#include "random_state.h"

#include <cstdio>

namespace kyr2test {

namespace {

// Values at the edges of what the host's and the modules' lines write.
const double kEdgeValues[] = {0, -0.0, 1e-9, -1e-9, 0.00049, -0.00051, 1, -1, 0.5, 0.99995};

// A docked set of the station: each vessel's class and DOCKINFO items, the
// mates named by their number in the set.
struct DockedVessel {
    // Must equal a name in ModuleClasses, since DockedSet dereferences what FindClass returns for
    // it.
    const char* className;
    // Items read own dock, mate's dock, mate: "0:1,@2" joins dock 0 to dock 1 of vessel 2, counted
    // from 1.
    const char* dockInfo;
};
// Each joint is written on both sides and the two must agree: vessel 1 has "0:1,@2" and vessel 2
// has "1:0,@1". The set forms two separate clusters, vessels 1 to 4 and 5 to 7.
const DockedVessel kDockedSet[] = {
    {"Kyr2_93/Dravek", "0:1,@2 1:1,@3"}, {"Kyr2_93/TAV-R1", "1:0,@1"},
    {"Sulm", "1:1,@1 0:1,@4"},           {"Sulm", "1:0,@3"},
    {"Kyr2_93/TAV-L3", "1:0,@6 2:0,@7"}, {"Kyr2_93/KVRU", "0:1,@5"},
    {"Kyr2_93/KVRU", "0:2,@5"},
};

const char* const kRoles[] = {"Capt", "Eng", "Ast", "Doc", "Sci"};

// 17 significant digits bring a double back unchanged. The longest result has 24 characters, so 32
// bytes hold it with its terminator.
std::string Text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

const ModuleClass* FindClass(const char* className) {
    for (const ModuleClass& module : ModuleClasses()) {
        // The conversion to std::string makes this compare characters instead of pointers.
        if (std::string(module.className) == className) return &module;
    }
    return nullptr;
}

}  // namespace

const std::vector<ModuleClass>& ModuleClasses() {
    // Built once at the first call and kept until the program ends, so the pointers FindClass
    // hands out stay valid.
    static const std::vector<ModuleClass> classes = {
        {"Kyr2_93/Dravek", {"DEPLOY", "AERIAL"}, {"SPROTATE"}, false},
        {"Kyr2_93/TAV-R1", {"DEPLOY"}, {"RADROTATE"}, false},
        {"Kyr2_93/TAV-L3", {"DEPLOY"}, {"DOCKROTATE"}, false},
        {"Kyr2_93/KVRU", {"DEPLOY"}, {"SPROTATE_1", "SPROTATE_2"}, false},
        {"Sulm", {"Ant"}, {}, true},
    };
    return classes;
}

double RandomState::Number(double low, double high) {
    // One draw in six takes an edge value as it stands, not fitted to low and high. Whole includes
    // both its ends, hence the size minus 1.
    if (Whole(0, 5) == 0) return kEdgeValues[Whole(0, std::size(kEdgeValues) - 1)];
    return std::uniform_real_distribution<double>(low, high)(random_);
}

int RandomState::Whole(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// An angle in degrees from -limit to limit, now and then just inside or at it.
double RandomState::Angle(double limit) {
    // Of eight equal cases, one falls just below the limit, one just above its negative, and one
    // exactly on either; for 180 the first gives 179.9999999.
    switch (Whole(0, 7)) {
        case 0:
            return limit - 1e-7;
        case 1:
            return -limit + 1e-7;
        case 2:
            return Whole(0, 1) == 0 ? limit : -limit;
        default:
            return Number(-limit, limit);
    }
}

std::string RandomState::HostLines() {
    std::string lines = "  STATUS Orbiting Earth\n";
    // The state scatters around a circular orbit: 6771 km from the Earth's centre along x, with
    // the matching 7672.6 m/s at right angles along z.
    lines += "  RPOS " + Text(6771000 + Number(-1e5, 1e5)) + " " + Text(Number(-1e5, 1e5)) + " " +
             Text(Number(-1e5, 1e5)) + "\n";
    lines += "  RVEL " + Text(Number(-10, 10)) + " " + Text(Number(-10, 10)) + " " +
             Text(7672.6 + Number(-10, 10)) + "\n";
    lines += "  AROT " + Text(Angle(180)) + " " + Text(Angle(90)) + " " + Text(Angle(180)) + "\n";
    if (Whole(0, 2) != 0) {
        lines += "  VROT " + Text(Number(-5, 5)) + " " + Text(Number(-5, 5)) + " " +
                 Text(Number(-5, 5)) + "\n";
    }
    if (Whole(0, 1) == 0) lines += "  PRPLEVEL 0:" + Text(Number(0, 1)) + "\n";
    return lines;
}

std::string RandomState::Block(const ModuleClass& module) {
    std::string lines = HostLines();
    for (const char* key : module.mechanisms) {
        // Status and progress are drawn independently, so a resting status can come with a
        // progress part of the way.
        lines += "  " + std::string(key) + " " + std::to_string(Whole(0, 3)) + " " +
                 Text(Number(0, 1)) + "\n";
    }
    for (const char* key : module.values)
        lines += "  " + std::string(key) + " " + Text(Number(0, 1)) + "\n";
    if (module.crew) {
        const int members = Whole(0, 4);
        for (int i = 0; i < members; ++i) {
            std::string name;
            const int letters = Whole(1, 12);
            for (int j = 0; j < letters; ++j)
                name += static_cast<char>(Whole(0, 1) ? 'a' + Whole(0, 25) : 'A' + Whole(0, 25));
            // The name has letters only, because hyphens separate the fields of this line.
            lines += "  UMMUCREW " + std::string(kRoles[Whole(0, std::size(kRoles) - 1)]) + "-" +
                     name + "_" + name + "-" + std::to_string(Whole(1, 140)) + "-" +
                     std::to_string(Whole(1, 180)) + "-" + std::to_string(Whole(5, 300)) + "\n";
        }
    }
    return lines;
}

// Sets that share a scenario need different prefixes, or their vessel names would collide.
std::string RandomState::DockedSet(const std::string& prefix) {
    std::string blocks;
    for (size_t i = 0; i < std::size(kDockedSet); ++i) {
        const DockedVessel& vessel = kDockedSet[i];
        std::string dockInfo;
        for (const char* c = vessel.dockInfo; *c != '\0'; ++c) {
            // The mark turns into the prefix and a hyphen, and the digit after it is copied next:
            // with prefix S0, "0:1,@2" becomes "0:1,S0-2".
            dockInfo += *c == '@' ? prefix + "-" : std::string(1, *c);
        }
        blocks += prefix + "-" + std::to_string(i + 1) + ":" + vessel.className + "\n" +
                  Block(*FindClass(vessel.className)) + "  DOCKINFO " + dockInfo + "\nEND\n";
    }
    return blocks;
}

}  // namespace kyr2test
