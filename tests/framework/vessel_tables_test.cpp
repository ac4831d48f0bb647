// The body and the rotation components of a vessel built from the
// framework's tables, as the host sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_probe_station.h"

namespace kyr2test {
namespace {

TEST(DefineBody, MakesTheTenCallsInOrderWithTheTablesValues) {
    const auto station = StartTableProbe();
    const std::vector<kyr2host::RecordedCall> calls =
        CallsDuring(station->View("T"), "clbkSetClassCaps");
    std::vector<std::string> names = CallNames(calls);
    // Only the first ten names are compared, which drops the mesh and animation calls that follow
    // DefineBody. With fewer than ten calls, resize pads with empty names and the comparison
    // fails.
    names.resize(10);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "SetSize", "SetEmptyMass", "SetCameraOffset", "SetTouchdownPoints", "SetRotDrag",
                  "SetCW", "SetCrossSections", "SetPMI", "EnableTransponder", "InitNavRadios"}));
    // The three touchdown points are checked as nine numbers in a row, in table order. The
    // transponder's 1 has no entry in the table; the 3 after it is the table's last value.
    ExpectLeadingArguments(calls, {
                                      {"SetSize", {2.5}},
                                      {"SetEmptyMass", {1200}},
                                      {"SetCameraOffset", {0, 1, 2}},
                                      {"SetTouchdownPoints", {0, -1, 3, -2, -1, -3, 2, -1, -3}},
                                      {"SetRotDrag", {4, 5, 6}},
                                      {"SetCW", {0.1, 0.2, 0.3, 0.4}},
                                      {"SetCrossSections", {7, 8, 9}},
                                      {"SetPMI", {1.5, 2.5, 3.5}},
                                      {"EnableTransponder", {1}},
                                      {"InitNavRadios", {3}},
                                  });
}

// The probe's rows 0 and 1 make animation 0, rows 2 and 3 animation 1; row 2
// hangs on row 1, in the other animation.
TEST(AddRotations, EachRowBecomesAComponentOnItsParentsHandle) {
    const auto station = StartTableProbe();
    const kyr2host::VesselView view = station->View("T");
    ASSERT_EQ(view.animations.size(), 2u);
    // Each row starts with its animation and ends with its parent's row, -1 for none. That parent
    // counts over the whole table: row 2 gives 1, though it is the first row of animation 1. It
    // resolves because both AddRotations calls share one handle array. Groups keep the table's
    // order, {2, 0}.
    ExpectRotations(view, {
                              {0, {}, {0, 0, 0}, {1, 0, 0}, 360, 0, 1, -1},
                              {0, {2, 0}, {1, 0, 0}, {0, 1, 0}, -90, 0, 0.5, 0},
                              {1, {1}, {0, 2, 0}, {0, 0, 1}, 45, 0.25, 1, 1},
                              {1, {3}, {0, 0, 3}, {0, 0, -1}, 180, 0, 1, -1},
                          });
}

}  // namespace
}  // namespace kyr2test
