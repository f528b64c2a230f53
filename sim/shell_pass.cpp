// The shell pass: every shell in flight counts down, and those that land
// are resolved round by round into hits (the damage model takes over) or
// splashes; bombs fall around their aim point. Also the effect tick that
// ages splashes, effects and the ships' hit markers.
#include <algorithm>
#include <cmath>

#include "core/session.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/snd.h"
#include "core/world/weather.h"
#include "sim/combat_log.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/air.h"
#include "sim/shell.h"
#include "stations/look.h"

namespace {

// Moves the shells in flight forward one pass and settles those whose countdown runs out. Resolve
// sends bombs to DropBombs and gun salvoes to LandSalvo, which scatters each round, looks for a
// ship under it and leaves either a hit or a splash. Salvoes landed are counted back into the
// director or mount, where the next aim solution reads them. EnvTickEffects separately ages the
// marks left behind, and both passes clear their activity flag once they find nothing left to
// count.
constexpr int32_t kGunAccuracy[CUST_VALUE_COUNT] = {15, 30, 55, 70, 80};
constexpr int32_t kNearSplashRange = 40000;
constexpr int32_t kSfxNearSplash = 27;
constexpr int32_t kSfxCurrentShipHit = 46;
constexpr int8_t kBombSplash = 9;
constexpr int32_t kShellHitCamTicks = 50;
constexpr int32_t kSplashAgeLimit = 31;
constexpr int32_t kEffectAgeLimit = 540;
constexpr int32_t kMinorSplashAgeLimit = 10;
constexpr int32_t kTorpMarkerAgeLimit = 31;

// Heard after the next gun salvo; cleared at the start of every pass.
bool gNearSplashNoted;
bool gCurrentHitNoted;

// Checks the array size as well as the ship count, so an index that passes can be used on the
// per-ship tables.
bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

int32_t ToInt32(int64_t v) {
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}

void Along(int32_t& x, int32_t& y, float bearing, int64_t length) {
  x = ToInt32(x + std::llround(static_cast<double>(length) * GeoSinDeg(bearing)));
  y = ToInt32(y + std::llround(static_cast<double>(length) * GeoCosDeg(bearing)));
}

int32_t DistTo(int16_t ship, int32_t x, int32_t y, bool exact) {
  // The subtraction is done in 64 bits and then saturated, since two far-apart coordinates can
  // differ by more than int32_t holds.
  const int32_t dx = ToInt32(int64_t{gShips[ship].x} - x);
  const int32_t dy = ToInt32(int64_t{gShips[ship].y} - y);
  return exact ? GeoDistExact(dx, dy) : GeoDistApprox(dx, dy);
}

bool NoteLevels() { return gTimeLevel <= 1; }

void WatchHit(int16_t ship) {
  // The first hit moves the camera out of the follow state, so later hits do not pull it to
  // another ship until that state returns.
  if (gEventCameraOn == 0 || gEventCamState != EVCAM_FOLLOW) return;
  gEventCamState = EVCAM_SHELL_HIT;
  gEventCamShip = ship;
  gEventCamTicks = kShellHitCamTicks;
}

void DropBombs(const Shell& shell) {
  if (shell.target >= kShellBaseTarget) {
    DmgShellsOnBase(shell);
    return;
  }
  const int32_t accuracy = CustGet(CUST_BOMB_ACCURACY, shell.side);
  const int64_t unit = shell.range / 500;
  // This is the chance in 2000 that a bomb inside the hit radius still misses. With range 10000
  // and accuracy 2 it is 2 * 20 * 20 - 400 + 400 = 800, or 40 percent; the limits keep it between
  // 25 and 95 percent.
  const int32_t m = ToInt32(std::clamp<int64_t>(2 * unit * unit - 200 * accuracy + 400, 500, 1900));
  for (int32_t b = 0; b < shell.rounds; ++b) {
    // No bomb falls exactly on the aim point: a roll of 0 still lands 5000 units away, and range
    // 10000 reaches out to 90000.
    const int32_t d = ToInt32(std::max<int64_t>(int64_t{RandBelow(10)} * shell.range, 5000));
    int32_t x = shell.aimX;
    int32_t y = shell.aimY;
    Along(x, y, static_cast<float>(RandBelow(360)), d);
    int16_t struck = -1;
    for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
      if (gShips[i].status != SHIPSTATUS_ACTIVE) continue;
      if (DistTo(i, x, y, false) >= gShips[i].length / 3 * 100) continue;
      // Both rolls must succeed. A ship that escapes does not end the search, so the bomb may
      // still strike a later ship that is also within reach.
      if (RandBelow(100) > 10 * accuracy + 20 || RandBelow(2000) < m) continue;
      struck = i;
      break;
    }
    // The damage model can answer -1 even for a ship that was struck; the bomb then leaves a
    // splash and earns the air group no credit.
    const int32_t cell = struck != -1 ? DmgBombHit(struck, shell.kind) : -1;
    if (cell == -1) {
      FxAddSplash(x, y, kBombSplash);
      continue;
    }
    AirCreditHit(shell.side, shell.firer);
    WatchHit(struck);
    ShellPlaceHitFlash(struck, cell);
    if (struck == gCurrentShip) gCurrentHitNoted = true;
  }
}

// Where one round of a gun salvo falls.
void ScatterRound(const Shell& shell, int32_t& x, int32_t& y) {
  // Range 400000 gives at most 8000 units along the line of fire and 4000 across it. The floors of
  // 4000 and 1000 keep some spread at short range, and the roll of 1 to 100 means a round is never
  // placed exactly on the aim point.
  int64_t along = std::max(shell.range / 50, 4000) * (RandBelow(100) + 1) / 100;
  const float over = RandBelow(2) == 0 ? shell.bearing : GeoAngleAdd(shell.bearing, 180.0f);
  int64_t across = std::max(shell.range / 100, 1000) * (RandBelow(100) + 1) / 100;
  const float side = RandBelow(2) == 0 ? GeoAngleSub(over, 90.0f) : GeoAngleAdd(over, 90.0f);
  // Patterns 2 and 3 double the spread and 1 halves it; other values, including the 0 of turret
  // salvoes, leave it unchanged.
  if (shell.pattern == 2 || shell.pattern == 3) {
    along *= 2;
    across *= 2;
  } else if (shell.pattern == 1) {
    along /= 2;
    across /= 2;
  }
  x = shell.aimX;
  y = shell.aimY;
  Along(x, y, over, along);
  Along(x, y, side, across);
}

// The first ship the round strikes, -1 for none.
int16_t RoundStrikes(const Shell& shell, int32_t x, int32_t y) {
  // The setting indexes kGunAccuracy without a check, so it must stay below CUST_VALUE_COUNT.
  const int32_t s = CustGet(CUST_GUN_ACCURACY, shell.side);
  int32_t p = kGunAccuracy[s];
  if (EnvIsDaylight() != 0) p += p / 2;
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    if (i == shell.firer || gShips[i].status != SHIPSTATUS_ACTIVE) continue;
    // A length of 600 gives a radius of 10000 units, half of what DropBombs allows for the same
    // ship.
    const int32_t h = gShips[i].length / 3 * 50;
    const int32_t e = DistTo(i, x, y, true);
    if (e >= h) continue;
    if (RandBelow(85) > p) continue;
    // The inner half of the radius is twice as likely to count. At setting 0 it succeeds on 21 of
    // 80 rolls against 11 further out; at 3 and above the inner half always succeeds.
    if (RandBelow(80) <= (e < h / 2 ? 20 * s + 20 : 10 * s + 10)) return i;
  }
  return -1;
}

// Credits the salvo to whoever controlled it. An index outside the ship's present count leaves
// both pointers null, and the rounds are still resolved.
void LandSalvo(const Shell& shell) {
  const int16_t f = shell.firer;
  GunDirector* director = nullptr;
  GunMount* mount = nullptr;
  if (shell.director >= 0 && shell.director < gShipDirectorCount[f]) director = &gShipDirectors[f][shell.director];
  if (shell.director < 0 && shell.mount >= 0 && shell.mount < gShipGunMountCount[f]) mount = &gShipGunMounts[f][shell.mount];
  if (director != nullptr) {
    // Done before the star-shell return, so star shells too count as landed and release the mounts
    // waiting for their fall.
    ++director->salvosLanded;
    for (int32_t k = 0; k < gShipGunMountCount[f]; ++k) gShipGunMounts[f][k].awaitingFall = 0;
  } else if (mount != nullptr) {
    ++mount->salvosLanded;
    mount->awaitingFall = 0;
  }
  if (shell.kind == AMMO_STAR) {
    FxAddEffect(shell.aimX, shell.aimY);
    return;
  }
  const int8_t gunType = director != nullptr ? director->gunType : (mount != nullptr ? mount->gunType : -1);
  const GunType* gun = DbGunType(gShips[f].nation, gunType);
  const int8_t splashSize = gun != nullptr ? static_cast<int8_t>(gun->shellSize) : 0;
  WeaponGroupStats& stats = gShipWeaponStats[f][gunType == gShips[f].secondaryGunType &&
                                                        gunType != gShips[f].mainGunType
                                                    ? 1
                                                    : 0];
  for (int32_t r = 0; r < shell.rounds; ++r) {
    int32_t x = 0;
    int32_t y = 0;
    ScatterRound(shell, x, y);
    const int16_t struck = RoundStrikes(shell, x, y);
    int32_t cell = -1;
    if (struck != -1) {
      CombatLogHit(struck, f);
      // The hit is counted before the damage is worked out, so a round for which DmgShellHit
      // returns -1 stays in the statistics although it is drawn as a splash.
      ++stats.hits;
      if (director != nullptr) ++director->hits;
      if (mount != nullptr) ++mount->hits;
      cell = DmgShellHit(struck, shell, gShips[f].nation, gunType);
    }
    if (cell != -1) {
      ShellPlaceHitFlash(struck, cell);
      if (NoteLevels() && struck == gCurrentShip) gCurrentHitNoted = true;
      continue;
    }
    FxAddSplash(x, y, splashSize);
    if (NoteLevels() && InPlay(gCurrentShip) && DistTo(gCurrentShip, x, y, false) < kNearSplashRange)
      gNearSplashNoted = true;
  }
  if (gNearSplashNoted) SndPlayEffect(kSfxNearSplash, -1, 0);
  if (gCurrentHitNoted) SndPlayEffect(kSfxCurrentShipHit, -1, 0);
}

void Resolve(const Shell& shell) {
  // Bombs must be sorted out before the InPlay test, because their firer is an air group and not a
  // ship index.
  if (shell.director == -1 && shell.mount == -1) {
    DropBombs(shell);
    return;
  }
  if (!InPlay(shell.firer)) return;
  LandSalvo(shell);
}

}  // namespace

void ShellPlaceHitFlash(int16_t ship, int32_t cell) {
  if (!InPlay(ship)) return;
  const int32_t columns = gShipGridDims[ship][2];
  for (int32_t k = 0; k < kHitFlashSlots; ++k) {
    // Takes the first free slot; when all four are busy the new hit gets no flash of its own.
    if (gShipHitFlash[ship][k] != 0) continue;
    gShipHitFlash[ship][k] = static_cast<int8_t>(19 - RandBelow(3));
    // The remainder is the column: with 20 columns, cell 47 is column 7 and sits at 35 percent. A
    // grid without columns gives 0 and avoids a division by zero.
    gShipHitFlashPos[ship][k] = static_cast<int8_t>(columns > 0 ? cell % columns * 100 / columns : 0);
    break;
  }
  gEffectsActive = 1;
}

void ShellUpdateAll() {
  gNearSplashNoted = false;
  gCurrentHitNoted = false;
  if (gShellsInFlight == 0) return;
  bool counting = false;
  for (Shell& shell : gShells) {
    if (shell.countdown == 0) continue;
    // The countdown reaches 0 before Resolve runs, so the slot is already free while its record is
    // still being read. A shell launched with 12 passes lands on the twelfth.
    if (--shell.countdown == 0) {
      Resolve(shell);
    } else {
      counting = true;
    }
  }
  gShellsInFlight = counting ? 1 : 0;
}

void EnvTickEffects() {
  if (gEffectsActive == 0) return;
  bool counted = false;
  auto age = [&counted](auto& ring, int32_t limit) {
    for (auto& entry : ring) {
      if (entry.age == -1) continue;
      // Set even for an entry that expires now, so the activity flag drops one pass after the last
      // mark is gone.
      counted = true;
      // A splash that starts at age 0 lasts 31 passes and one that starts at 2 lasts 29; the limit
      // itself is never stored.
      entry.age = entry.age + 1 >= limit ? -1 : entry.age + 1;
    }
  };
  age(gSplashes, kSplashAgeLimit);
  age(gEffects, kEffectAgeLimit);
  age(gMinorSplashes, kMinorSplashAgeLimit);
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    const int8_t status = gShips[i].status;
    // Markers on ships in any other status stand still and do not keep the effects flag raised.
    if (status != SHIPSTATUS_ACTIVE && status != SHIPSTATUS_OPERATIONAL) continue;
    for (int32_t k = 0; k < kHitFlashSlots; ++k) {
      if (gShipHitFlash[i][k] > 0) {
        --gShipHitFlash[i][k];
        counted = true;
      }
      if (gShipTorpHitAge[i][k] != -1) {
        const int32_t next = gShipTorpHitAge[i][k] + 1;
        gShipTorpHitAge[i][k] = static_cast<int8_t>(next >= kTorpMarkerAgeLimit ? -1 : next);
        counted = true;
      }
    }
  }
  gEffectsActive = counted ? 1 : 0;
}
