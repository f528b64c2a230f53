// Scene pieces the pictures share.
#pragma once

#include <cstdint>

#include "tools/art/art.h"

// A small fixed generator, so that every build draws the same pictures.
struct ArtRandom {
  uint32_t state;
  int32_t Below(int32_t n);
};

// Sky (levels of the sky ramp, 0 zenith colour .. 1 horizon colour) down to
// the horizon row, sea below it with wave crests.
void ArtSeaAndSky(Canvas& c, int32_t horizon, double skyTop, double skyLow, double seaNear, uint32_t seed);
void ArtClouds(Canvas& c, int32_t top, int32_t bottom, int32_t shade, uint32_t seed);
// Bow foam and wake of a broadside ship whose hull runs x .. x + length.
void ArtWake(Canvas& c, int32_t x, int32_t waterline, int32_t length, bool moving);
void ArtGunFlash(Canvas& c, int32_t x, int32_t y, int32_t size);
void ArtAircraft(Canvas& c, int32_t x, int32_t y, int32_t span, int32_t colour);
void ArtCompassRose(Canvas& c, int32_t cx, int32_t cy, int32_t radius);
// A chart in the map's colours: sea, land with its coast, inland water and a
// grid.
void ArtChart(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t seed);
