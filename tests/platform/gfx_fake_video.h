// A video driver table that records what the program asks of it, with a
// palette of its own, for tests of the fades and screen updates.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/vid.h"

namespace fakevid {

inline std::vector<std::string> gLog;
inline uint8_t gScreenPalette[768];
inline int32_t gColourWrites = 0;
// Entry 0's channels at each write of entry 0, one string "r,g,b" a write.
inline std::vector<std::string> gEntry0Writes;

inline std::string Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return std::to_string(x0) + "," + std::to_string(y0) + "," + std::to_string(x1) + "," +
         std::to_string(y1);
}

inline int32_t Nothing() { return 0; }
inline const ScreenInfo* Info() {
  static const ScreenInfo info = {640, 480};
  return &info;
}
inline int32_t WaitFrame() {
  gLog.push_back("frame");
  return 0;
}
inline int32_t PutBitmap(const Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  gLog.push_back("put bitmap " + std::to_string(b->widthMinus1 + 1) + "x" +
                 std::to_string(b->heightMinus1 + 1) + " " + Rect(x0, y0, x1, y1));
  return 0;
}
inline int32_t GetScreen(Bitmap*, int32_t, int32_t, int32_t, int32_t) { return 0; }
inline int32_t GetColour(int32_t i, uint8_t* rgb) {
  std::memcpy(rgb, gScreenPalette + 3 * i, 3);
  return 0;
}
inline int32_t SetColour(int32_t i, const uint8_t* rgb) {
  std::memcpy(gScreenPalette + 3 * i, rgb, 3);
  ++gColourWrites;
  if (i == 0) {
    gLog.push_back("palette");
    gEntry0Writes.push_back(std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
                            std::to_string(rgb[2]));
  }
  return 0;
}
inline int32_t PutViewRect(const View* v, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  gLog.push_back("put view " + Rect(v->x0, v->y0, v->x1, v->y1) + " " + Rect(x0, y0, x1, y1));
  return 0;
}

inline const VideoDriverTable kTable = {
    &Info,      &Nothing,   &Nothing,   &Nothing, &Nothing,     &WaitFrame, &PutBitmap,
    &GetScreen, &GetColour, &SetColour, &Nothing, &PutViewRect, &Nothing};

// Binds the fake for the life of the object and puts the previous table back.
class Bound {
 public:
  Bound() : saved_(gVidTable) {
    gLog.clear();
    gEntry0Writes.clear();
    gColourWrites = 0;
    std::memset(gScreenPalette, 0, sizeof gScreenPalette);
    VidBindDriver(&kTable);
  }
  ~Bound() { VidBindDriver(&saved_); }
  Bound(const Bound&) = delete;
  Bound& operator=(const Bound&) = delete;

 private:
  VideoDriverTable saved_;
};

}  // namespace fakevid
