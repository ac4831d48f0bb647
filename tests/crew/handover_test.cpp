// Members handed over between two airlock modules docked together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "airlock_world.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

const std::string kMember = "Ast-Lemeshkov_Svyatoslav_Petr-39-65-74";
const char* const kTransferred =
    "Ast \"Lemeshkov Svyatoslav Petr\" aged 39 was transfered to our ship";
const char* const kRecord = kHandoverRecord;
const char* const kArrivedUnnamed =
    "Transfer record missing: a member aged 39 came aboard as \"Unnamed\"";

std::string HandoverVessel(std::string receiver) {
    std::replace(receiver.begin(), receiver.end(), ' ', '_');
    return "UMmuT" + receiver;
}

// Receiving names: a blank in one is "_" in the hand-over vessel's name,
// which the receiver must still recognise.
class HandoverTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HandoverTest, ReceiverTakesTheMember) {
    const std::string receiver = GetParam();
    AirlockWorld world;
    DockedPair(world, receiver, {kMember});
    if (IsSkipped()) return;
    world.Press("A", OAPI_KEY_E);
    ASSERT_TRUE(world.Exists(HandoverVessel(receiver)));
    EXPECT_EQ(world.root.Read(kRecord).size(), 104u);
    const RecordFields record = ReadRecordFile(world.root, kRecord);
    EXPECT_EQ(record.name, "UMmu_Ast-Lemeshkov Svyatoslav Petr");
    EXPECT_EQ(record.age, 39);
    EXPECT_EQ(record.weight, 74);
    EXPECT_TRUE(world.Crew("A").empty());
    // The hand-over vessel asks to come aboard with the member's values, on
    // a point of its own that is no loose one.
    const std::vector<kyr2host::AttachmentView> points =
        world.View(HandoverVessel(receiver)).attachments;
    ASSERT_FALSE(points.empty());
    const kyr2host::AttachmentView& boarding = points.back();
    EXPECT_EQ(boarding.id, "U-Mm");
    EXPECT_TRUE(boarding.toParent);
    EXPECT_FALSE(boarding.loose);
    ExpectVector(boarding.pos, {39, 65, 74}, "age, pulse, weight");
    ExpectVector(boarding.dir, {0, 0, 0}, "dir");
    ExpectVector(boarding.rot, {0, 0, 0}, "rot");

    world.Run(1);
    EXPECT_FALSE(world.Exists(HandoverVessel(receiver)));
    EXPECT_FALSE(std::filesystem::exists(world.root.path() / kRecord));
    const std::vector<std::string> crew = world.Crew(receiver);
    ASSERT_EQ(crew.size(), 3u);  // the two it was created with, and the one handed over
    EXPECT_EQ(crew.back(), kMember);
    EXPECT_EQ(kyr2host::FocusVessel(world.sim()), "A");
    ASSERT_TRUE(world.sim().SetFocus(receiver).ok);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string(kTransferred));
}

INSTANTIATE_TEST_SUITE_P(Receivers, HandoverTest,
                         ::testing::Values("B", "Sulm B", std::string(33, 'R')),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "name" + std::to_string(info.index);
                         });

// A hand-over that cannot be made whole fails and keeps the member: a
// receiver's name that the hand-over vessel's name cannot hold, or a record
// that cannot be written (a folder in its place, or a disk that is full and
// takes none of it).
TEST(Handover, RefusedWhenItCannotBeMadeWhole) {
    enum class RecordFile { Writable, Folder, FullDisk };
    struct Case {
        std::string receiver;
        RecordFile record;
    };
    const Case cases[] = {{std::string(34, 'R'), RecordFile::Writable},
                          {"B", RecordFile::Folder},
                          {"B", RecordFile::FullDisk}};
    for (const Case& c : cases) {
        AirlockWorld world;
        const std::filesystem::path record = world.root.path() / kRecord;
        if (c.record == RecordFile::Folder) std::filesystem::create_directories(record);
        if (c.record == RecordFile::FullDisk) {
            std::error_code linked;
            std::filesystem::create_symlink("/dev/full", record, linked);
            // A system without a full device, or without symbolic links.
            if (linked || !std::filesystem::exists(record)) continue;
        }
        DockedPair(world, c.receiver, {kMember});
        world.Press("A", OAPI_KEY_E);
        world.Run(1);
        EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kMember}) << c.receiver;
        EXPECT_EQ(world.Crew(c.receiver), kDefaultCrewValues) << c.receiver;
        EXPECT_FALSE(std::filesystem::is_regular_file(record));
        for (const std::string& name : kyr2host::VesselNames(world.sim())) {
            EXPECT_EQ(name.rfind("UMmu", 0), std::string::npos) << name;
        }
    }
}

// A record is taken by what every writer of the record puts in it: the
// field a hand-over leaves unwritten may hold anything, as it does when
// another program of the same crew add-on writes the record.
TEST(Handover, FieldLeftUnwrittenIsNotLookedAt) {
    for (const std::string& mesh :
         {std::string(40, '\0'), std::string("UMmu\\UMMu") + std::string(31, '\0'),
          std::string(40, 'x')}) {
        AirlockWorld world;
        DockedPair(world, "B", {kMember});
        world.Press("A", OAPI_KEY_E);
        std::string record = world.root.Read(kRecord);
        ASSERT_EQ(record.size(), 104u);
        world.root.Write(kRecord, record.replace(40, 40, mesh));
        world.Run(1);
        EXPECT_FALSE(world.Exists("UMmuTB")) << mesh;
        EXPECT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, kMember)) << mesh;
    }
}

// The hand-over record holds one member: a second hand-over while the first
// waits to be taken is refused, and nobody is lost or doubled.
TEST(Handover, SecondHandoverWaitsForTheFirst) {
    const std::string second = "Ast-Korbets_Anatoly_Vsevolodo-41-67-55";
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine(kMember), CrewLine(second)}}});
    world.Create("B", "Sulm", "A", {0, 0, -10});
    world.Dock("B", 1, "A", 0);
    world.Press("B", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    world.Press("A", OAPI_KEY_E);
    EXPECT_EQ(ReadRecordFile(world.root, kRecord).name, "UMmu_Ast-Lemeshkov Svyatoslav Petr");
    world.Run(1);
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{second});
    EXPECT_EQ(world.Crew("B").back(), kMember);

    world.Press("A", OAPI_KEY_E);
    world.Run(1);
    EXPECT_TRUE(world.Crew("A").empty());
    EXPECT_EQ(world.Crew("B").back(), second);
}

// A hand-over that waits for a closed receiver survives a save and a reload.
TEST(Handover, WaitingHandoverSurvivesASave) {
    std::string saved, record;
    {
        AirlockWorld world;
        DockedPair(world, "B", {kMember});
        world.Press("A", OAPI_KEY_E);
        world.Press("B", OAPI_KEY_G);  // B closes before it scans
        world.Run(1);
        saved = world.sim().SaveText();
        record = world.root.Read(kRecord);
    }
    AirlockWorld world;
    world.root.Write(kRecord, record);
    world.LoadText(saved);
    world.Press("B", OAPI_KEY_G);
    world.Run(1);
    EXPECT_FALSE(world.Exists("UMmuTB"));
    EXPECT_EQ(world.Crew("B").back(), kMember);
}

// A record that is gone or not read whole for this arrival does not strand
// the member: it comes aboard with the values its vessel carries, under a
// name that says it has none, and the receiver says why.
TEST(Handover, UnreadableRecordBringsTheMemberAboardUnnamed) {
    for (const bool removed : {true, false}) {
        AirlockWorld world;
        DockedPair(world, "B", {kMember});
        world.Press("A", OAPI_KEY_E);
        world.Press("B", OAPI_KEY_G);  // B closes before it scans
        world.Create("C", "Sulm", "A", {0, 100, 0});
        world.Press("C", OAPI_KEY_G);
        world.Press("C", OAPI_KEY_E);  // a record for another member
        if (removed) {
            world.root.Remove(kRecord);
        } else {
            world.root.Write(kRecord, world.root.Read(kRecord).substr(0, 50));
        }
        world.Press("B", OAPI_KEY_G);
        world.Run(1);
        EXPECT_EQ(world.Crew("B"), WithMember(kDefaultCrewValues, "-Unnamed-39-65-74")) << removed;
        EXPECT_FALSE(world.Exists("UMmuTB")) << removed;
        EXPECT_EQ(world.Debug(), std::string(kArrivedUnnamed)) << removed;
    }
}

// What a hand-over record's name field brings aboard goes into a crew line
// that a reload reads back the same: no control character, blank or "-"
// stays in a role, and none but letters and digits in a name.
TEST(Handover, RecordTextGoesIntoCrewLinesThatReadBack) {
    struct Case {
        std::string recordName;
        std::string saved;  // the member as saved
    };
    const Case cases[] = {
        {"UMmu_A\tB-Test Pilot", "A_B-Test_Pilot-39-65-74"},
        {"UMmu_A\nB-Test Pilot", "A_B-Test_Pilot-39-65-74"},
        {"UMmu_\x01\x7f-Test Pilot", "__-Test_Pilot-39-65-74"},
        {"UMmu_A B-Test Pilot", "A_B-Test_Pilot-39-65-74"},
        {"UMmu_Ast-Test\r\nPilot", "Ast-Test__Pilot-39-65-74"},
    };
    for (const Case& c : cases) {
        std::string saved;
        {
            AirlockWorld world;
            DockedPair(world, "B", {kMember});
            world.Press("A", OAPI_KEY_E);
            std::string record = world.root.Read(kRecord);
            ASSERT_EQ(record.size(), 104u);
            record.replace(0, 40, std::string(40, '\0'));
            record.replace(0, c.recordName.size(), c.recordName);
            world.root.Write(kRecord, record);
            world.Run(1);
            ASSERT_FALSE(world.Exists("UMmuTB")) << c.saved;
            EXPECT_EQ(world.Crew("B").back(), c.saved);
            saved = world.sim().SaveText();
        }
        AirlockWorld reloaded;
        reloaded.LoadText(saved);
        EXPECT_EQ(reloaded.Crew("B").back(), c.saved);
    }
}

// A hand-over vessel addressed to another module holds back nobody: the
// astronaut behind it in the vessel list comes aboard while it waits.
TEST(Handover, VesselForAnotherModuleHoldsBackNobody) {
    AirlockWorld world;
    DockedPair(world, "B", {kMember});
    world.Press("A", OAPI_KEY_E);
    world.Press("B", OAPI_KEY_G);  // B closes: UMmuTB stays for now; A stays open
    world.Create("UMmu_Ast-Late_Comer", "UMmu", "A");
    world.Press("UMmu_Ast-Late_Comer", OAPI_KEY_E);
    world.Run(1);
    EXPECT_TRUE(world.Exists("UMmuTB"));
    EXPECT_FALSE(world.Exists("UMmu_Ast-Late_Comer"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{"Ast-Late_Comer-30-70-75"});

    world.Press("B", OAPI_KEY_G);
    world.Run(1);
    EXPECT_FALSE(world.Exists("UMmuTB"));
    EXPECT_EQ(world.Crew("B").back(), kMember);
}

}  // namespace
}  // namespace kyr2test
