// Resources and services of the host: meshes, textures, attachment points,
// random numbers and plug-in files named the Linux way.
#include <set>

#include "host_fixture.h"

namespace kyr2test {
namespace {

// Acts as a plug-in would: the tests call the oapi functions and vessel methods directly, then
// compare the handles they return, the state that View reports and the lines gathered in log_.
// Files a test needs are written under root_ before they are asked for. The oapi functions take no
// simulation argument, so one has to be running first, which is why some tests call sim() and
// ignore its result. The seed test builds a simulation of its own instead, because it must choose
// the seed.
class OapiTest : public HostFixture {};

TEST_F(OapiTest, MeshesAreLoadedOnceAndEmptyGroupsDropped) {
    // Groups 0 and 2 hold one triangle each and group 1 is "GEOM 0 0", so three groups are
    // declared and two remain.
    root_.Write("Meshes/Kit/Part.msh",
                "MSHX1\nGROUPS 3\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\nGEOM 0 0\n"
                "MATERIAL 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n");
    sim();
    // The file is Kit/Part.msh, so finding it as kit\part takes a lookup that ignores case and
    // accepts backslashes, even on a case-sensitive file system.
    MESHHANDLE part = oapiLoadMeshGlobal("kit\\part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(oapiLoadMeshGlobal("Kit\\Part"), part);
    // One line after two calls shows that the second was answered without reading the file again;
    // the line keeps the spelling of the first call.
    EXPECT_EQ(LogLines("mesh kit\\part: group 1 has no triangle").size(), 1u);
    // A missing mesh names the path looked for in the system's one spelling.
    const std::pair<const char*, std::filesystem::path> missing[] = {
        {"Nothing", std::filesystem::path("Meshes") / "Nothing.msh"},
        {"Kit\\Nothing", std::filesystem::path("Meshes") / "Kit" / "Nothing.msh"},
        {"Kit\\Gone\\Nothing", std::filesystem::path("Meshes") / "Kit" / "Gone" / "Nothing.msh"},
    };
    // The names fail at three depths: in Meshes itself, in the existing folder Kit, and in a
    // folder that does not exist.
    for (const auto& [name, file] : missing) {
        EXPECT_EQ(oapiLoadMeshGlobal(name), nullptr);
        EXPECT_EQ(LogLines("mesh " + std::string(name) + ": file not found (looked for " +
                           (root_.path() / file).make_preferred().string() + ")")
                      .size(),
                  1u)
            << name;
    }
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    // Index 1 for the first mesh added means that index 0 is already taken on a new HostTest
    // vessel.
    EXPECT_EQ(a->AddMesh(part), 1u);
    // A null handle still takes a slot, with no groups. The cast picks the overload for handles,
    // since a bare nullptr would fit the one for file names too.
    EXPECT_EQ(a->AddMesh(static_cast<MESHHANDLE>(nullptr)), 2u);
    const auto meshes = View("A").meshes;
    EXPECT_EQ(meshes[1].groupCount, 2);
    EXPECT_EQ(meshes[2].groupCount, 0);
}

// Lines end in "\n" or "\r\n", the last one perhaps in neither; blank lines
// count for nothing.
TEST_F(OapiTest, MeshLinesMayEndEitherWayAndBlankLinesAreSkipped) {
    const std::pair<const char*, const char*> meshes[] = {
        {"Crlf", "MSHX1\r\nGROUPS 1\r\nGEOM 3 1\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n0 1 2\r\n"},
        {"Unended", "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2"},
        {"Spaced", "\n  \nMSHX1\n\t\nGROUPS 1\nGEOM 3 1\n0 0 0\n\n1 0 0\n \r\n0 1 0\n0 1 2\n\n"},
    };
    for (const auto& [name, text] : meshes)
        root_.Write(std::string("Meshes/") + name + ".msh", text);
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    for (const auto& [name, text] : meshes) {
        const MESHHANDLE mesh = oapiLoadMeshGlobal(name);
        ASSERT_NE(mesh, nullptr) << name;
        // The index is taken from AddMesh because the meshes pile up on one vessel.
        const UINT index = a->AddMesh(mesh);
        EXPECT_EQ(View("A").meshes[index].groupCount, 1) << name;
    }
}

TEST_F(OapiTest, AttachmentIdsAreKeptInFullUpTo255Characters) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    // 45 characters more than are kept, so the id must come back without its tail.
    const std::string longId(300, 'u');
    ATTACHMENTHANDLE child =
        a->CreateAttachment(false, _V(1, 2, 3), _V(0, 0, 1), _V(0, 1, 0), "UMmu");
    ATTACHMENTHANDLE parent =
        a->CreateAttachment(true, _V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0), longId.c_str());
    // The first argument of CreateAttachment separates points that lead to a parent (true) from
    // those that take a child (false). Each kind is counted and indexed by itself.
    EXPECT_EQ(a->AttachmentCount(false), 1u);
    EXPECT_EQ(a->GetAttachmentHandle(true, 0), parent);
    EXPECT_STREQ(a->GetAttachmentId(child), "UMmu");
    EXPECT_EQ(std::string(a->GetAttachmentId(parent)), longId.substr(0, 255));
    // The rot vector (1, 0, 8) is neither of length 1 nor at right angles to dir, so reading 8
    // back shows that it is stored as given.
    a->SetAttachmentParams(child, _V(4, 5, 6), _V(1, 0, 0), _V(1, 0, 8));
    VECTOR3 pos, dir, rot;
    a->GetAttachmentParams(child, pos, dir, rot);
    EXPECT_EQ(pos.z, 6);
    EXPECT_EQ(rot.z, 8);
    // A dock's handle is no attachment's, and asking for its id gives null.
    EXPECT_EQ(a->GetAttachmentId(a->GetDockHandle(0)), nullptr);
}

TEST_F(OapiTest, RandomNumbersFollowTheSeed) {
    const auto draw = [this] {
        sim();
        std::vector<double> values;
        for (int i = 0; i < 3; ++i) values.push_back(oapiRand());
        // Ending the simulation makes the next draw start a new one, and with it the sequence from
        // its beginning.
        End();
        return values;
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    for (double value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1);
    }
}

TEST_F(OapiTest, EachSeedGivesItsOwnSequenceAgainAndAgain) {
    const auto draw = [this](uint64_t seed) {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        options.seed = seed;
        kyr2host::Simulation seeded(options);
        std::vector<double> values;
        for (int i = 0; i < 8; ++i) values.push_back(oapiRand());
        return values;
    };
    const auto one = draw(1);
    EXPECT_EQ(draw(1), one);
    EXPECT_NE(draw(2), one);
    // A generator stuck on one value per seed would pass the two checks above; a set of the eight
    // values would then have size 1.
    EXPECT_NE(std::set<double>(one.begin(), one.end()).size(), 1u) << "the values are all equal";
}

TEST_F(OapiTest, EachMalformedMeshIsLoggedOnceWithItsPathAndFault) {
    // The number is that of the last line read: 0 for an empty file, 5 for Bad/Short, which stops
    // after two of its three vertices. Bad/OneShort has its vertices but lacks the triangle.
    const struct {
        const char* name;
        const char* text;
        const char* fault;
    } cases[] = {
        {"Bad/Empty", "", "line 0: not a mesh (no MSHX1 line)"},
        {"Bad/NoHeader", "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n",
         "line 1: not a mesh (no MSHX1 line)"},
        {"Bad/NoCount", "MSHX1\nGEOM 3 1\n", "line 2: no GROUPS count"},
        {"Bad/NoGeom", "MSHX1\nGROUPS 2\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n",
         "group 1 has no GEOM line"},
        {"Bad/Short", "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n", "line 5: group 0 ends early"},
        {"Bad/OneShort", "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n",
         "line 6: group 0 ends early"},
    };
    sim();
    for (const auto& c : cases) {
        const auto file = root_.Write("Meshes/" + std::string(c.name) + ".msh", c.text);
        // Clearing first lets the whole log be compared, so a second message would fail the test
        // as well.
        log_.clear();
        EXPECT_EQ(oapiLoadMeshGlobal(c.name), nullptr) << c.name;
        EXPECT_EQ(log_, std::vector<std::string>{"mesh " + std::string(c.name) + ": " +
                                                 file.string() + ": " + c.fault});
    }
}

TEST_F(OapiTest, ExhaustTexturesHaveOneHandlePerName) {
    sim();
    EXPECT_EQ(oapiRegisterExhaustTexture("Exhaust_atsmb"),
              oapiRegisterExhaustTexture("Exhaust_atsmb"));
    EXPECT_NE(oapiRegisterExhaustTexture("Exhaust_atsmb"), oapiRegisterExhaustTexture("Other"));
}

// Under the last name the host looks for: lib<Module>.so on Linux, as the
// simulator's Linux port names plug-ins; on Windows <Module>.dll, its only one.
TEST_F(OapiTest, APlugInNamedLibModuleIsFound) {
    // The test vessel's module is installed under another name, and the class Alias reaches it
    // through the Module line of its configuration file.
    root_.AddModule(root_.path() / "Modules" / ModuleFileName("HostTestVessel"),
                    ModuleNamesFound("HostAlias").back());
    root_.Write("Config/Vessels/Alias.cfg", "Module = HostAlias\n");
    ASSERT_TRUE(LoadShips("A:Alias\nEND\n"));
    EXPECT_EQ(View("A").module, "HostAlias");
}

}  // namespace
}  // namespace kyr2test
