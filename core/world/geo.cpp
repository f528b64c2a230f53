#include "core/world/geo.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int32_t kBinaryQuarter = 16384;  // 90 degrees in 1/65,536 turns

// Folds an angle into [0, 360). A slightly negative angle plus 360 can round
// to 360.0 in single precision, hence the second test; angles more than a
// turn out of range go through fmod.
float Fold360(float r) {
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  if (r >= 0.0f && r < 360.0f) return r;
  if (!std::isfinite(r)) return 0.0f;
  r = std::fmod(r, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r < 360.0f ? r : 0.0f;
}

int32_t Saturate(int64_t v) {
  return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                 : static_cast<int32_t>(v);
}

// Whole-degree index of the angle's absolute value. The callers keep angles
// below 360; anything beyond is taken round the circle so that no index
// leaves the tables.
int DegreeIndex(float angle) {
  float a = std::fabs(angle);
  if (!(a < 360.0f)) a = std::isfinite(a) ? std::fmod(a, 360.0f) : 0.0f;
  return static_cast<int>(a);
}

}  // namespace

float GeoBearing(int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return 0.0f;
  // Worked in 64 bits so that the most negative int32 has a magnitude.
  int64_t x = dx;
  int64_t y = dy;
  while (std::llabs(x) > 32767 || std::llabs(y) > 32767) {
    x /= 2;
    y /= 2;
  }
  const int32_t e = static_cast<int32_t>(x);
  const int32_t n = static_cast<int32_t>(-y);
  if (e == 0) return n > 0 ? 0.0f : 180.0f;
  if (n == 0) return e > 0 ? 90.0f : 270.0f;

  const int32_t ae = std::abs(e);
  const int32_t an = std::abs(n);
  const bool fromEastWest = ae > an;
  const int32_t t = fromEastWest ? an * kBinaryQuarter / ae : ae * kBinaryQuarter / an;
  const int32_t m = (t * (10240 - ((std::abs(4915 - t) * 2816) >> 14))) >> 14;

  int32_t a;
  if (e > 0 && n > 0) {
    a = fromEastWest ? kBinaryQuarter - m : m;
  } else if (e > 0) {
    a = fromEastWest ? kBinaryQuarter + m : 2 * kBinaryQuarter - m;
  } else if (n > 0) {
    a = fromEastWest ? 3 * kBinaryQuarter + m : -m;
  } else {
    a = fromEastWest ? 3 * kBinaryQuarter - m : 2 * kBinaryQuarter + m;
  }
  return static_cast<float>(static_cast<uint16_t>(a) / 182.0445);
}

// A sum from 360 up folds back round the circle, so that no bearing comes
// out at 360 or slightly negative.
float GeoAngleAdd(float a, float b) { return Fold360(a + b); }

float GeoAngleSub(float a, float b) { return Fold360(a - b); }

float GeoAngleDiff(float a, float b) {
  float r = Fold360(b - a);
  if (r > 180.0f) r -= 360.0f;
  return r;
}

int32_t GeoDistApprox(int32_t dx, int32_t dy) {
  const int64_t a = std::llabs(static_cast<int64_t>(dx));
  const int64_t b = std::llabs(static_cast<int64_t>(dy));
  return Saturate(a < b ? a / 2 + b : a + b / 2);
}

int32_t GeoDistExact(int32_t dx, int32_t dy) {
  const double x = dx;
  const double y = dy;
  return Saturate(static_cast<int64_t>(std::sqrt(x * x + y * y)));
}

float GeoSinDeg(float angle) { return gSinTable[DegreeIndex(angle)]; }

float GeoCosDeg(float angle) { return gCosTable[DegreeIndex(angle)]; }

uint8_t GeoBearingInArc(int8_t kind, float bearing) {
  if (kind < 0 || kind >= GEO_ARC_KIND_COUNT) return 0;
  const MountArc& arc = gMountArcs[kind];
  if (arc.start1 <= bearing && bearing <= arc.end1) return 255;
  if (arc.start2 != -1.0f && arc.start2 <= bearing && bearing <= arc.end2) return 255;
  return 0;
}
