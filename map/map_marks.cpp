// The map's marks that draw on a given view alone (labels, arrival times,
// legend, plot line, crosses, boxes and turned markers), apart from the
// game's layers so that a program with a view of its own can draw them.
#include <cstdio>
#include <cstring>

#include "map/map.h"
#include "map/map_parts.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/mem.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"

// Draws the small marks of the map into gCurView with whatever view the caller has set up. Text,
// boxes and turned markers take pixel positions, while crosses and plot lines take world positions
// and convert them through the view they are given. Nothing is kept between calls, and the shape
// remap changed for a tinted marker is put back afterwards.
void MapDrawText(const char* text, int32_t x, int32_t y) {
  if (gFont1 == nullptr) return;
  // The GUI's colours, but the font's ink in the ink colour.
  uint8_t table[256];
  std::memcpy(table, gGuiRemap, sizeof table);
  table[gGuiColours.normal[4] & 0xFF] = gShapeRemap[1];
  GfxDrawString(gCurView, x, y, gFont1, text, table);
}

void MapArrivalText(int64_t distance, int32_t knots, char* out, int32_t size) {
  constexpr int64_t kLongest = 143999;  // 99 days, 23 hours, 59 minutes
  // 200000 units make a nautical mile, so 20 knots is 66666 units a minute, and 4000000 units take
  // 60 minutes, written 00:01:00. A speed of zero or less gives the longest time instead of a
  // division by zero.
  int64_t minutes = knots > 0 ? distance / (static_cast<int64_t>(knots) * 200000 / 60) : kLongest;
  if (minutes > kLongest) minutes = kLongest;
  std::snprintf(out, static_cast<size_t>(size), "%02d:%02d:%02d", static_cast<int>(minutes / 1440),
                static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60));
}

void MapDrawLegend(int32_t scale) {
  char text[12];
  MapDrawText("H:", 4, 270);
  MapDrawText("V:", 4, 285);
  // Miles across 400 pixels, rounded down: scale 1000 gives 2, and the 300 pixel height below
  // gives 1. The product is 64 bits wide so that it cannot overflow.
  std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int64_t>(scale) * 400 / 200000));
  MapDrawText(text, 16, 270);
  std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int64_t>(scale) * 300 / 200000));
  MapDrawText(text, 16, 285);
}

void MapDrawPlotLine(const MapViewState& view, const int32_t* xs, const int32_t* ys, int32_t count) {
  if (count > kMapPlotSlots) count = kMapPlotSlots;
  // Starts at the second point, so a count of 0 or 1 draws nothing.
  for (int32_t i = 1; i < count; ++i) {
    UiDrawLine(MapViewToScreenX(view, xs[i - 1]), MapViewToScreenY(view, ys[i - 1]), MapViewToScreenX(view, xs[i]),
               MapViewToScreenY(view, ys[i]), 0);
  }
}

void MapDrawCrossFor(const MapViewState& view, int32_t x, int32_t y, int32_t colour) {
  const int32_t px = MapViewToScreenX(view, x), py = MapViewToScreenY(view, y);
  UiDrawLine(px - 2, py - 2, px + 2, py + 2, colour);
  UiDrawLine(px - 2, py + 2, px + 2, py - 2, colour);
}

void MapMarkerXform(const ShapeBank* bank, int32_t shape, int32_t px, int32_t py, int32_t angle, int32_t scale,
                    const uint8_t* remap) {
  if (bank == nullptr) return;
  const int32_t size = GfxShapeSize(bank, shape);
  // The size packs two dimensions into its upper and lower 16 bits; their product is the work
  // buffer's size, and an empty shape is dropped before allocating.
  const int32_t bytes = (size >> 16) * (size & 0xFFFF);
  if (bytes <= 0) return;
  auto* work = static_cast<uint8_t*>(MemAlloc(bytes));
  if (remap != nullptr) GfxSetShapeRemap(remap);
  GfxDrawShapeXform(gCurView, bank, shape, px, py, work, angle, scale, scale,
                    remap != nullptr ? SHAPE_XFORM_REMAP : 0);
  // The remap is shared by later shape drawing, so the usual table must come back or this tint
  // would carry over.
  if (remap != nullptr) GfxSetShapeRemap(gShapeRemap);
  MemFree(work);
}

// dx and dy are half sizes: 8 and 8 give a box 17 pixels wide and high around the centre.
void MapDrawBox(int32_t px, int32_t py, int32_t dx, int32_t dy, int32_t colour) {
  UiDrawLine(px - dx, py - dy, px + dx, py - dy, colour);
  UiDrawLine(px + dx, py - dy, px + dx, py + dy, colour);
  UiDrawLine(px + dx, py + dy, px - dx, py + dy, colour);
  UiDrawLine(px - dx, py + dy, px - dx, py - dy, colour);
}

