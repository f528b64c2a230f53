// The pictures' decoders draw into views of this shape: one on a whole
// bitmap and one reaching past its corner, so that both clipped and
// unclipped lines are written.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx.h"

struct PictureCanvas {
  static constexpr int32_t kWidth = 160;
  static constexpr int32_t kHeight = 100;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * kHeight);
  Bitmap bitmap{pixels.data(), kWidth - 1, kHeight - 1, 0, 0};
  View whole{&bitmap, 0, 0, kWidth - 1, kHeight - 1};
  View clipped{&bitmap, 100, 60, kWidth + 40, kHeight + 30};
};
