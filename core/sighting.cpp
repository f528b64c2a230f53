// The sighting pass. Every pair of ships is judged once, the cheap tests
// first: radar and the outer cut before the visual range, and the
// line-of-sight test only for pairs close enough to need it.
#include "core/sighting.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/cmd.h"
#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/sighting_parts.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/world/activity.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "sim/shell.h"
#include "sim/torp.h"

namespace {

constexpr int32_t kTorpSpotRange = 200000;
constexpr int16_t kTorpSpotCooldown = 24;
constexpr int32_t kStarShellRange = 18000;
// Equal to the longest entry of kRadarRange, so the cut loses no radar sighting; a longer radar
// range would need a larger cut.
constexpr int32_t kSightCut = 6000000;
constexpr int32_t kAlwaysSeen = 400000;
// A new battle starts both sides at 20 quiet passes, so its very first sighting already raises the
// alarm.
constexpr int32_t kQuietAlarm = 20;
constexpr int32_t kIdentMax = 200;
constexpr int32_t kContactNumbers = 100;
constexpr int32_t kSfxTorpSpotted = 55;
constexpr int32_t kSfxEnemySpotted = 51;

// Indexed by the size classes of both ships. The table is symmetric, so one lookup order serves
// either ship as observer.
constexpr int32_t kRadarRange[3][3] = {
    {6000000, 5000000, 4000000},
    {5000000, 4000000, 3500000},
    {4000000, 3500000, 3000000},
};

int32_t ShipLimit() { return gShipCount < kMaxShips ? gShipCount : kMaxShips; }

bool AtSea(int8_t status) { return status == SHIPSTATUS_ACTIVE || status == SHIPSTATUS_OPERATIONAL; }

// An unknown type falls into class 0, which keeps the range table lookups in bounds.
int32_t SizeClass(int8_t type) { return type >= 0 && type < kShipTypeCount ? gTypeSizeClass[type] : 0; }

// Percent chance per ship and pass. At difficulty 3 the enemy spots the player's torpedoes at 45
// and the player spots the enemy's at 5; at difficulty 0 it is the reverse. Darkness halves it in
// whole numbers, 45 to 22.
int32_t TorpSpotChance(bool playerFired) {
  static constexpr int32_t kByDifficulty[4] = {45, 25, 15, 5};
  if (gDifficulty < 0 || gDifficulty > 3) return 20;
  return playerFired ? kByDifficulty[3 - gDifficulty] : kByDifficulty[gDifficulty];
}

void SpotTorpedoWakes(bool daylight) {
  int16_t sideFirst[2];
  int16_t sideLast[2];
  for (int32_t s = 0; s < 2; ++s) {
    sideFirst[s] = gSideShipRange[2 * s];
    sideLast[s] = gSideShipRange[2 * s + 1] < kMaxShips ? gSideShipRange[2 * s + 1] : int16_t(kMaxShips - 1);
  }
  for (Torpedo& t : gTorpedoes) {
    if (t.state != kTorpedoRunning || t.spotted != 0) continue;
    const int16_t firer = t.firer;
    // A torpedo without a firer counts as fired by side 0, so side 1 looks for it.
    const int16_t side = firer < 0 ? 0 : ShipSide(firer);
    const int16_t observers = side == 0 ? 1 : 0;
    if (sideFirst[observers] < 0) continue;
    int32_t chance = TorpSpotChance(side == gPlayerSide);
    if (!daylight) chance /= 2;
    for (int16_t k = sideFirst[observers]; k <= sideLast[observers]; ++k) {
      const Ship& ship = gShips[k];
      if (ship.status != SHIPSTATUS_ACTIVE) continue;
      if (SightDist(t.x, t.y, ship.x, ship.y) > kTorpSpotRange) continue;
      // Every ship in range rolls for itself, so more ships make spotting likelier. The first
      // success marks the torpedo and ends its search.
      if (RandBelow(100) >= chance) continue;
      t.spotted = 1;
      // Wakes spotted during the cooldown, or by the other side, are still marked, but without
      // message or voice.
      if (observers == gPlayerSide && gTorpSpotCooldown == 0) {
        gTorpSpotCooldown = kTorpSpotCooldown;
        MsgPost(MSG_TORP_SPOTTED, k, -1, -1);
        SightVoice(kSfxTorpSpotted);
      }
      break;
    }
  }
}

void LightByStarShells() {
  const int32_t n = ShipLimit();
  for (const Effect& e : gEffects) {
    if (e.age < 0) continue;
    for (int16_t i = 0; i < n; ++i) {
      const Ship& ship = gShips[i];
      if (ship.status != SHIPSTATUS_ACTIVE) continue;
      if (SightDist(e.x, e.y, ship.x, ship.y) < kStarShellRange) gShipIlluminated[i] = 1;
    }
  }
}

// What the pair loop reads of each ship, copied out of the packed records
// once a pass.
struct Sighter {
  // The field order must match the braced list that fills gSighters in SightShips.
  int32_t x;
  int32_t y;
  int8_t status;
  int8_t sizeClass;
  int8_t radar;
  int8_t side;
  int16_t taskForce;
};

Sighter gSighters[kMaxShips];

// One sighting of target by observer across the sides.
void Record(SightPassState& pass, int16_t observer, int16_t target, bool mutual) {
  const Sighter& o = gSighters[observer];
  const Sighter& t = gSighters[target];
  if (o.side == t.side) return;
  // While surprise lasts, side 1's visual sightings of a player on side 0 raise no contact and no
  // alarm, though the sight matrix is still set. Radar and star-shell sightings pass mutual as
  // false and are not held back.
  if (mutual && o.side == 1 && gPlayerSide == 0 && gSurpriseCount > 0) {
    gSurpriseHeld = 1;
    return;
  }
  gShipContactFlag[target] = 1;
  if (t.taskForce >= 0 && t.taskForce < kTaskForcesPerSide) gTfSighted[t.side][t.taskForce] = 1;
  pass.seen[o.side] = true;
}

int32_t RadarRange(int8_t grade, int32_t cj, int32_t ck) {
  if (grade < 0) return 0;
  const int32_t r = kRadarRange[cj][ck];
  // Grade 0 reaches three quarters of the table value: 6000000 becomes 4500000. A negative grade
  // sees nothing.
  return grade == 0 ? r - r / 4 : r;
}

// The pair within the outer cut's square: radar, then the visual range, the
// line of sight last.
void JudgePair(SightPassState& pass, int16_t j, int16_t k) {
  const Sighter& a = gSighters[j];
  const Sighter& b = gSighters[k];
  const int32_t r = GeoShipDist(j, k);
  if (r > kSightCut) return;
  const int32_t cj = a.sizeClass;
  const int32_t ck = b.sizeClass;
  uint8_t* jk = &gSightMatrix[j * kMaxShips + k];
  uint8_t* kj = &gSightMatrix[k * kMaxShips + j];
  // Radar works one way, each ship by its own set, and needs no line of sight.
  if (r < RadarRange(a.radar, cj, ck)) {
    *jk = 1;
    Record(pass, j, k, false);
  }
  if (r < RadarRange(b.radar, cj, ck)) {
    *kj = 1;
    Record(pass, k, j, false);
  }
  bool mutual = r < kAlwaysSeen;
  if (!mutual) {
    const int32_t v = gVisualRange[cj][ck];
    // With a visual range of 1000000, ships 900000 apart see each other if the line of sight is
    // clear. At 1500000 only a lit ship is seen, and its observer stays unseen unless lit too;
    // from 2000000 light no longer helps.
    if (r < v) {
      mutual = GeoShipLineOfSight(j, k) != 0;
    } else if (static_cast<int64_t>(r) < 2 * static_cast<int64_t>(v)) {
      const bool jLit = gShipIlluminated[j] != 0;
      const bool kLit = gShipIlluminated[k] != 0;
      if ((jLit || kLit) && GeoShipLineOfSight(j, k) != 0) {
        if (jLit) {
          *kj = 1;
          Record(pass, k, j, false);
        }
        if (kLit) {
          *jk = 1;
          Record(pass, j, k, false);
        }
      }
    }
  }
  if (mutual) {
    *jk = 1;
    *kj = 1;
    Record(pass, j, k, true);
    Record(pass, k, j, true);
  }
}

void SightShips(SightPassState& pass) {
  gSurpriseHeld = 0;
  const int32_t n = ShipLimit();
  int16_t order[kMaxShips];
  int32_t judged = 0;
  for (int16_t i = 0; i < n; ++i) {
    const Ship& s = gShips[i];
    gSighters[i] = {s.x, s.y, s.status, static_cast<int8_t>(SizeClass(s.type)), s.surfaceRadar,
                    static_cast<int8_t>(ShipSide(i)), s.taskForce};
    if (AtSea(s.status) || s.status == SHIPSTATUS_SINKING) order[judged++] = i;
  }
  // A ship at sea sees itself and starts its row and column afresh toward
  // every later ship; the entries of a ship in port keep their values.
  for (int16_t j = 0; j < n; ++j) {
    uint8_t* row = &gSightMatrix[j * kMaxShips];
    row[j] = 0;
    if (!AtSea(gSighters[j].status)) continue;
    row[j] = 1;
    std::memset(row + j + 1, 0, static_cast<size_t>(n - j - 1));
    for (int32_t k = j + 1; k < n; ++k) gSightMatrix[k * kMaxShips + j] = 0;
  }
  // Each pair once, the earlier ship at sea and the later at sea or
  // sinking; a sweep along the axis on which the ships lie farther apart
  // passes over the pairs beyond the outer cut.
  int32_t lo[2] = {INT32_MAX, INT32_MAX};
  int32_t hi[2] = {INT32_MIN, INT32_MIN};
  for (int32_t p = 0; p < judged; ++p) {
    const Sighter& a = gSighters[order[p]];
    lo[0] = std::min(lo[0], a.x);
    hi[0] = std::max(hi[0], a.x);
    lo[1] = std::min(lo[1], a.y);
    hi[1] = std::max(hi[1], a.y);
  }
  const bool alongY = int64_t(hi[1]) - lo[1] > int64_t(hi[0]) - lo[0];
  auto along = [alongY](const Sighter& s) { return alongY ? s.y : s.x; };
  auto across = [alongY](const Sighter& s) { return alongY ? s.x : s.y; };
  // The break below relies on this order: once one ship is beyond the cut along the axis, all
  // later ones are too. Across the axis nothing is sorted, so a far ship there is only skipped.
  std::sort(order, order + judged, [&](int16_t a, int16_t b) { return along(gSighters[a]) < along(gSighters[b]); });
  for (int32_t p = 0; p < judged; ++p) {
    const Sighter& a = gSighters[order[p]];
    for (int32_t q = p + 1; q < judged; ++q) {
      const Sighter& b = gSighters[order[q]];
      if (static_cast<int64_t>(along(b)) - along(a) > kSightCut) break;
      if (std::llabs(static_cast<int64_t>(across(b)) - across(a)) > kSightCut) continue;
      // Sorting mixed the indices, so the lower one is made j again; the test for the earlier ship
      // at sea depends on it.
      const int16_t j = order[p] < order[q] ? order[p] : order[q];
      const int16_t k = order[p] < order[q] ? order[q] : order[p];
      if (AtSea(gSighters[j].status)) JudgePair(pass, j, k);
    }
  }
}

void Identify() {
  const int32_t n = ShipLimit();
  for (int16_t i = 0; i < n; ++i) {
    if (!AtSea(gShips[i].status)) continue;
    int32_t& age = gShipIdentAge[i];
    // Contact adds 5 a pass and its loss takes 10, so full identification takes 40 passes from
    // nothing and fades in 20.
    if (gShipContactFlag[i] != 1) {
      age = age > 10 ? age - 10 : 0;
      continue;
    }
    // Must be tested before the age is raised. A ship found again before its age falls to 0 keeps
    // its contact number; after that it gets the next of 0..99.
    if (age == 0) {
      int32_t& counter = gContactCounter[ShipSide(i)];
      gShipContactNo[i] = counter;
      counter = counter + 1 >= kContactNumbers ? 0 : counter + 1;
    }
    if (age < kIdentMax) age = age + 5 > kIdentMax ? kIdentMax : age + 5;
  }
}

void NewSightingAlarm(const SightPassState& pass) {
  for (int32_t side = 0; side < 2; ++side) {
    int32_t& quiet = gQuietPasses[side];
    if (!pass.seen[side]) {
      ++quiet;
      continue;
    }
    // A sighting after fewer quiet passes leaves the count as it is; only an alarm sets it back to
    // 0.
    if (quiet < kQuietAlarm) continue;
    gFastMode = 0;
    if (side == gPlayerSide) {
      StnUpdate();
      GameFastModeTest();
      if (!pass.aircraft) {
        if (!pass.enemyBoxShown) SightVoice(kSfxEnemySpotted);
        // The popup tests the hold flags before the next line sets them, so a session already held
        // gets none.
        if (gHoldFlags == 0 && !pass.enemyBoxShown) MsgShowPopup(MSG_ENEMY_SPOTTED, -1, -1, -1);
        gHoldFlags = 1;
        gContactPause = 1;
      }
    }
    quiet = 0;
  }
}

}  // namespace

void SightVoice(int32_t id) {
  if (gVoiceOn != 0) SndPlayEffect(id, 64, 64);
}

// The flags of the last pass are cleared first, then star shells light ships, since SightShips
// reads the lighting. Identify and the alarm come last because they read the contact flags and the
// seen marks that the sighting steps leave.
void EnvSightingPass() {
  SightPassState pass{};
  const bool daylight = EnvIsDaylight() != 0;
  if (gTorpSpotCooldown > 0) --gTorpSpotCooldown;
  if (gActivityFlags[ACTIVITY_TORPEDOES] != 0) SpotTorpedoWakes(daylight);

  for (auto& side : gTfSighted)
    for (uint8_t& v : side) v = 0;
  for (int32_t i = 0; i < kMaxShips; ++i) {
    gShipIlluminated[i] = 0;
    gShipContactFlag[i] = 0;
  }
  if (!daylight && gFastMode == 0) LightByStarShells();

  SightShips(pass);
  // Falls by at most one a pass, however many sightings were held back; a new battle at difficulty
  // 1 starts with 60.
  if (gSurpriseHeld != 0 && gSurpriseCount > 0) --gSurpriseCount;

  if (daylight) SightAirGroups(pass);
  SightContacts(pass);
  if (daylight && gActivityFlags[ACTIVITY_AIRCRAFT] != 0) SightFlights(pass);
  Identify();
  NewSightingAlarm(pass);
}
