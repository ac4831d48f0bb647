// A test vessel built from the framework's tables alone: its body, two
// animations of rotation rows (one row's parent in the other animation), and
// three scenario lines whose keys overlap ("ROT" is tested before "ROTATE").
#include <Orbitersdk.h>

#include "module_framework.h"

namespace {

constexpr kyr2::VesselBody kBody{
    2.5,                                      // size, m
    1200,                                     // empty mass, kg
    {0, 1, 2},                                // camera offset, m
    {{0, -1, 3}, {-2, -1, -3}, {2, -1, -3}},  // touchdown points, m
    {4, 5, 6},                                // rotational drag
    {0.1, 0.2, 0.3, 0.4},                     // drag coefficients: +z, -z, x, y
    {7, 8, 9},                                // cross sections, m^2
    {1.5, 2.5, 3.5},                          // principal moments of inertia, m^2
    3,                                        // navigation radios
};

constexpr UINT kPairGroups[] = {2, 0};
constexpr UINT kGroup1[] = {1};
constexpr UINT kGroup3[] = {3};

constexpr kyr2::RotationRow kRows[] = {
    {kyr2::kNoGroups, {0, 0, 0}, {1, 0, 0}, 360, 0, 1, kyr2::kNoParent},
    {kyr2::Groups(kPairGroups), {1, 0, 0}, {0, 1, 0}, -90, 0, 0.5, 0},
    {kyr2::Groups(kGroup1), {0, 2, 0}, {0, 0, 1}, 45, 0.25, 1, 1},
    {kyr2::Groups(kGroup3), {0, 0, 3}, {0, 0, -1}, 180, 0, 1, kyr2::kNoParent},
};
constexpr kyr2::RowRange kFirstAnimation{0, 2};
constexpr kyr2::RowRange kSecondAnimation{2, 4};

class TableProbe final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    TableProbe(const TableProbe&) = delete;
    TableProbe& operator=(const TableProbe&) = delete;

    void clbkSetClassCaps(FILEHANDLE) override {
        kyr2::DefineBody(*this, kBody);
        const UINT mesh = AddMesh(oapiLoadMeshGlobal("TableProbe"));
        ANIMATIONCOMPONENT_HANDLE handles[4] = {};
        const UINT first = CreateAnimation(0);
        kyr2::AddRotations(*this, first, mesh, kRows, kFirstAnimation, components, handles);
        const UINT second = CreateAnimation(0);
        kyr2::AddRotations(*this, second, mesh, kRows, kSecondAnimation, components, handles);
    }

    void clbkSaveState(FILEHANDLE scn) override {
        SaveDefaultState(scn);
        kyr2::WriteScenarioLines(*this, scn, kLines);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        kyr2::ReadScenarioBlock(*this, scn, status, kLines);
    }

private:
    static const kyr2::ScenarioLine<TableProbe> kLines[3];

    kyr2::MechStatus status = kyr2::Closed;
    double progress = 0;
    double rot = 0.25;
    double rotate = 0.75;
    kyr2::RotationSlots<4> components;
};

const kyr2::ScenarioLine<TableProbe> TableProbe::kLines[] = {
    {"DEPLOY", &TableProbe::status, &TableProbe::progress},
    {"ROT", nullptr, &TableProbe::rot},
    {"ROTATE", nullptr, &TableProbe::rotate},
};

}  // namespace

KYR2_VESSEL_MODULE(TableProbe)
