#include "fleet.h"

#include <cstdio>

namespace kyr2test {

namespace {

// The Sun stands off the plane of the fleet's orbit.
constexpr const char* kSunLine = "  Sun 0 119678296553 89758722414\n";
constexpr const char* kFreeSpaceLine = "  Planet Earth 0 0 0 6371000 0\n";

constexpr long long kFleetRow = 1000;  // vessels a row; rows stand side by side
constexpr int kSpacing = 50;           // m between neighbours

// Angles in hundredths of a degree, stepped by primes: every 36,000
// neighbouring vessels stand each in an orientation of its own.
struct AngleSequence {
    long long stride, range, offset;
};
constexpr AngleSequence kAngles[] = {
    {7919, 36000, 18000},     // AROT a, -180 .. 180
    {104729, 18000, 9000},    // AROT b, -90 .. 90
    {1299709, 36000, 18000},  // AROT c, -180 .. 180
};

std::string Orientation(long long index) {
    std::string text = "  AROT";
    for (const AngleSequence& angle : kAngles) {
        char number[32];
        const long long hundredths = index * angle.stride % angle.range - angle.offset;
        std::snprintf(number, sizeof number, " %.2f", static_cast<double>(hundredths) / 100);
        text += number;
    }
    return text + "\n";
}

std::string Place(long long index, FleetMotion motion) {
    const long long along = index % kFleetRow * kSpacing, across = index / kFleetRow * kSpacing;
    const char* velocity = motion == FleetMotion::Orbiting ? "0 0 7672.6" : "0 0 0";
    return "  STATUS Orbiting Earth\n  RPOS 6771000 " + std::to_string(along) + " " +
           std::to_string(across) + "\n  RVEL " + velocity + "\n";
}

}  // namespace

std::string FleetScenario(const std::string& className, const std::string& lines, int count,
                          FleetMotion motion) {
    std::string scenario = std::string("BEGIN_ENVIRONMENT\n") + kSunLine;
    if (motion == FleetMotion::Still) scenario += kFreeSpaceLine;
    scenario += "END_ENVIRONMENT\nBEGIN_SHIPS\n";
    for (long long i = 0; i < count; ++i) {
        scenario += "U" + std::to_string(i) + ":" + className + "\n" + Place(i, motion) +
                    Orientation(i) + lines + "END\n";
    }
    return scenario + "END_SHIPS\n";
}

std::string TurbineFleetScenario(int count, FleetMotion motion) {
    return FleetScenario("Kyr2_93/KVRU", "  DEPLOY 1 1.0000\n", count, motion);
}

}  // namespace kyr2test
