/*
 * Pins down how a mechanism's status and progress change on a toggle, on a time step and under a
 * key press. The mechanism works directly on the status and progress variables it is built from,
 * so the tests drive it and then read their own locals.
 */
#include "deployable_mechanism.h"

#include <gtest/gtest.h>

#include "key_filter.h"

namespace kyr2 {
namespace {

// The casts cover values outside the four named statuses, which must close as well.
TEST(ToggledStatus, ClosedAndClosingOpenEverythingElseCloses) {
    EXPECT_EQ(ToggledStatus(Closed), Opening);
    EXPECT_EQ(ToggledStatus(Closing), Opening);
    EXPECT_EQ(ToggledStatus(Open), Closing);
    EXPECT_EQ(ToggledStatus(Opening), Closing);
    EXPECT_EQ(ToggledStatus(static_cast<MechStatus>(7)), Closing);
    EXPECT_EQ(ToggledStatus(static_cast<MechStatus>(-1)), Closing);
}

struct AdvanceCase {
    const char* what;
    int status;
    double progress;
    bool gateOpen;
    Travel travel;
    int steps;  // of 1 s at 0.07 per second
    int endStatus;
    double endProgress;
    bool animated;  // what the last step returned
};

// Arriving and changing status take separate steps: 0.99 + 0.07 is cut to 1 with the status still
// Opening, and the next call turns it Open and still returns true. One-way from 0.5 thus needs
// nine steps: seven reach 0.99, the eighth 1, the ninth Open. The 50-step rows allow far more time
// than a full travel, so standing still is no accident. Only the end being approached limits
// progress: -0.5 goes to -0.43, not to 0.
const AdvanceCase kAdvanceCases[] = {
    {"reaches 1 and stays Opening", Opening, 0.99, true, Travel::TwoWay, 1, Opening, 1.0, true},
    {"turns Open one step later", Opening, 0.99, true, Travel::TwoWay, 2, Open, 1.0, true},
    {"runs down", Closing, 0.4, true, Travel::TwoWay, 1, Closing, 0.33, true},
    {"reaches 0 and stays Closing", Closing, 0.03, true, Travel::TwoWay, 1, Closing, 0.0, true},
    {"turns Closed one step later", Closing, 0.03, true, Travel::TwoWay, 2, Closed, 0.0, true},
    {"shut gate holds Closing", Closing, 0.5, false, Travel::TwoWay, 50, Closing, 0.5, false},
    {"shut gate holds Opening", Opening, 0.5, false, Travel::TwoWay, 50, Opening, 0.5, false},
    {"status 7 moves as Opening", 7, 0.95, true, Travel::TwoWay, 2, Open, 1.0, true},
    {"status -1 never moves", -1, 0.5, true, Travel::TwoWay, 50, -1, 0.5, false},
    {"Open is stable", Open, 0.7, true, Travel::TwoWay, 5, Open, 0.7, false},
    {"Closed is stable", Closed, 0.2, true, Travel::TwoWay, 5, Closed, 0.2, false},
    {"one-way Closing runs up", Closing, 0.5, true, Travel::OneWay, 9, Open, 1.0, true},
    {"out-of-range progress moves from where it is", Opening, -0.5, true, Travel::TwoWay, 1,
     Opening, -0.43, true},
};

TEST(DeployableMechanism, AdvanceFollowsTheStatusRules) {
    for (const AdvanceCase& c : kAdvanceCases) {
        MechStatus status = static_cast<MechStatus>(c.status);
        double progress = c.progress;
        const DeployableMechanism mechanism{status, progress};
        bool animated = false;
        // Each call overwrites the result, so only the last step's is compared.
        for (int i = 0; i < c.steps; ++i)
            animated = mechanism.Advance(0.07, 1.0, c.gateOpen, c.travel);
        EXPECT_EQ(status, c.endStatus) << c.what;
        EXPECT_NEAR(progress, c.endProgress, 1e-12) << c.what;
        EXPECT_EQ(animated, c.animated) << c.what;
    }
}

TEST(DeployableMechanism, ToggleWhileOpeningRunsBackFromWhereItStands) {
    MechStatus status = Opening;
    double progress = 0.4;
    const DeployableMechanism mechanism{status, progress};
    mechanism.Toggle();
    EXPECT_EQ(status, Closing);
    // An exact comparison, because toggling changes the status alone and must not touch progress.
    EXPECT_EQ(progress, 0.4);
    mechanism.Advance(0.1, 1.0);
    EXPECT_NEAR(progress, 0.3, 1e-12);
}

TEST(KeyCounts, OnlyAPressWithoutShiftOrControl) {
    struct Case {
        bool down;
        int held;  // scan code held in the key-state array, 0 for none
        bool counts;
    };
    const Case cases[] = {
        {true, 0, true},     {false, 0, false},   {true, 0x2A, false}, {true, 0x36, false},
        {true, 0x1D, false}, {true, 0x9D, false}, {true, 0x38, true},
    };
    for (const Case& c : cases) {
        char keystate[256] = {};
        // The high bit marks a key as held in this array. The 0x38 row shows that a held key other
        // than Shift or Control does not block the press.
        if (c.held != 0) keystate[c.held] = static_cast<char>(0x80);
        EXPECT_EQ(KeyCounts(c.down, keystate), c.counts) << "held 0x" << std::hex << c.held;
    }
}

}  // namespace
}  // namespace kyr2
