/*
 * Checks palette fades against a fake video layer that records colour writes, frame waits and the
 * resulting screen palette. A fade out runs from the screen palette towards black, and a fade in
 * runs towards gPalette, with each pass moving a channel by at most the step when rising or
 * darkening to black. The last test swaps in a host with a simulated clock to count the timed
 * waits. The palettes, counters and log are globals, so tests reset what they reuse between calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/res.h"
#include "tests/platform/gfx_fake_video.h"

namespace {

using Strings = std::vector<std::string>;

void SetEntry(uint8_t* palette, int i, uint8_t r, uint8_t g, uint8_t b) {
  palette[3 * i] = r;
  palette[3 * i + 1] = g;
  palette[3 * i + 2] = b;
}

TEST(GfxFade, OutOfABlackPaletteWritesNothing) {
  fakevid::Bound video;
  GfxFadeOut(0, 10);
  EXPECT_EQ(fakevid::gColourWrites, 0);
}

TEST(GfxFade, OutStepsEveryChannelDownToBlack) {
  fakevid::Bound video;
  SetEntry(fakevid::gScreenPalette, 0, 63, 10, 0);
  SetEntry(fakevid::gScreenPalette, 255, 5, 5, 5);
  GfxFadeOut(0, 20);
  // Each channel stops at 0 by itself: red goes 63, 43, 23, 3, 0, while green is black after one
  // pass.
  EXPECT_EQ(fakevid::gEntry0Writes, (Strings{"43,0,0", "23,0,0", "3,0,0", "0,0,0"}));
  EXPECT_EQ(fakevid::gColourWrites, 4 * 256);  // every entry at every pass
  for (uint8_t c : fakevid::gScreenPalette) ASSERT_EQ(c, 0);
  // With a delay of 0 the fade out waits for no frame, unlike the fade in below.
  EXPECT_EQ(std::count(fakevid::gLog.begin(), fakevid::gLog.end(), "frame"), 0);

  SetEntry(fakevid::gScreenPalette, 7, 63, 63, 63);
  fakevid::gColourWrites = 0;
  GfxFadeOut(0, 256);  // the black-out the screens use: one pass
  EXPECT_EQ(fakevid::gColourWrites, 256);
  EXPECT_EQ(fakevid::gScreenPalette[21], 0);
}

TEST(GfxFade, InRisesToThePaletteAFrameAPass) {
  fakevid::Bound video;
  std::memset(gPalette, 0, sizeof gPalette);
  SetEntry(gPalette, 0, 63, 30, 0);
  SetEntry(gPalette, 1, 10, 10, 10);
  SetEntry(fakevid::gScreenPalette, 1, 50, 0, 10);  // above target drops at once
  GfxFadeIn(0, 25);
  // Green rises 0, 25, then stops at its target 30 instead of reaching 50; the pass count follows
  // the channel with furthest to go.
  EXPECT_EQ(fakevid::gEntry0Writes, (Strings{"25,25,0", "50,30,0", "63,30,0"}));
  EXPECT_EQ(fakevid::gLog, (Strings{"frame", "palette", "frame", "palette", "frame", "palette"}));
  EXPECT_EQ(std::memcmp(fakevid::gScreenPalette, gPalette, 768), 0);
  EXPECT_EQ(fakevid::gScreenPalette[3], 10);

  // Step 64 or more: one pass, one frame wait.
  std::memset(fakevid::gScreenPalette, 0, 768);
  for (int i = 0; i < 768; ++i) gPalette[i] = static_cast<uint8_t>(i % 64);
  fakevid::gLog.clear();
  GfxFadeIn(0, 64);
  EXPECT_EQ(fakevid::gLog, (Strings{"frame", "palette"}));
  EXPECT_EQ(std::memcmp(fakevid::gScreenPalette, gPalette, 768), 0);
  // Already there: nothing at all.
  fakevid::gLog.clear();
  GfxFadeIn(0, 5);
  EXPECT_TRUE(fakevid::gLog.empty());
  // gPalette outlives this test, so it is left black for whichever runs next.
  std::memset(gPalette, 0, sizeof gPalette);
}

// A host whose clock moves one centisecond a poll.
uint32_t gClock = 0;
int32_t gPolls = 0;
int32_t gIdles = 0;
uint32_t Clock() { return gClock; }
void Poll() {
  ++gPolls;
  gClock = (gClock + 1) % HOST_CS_PER_DAY;
}
void Idle() { ++gIdles; }

TEST(GfxFade, WaitsCentisecondsAcrossMidnight) {
  fakevid::Bound video;
  HostInterface host{};
  host.poll = &Poll;
  host.timeOfDayCs = &Clock;
  host.idle = &Idle;
  // host is a local, so the earlier binding must be put back before returning. The checks in
  // between are EXPECTs, which carry on after a failure and still reach the restore.
  const HostInterface* saved = gHost;
  HostBind(&host);
  // From two centiseconds before midnight the clock wraps to 0 during the first wait, yet the poll
  // count must match the ordinary start.
  for (uint32_t start : {1000u, HOST_CS_PER_DAY - 2}) {
    gClock = start;
    gPolls = gIdles = 0;
    SetEntry(fakevid::gScreenPalette, 0, 63, 63, 63);
    GfxFadeOut(5, 32);  // two passes, each followed by a 5 cs wait
    EXPECT_EQ(gPolls, 10) << start;
    EXPECT_EQ(gIdles, gPolls) << "the wait gives the processor back after every poll";
  }
  HostBind(saved);
}

}  // namespace
