/*
 * Checks the drawing helpers by the pixels they leave in small canvases, written out as rows of
 * characters, and by the calls they make on a fake video driver. Helpers without a view argument
 * draw through gCurView, so those tests first point it at a canvas. The cursor functions write to
 * the same log as the driver, which lets one list prove the order of cursor and screen calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/platform/gfx_fake_video.h"
#include "tests/support/res_fixtures.h"

namespace {

using Rows = std::vector<std::string>;

// Points gCurView at a canvas for the life of the object.
class CurrentView {
 public:
  explicit CurrentView(View* v) : saved_(gCurView) { gCurView = v; }
  ~CurrentView() { gCurView = saved_; }

 private:
  View* saved_;
};

TEST(UiDraw, WrappersDrawIntoTheCurrentView) {
  Canvas c(9, 7);
  View v = c.ViewOf(1, 1, 8, 6);  // view point (0, 0) is bitmap (1, 1)
  CurrentView current(&v);
  // Corners are inclusive and relative to the view: (1, 1) to (3, 2) fills bitmap columns 2 to 4
  // of rows 2 and 3.
  UiFillRect(1, 1, 3, 2, 4);
  UiDrawRect(0, 0, 7, 5, 1);
  UiPutPixel(6, 4, 9);
  UiDrawLine(4, 1, 4, 3, 2);
  EXPECT_EQ(c.Rows(), (Rows{".........", ".11111111", ".14442..1", ".14442..1",
                            ".1...2..1", ".1.....91", ".11111111"}));
  Canvas circles(7, 7);
  // Destroyed before `current`, so gCurView goes back to &v and then to its original value.
  CurrentView other(circles.view());
  UiFillCircle(3, 3, 2, 5);
  // Drawn after the fill so that the edge shows colour 1 around the 5s.
  UiDrawCircle(3, 3, 2, 1);
  EXPECT_EQ(circles.Rows(), (Rows{".......", "..111..", ".15551.", ".15551.", ".15551.",
                                  "..111..", "......."}));
}

TEST(UiDraw, InkColourIsEntryOneOfTheShapeRemap) {
  // Only the low byte of the colour is kept, so 0x10F becomes 0x0F.
  UiSetInkColour(0x10F);
  EXPECT_EQ(gShapeRemap[1], 0x0F);
}

TEST(UiDraw, AllocPixelsTakesWidthTimesHeightFromTheArena) {
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  // The test compares the growth in use, 640 * 19 = 12160 bytes, so blocks already in the arena do
  // not matter.
  const uint32_t before = MemGetStats().bytesInUse;
  uint8_t* p = UiAllocPixels(640, 19);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(MemGetStats().bytesInUse - before, 12160u);
  MemFree(p);
}

// The cursor's calls, recorded in the fake driver's log.
int32_t SetRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  fakevid::gLog.push_back("rect " + fakevid::Rect(x0, y0, x1, y1));
  return -1;
}
int32_t Bracket(int32_t begin) {
  // The opening call passes -1; any other value is logged as the end.
  fakevid::gLog.push_back(begin == -1 ? "begin" : "end");
  return 0;
}

TEST(UiDraw, ScreenUpdatesGoThroughTheDriverInsideTheBracket) {
  fakevid::Bound video;
  UiSetCursorBracket(&SetRect, &Bracket);
  Canvas c(4, 3);
  // The far corner is inclusive: 4 x 3 pixels at (10, 20) end at (13, 22).
  UiShowBitmap(c.bitmap(), 10, 20);
  UiUpdateRect(c.view(), 2, 1, 2, 1);  // a single pixel
  EXPECT_EQ(fakevid::gLog, (std::vector<std::string>{
                               "rect 10,20,13,22", "begin", "put bitmap 4x3 10,20,13,22", "end",
                               "rect 2,1,2,1", "begin", "put view 2,1,2,1 2,1,2,1", "end"}));
  // Without cursor functions the update goes straight to the driver. This also keeps them from
  // staying bound after the test.
  UiSetCursorBracket(nullptr, nullptr);
  fakevid::gLog.clear();
  UiShowBitmap(c.bitmap(), 0, 0);
  EXPECT_EQ(fakevid::gLog, (std::vector<std::string>{"put bitmap 4x3 0,0,3,2"}));
}

TEST(UiDraw, ShapeUpdateCoversItsSizeAtThePointNotItsOffset) {
  fakevid::Bound video;
  // A 2 x 2 shape whose pixels lie 3 right and 2 below its drawing point.
  const fixture::Bytes image = fixture::Bank({fixture::Shape(3, 2, 4, 3, {4, 7, 0, 4, 7, 0})});
  const ShapeBank* bank = reinterpret_cast<const ShapeBank*>(image.data());
  Canvas c(8, 6);
  // The offset moves the pixels to columns 4 and 5 of rows 3 and 4, yet the logged update is 2 x 2
  // at (1, 1). The last argument asks for that update; with 0 below nothing is logged.
  UiDrawShape(c.view(), 1, 1, bank, 0, 1);
  EXPECT_EQ(c.Rows(), (Rows{"........", "........", "........", "....77..", "....77..",
                            "........"}));
  EXPECT_EQ(fakevid::gLog, (std::vector<std::string>{"put view 1,1,2,2 1,1,2,2"}));
  fakevid::gLog.clear();
  UiDrawShape(c.view(), 0, 0, bank, 0, 0);
  EXPECT_TRUE(fakevid::gLog.empty());
}

}  // namespace
