// Palette fades through the video driver's palette slots: to black, and from
// whatever the display shows up to the working palette gPalette.
#include <algorithm>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

constexpr int32_t kEntries = 256;

void ReadPalette(uint8_t* palette) {
  for (int32_t i = 0; i < kEntries; ++i) gVidTable.getColour(i, palette + 3 * i);
}

void WritePalette(const uint8_t* palette) {
  for (int32_t i = 0; i < kEntries; ++i) gVidTable.setColour(i, palette + 3 * i);
}

// Waits on the host's centisecond clock, which wraps at midnight; the poll
// inside the loop is what lets time pass, the idle call between polls gives
// the processor back. Without a host there is no clock to wait on.
void WaitCentiseconds(int32_t wait) {
  if (wait <= 0 || gHost == nullptr) return;
  const uint32_t start = gHost->timeOfDayCs();
  for (;;) {
    const uint32_t now = gHost->timeOfDayCs();
    const uint32_t elapsed = (now + HOST_CS_PER_DAY - start) % HOST_CS_PER_DAY;
    if (elapsed >= static_cast<uint32_t>(wait)) return;
    gHost->poll();
    HostIdle();
  }
}

}  // namespace

void GfxFadeOut(int32_t wait, int32_t step) {
  // A step below 1 would never reach black.
  step = std::max(step, 1);
  uint8_t palette[3 * kEntries];
  ReadPalette(palette);
  for (;;) {
    bool changed = false;
    for (int32_t i = 0; i < 3 * kEntries; i += 3) {
      uint8_t* e = palette + i;
      if (e[0] == 0 && e[1] == 0 && e[2] == 0) continue;
      for (int k = 0; k < 3; ++k) e[k] = static_cast<uint8_t>(std::max(e[k] - step, 0));
      changed = true;
    }
    if (!changed) return;
    WritePalette(palette);
    WaitCentiseconds(wait);
  }
}

void GfxFadeIn(int32_t wait, int32_t step) {
  // A step below 1 would never reach the target.
  step = std::max(step, 1);
  uint8_t palette[3 * kEntries];
  int32_t level[3 * kEntries];
  ReadPalette(palette);
  std::copy(palette, palette + 3 * kEntries, level);
  for (;;) {
    bool changed = false;
    for (int32_t i = 0; i < 3 * kEntries; i += 3) {
      if (palette[i] == gPalette[i] && palette[i + 1] == gPalette[i + 1] &&
          palette[i + 2] == gPalette[i + 2])
        continue;
      for (int k = 0; k < 3; ++k) {
        level[i + k] = std::min<int32_t>(level[i + k] + step, gPalette[i + k]);
        palette[i + k] = static_cast<uint8_t>(level[i + k]);
      }
      changed = true;
    }
    if (!changed) return;
    gVidTable.waitFrame();
    WritePalette(palette);
    WaitCentiseconds(wait);
  }
}
