// Small helpers shared by the task-force files.
#pragma once

#include <cstdint>

#include "core/world/geo.h"
#include "core/world/world.h"

namespace tfutil {

inline bool ValidShip(int16_t k) { return k >= 0 && k < kMaxShips; }

inline bool Afloat(int16_t k) {
  if (!ValidShip(k)) return false;
  const int8_t st = gShips[k].status;
  return st == SHIPSTATUS_ACTIVE || st == SHIPSTATUS_OPERATIONAL;
}

// The side's block of ships, never past the ship table; false without ships.
inline bool SideBlock(int16_t side, int16_t* first, int16_t* last) {
  if (side < 0 || side >= kSideCount) return false;
  *first = gSideShipRange[side * 2];
  *last = gSideShipRange[side * 2 + 1];
  if (*first < 0 || *last < 0) return false;
  if (*last >= kMaxShips) *last = kMaxShips - 1;
  return true;
}

inline bool RouteSet(const TfRoutePoint& p) { return p.x != -1; }

// Arrival radius of the task-force steps, by the flagship's movement.
inline int32_t Arrival(const TaskForce& t) {
  return ValidShip(t.flagship) && gShips[t.flagship].status == SHIPSTATUS_OPERATIONAL ? 30000 : 15000;
}

inline int32_t Dist(const Ship& s, int32_t x, int32_t y) {
  return GeoDistApprox(int32_t(int64_t(x) - s.x), int32_t(int64_t(y) - s.y));
}

// The task force's name as a terminated string.
struct TfName {
  char text[23];
  explicit TfName(const TaskForce& t) {
    for (int i = 0; i < 22; ++i) text[i] = t.name[i];
    text[22] = '\0';
  }
};

}  // namespace tfutil
