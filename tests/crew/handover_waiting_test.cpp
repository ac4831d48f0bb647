// Hand-over vessels that wait to be taken in, and those that never can be:
// the record they are taken with, and who they hold back.
#include <gtest/gtest.h>

#include <filesystem>

#include "airlock_world.h"
#include "crew_manager.h"

namespace kyr2test {
namespace {

const std::string kFirst = "Ast-Test_Pilot-30-70-80";
const std::string kSecond = "Eng-Mironova_Elena-34-71-60";
const std::string kLateComer = "UMmu_Ast-Late_Comer";
const char* const kFirstUnnamed =
    "Transfer record missing: a member aged 30 came aboard as \"Unnamed\"";

// A quicksave with the first member waiting for B is reloaded after a later
// hand-over to B wrote the record again: the record belongs to that later
// hand-over, whether B took it in or not. The first member comes aboard B
// with the values its vessel carries but without the record's name, B says
// so, and a record of the later hand-over stays for it.
TEST(Handover, RecordOfAnotherHandoverStaysForIt) {
    for (const bool laterTaken :
         {false, true}) {  // B took the later hand-over in before the reload
        std::string quicksave, record;
        {
            AirlockWorld world;
            DockedPair(world, "B", {kFirst, kSecond});
            world.Press("A", OAPI_KEY_E);
            world.Press("B", OAPI_KEY_G);  // B closes before it scans
            quicksave = world.sim().SaveText();
            world.Press("B", OAPI_KEY_G);
            world.Run(1);
            ASSERT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, kFirst));
            world.Press("A", OAPI_KEY_E);
            if (!laterTaken) world.Press("B", OAPI_KEY_G);
            world.Run(1);
            ASSERT_EQ(world.Exists("UMmuTB"), !laterTaken);
            record = world.root.Read(kHandoverRecord);
        }
        AirlockWorld world;
        if (!laterTaken) world.root.Write(kHandoverRecord, record);
        world.LoadText(quicksave);
        world.Press("B", OAPI_KEY_G);
        world.Run(1);
        EXPECT_FALSE(world.Exists("UMmuTB")) << laterTaken;
        EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kSecond}) << laterTaken;
        EXPECT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, "-Unnamed-30-70-80"))
            << laterTaken;
        EXPECT_EQ(world.Debug(), std::string(kFirstUnnamed)) << laterTaken;
        EXPECT_EQ(world.root.Read(kHandoverRecord), record) << laterTaken;
    }
}

// A hand-over vessel whose record is gone is taken in without it; one whose
// receiver is gone can never be. Neither holds back astronauts coming aboard
// anywhere nor a later hand-over to another module.
TEST(Handover, VesselThatCannotBeTakenHoldsBackNobody) {
    for (const bool receiverDeleted : {false, true}) {
        AirlockWorld world;
        DockedPair(world, "B", {kFirst, kSecond});
        world.Press("A", OAPI_KEY_E);
        world.Press("B", OAPI_KEY_G);  // B closes before it scans
        if (receiverDeleted) {
            world.Delete("B");
        } else {
            world.root.Remove(kHandoverRecord);
            world.Press("B", OAPI_KEY_G);
            world.Undock("B", 1);
        }
        world.Create(kLateComer, "UMmu", "A");
        world.Press(kLateComer, OAPI_KEY_E);
        world.Run(1);
        ASSERT_EQ(world.Exists("UMmuTB"), receiverDeleted);
        if (!receiverDeleted) {
            EXPECT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, "-Unnamed-30-70-80"));
        }
        EXPECT_FALSE(world.Exists(kLateComer)) << receiverDeleted;
        EXPECT_EQ(world.Crew("A"), (std::vector<std::string>{kSecond, "Ast-Late_Comer-30-70-75"}))
            << receiverDeleted;

        world.Create("C", "Sulm", "A", {0, 0, -10});
        world.Dock("C", 1, "A", 0);
        world.Press("C", OAPI_KEY_G);
        world.Press("A", OAPI_KEY_E);
        world.Run(1);
        EXPECT_EQ(world.Crew("C"), WithMember(kDefaultCrewValues, kSecond)) << receiverDeleted;
        EXPECT_EQ(world.Crew("A"), std::vector<std::string>{"Ast-Late_Comer-30-70-75"})
            << receiverDeleted;
    }
}

// Puts the block of `vessel` first among the ships of a saved scenario.
std::string WithShipFirst(const std::string& saved, const std::string& vessel) {
    const size_t start = saved.find("\n" + vessel + ":") + 1;
    const size_t end = saved.find("\nEND\n", start) + 5;
    const std::string block = saved.substr(start, end - start);
    std::string moved = saved;
    moved.erase(start, end - start);
    const size_t ships = moved.find("BEGIN_SHIPS\n") + 12;
    return moved.insert(ships, block);
}

// A hand-over that waits holds back the next one, also when its vessel is
// the first in the vessel list.
TEST(Handover, RefusedWhileTheFirstVesselInTheListWaits) {
    std::string saved, record;
    {
        AirlockWorld world;
        DockedPair(world, "B", {kFirst, kSecond});
        world.Press("A", OAPI_KEY_E);
        world.Press("B", OAPI_KEY_G);  // B closes before it scans
        world.Undock("B", 1);
        saved = WithShipFirst(world.sim().SaveText(), "UMmuTB");
        record = world.root.Read(kHandoverRecord);
    }
    AirlockWorld world;
    world.root.Write(kHandoverRecord, record);
    world.LoadText(saved);
    ASSERT_EQ(kyr2host::VesselNames(world.sim()).front(), "UMmuTB");
    world.Create("C", "Sulm", "A", {0, 0, -10});
    world.Dock("C", 1, "A", 0);
    world.Press("C", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);
    EXPECT_FALSE(world.Exists("UMmuTC"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kSecond});

    world.Press("B", OAPI_KEY_G);
    world.Run(1);
    EXPECT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, kFirst));
    world.Press("A", OAPI_KEY_E);
    world.Run(1);
    EXPECT_EQ(world.Crew("C"), WithMember(kDefaultCrewValues, kSecond));
}

// The hand-over vessel goes to the centre of the airlock box that the
// receiver publishes, here one beside its origin.
TEST(Handover, VesselIsPlacedAtTheCentreOfTheReceiversBox) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine(kFirst)}}});
    world.Create("K", "Kyr2_93/KVRU", "A", {0, 0, -10});
    kyr2::CrewManager receiver;
    ASSERT_EQ(receiver.Init(world.View("K").handle), 1);
    ASSERT_EQ(receiver.DefineAirlock(1, 1, 5, 0, 2, -4, -2), 1);
    world.Dock("K", 0, "A", 0);
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    ASSERT_TRUE(world.Exists("UMmuTK"));
    VECTOR3 centre;
    world.View("K").iface->Local2Global(_V(3, 1, -3), centre);
    const VECTOR3 placed = world.View("UMmuTK").globalPos;
    EXPECT_NEAR(placed.x, centre.x, 1e-6);
    EXPECT_NEAR(placed.y, centre.y, 1e-6);
    EXPECT_NEAR(placed.z, centre.z, 1e-6);
}

}  // namespace
}  // namespace kyr2test
