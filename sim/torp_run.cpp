// Torpedoes in the water: their run, the land they strike and the ships
// they meet (unarmed, dud or hit).
#include <cmath>
#include <cstdlib>

#include "core/world/calendar.h"
#include "core/session.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/msg.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/air.h"
#include "sim/torp.h"
#include "stations/look.h"

namespace {

// Steps the running torpedoes: count down arming and run, test for land, move, then look for a
// ship. Land and ships are tested in phase 0 alone, while movement happens in the other passes
// too. Meets decides contact from distance and crossing angle, and Strike settles the result,
// frees the slot and credits the firer. TorpRunAll also refreshes the running flag, so later
// passes return at once when the table is idle. The array here holds dud chances in percent,
// picked by a customisation value.
constexpr int32_t kDudChance[CUST_VALUE_COUNT] = {5, 10, 20, 40, 80};
constexpr int32_t kMeetDistance = 50000;
constexpr float kSquareAngle = 22.0f;
constexpr int32_t kTorpHitCamTicks = 40;

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

bool OverLand(const Torpedo& t) {
  return GeoIsLand((t.x - kLandMapOrigin) / kLandCellSize, (t.y - kLandMapOrigin) / kLandCellSize) != 0;
}

void Move(Torpedo& t) {
  // Integer division comes first: 35 knots gives 7000000 / 10800 = 648 units a step.
  const float g = static_cast<float>(t.speed * 200000 / 10800);
  const float h = t.heading;
  t.x = static_cast<int32_t>(static_cast<float>(static_cast<float>(t.x) + GeoSinDeg(h) * g));
  t.y = static_cast<int32_t>(static_cast<float>(static_cast<float>(t.y) + GeoCosDeg(h) * g));
}

// The hit radius on this ship: wider the squarer the track crosses it.
bool Meets(const Torpedo& t, const Ship& s, float& crossing) {
  const int64_t dx = std::llabs(int64_t{t.x} - s.x);
  const int64_t dy = std::llabs(int64_t{t.y} - s.y);
  // The longer side plus half the shorter, which overestimates: 400 and 300 give 550 against a
  // true 500.
  const int64_t d = dx > dy ? dx + dy / 2 : dy + dx / 2;
  if (d > kMeetDistance) return false;
  crossing = GeoAngleAdd(GeoAngleSub(t.heading, s.heading), 180.0f);
  float b = crossing > 180.0f ? crossing - 180.0f : crossing;
  if (b > 90.0f) b = 180.0f - b;
  int32_t r = s.length * 100 / 24;
  // A length of 240 gives a radius of 1000 up to 22 degrees off the ship's line; at 90 degrees it
  // is 90 / 22 * 1000 = 4090.
  if (b > kSquareAngle) r = static_cast<int32_t>(b / kSquareAngle * static_cast<float>(r));
  return d < r;
}

void MarkHit(int16_t ship, int32_t cell) {
  if (gEventCameraOn != 0 && gEventCamState != EVCAM_SINKING) {
    gEventCamState = EVCAM_TORPEDO_HIT;
    gEventCamShip = ship;
    gEventCamTicks = kTorpHitCamTicks;
  }
  const int32_t columns = gShipGridDims[ship][2];
  for (int32_t k = 0; k < kHitFlashSlots; ++k) {
    if (gShipTorpHitAge[ship][k] != -1) continue;
    gShipTorpHitAge[ship][k] = 0;
    // The column as a percentage of the grid width: cell 25 in 10 columns is column 5, so 50.
    gShipTorpHitPos[ship][k] = static_cast<int8_t>(columns > 0 ? cell % columns * 100 / columns : 0);
    // The marker ages in the effect tick, which runs only while this is set.
    gEffectsActive = 1;
    break;
  }
}

// The torpedo meets a ship: unarmed, a dud, or a hit. The slot is freed.
void Strike(Torpedo& t, int32_t slot, int16_t ship, float crossing) {
  const bool air = t.firer < 0;
  if (t.arming > 0) {
    MsgPost(MSG_TORP_DUD, ship, -1, -1);
    t.state = kTorpedoFree;
    return;
  }
  const int32_t side = air ? t.aim : ShipSide(t.firer);
  const int32_t dud = kDudChance[CustGet(air ? CUST_AIR_TORP_DUD_RATE : CUST_TORP_DUD_RATE, side)];
  if (RandBelow(100) < dud) {
    if (!air) MsgPost(MSG_TORP_DUD, ship, -1, -1);
    t.state = kTorpedoFree;
    return;
  }
  const int32_t cell = DmgTorpedoHit(ship, crossing, static_cast<int16_t>(slot));
  t.state = kTorpedoFree;
  // No cell means no marker and no credit, though the torpedo is spent.
  if (cell == -1) return;
  MarkHit(ship, cell);
  if (air) AirCreditHit(static_cast<int16_t>(side), static_cast<int16_t>(~t.firer));
  if (!air && InPlay(t.firer)) {
    WeaponGroupStats& stats = gShipWeaponStats[t.firer][kWeaponGroupTorpedoes];
    ++stats.hits;
  }
}

}  // namespace

void TorpRunAll() {
  if (gTorpedoesRunning == 0) return;
  bool running = false;
  const bool phaseZero = gPassPhase == 0;
  for (int32_t slot = 0; slot < kTorpedoSlots; ++slot) {
    Torpedo& t = gTorpedoes[slot];
    if (t.state != kTorpedoRunning) continue;
    running = true;
    if (t.arming > 0) --t.arming;
    if (--t.run <= 0) {
      t.state = kTorpedoFree;
      continue;
    }
    if (phaseZero && gClock.second % 5 == 1 && OverLand(t)) {
      t.state = kTorpedoFree;
      continue;
    }
    Move(t);
    // With steps in phases 0, 2 and 4, a 35-knot torpedo covers 3 * 648 = 1944 units between ship
    // tests.
    if (!phaseZero) continue;
    for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
      const Ship& s = gShips[i];
      if (s.status != SHIPSTATUS_ACTIVE || i == t.firer) continue;
      float crossing = 0.0f;
      if (!Meets(t, s, crossing)) continue;
      Strike(t, slot, i, crossing);
      // The slot is free now; going on would let one torpedo strike a second ship.
      break;
    }
  }
  // Still 1 after the pass that frees the last torpedo; the next pass clears it.
  gTorpedoesRunning = running ? 1 : 0;
}

