// The software cursor on a scripted host's screen: what it draws, that every
// hide and every update bracket gives back exactly the screen under it, and
// that screenshots never show it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "drivers/headless/headless.h"
#include "tests/support/inp_fake_host.h"

namespace {

class Cursor : public InpFixture {
 protected:
  void SetUp() override {
    InpFixture::SetUp();
    for (size_t i = 0; i < host_.screen.size(); ++i) host_.screen[i] = static_cast<uint8_t>(16 + (i * 7 + i / 640) % 200);
    before_ = host_.screen;
  }
  // A copy of the screen as it stands.
  const FakeScreen& Snapshot() const {
    FakeScreenBuffer(2) = host_.screen;
    return FakeScreenBuffer(2);
  }
  uint8_t At(int32_t x, int32_t y) const { return host_.screen[y * 640 + x]; }
  int32_t Changed(const FakeScreen& from) const {
    int32_t n = 0;
    for (size_t i = 0; i < from.size(); ++i) n += from[i] != host_.screen[i];
    return n;
  }
  FakeScreen& before_ = FakeScreenBuffer(1);
};

int32_t CoverCount(int32_t shape) {
  int32_t n = 0;
  for (uint16_t w : gCursorShapes[shape].cover) n += __builtin_popcount(w);
  return n;
}

TEST_F(Cursor, ArrowDrawsItsCoverAndHidingGivesTheScreenBack) {
  InpSetMousePos(100, 100);
  InpShowCursor(-1);
  EXPECT_EQ(Changed(before_), CoverCount(0));
  EXPECT_EQ(At(100, 100), 0);   // covered, image 0: black
  EXPECT_EQ(At(101, 101), 15);  // the start-up colour
  EXPECT_EQ(At(102, 100), before_[100 * 640 + 102]);
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, LevelsNest) {
  InpSetMousePos(200, 200);
  InpShowCursor(-1);
  const FakeScreen& shown = Snapshot();
  InpShowCursor(-1);  // already shown: nothing
  EXPECT_EQ(gMouse.cursor.level, 0);
  EXPECT_TRUE(host_.screen == shown);
  InpShowCursor(0);
  InpShowCursor(0);
  InpShowCursor(-1);
  EXPECT_EQ(gMouse.cursor.level, -1);
  EXPECT_TRUE(host_.screen == before_);
  InpShowCursor(-1);
  EXPECT_TRUE(host_.screen == shown);
}

TEST_F(Cursor, TrackingMovesItWithThePointerAndLeavesNothingBehind) {
  InpEnableCursor(-1);
  InpShowCursor(-1);
  const int32_t moves[][2] = {{3, 4}, {-20, 7}, {400, 300}, {-1000, -1000}, {5, 0}};
  for (const auto& m : moves) {
    host_.Mouse(HOST_MOUSE_MOVE, m[0], m[1]);
    int32_t x, y;
    InpGetMousePos(&x, &y);
    EXPECT_EQ(At(x, y), 0);  // the arrow's tip is at the pointer
  }
  InpEnableCursor(0);
  host_.Mouse(HOST_MOUSE_MOVE, 50, 50);
  EXPECT_EQ(At(5, 0), 0) << "without tracking the cursor stays where it was drawn";
  EXPECT_EQ(At(55, 50), before_[50 * 640 + 55]);
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, RightEdgeDrawsOnlyItsVisibleColumns) {
  InpSetMousePos(637, 200);
  InpShowCursor(-1);
  EXPECT_EQ(gMouse.cursor.savedWidth, 3);
  EXPECT_EQ(gMouse.cursor.savedHeight, 16);
  EXPECT_EQ(At(637, 200), 0);
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, WhollyOffTheScreenNothingIsDrawnOrSaved) {
  // The right-pointing hand has its hot spot one past its right column.
  InpSetCursor(4, 15);
  InpSetMousePos(0, 100);
  InpShowCursor(-1);
  EXPECT_EQ(gMouse.cursor.savedX, -1);
  EXPECT_TRUE(host_.screen == before_);
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, ColourTwoFiftyFiveIsNeverSeeThrough) {
  InpSetMousePos(300, 300);
  InpShowCursor(-1);
  ASSERT_EQ(InpSetCursor(0, 255), -1);
  EXPECT_EQ(gMouse.cursor.key, 254);
  EXPECT_EQ(At(301, 301), 255);
  EXPECT_EQ(Changed(before_), CoverCount(0));
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, SetCursorRefusesShapesOutsideTheTable) {
  InpSetCursor(9, 40);
  EXPECT_EQ(InpSetCursor(16, 1), 0);
  EXPECT_EQ(InpSetCursor(-1, 1), 0);
  int32_t shape, colour;
  InpGetCursor(&shape, &colour);
  EXPECT_EQ(shape, 9);
  EXPECT_EQ(colour, 40);
  int32_t hx, hy;
  uint16_t image[16], cover[16];
  EXPECT_EQ(InpGetCursorShape(16, &hx, &hy, image, cover), 0);
  ASSERT_EQ(InpGetCursorShape(8, &hx, &hy, image, cover), -1);
  EXPECT_EQ(hx, 8);
  EXPECT_EQ(cover[0], 0xffff);
  EXPECT_EQ(image[1], 0x7ffe);
}

TEST_F(Cursor, BracketKeepsTheCursorOffTheRectangleItProtects) {
  InpEnableCursor(-1);
  InpSetMousePos(100, 100);
  InpShowCursor(-1);
  InpSetUpdateRect(120, 120, 90, 90);  // corners in any order
  EXPECT_EQ(InpUpdateBracket(-1), 0);
  EXPECT_TRUE(host_.screen == before_) << "taken off for the write";
  // What a dialog captures inside the bracket is the screen itself.
  std::vector<uint8_t> captured(31 * 31);
  Bitmap capture{captured.data(), 30, 30, 0, 0};
  gVidTable.getScreen(&capture, 90, 90, 120, 120);
  EXPECT_EQ(captured[10 * 31 + 10], before_[100 * 640 + 100]);
  // Moved out, it reappears; moved back in, it vanishes.
  host_.Mouse(HOST_MOUSE_MOVE, 200, 0);
  EXPECT_EQ(At(300, 100), 0);
  host_.Mouse(HOST_MOUSE_MOVE, -200, 0);
  EXPECT_TRUE(host_.screen == before_);
  // The write, then the end puts the cursor back over it.
  std::vector<uint8_t> dialog(31 * 31, 3);
  Bitmap box{dialog.data(), 30, 30, 0, 0};
  gVidTable.putBitmap(&box, 90, 90, 120, 120);
  EXPECT_EQ(InpUpdateBracket(0), -1);
  EXPECT_EQ(At(100, 100), 0);
  EXPECT_EQ(At(101, 101), 15);
  EXPECT_EQ(At(103, 101), 3);
  // Closing: the capture goes back the same way, and the screen is as it was.
  InpUpdateBracket(-1);
  gVidTable.putBitmap(&capture, 90, 90, 120, 120);
  InpUpdateBracket(0);
  InpShowCursor(0);
  EXPECT_TRUE(host_.screen == before_);
}

TEST_F(Cursor, BracketFarFromTheCursorDoesNotTouchIt) {
  InpSetMousePos(500, 400);
  InpShowCursor(-1);
  const int32_t puts = host_.puts;
  InpSetUpdateRect(0, 0, 100, 100);
  InpUpdateBracket(-1);
  InpUpdateBracket(0);
  EXPECT_EQ(host_.puts, puts);
}

TEST_F(Cursor, TestRectangleReachesOneBeyondTheImage) {
  InpSetMousePos(300, 300);
  InpShowCursor(-1);
  // The arrow at (x, y) covers x..x+15; a rectangle starting at 316 is
  // clear of it by one pixel, and the margin still takes it off.
  InpSetUpdateRect(316, 316, 330, 330);
  InpUpdateBracket(-1);
  EXPECT_TRUE(host_.screen == before_);
  InpUpdateBracket(0);
  InpSetUpdateRect(317, 317, 330, 330);
  InpUpdateBracket(-1);
  EXPECT_EQ(Changed(before_), CoverCount(0));
  // Moving the rectangle onto the pointer during the bracket takes it off.
  InpSetUpdateRect(290, 290, 310, 310);
  EXPECT_TRUE(host_.screen == before_);
  InpUpdateBracket(0);
  EXPECT_EQ(Changed(before_), CoverCount(0));
}

TEST_F(Cursor, DrawingWrappersBracketTheirScreenCopies) {
  InpSetMousePos(100, 100);
  InpShowCursor(-1);
  std::vector<uint8_t> dialog(40 * 40, 9);
  Bitmap box{dialog.data(), 39, 39, 0, 0};
  UiShowBitmap(&box, 80, 80);
  EXPECT_EQ(At(100, 100), 0) << "the cursor is back on top of the copy";
  EXPECT_EQ(At(102, 100), 9);
  InpShowCursor(0);
  EXPECT_EQ(At(100, 100), 9) << "and its saved block is the copied picture";
}

TEST_F(Cursor, HostScreenshotHookTakesTheCursorOff) {
  ASSERT_NE(host_.cursorHook, nullptr);
  InpSetMousePos(100, 100);
  InpShowCursor(-1);
  const FakeScreen& shown = Snapshot();
  host_.cursorHook(nullptr, 0);
  EXPECT_TRUE(host_.screen == before_);
  host_.cursorHook(nullptr, 1);
  EXPECT_TRUE(host_.screen == shown);
}

struct ExitCalled {};
[[noreturn]] void ThrowExit(int32_t) { throw ExitCalled{}; }

TEST(CursorHeadless, ScreenshotsNeverShowTheCursor) {
  const HostInterface* savedHost = gHost;
  const VideoDriverTable savedVid = gVidTable;
  char dir[] = "/tmp/cursor_shot_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  HeadlessConfig config;
  config.scriptPath = std::string(dir) + "/script.txt";
  config.exitOverride = ThrowExit;
  std::ofstream(config.scriptPath) << "wait 100\n";
  const HostInterface* host = HeadlessOpen(config);
  ASSERT_NE(host, nullptr);
  HostBind(host);
  VidBindDriver(host->video);
  InpMouseInit();
  FakeScreen& pixels = FakeScreenBuffer(1);
  pixels.fill(77);
  Bitmap screen{pixels.data(), 639, 479, 0, 0};
  host->video->putBitmap(&screen, 0, 0, 639, 479);
  InpSetMousePos(320, 240);
  InpShowCursor(-1);
  EXPECT_EQ(HeadlessScreenPixels()[240 * 640 + 321 + 640], 15);
  const std::string png = std::string(dir) + "/shot.png";
  ASSERT_TRUE(HeadlessScreenshot(png));
  HeadlessIndexed image;
  ASSERT_TRUE(HeadlessReadIndexed(HeadlessIndexedPath(png), image));
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), image.pixels.begin(), image.pixels.end()));
  EXPECT_EQ(HeadlessScreenPixels()[240 * 640 + 321 + 640], 15) << "shown again after the shot";
  InpShowCursor(0);
  UiSetCursorBracket(nullptr, nullptr);
  HeadlessOpen(HeadlessConfig{});
  gVidTable = savedVid;
  HostBind(savedHost);
  std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace
