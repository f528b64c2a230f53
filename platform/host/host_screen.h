// The screen both hosts keep: 8-bit pixels and a 256-entry palette of 6-bit
// channels, and the video slots that move rectangles and colours in and out
// of it. The SDL host shows it; the headless host writes it to files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/host.h"

struct HostScreen {
  ScreenInfo info{};
  std::vector<uint8_t> pixels;  // info.width * info.height, rows back to back
  uint8_t palette[256 * 3]{};   // red, green, blue, each 0..63
  bool changed = true;          // pixels or palette changed since the last present
};

void HostScreenInit(HostScreen& screen, int32_t width, int32_t height);

// The slots' work. Rectangles are inclusive and clipped to the screen and
// to the bitmap, so a rectangle that strays past either moves only what
// lies inside both.
int32_t HostScreenPutBitmap(HostScreen& screen, const Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t HostScreenGetScreen(const HostScreen& screen, Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t HostScreenPutViewRect(HostScreen& screen, const View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t HostScreenGetColour(const HostScreen& screen, int32_t index, uint8_t* rgb);
int32_t HostScreenSetColour(HostScreen& screen, int32_t index, const uint8_t* rgb);

// A 6-bit channel as 8 bits, full scale to full scale.
inline uint8_t HostScreenChannel8(uint8_t six) { return static_cast<uint8_t>((six << 2) | (six >> 4)); }

// The screen with its palette applied: 3 bytes a pixel, rows back to back.
void HostScreenToRgb(const HostScreen& screen, std::vector<uint8_t>& rgb);
