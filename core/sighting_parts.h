// The steps of the sighting pass and what they share within one pass.
#pragma once

#include <cstdint>

#include "core/world/geo.h"

// The octagonal distance between two points, whatever their positions.
inline int32_t SightDist(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int64_t dx = static_cast<int64_t>(x1) - x0;
  const int64_t dy = static_cast<int64_t>(y1) - y0;
  auto clamp = [](int64_t v) { return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < -INT32_MAX ? -INT32_MAX : v); };
  return GeoDistApprox(clamp(dx), clamp(dy));
}

struct SightPassState {
  bool seen[2];         // the side saw something of the enemy this pass
  bool aircraft;        // an aircraft in flight was part of it
  bool enemyBoxShown;   // an ENEMY SPOTTED box came up this pass
  bool contactSound;    // the sound of a new contact was played this pass
};

// Spoken reports play only while the switch is on.
void SightVoice(int32_t id);
// The air groups' step (daylight only).
void SightAirGroups(SightPassState& pass);
// The contact reports on every task force.
void SightContacts(SightPassState& pass);
// Aircraft in flight against bases and ships (daylight, flights in the air).
void SightFlights(SightPassState& pass);
// Refreshes the contact report c on task force tf of side s from its
// flagship: heading, speed and composition; also time and position when the
// task force is in sight.
struct Contact;
void SightTakeContactReport(int32_t s, int32_t tf, Contact& c, bool sighted);
