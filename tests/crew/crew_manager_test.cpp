// The crew manager's operations that the airlock module does not reach,
// on a manager of the test's own for a vessel in the simulation.
#include "crew_manager.h"

#include <gtest/gtest.h>

#include <cstring>

#include "airlock_world.h"

namespace kyr2test {
namespace {

// googletest builds this fixture anew for every test, so no roster or airlock state carries over
// from one to the next.
class CrewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load({{"Owner", "UMmu", {}}});
        owner = world.View("Owner").handle;
    }
    // A ready manager with the airlock open.
    void Ready() {
        ASSERT_EQ(crew.Init(owner), 1);
        ASSERT_EQ(crew.DefineAirlock(1, -3, 3, -2, 2, -1, 1), 1);
    }

    // Declared before the manager and so destroyed after it: the simulation that owner's handle
    // comes from outlives crew.
    AirlockWorld world;
    OBJHANDLE owner = nullptr;
    kyr2::CrewManager crew;
};

// Leaves out Ready(), so Init has not run. The refusals differ by method: 0 from AddMember, -1
// from the airlock calls, -6 from EvaMember. RoleOf gives a null pointer here, but an empty string
// for an unknown name once the manager is ready.
TEST_F(CrewManagerTest, NotReadyRefusesEverything) {
    EXPECT_EQ(crew.AddMember("Test Pilot", 30, 70, 80, "Capt"), 0);
    EXPECT_EQ(crew.MemberCount(), 0);
    EXPECT_EQ(crew.GetAirlockState(), -1);
    EXPECT_EQ(crew.SetAirlockState(1), -1);
    EXPECT_EQ(crew.EvaMember("Test Pilot"), -6);
    EXPECT_EQ(crew.ProcessArrivals(), -1);
    EXPECT_EQ(crew.RoleOf("Test Pilot"), nullptr);
    EXPECT_EQ(crew.Init(nullptr), -1);
}

TEST_F(CrewManagerTest, AirlockDefinitionIsChecked) {
    ASSERT_EQ(crew.Init(owner), 1);
    // The first pair of bounds is reversed, 3 before -3, which refuses the definition; the next
    // line has good bounds but a state of 2.
    EXPECT_EQ(crew.DefineAirlock(1, 3, -3, -2, 2, -1, 1), 0);
    EXPECT_EQ(crew.DefineAirlock(2, -3, 3, -2, 2, -1, 1), 0);
    // Init alone is not enough: with both definitions refused, the roster still takes nobody.
    EXPECT_EQ(crew.AddMember("Test Pilot", 30, 70, 80, "Capt"), 0);
    EXPECT_EQ(crew.DefineAirlock(0, -3, 3, -2, 2, -1, 1), 1);
    EXPECT_EQ(crew.GetAirlockState(), 0);
    // A state of 5 returns 1 like a good one, yet the airlock stays at 0, so the return value does
    // not tell whether the state changed.
    EXPECT_EQ(crew.SetAirlockState(5), 1);
    EXPECT_EQ(crew.GetAirlockState(), 0);
    EXPECT_EQ(crew.SetAirlockState(1), 1);
    EXPECT_EQ(world.PublishedAirlock("Owner").x, 1);
}

TEST_F(CrewManagerTest, RosterLimitsLookUpsAndMass) {
    Ready();
    const double bare = oapiGetEmptyMass(owner);
    // Values out of range are limited, not refused: age 200 is kept as 140, weight 400 adds 300 to
    // the empty mass, and the role is cut to four characters, "Engi".
    EXPECT_EQ(crew.AddMember("Heavy Lifter", 200, -4, 400, "Engineer"), 1);
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare + 300);
    EXPECT_STREQ(crew.NameAt(0), "Heavy Lifter");
    EXPECT_STREQ(crew.NameAt(1), "");
    EXPECT_STREQ(crew.NameAt(-1), "");
    EXPECT_EQ(crew.AgeOf("HEAVY LIFTER"), 140);
    EXPECT_STREQ(crew.RoleOf("heavy lifter"), "Engi");
    EXPECT_STREQ(crew.RoleOf("Nobody"), "");
    EXPECT_EQ(crew.AgeOf(nullptr), -1);
    EXPECT_EQ(crew.AgeOf(std::string(40, 'H').c_str()), -1);
    EXPECT_EQ(crew.SetPulse(0, 150), 1);
    EXPECT_EQ(crew.SetPulse(1, 70), -1);
    EXPECT_EQ(crew.RemoveMember("HEAVY LIFTER"), 1);
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare);
    EXPECT_STREQ(crew.NameAt(0), "");
    EXPECT_EQ(crew.RemoveMember("Heavy Lifter"), 0);

    // Eight members of the same name all get in, so names need not be unique; the ninth is refused
    // for want of room. The null role is accepted too.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(crew.AddMember("Crew", 30, 70, 80, nullptr), 1);
    EXPECT_EQ(crew.AddMember("Crew", 30, 70, 80, nullptr), 0);
    EXPECT_EQ(crew.MemberCount(), 8);
    EXPECT_EQ(world.PublishedAirlock("Owner").z, 0);
}

TEST_F(CrewManagerTest, PulseIsLimitedTo130) {
    Ready();
    crew.AddMember("Test Pilot", 30, 70, 80, "Capt");
    crew.SetPulse(0, 150);
    // The look-up ignores case, while LastEvaName gives the name as it was added.
    ASSERT_EQ(crew.EvaMember("test pilot"), 1);
    EXPECT_STREQ(crew.LastEvaName(), "Test Pilot");
    // SetPulse takes 150 without complaint, so the limit shows in the record that EvaMember
    // writes.
    EXPECT_EQ(ReadRecordFile(world.root, "config/UMmutmp.cfg").pulse, 130);
}

// The suit mesh goes into the record's 38-character field: a longer name is
// refused and the last one taken stays.
TEST_F(CrewManagerTest, SuitMeshMustFitTheRecord) {
    Ready();
    const std::string fits(38, 'm');
    EXPECT_EQ(crew.SetSuitMesh(fits.c_str()), 1);
    EXPECT_EQ(crew.SetSuitMesh((fits + "m").c_str()), 0);
    EXPECT_EQ(crew.SetSuitMesh(nullptr), 0);
    crew.AddMember("Test Pilot", 30, 70, 80, "Capt");
    ASSERT_EQ(crew.EvaMember("Test Pilot"), 1);
    EXPECT_EQ(ReadRecordFile(world.root, "config/UMmutmp.cfg").mesh, fits);
}

TEST_F(CrewManagerTest, SuitMeshNeverSetIsTheAddonsDefault) {
    Ready();
    crew.AddMember("Test Pilot", 30, 70, 80, "Capt");
    ASSERT_EQ(crew.EvaMember("Test Pilot"), 1);
    EXPECT_EQ(ReadRecordFile(world.root, "config/UMmutmp.cfg").mesh, "UMmu\\UMMu");
}

// The first crew line read replaces the crew aboard: it takes off the weight
// of the members still aboard, not of one who has left, whether removed or
// out on extra-vehicular activity.
struct Departure {
    const char* what;
    bool byEva;
};

class FirstCrewLineTest : public CrewManagerTest,
                          public ::testing::WithParamInterface<Departure> {};

// With 120 and 60 aboard, the departure leaves bare + 60. The crew line then takes off the
// remaining 60 and adds 80, giving bare + 80. Taking off the departed 120 as well would end at
// bare - 40.
TEST_P(FirstCrewLineTest, TakesOffOnlyTheWeightAboard) {
    Ready();
    const double bare = oapiGetEmptyMass(owner);
    ASSERT_EQ(crew.AddMember("Heavy Lifter", 30, 70, 120, "Eng"), 1);
    ASSERT_EQ(crew.AddMember("Light Pilot", 30, 70, 60, "Capt"), 1);
    if (GetParam().byEva) {
        ASSERT_EQ(crew.EvaMember("Heavy Lifter"), 1);
    } else {
        ASSERT_EQ(crew.RemoveMember("Heavy Lifter"), 1);
    }
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare + 60);
    EXPECT_EQ(crew.LoadCrewLine("UMMUCREW Ast-Test_Pilot-30-70-80"), 1);
    EXPECT_EQ(crew.MemberCount(), 1);
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare + 80);
}

INSTANTIATE_TEST_SUITE_P(Departures, FirstCrewLineTest,
                         ::testing::Values(Departure{"removed", false}, Departure{"eva", true}),
                         [](const ::testing::TestParamInfo<Departure>& info) {
                             // The text becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.what);
                         });

// A new Init starts the roster afresh: the first crew line after it takes
// off none of the weight of the members the roster held before.
TEST_F(CrewManagerTest, FirstCrewLineAfterANewInitTakesOffNothing) {
    Ready();
    const double bare = oapiGetEmptyMass(owner);
    ASSERT_EQ(crew.AddMember("Heavy Lifter", 30, 70, 120, "Eng"), 1);
    // As the first line since Init, this replaces the member added by hand: 120 comes off and 60
    // goes on.
    ASSERT_EQ(crew.LoadCrewLine("UMMUCREW Ast-Light_Pilot-30-70-60"), 1);
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare + 60);
    // The second Init empties the roster but leaves its 60 in the vessel's mass. The next line
    // therefore adds 80 on top, for bare + 140; had the old weight been remembered, the result
    // would be bare + 80.
    Ready();
    EXPECT_EQ(crew.MemberCount(), 0);
    EXPECT_EQ(crew.LoadCrewLine("UMMUCREW Ast-Test_Pilot-30-70-80"), 1);
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(owner), bare + 60 + 80);
}

TEST_F(CrewManagerTest, NamesLongerThan39AreNeverFound) {
    Ready();
    crew.AddMember("Test Pilot", 30, 70, 80, "Capt");
    // A name of 40 characters, a null one and an unknown one all give -4, distinct from the -6 of
    // a manager that is not ready.
    EXPECT_EQ(crew.EvaMember(std::string(40, 'T').c_str()), -4);
    EXPECT_EQ(crew.EvaMember(nullptr), -4);
    EXPECT_EQ(crew.EvaMember("Somebody Else"), -4);
    EXPECT_EQ(crew.RemoveMember(std::string(40, 'T').c_str()), 0);
    EXPECT_EQ(crew.MemberCount(), 1);
}

}  // namespace
}  // namespace kyr2test
