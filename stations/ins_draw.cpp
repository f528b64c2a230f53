// The small instruments: digit counters, lamps, the heading tape, and the
// transparent rectangle copy of the torpedo station.
#include <cstdio>

#include "core/startup.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "stations/ins.h"

namespace {

// Paints small readouts into a caller's view: a fixed-width number, a two-state lamp, a sliding
// compass tape, and a raw pixel copy that skips colour 0. The routines keep no state between
// calls, so the caller decides when something needs repainting. The three that take an update flag
// draw first and pass their rectangle on only when it is not 0, which lets a station build its
// picture unseen.
constexpr int32_t kMaxDigits = 10;
constexpr int32_t kTapeColour = 146;
constexpr int32_t kPixelsPerTick = 6;  // 2.5 degrees

}  // namespace

// Both corners are inclusive and lie in the source; they land at dstX, dstY. Nothing is clipped,
// so the caller must keep both rectangles inside their buffers.
void LookBlitTransparent(const uint8_t* src, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t srcPitch,
                         uint8_t* dst, int32_t dstX, int32_t dstY, int32_t dstPitch) {
  for (int32_t y = y0; y <= y1; ++y) {
    const uint8_t* from = src + static_cast<intptr_t>(y) * srcPitch;
    uint8_t* to = dst + static_cast<intptr_t>(dstY + y - y0) * dstPitch + dstX;
    for (int32_t x = x0; x <= x1; ++x) {
      if (from[x] != 0) to[x - x0] = from[x];
    }
  }
}

void InsDrawDigits(const View* view, int32_t x, int32_t y, int32_t value, int32_t digits, int32_t update) {
  if (digits > kMaxDigits) digits = kMaxDigits;
  if (value < 0) value = 0;
  char text[kMaxDigits + 1];
  int64_t place = 1;
  // Fills from the right, so short values get leading zeros and long ones lose their high digits:
  // 1234 in 3 digits gives "234". The place is 64-bit because ten digits step it to 10^10.
  for (int32_t i = digits - 1; i >= 0; --i, place *= 10) text[i] = static_cast<char>('0' + value / place % 10);
  text[digits < 0 ? 0 : digits] = '\0';
  if (gFontDigits == nullptr) return;
  GfxDrawString(view, x, y + 2, gFontDigits, text, nullptr);
  if (update != 0 && digits > 0) {
    UiUpdateRect(view, view->x0 + x, view->y0 + y, view->x0 + x + UiTextWidth(gFontDigits, text) - 1,
                 view->y0 + y + GfxFontHeight(gFontDigits) + 2);
  }
}

void InsDrawLamp(const View* view, int32_t x, int32_t y, int32_t on, int32_t update) {
  if (gSprites != nullptr) UiDrawShape(view, x, y, gSprites, on != 0 ? 2 : 3, update);
}

void InsDrawHeadingTape(const View* view, float heading, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        int32_t update) {
  // The corners are bitmap coordinates, not offsets into the view, which is why the update below
  // passes them unchanged.
  const View tape = {view->bitmap, x0, y0, x1, y1};
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  const int32_t hd = static_cast<int32_t>(heading);
  const int32_t units = hd % 10;
  int32_t label = hd - units - 40;
  if (label < 0) label += 360;
  GfxDrawLine(&tape, 0, h - 1, w - 1, h - 1, LINE_MODE_PLOT, kTapeColour);
  char text[12];
  // Starts four labels (96 pixels) left of centre, less the odd degrees at 2.4 pixels each.
  // Heading 47 on a 183-wide tape starts at 91 - 96 - 16 = -21 with label 0, so 40 falls at 75 and
  // 47 near the centre, 91. Running 24 pixels past the edge keeps a partly visible last label.
  for (int32_t n = 0, x = w / 2 - 96 - units * 24 / 10; x < w + 24; ++n, x += kPixelsPerTick) {
    if (n % 4 == 0) {
      if (gFontHeading != nullptr) {
        if (label % 90 == 0) {
          const char letter = "NESW"[label / 90];
          GfxDrawGlyph(&tape, x - GfxGlyphWidth(gFontHeading, letter) / 2, h - 23, gFontHeading, letter, gGuiRemap);
        }
        std::snprintf(text, sizeof text, "%d", static_cast<int>(label));
        GfxDrawString(&tape, x - UiTextWidth(gFontHeading, text) / 2 + 1, h - 14, gFontHeading, text, gGuiRemap);
      }
      GfxDrawLine(&tape, x, h - 2, x, h - 5, LINE_MODE_PLOT, kTapeColour);
      label += 10;
      if (label >= 360) label = 0;
    } else if (n % 4 == 2) {
      GfxDrawLine(&tape, x, h - 2, x, h - 6, LINE_MODE_PLOT, kTapeColour);
    } else {
      GfxDrawLine(&tape, x, h - 2, x, h - 3, LINE_MODE_PLOT, kTapeColour);
    }
  }
  if (update != 0) UiUpdateRect(view, x0, y0, x1, y1);
}
