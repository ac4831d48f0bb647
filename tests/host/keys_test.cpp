// Buffered keys to the focus vessel, and focus changes.
#include "host_fixture.h"

namespace kyr2test {
namespace {

using ::testing::ElementsAre;

class KeysTest : public HostFixture {};

// The test vessel's answer is a sum of distinct powers of two, so each sum can come from one set
// of bits alone. The row with down false expects 61, which lacks the 2: on a release the key is
// out of the state while the modifiers still held stay in it.
TEST_F(KeysTest, TheKeyStateHoldsTheModifiersAndThePressedKey) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // The test vessel answers 1 + 2 key + 4 lshift + 8 rshift + 16 lctrl + 32 rctrl.
    const struct {
        kyr2host::KeyMods mods;
        bool down;
        int answer;
    } cases[] = {
        {{}, true, 1 + 2},
        {{true, false, false, false}, true, 1 + 2 + 4},
        {{false, true, false, false}, true, 1 + 2 + 8},
        {{false, false, true, false}, true, 1 + 2 + 16},
        {{false, false, false, true}, true, 1 + 2 + 32},
        {{true, true, true, true}, false, 1 + 4 + 8 + 16 + 32},
        {{}, false, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(sim().Key(OAPI_KEY_D, c.mods, c.down), c.answer);
    // Modifiers and "up" are logged between the code and "to A", so this text fits just the first
    // row's plain press.
    EXPECT_EQ(LogLines("key 0x20 to A: consumed").size(), 1u);
    EXPECT_EQ(LogLines("key 0x20 lshift rshift lctrl rctrl up to A: consumed").size(), 1u);
    // The vessel answers 0 to this key, and a zero answer is what the log calls not consumed.
    EXPECT_EQ(sim().Key(0x01), 0);
    EXPECT_EQ(LogLines("key 0x01 to A: not consumed").size(), 1u);
}

// A code past the 256 bytes of the key-state array (the sanitizers' build
// sees a write past it) leaves the array to the modifiers.
TEST_F(KeysTest, AKeyCodePastTheKeyStateTouchesNoByteOfIt) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // 0xFF is the last index of the array and 0x100 the first past it; 0xFFFFFFFF would be -1 if
    // taken as signed.
    for (const DWORD key : {0xFFu, 0x100u, 0x101u, 0xFFFFFFFFu}) {
        // With left shift held, 0xFF gives 1 + 2 + 4 = 7 and the larger codes 1 + 0 + 4 = 5.
        const int pressed = key < 0x100 ? 2 : 0;
        EXPECT_EQ(sim().Key(key, {true, false, false, false}), 1 + pressed + 4) << key;
    }
}

TEST_F(KeysTest, TheLogShowsTheKeyAsWrittenWithItsCode) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const struct {
        const char* written;
        kyr2host::KeyMods mods;
        const char* logged;
    } cases[] = {
        {"G", {}, "key G (0x22) to A: consumed"},
        {"g", {false, false, true, false}, "key g (0x22) lctrl to A: consumed"},
        {"0x22", {}, "key 0x22 to A: consumed"},
        {"", {}, "key 0x22 to A: consumed"},
    };
    for (const auto& c : cases) {
        // The key sent is the same in each row. The code is put in brackets after the written text
        // unless that text is empty or is the code itself.
        sim().Key(OAPI_KEY_G, c.mods, true, c.written);
        EXPECT_EQ(log_.back(), c.logged) << c.written;
    }
}

TEST_F(KeysTest, KeysGoToTheFocusVesselAndAFocusChangeTellsBoth) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\nB:HostTest\nEND\n"));
    ASSERT_TRUE(sim().SetFocus("b"));
    EXPECT_EQ(FocusVessel(sim()), "B");
    sim().Key(OAPI_KEY_G);
    EXPECT_EQ(LogLines("key 0x22 to B: consumed").size(), 1u);
    EXPECT_THAT(LogLines("focus: "), ElementsAre("focus: A", "focus: B"));
    const auto events = Events();
    // The vessel losing the focus is told before the one gaining it.
    EXPECT_THAT(std::vector<std::string>(events.end() - 2, events.end()),
                ElementsAre("A clbkFocusChanged lost", "B clbkFocusChanged gained"));
    EXPECT_FALSE(sim().SetFocus("C"));
    // The call returns the vessel that had the focus before. That it is B also shows that the
    // failed change to C moved nothing.
    EXPECT_EQ(oapiSetFocusObject(oapiGetVesselByName("A")), oapiGetVesselByName("B"));
}

TEST_F(KeysTest, WithoutVesselsNoKeyIsConsumed) {
    // The result is 0 here as for a key a vessel declines; just the log tells the two apart.
    EXPECT_EQ(sim().Key(OAPI_KEY_D), 0);
    EXPECT_EQ(LogLines("key 0x20: no vessel has the focus").size(), 1u);
}

}  // namespace
}  // namespace kyr2test
