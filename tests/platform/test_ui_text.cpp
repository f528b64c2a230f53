/*
 * Draws a word with UiDrawText and counts the non-zero pixels in the back buffer, to check where
 * the text lands and what happens without a font. Each test first clears the buffer, since
 * leftover pixels would count as ink, and makes gScreenView current.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/dlg_fixture.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_draw.h"

namespace {

class UiTextTest : public dlgtest::DlgFixture {
 protected:
  // Both corners are inclusive.
  int32_t InkedPixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int32_t n = 0;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) n += gBackBuffer.pixels[y * 640 + x] != 0 ? 1 : 0;
    return n;
  }
};

TEST_F(UiTextTest, DrawsInTheTextFontAtThePlaceGiven) {
  std::fill(gBackBuffer.pixels, gBackBuffer.pixels + 640 * 480, 0);
  gCurView = &gScreenView;
  UiDrawText("TOAST", 100, 50);
  EXPECT_GT(InkedPixels(100, 50, 160, 70), 0);
  EXPECT_EQ(InkedPixels(0, 0, 99, 479), 0);
  EXPECT_EQ(InkedPixels(100, 0, 639, 49), 0);
}

TEST_F(UiTextTest, DrawsNothingBeforeTheGuiFontsAreLoaded) {
  std::fill(gBackBuffer.pixels, gBackBuffer.pixels + 640 * 480, 0);
  gCurView = &gScreenView;
  // A null font must make the call leave every pixel alone.
  gFont1 = nullptr;
  UiDrawText("TOAST", 100, 50);
  EXPECT_EQ(InkedPixels(0, 0, 639, 479), 0);
}

}  // namespace
