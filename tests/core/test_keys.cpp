// The hot keys: the table, the time-level, volume and voice keys, and the
// pump handling hot keys before the pending-station test.
#include <gtest/gtest.h>

#include <set>

#include "core/keys.h"
#include "map/map.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "platform/inp.h"

namespace {

// Puts the hot-key globals and the event queue into a known state so that a test can either call
// KeyHotKeys directly with a code or queue raw key words and let KeyPumpEvents translate them.
// These globals outlive a test, so both ends of the fixture reset them.
class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InpFlushEvents();
    gMapEntryActive = 0;
    gTimeLevel = 0;
    gVolume = 100;
    gVoiceOn = 1;
    // Equal values mean no station change is pending; the pump test breaks this equality on
    // purpose.
    gStationRequested = gStationCurrent = STATION_FLAG_BRIDGE;
  }
  void TearDown() override {
    InpFlushEvents();
    gTimeLevel = 0;
    gVolume = 100;
    gVoiceOn = 1;
  }
  // The word carries the scan code in its high byte and the character in its low byte. With a zero
  // low byte the pump arrives at 0x100 plus the scan code, so 0x7100 acts as hot key 0x171.
  static void PostKey(int16_t word) {
    InputEvent e{};
    e.kind = INP_EV_KEY;
    e.key = word;
    InpPostEvent(&e);
  }
  static const HotKey* Find(uint16_t code) {
    for (const HotKey& h : gHotKeys)
      if (h.code == code) return &h;
    return nullptr;
  }
};

// A set swallows repeats, so a code listed twice would leave it smaller than kHotKeyCount.
TEST_F(KeysTest, TableHasFortyDistinctCodesEachWithAnAction) {
  std::set<uint16_t> codes;
  for (const HotKey& h : gHotKeys) {
    EXPECT_NE(h.action, nullptr) << std::hex << h.code;
    codes.insert(h.code);
  }
  EXPECT_EQ(codes.size(), static_cast<size_t>(kHotKeyCount));
  // Which keys the station still sees afterwards.
  const struct {
    uint16_t code;
    bool passOn;
  } sample[] = {{0x1B, true},   {0x20, true},   {0x110, false}, {0x114, true},  {0x11E, true},
                {0x11F, false}, {0x12E, true},  {0x13B, false}, {0x143, false}, {0x149, true},
                {0x151, true},  {0x15E, true},  {0x168, false}, {0x16B, false}, {0x171, true},
                {0x17B, true}};
  for (const auto& s : sample) {
    const HotKey* h = Find(s.code);
    // Must stop the test here, since Find gives null for an absent code and the next line
    // dereferences it.
    ASSERT_NE(h, nullptr) << std::hex << s.code;
    EXPECT_EQ(h->passOn, s.passOn) << std::hex << s.code;
  }
}

TEST_F(KeysTest, TimeLevelKeysStopAtTheEnds) {
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(KeyHotKeys(0x170), 0x170);  // passed on
  EXPECT_EQ(gTimeLevel, 0);
  const int16_t expected[5] = {1, 2, 3, 3, 3};
  for (int16_t level : expected) {
    KeyHotKeys(0x171);
    EXPECT_EQ(gTimeLevel, level);
  }
  KeyHotKeys(0x170);
  EXPECT_EQ(gTimeLevel, 2);
}

TEST_F(KeysTest, VolumeStaysWithinItsRange) {
  KeyHotKeys(0x179);
  KeyHotKeys(0x179);
  EXPECT_EQ(gVolume, 127);  // 100 + 20 + 20, capped
  KeyHotKeys(0x17A);
  // The fine step is 5, taken from the capped 127 and not from the 140 that the two presses add up
  // to.
  EXPECT_EQ(gVolume, 122);
  for (int32_t i = 0; i < 10; ++i) KeyHotKeys(0x17B);
  EXPECT_EQ(gVolume, 0);
  KeyHotKeys(0x178);
  EXPECT_EQ(gVolume, 5);
}

TEST_F(KeysTest, AltAFlipsSpokenReportsEvenWithSoundOff) {
  // Saved and put back by hand because the fixture does not reset this flag.
  const uint8_t sound = gSoundOn;
  gSoundOn = 0;
  EXPECT_EQ(KeyHotKeys(0x11E), 0x11E);
  EXPECT_EQ(gVoiceOn, 0);
  KeyHotKeys(0x11E);
  EXPECT_EQ(gVoiceOn, 1);
  gSoundOn = sound;
}

TEST_F(KeysTest, ConsumedKeysGiveZeroOthersComeBack) {
  EXPECT_EQ(KeyHotKeys(0x13B), 0);    // F1: a station command
  EXPECT_EQ(KeyHotKeys(0x13C), 0);    // F2
  EXPECT_EQ(KeyHotKeys('a'), 'a');    // no hot key
  EXPECT_EQ(KeyHotKeys(0x15E), 0x15E);  // Ctrl+F1: a briefing, then the station
}

TEST_F(KeysTest, MapEntryPromptTurnsHotKeysOff) {
  gMapPickPending = 1;  // a station's target pane opened
  // Setting one name is seen through the other, so an open target pane also blocks the hot keys,
  // which then come back unhandled.
  EXPECT_EQ(gMapEntryActive, 1);
  EXPECT_EQ(KeyHotKeys(0x13B), 0x13B);
  EXPECT_EQ(KeyHotKeys(0x171), 0x171);
  EXPECT_EQ(gTimeLevel, 0);
}

TEST_F(KeysTest, PumpRunsHotKeysBeforeThePendingStationTest) {
  gStationRequested = STATION_SHIP_BRIDGE;  // a change is pending: keys to the station are lost
  PostKey(0x7100);                          // Alt+F10
  PostKey(0x7100);
  PostKey(0x1E61);                          // 'a', dropped
  PostKey(0x7800);                          // Alt+1
  KeyPumpEvents();
  EXPECT_EQ(gTimeLevel, 2);
  EXPECT_EQ(gVolume, 105);
  int32_t count = 0, overflow = 0;
  InpGetQueueStats(&count, &overflow);
  // The dropped 'a' has left the queue too, so it cannot reach the new station later.
  EXPECT_EQ(count, 0);
}

}  // namespace
