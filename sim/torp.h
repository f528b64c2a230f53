// Torpedoes: every torpedo in the water runs along a straight track at its
// speed until it meets a ship, strikes land or runs out; ships launch fans
// of them from their mounts and aircraft drop them singly. Saved games store
// the table raw, so the record is a file image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/activity.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"

struct TorpedoType;

#pragma pack(push, 1)
struct Torpedo {
  int8_t state;        // -1 free, 0 running
  int8_t reserved[2];
  int8_t spotted;      // 1 when the torpedo is known to the player
  int32_t x;
  int32_t y;
  int32_t speed;       // knots
  float heading;
  int32_t arming;      // torpedo steps before it can explode
  int32_t run;         // torpedo steps left
  int16_t firer;       // launching ship; an air group's index, one's complement
  int16_t aim;         // the mount's target ship (-1 none); air-dropped: the side
};
#pragma pack(pop)
static_assert(sizeof(Torpedo) == 32);
static_assert(offsetof(Torpedo, spotted) == 3);
static_assert(offsetof(Torpedo, speed) == 12);
static_assert(offsetof(Torpedo, heading) == 16);
static_assert(offsetof(Torpedo, arming) == 20);
static_assert(offsetof(Torpedo, run) == 24);
static_assert(offsetof(Torpedo, firer) == 28);
static_assert(offsetof(Torpedo, aim) == 30);

inline constexpr int32_t kTorpedoSlots = 100;
inline constexpr int8_t kTorpedoFree = -1;
inline constexpr int8_t kTorpedoRunning = 0;
extern Torpedo gTorpedoes[kTorpedoSlots];
inline uint8_t& gTorpedoesRunning = gActivityFlags[ACTIVITY_TORPEDOES];

// Tube states by tube, mount and ship: bit 0 loaded, bit 1 selected (the
// torpedo station keeps them).
inline constexpr int32_t kTorpTubesPerMount = 6;
inline constexpr int32_t kTorpMountsPerShip = 10;
extern int32_t gTorpTubes[kTorpTubesPerMount][kTorpMountsPerShip][kMaxShips];
static_assert(sizeof(gTorpTubes) == 48000);

// Moves every running torpedo one step (phases 0, 2 and 4) and, in phase 0,
// resolves the ships it meets.
void TorpRunAll();
// Automatic torpedo fire and tube reloading, once a game second (phase 1).
void AiTorpedoFire();
// A fan of up to `count` torpedoes from one mount; spread 0, 1 or 2 (3, 1
// or 6 degrees apart), speed setting 0..2, aim bearing absolute.
void TorpLaunchSpread(int16_t ship, int32_t count, int32_t spread, int32_t setting, float aim, TorpMount* mount,
                      const TorpedoType* type, int32_t mountNumber);
// One air-dropped torpedo of an air group of the side.
void TorpAirDrop(int32_t x, int32_t y, float heading, int16_t side, int16_t group);
// Every slot free.
void TorpClearAll();
