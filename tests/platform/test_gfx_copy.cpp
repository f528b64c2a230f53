/*
 * Checks block copy, scrolling and dissolve by painting small canvases and comparing them with
 * pictures written as text. In the 5 x 4 picture each pixel has its own character, so a wrong
 * offset, row order or clip shows as a wrong letter. Table cases get fresh canvases, so no case
 * depends on an earlier one; the wrap test instead carries one canvas through consecutive calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kPicture = {"12345", "6789A", "BCDEF", "GHIJK"};

// The fill argument picks the mode: -1 and 256 copy, while 0 and 9 paint that colour over the same
// overlap. Destination (2, 1) on a 5 x 4 canvas leaves 3 x 3 pixels; source (3, 2) leaves only the
// 2 x 2 corner EF, JK. Offsets 5 across or -4 down leave no overlap, which is an error and draws
// nothing.
TEST(GfxCopy, CopiesOrFillsTheOverlap) {
  Canvas src(kPicture);
  struct Case {
    int32_t sx, sy, dx, dy, fill;
    int32_t result;
    Rows rows;
  };
  const Case cases[] = {
      {0, 0, 0, 0, -1, 0, kPicture},
      {0, 0, 2, 1, -1, 0, {".....", "..123", "..678", "..BCD"}},
      {3, 2, 0, 0, -1, 0, {"EF...", "JK...", ".....", "....."}},
      {0, 0, 2, 1, 0, 0, {".....", ".....", ".....", "....."}},
      {0, 0, 2, 1, 9, 0, {".....", "..999", "..999", "..999"}},
      {0, 0, 2, 1, 256, 0, {".....", "..123", "..678", "..BCD"}},  // 256 copies
      {0, 0, 5, 0, -1, GFX_ERR_OUTSIDE, Rows(4, ".....")},
      {0, 0, 0, -4, -1, GFX_ERR_OUTSIDE, Rows(4, ".....")},
  };
  for (const Case& k : cases) {
    Canvas dst(5, 4);
    EXPECT_EQ(GfxCopyView(src.view(), k.sx, k.sy, dst.view(), k.dx, k.dy, k.fill), k.result);
    EXPECT_EQ(dst.Rows(), k.rows) << k.sx << "," << k.sy << " -> " << k.dx << "," << k.dy;
  }
}

TEST(GfxCopy, OnlyTheTwoClipRectanglesOverlapMoves) {
  // Source view cut by its bitmap on the left, destination view by its own
  // rectangle: only what lies inside both clip rectangles is transferred.
  Canvas src(kPicture);
  Canvas dst(6, 4);
  View s = src.ViewOf(-1, 0, 3, 3);   // view x 1..4 are bitmap columns 0..3
  View d = dst.ViewOf(1, 1, 4, 2);    // bitmap columns 1..4, rows 1..2
  // View x 0 of the source lies left of its bitmap, so bitmap column 1 of the destination stays
  // blank; view x 1..3 carries 123 to columns 2..4.
  EXPECT_EQ(GfxCopyView(&s, 0, 0, &d, 0, 0, -1), 0);
  EXPECT_EQ(dst.Rows(), (Rows{"......", "..123.", "..678.", "......"}));
}

TEST(GfxCopy, MovesWithinOneViewAsThroughABuffer) {
  const int32_t moves[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                               {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const auto& m : moves) {
    // The reference copy has separate source and destination canvases, so it can't overwrite
    // pixels it has yet to read. expect starts as the picture too, because pixels outside the
    // overlap keep their old values.
    Canvas self(kPicture), buffer(kPicture), expect(kPicture);
    EXPECT_EQ(GfxCopyView(self.view(), 0, 0, self.view(), m[0], m[1], -1), 0);
    EXPECT_EQ(GfxCopyView(buffer.view(), 0, 0, expect.view(), m[0], m[1], -1), 0);
    EXPECT_EQ(self.Rows(), expect.Rows()) << m[0] << "," << m[1];
  }
}

TEST(GfxCopy, SourceIsCheckedFirst) {
  Canvas c(4, 4);
  Bitmap empty = {c.bitmap()->pixels, 3, -1, 0, 0};
  View bad = {&empty, 0, 0, 3, 3};
  View missed = c.ViewOf(-9, 0, -5, 3);
  // Both views are unusable in different ways, so the code returned tells which was examined
  // first; the swapped call below must give the other one.
  EXPECT_EQ(GfxCopyView(&bad, 0, 0, &missed, 0, 0, -1), GFX_ERR_BAD_BITMAP);
  EXPECT_EQ(GfxCopyView(&missed, 0, 0, &bad, 0, 0, -1), GFX_ERR_EMPTY_CLIP);
}

TEST(GfxScroll, ShiftFillsWhatTheMoveUncovers) {
  struct Case {
    int32_t dx, dy;
    Rows rows;
  };
  const Case cases[] = {
      {1, 0, {"01234", "06789", "0BCDE", "0GHIJ"}},
      {-2, 1, {"00000", "34500", "89A00", "DEF00"}},
      {0, -3, {"GHIJK", "00000", "00000", "00000"}},
      {5, 0, Rows(4, "00000")},  // a whole width or more fills the view
      {0, 0, kPicture},
  };
  for (const Case& k : cases) {
    Canvas c(kPicture);
    // Zero fill shows as '.'; use colour 0 and compare with '0' swapped.
    EXPECT_EQ(GfxScrollView(c.view(), k.dx, k.dy, 0, 0), 0);
    Rows got = c.Rows();
    // The picture holds neither '.' nor '0', so a '0' after the swap can only be a filled pixel.
    for (auto& r : got)
      for (auto& ch : r)
        if (ch == '.') ch = '0';
    EXPECT_EQ(got, k.rows) << k.dx << "," << k.dy;
  }
}

TEST(GfxScroll, WrapRotatesThroughTheWorkBuffer) {
  Canvas c(kPicture);
  EXPECT_EQ(GfxScrollView(c.view(), 1, 0, 1, 0), 20);  // the buffer size needed
  EXPECT_EQ(c.Rows(), kPicture);
  std::vector<uint8_t> work(20);
  EXPECT_EQ(GfxScrollView(c.view(), 1, -1, 1, reinterpret_cast<intptr_t>(work.data())), 0);
  EXPECT_EQ(c.Rows(), (Rows{"A6789", "FBCDE", "KGHIJ", "51234"}));
  // Remainders keep their sign: -6 across a width of 5 is -1.
  EXPECT_EQ(GfxScrollView(c.view(), -6, 5, 1, reinterpret_cast<intptr_t>(work.data())), 0);
  // Down 5 in a height of 4 is down 1, so this call moves left 1 and down 1, undoing the previous
  // one.
  EXPECT_EQ(c.Rows(), (Rows{"12345", "6789A", "BCDEF", "GHIJK"}));
  View empty = c.ViewOf(3, 0, 2, 3);
  EXPECT_EQ(GfxScrollView(&empty, 1, 0, 0, 0), GFX_ERR_EMPTY_CLIP);
}

TEST(GfxDissolve, EndsAsTheCopy) {
  const int32_t sizes[][2] = {{1, 1}, {2, 1}, {3, 3}, {17, 13}, {640, 480}};
  for (const auto& sz : sizes) {
    Canvas from(sz[0], sz[1]), to(sz[0], sz[1]);
    // The values start 1, 8, 15, so neighbours differ and even the 1 x 1 canvas has a nonzero
    // pixel to transfer.
    for (size_t i = 0; i < from.pixels().size(); ++i)
      from.At(static_cast<int32_t>(i % sz[0]), static_cast<int32_t>(i / sz[0])) =
          static_cast<uint8_t>(i * 7 + 1);
    EXPECT_EQ(GfxDissolve(from.view(), to.view()), 0);
    EXPECT_EQ(to.pixels(), from.pixels()) << sz[0] << "x" << sz[1];
  }
}

}  // namespace
