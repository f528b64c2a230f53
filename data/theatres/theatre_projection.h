// How a theatre's geography is laid onto the world grid: an azimuthal
// equidistant projection about the theatre's centre, turned by its
// orientation and shrunk by a scale factor where the theatre is wider than the
// world's 1600 by 1200 nautical miles. The earth is taken as a sphere on which
// a nautical mile is one minute of arc, so that distances from the centre are
// true (times the scale).
#pragma once

#include <cmath>
#include <cstdint>

struct TheatreProjection {
  double lon0;      // centre, degrees east; it falls on the world's centre
  double lat0;      // degrees north
  double rotation;  // true bearing of the world's "up" at the centre, degrees
  double scale;     // world nautical miles per true nautical mile, at most 1
};

namespace theatre_projection_detail {
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRad = kPi / 180.0;
inline constexpr double kEarthRadiusNm = 10800.0 / kPi;
inline constexpr double kUnitsPerNm = 200000.0;
inline constexpr double kCentreX = 600000000.0 + 160000000.0;
inline constexpr double kCentreY = 600000000.0 + 120000000.0;
}  // namespace theatre_projection_detail

// World position (with the 600,000,000 offset; y grows southward) of a point.
inline void TheatreProject(const TheatreProjection& p, double lon, double lat, double* x, double* y) {
  using namespace theatre_projection_detail;
  const double f0 = p.lat0 * kRad, f = lat * kRad, dl = (lon - p.lon0) * kRad;
  const double cosc = std::sin(f0) * std::sin(f) + std::cos(f0) * std::cos(f) * std::cos(dl);
  const double c = std::acos(std::fmax(-1.0, std::fmin(1.0, cosc)));
  const double az = std::atan2(std::cos(f) * std::sin(dl),
                               std::cos(f0) * std::sin(f) - std::sin(f0) * std::cos(f) * std::cos(dl));
  const double d = c * kEarthRadiusNm * p.scale * kUnitsPerNm;
  const double a = az - p.rotation * kRad;
  *x = kCentreX + d * std::sin(a);
  *y = kCentreY - d * std::cos(a);
}

// The inverse: longitude and latitude of a world position.
inline void TheatreUnproject(const TheatreProjection& p, double x, double y, double* lon, double* lat) {
  using namespace theatre_projection_detail;
  const double dx = x - kCentreX, dy = kCentreY - y;
  const double c = std::hypot(dx, dy) / (kUnitsPerNm * p.scale * kEarthRadiusNm);
  const double az = std::atan2(dx, dy) + p.rotation * kRad;
  const double f0 = p.lat0 * kRad;
  const double f = std::asin(std::sin(f0) * std::cos(c) + std::cos(f0) * std::sin(c) * std::cos(az));
  const double dl = std::atan2(std::sin(az) * std::sin(c) * std::cos(f0),
                               std::cos(c) - std::sin(f0) * std::sin(f));
  *lat = f / kRad;
  *lon = p.lon0 + dl / kRad;
}

// The land-map cell holding a point: column and row of 100,000 world units.
inline void TheatreProjectCell(const TheatreProjection& p, double lon, double lat, int32_t* column, int32_t* row) {
  double x, y;
  TheatreProject(p, lon, lat, &x, &y);
  *column = int32_t(std::floor((x - 600000000.0) / 100000.0));
  *row = int32_t(std::floor((y - 600000000.0) / 100000.0));
}
