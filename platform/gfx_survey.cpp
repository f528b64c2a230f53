// Colour surveys: the colours a view uses, and a fade of only the colours a
// bitmap uses toward a target palette.
#include <algorithm>
#include <cstdlib>

#include "platform/gfx_clip.h"
#include "platform/res.h"
#include "platform/vid.h"

namespace {

// Marks each colour of the rectangle; returns how many different ones.
int32_t Survey(const GfxClip& c, bool* seen, int32_t* dest) {
  int32_t found = 0;
  for (int32_t y = c.cy0; y <= c.cy1; ++y) {
    const uint8_t* row = GfxPixelAt(c, 0, y);
    for (int32_t x = c.cx0; x <= c.cx1; ++x) {
      if (seen[row[x]]) continue;
      seen[row[x]] = true;
      if (dest != nullptr) dest[found] = row[x];
      ++found;
    }
  }
  return found;
}

}  // namespace

int32_t GfxUsedColours(const View* view, int32_t* dest) {
  GfxClip c;
  const int32_t check = GfxCheckView(view, &c);
  if (check != 0) return check;
  bool seen[256] = {};
  return Survey(c, seen, dest);
}

void GfxFadeUsedColours(const Bitmap* bitmap, const uint8_t* target, int32_t frames) {
  if (bitmap == nullptr || target == nullptr || gVidTable.getColour == nullptr ||
      gVidTable.setColour == nullptr)
    return;
  const View whole = {const_cast<Bitmap*>(bitmap), 0, 0, bitmap->widthMinus1, bitmap->heightMinus1};
  GfxClip c;
  if (GfxCheckView(&whole, &c) != 0) return;
  bool seen[256] = {};
  int32_t used[256];
  const int32_t n = Survey(c, seen, used);
  uint8_t now[256][3];
  int32_t steps = 0;
  for (int32_t i = 0; i < n; ++i) {
    gVidTable.getColour(used[i], now[i]);
    for (int32_t k = 0; k < 3; ++k)
      steps = std::max(steps, std::abs(target[3 * used[i] + k] - now[i][k]));
  }
  if (steps == 0) return;
  // Each component moves on d of the steps, chosen as a line's minor axis;
  // frame waits spread the steps evenly over the frames (16.16, from 1/2).
  int32_t error[256][3], diff[256][3];
  for (int32_t i = 0; i < n; ++i)
    for (int32_t k = 0; k < 3; ++k) {
      error[i][k] = steps / 2;
      diff[i][k] = std::abs(target[3 * used[i] + k] - now[i][k]);
    }
  const int64_t perStep = (int64_t{std::max(frames, 0)} << 16) / steps;
  int64_t wait = 1 << 15;
  for (int32_t s = 0; s < steps; ++s) {
    for (int32_t i = 0; i < n; ++i) {
      bool changed = false;
      for (int32_t k = 0; k < 3; ++k) {
        error[i][k] += diff[i][k];
        if (error[i][k] < steps) continue;
        error[i][k] -= steps;
        now[i][k] = static_cast<uint8_t>(now[i][k] + (target[3 * used[i] + k] > now[i][k] ? 1 : -1));
        changed = true;
      }
      if (changed) gVidTable.setColour(used[i], now[i]);
    }
    for (wait += perStep; wait >= (1 << 16); wait -= 1 << 16)
      if (gVidTable.waitFrame != nullptr) gVidTable.waitFrame();
  }
}
