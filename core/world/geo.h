// Angles, bearings, distances, the per-degree sine and cosine tables, the
// training arcs of weapon mounts and the torpedo aim searches.
//
// World positions are int32, x eastward and y southward. Bearings and
// headings are float degrees, 0 north, clockwise. A step of length L on
// bearing b moves by L x GeoSinDeg(b) in x and L x GeoCosDeg(b) in y: the
// cosine table holds the negative cosine, the southward component.
#pragma once

#include <cstdint>

struct TorpedoType;

// Entry i: sin(i degrees) and -cos(i degrees), each truncated toward zero to
// three decimals.
extern const float gSinTable[360];
extern const float gCosTable[360];

// Training arc of a mount arc kind: two inclusive ranges of bearing relative
// to the ship's heading; a second range starting at -1.0 does not exist.
struct MountArc {
  float start1;
  float end1;
  float start2;
  float end2;
};
constexpr int GEO_ARC_KIND_COUNT = 14;
extern const MountArc gMountArcs[GEO_ARC_KIND_COUNT];

// Bearing of the vector (dx, dy) from the game's fixed-point arctangent:
// a 16-bit binary angle, so (100, -100) gives 45.42, not 45.0.
float GeoBearing(int32_t dx, int32_t dy);

float GeoAngleAdd(float a, float b);   // a + b in [0, 360)
float GeoAngleSub(float a, float b);   // a - b in [0, 360)
float GeoAngleDiff(float a, float b);  // b - a in (-180, 180]

int32_t GeoDistApprox(int32_t dx, int32_t dy);  // octagonal distance
int32_t GeoDistExact(int32_t dx, int32_t dy);   // Euclidean, truncated

// Table entries of the angle's absolute value truncated to a whole degree.
float GeoSinDeg(float angle);
float GeoCosDeg(float angle);

// 255 when the relative bearing lies in either range of the arc kind, else 0.
uint8_t GeoBearingInArc(int8_t kind, float bearing);

// Between two ships of gShips: distance, and the bearing of a seen from b.
int32_t GeoShipDist(int16_t a, int16_t b);
float GeoShipBearing(int16_t a, int16_t b);

// Aim bearing from (x, y) that meets the target ship on its present heading
// and speed, for a torpedo of the type at speed setting 0..2; -1.0 when the
// torpedo cannot reach it within its running time.
float GeoLeadBearing(int32_t x, int32_t y, int16_t target, const TorpedoType* type,
                     int16_t setting);
// The same for a 35-knot weapon with a running time of 4000.
float GeoLeadBearing35(int32_t x, int32_t y, int16_t target);

// Side of a ship: 1 when its index lies above side 0's last ship, else 0.
int16_t ShipSide(int16_t ship);
