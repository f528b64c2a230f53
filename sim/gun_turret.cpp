// The turret pass: every mount's splash timers, its hold on a director, the
// targets it picks and engages locally, training, reloading; and the pieces
// of a salvo that directors and turrets share.
#include <cmath>

#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/ship.h"

namespace {

// Works the gun mounts of the active ships a second at a time. GunUpdateTurrets hands a mount to
// UpdateMount, which leaves it to its director or lets it pick a target, train and fire by itself;
// the pass then checks the magazine and counts down the reload. Readiness runs in a circle shared
// by several methods: GunMountFireRounds sets LOADING, the end of the countdown sets TRAINING,
// GunTrainMount sets READY, and a local salvo needs READY.
constexpr int32_t kReloadPercent[CUST_VALUE_COUNT] = {150, 125, 100, 75, 50};
constexpr int32_t kReloadMax = 99;
constexpr int32_t kCalmWind = 10;
constexpr int16_t kRangingAfterSeconds = 20;

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

// Star shell does not count: a mount left with nothing else is released by GunUpdateTurrets.
bool HasShellRounds(const Magazine* mag) {
  return mag != nullptr && (mag->rounds[AMMO_HE] > 0 || mag->rounds[AMMO_AP] > 0);
}

// Grows the countdown by the percentage, truncated, and holds it to 99.
int32_t Lengthen(int32_t countdown, int32_t percent) {
  // 30 lengthened by 25 percent gives 7.5, cut to 7, so 37. A percentage of 0 or less adds
  // nothing, but the cap still applies.
  if (percent > 0) countdown += static_cast<int32_t>(countdown / 100.0 * percent);
  return countdown > kReloadMax ? kReloadMax : countdown;
}

// The automatic state machine of a mount under director control that fires
// locally.
void AdvanceLocalState(GunMount* m) {
  // EngageLocally gets here in RANGING with awaitingFall at 0 only, so a ranging mount is judged
  // by its hits after the last salvo has been accounted for.
  switch (m->fireControl) {
    case GUNFC_HOLD:
      if (m->secondsOnTarget > kRangingAfterSeconds) {
        m->fireControl = GUNFC_RANGING;
        m->awaitingFall = 1;
      }
      break;
    case GUNFC_RANGING:
      if (m->hits > 0) {
        m->fireControl = GUNFC_EFFECT;
        m->awaitingFall = 0;
      } else {
        m->awaitingFall = 1;
      }
      break;
    case GUNFC_EFFECT:
      // True at 5, 11, 17 and so on, as the count is not cleared here. The hits are, so that
      // effect has to be earned again by a new ranging salvo.
      if (m->salvosLanded % 6 == 5) {
        m->hits = 0;
        m->fireControl = GUNFC_RANGING;
        m->awaitingFall = 1;
      }
      break;
    default: break;
  }
}

// Tries the ship's two battery targets, then every ship of the other side.
// False when the other side has no ship at all.
bool PickLocalTarget(int16_t ship, GunMount* m) {
  const Ship& s = gShips[ship];
  for (int16_t t : {s.mainTarget, s.secondaryTarget}) {
    // Reaching the present target ends the search. A mount on the secondary target therefore
    // changes to the main one if it can engage it, and otherwise stays where it is.
    if (t == m->target) break;
    if (GunTurretCanEngage(ship, t, m) != 0) {
      m->target = t;
      break;
    }
  }
  // UpdateMount has already released a target that cannot be engaged, so one still set here is
  // good to keep.
  if (m->target != -1) return true;
  const int16_t other = static_cast<int16_t>(1 - ShipSide(ship));
  const int16_t first = gSideShipRange[other * 2];
  const int16_t last = gSideShipRange[other * 2 + 1];
  if (first < 0) return false;
  for (int16_t k = first; k <= last && InPlay(k); ++k) {
    // Takes the first ship in index order that can be engaged, not the nearest.
    if (GunTurretCanEngage(ship, k, m) != 0) {
      m->target = k;
      break;
    }
  }
  if (m->target == -1) GunTurretRelease(m);
  return true;
}

// Needs a valid m->target and a magazine, since both are used unchecked; UpdateMount sees to that.
// A mount whose control is not 1 keeps its set kind, or HE when that is out of range. Otherwise
// star shell replaces the chosen kind in the dark against an unlit target, and an empty HE or AP
// stock falls back on the other.
int8_t LocalAmmo(int16_t ship, const GunMount* m, const Magazine* mag) {
  if (m->control != 1) return m->ammo >= AMMO_HE && m->ammo <= AMMO_STAR ? m->ammo : int8_t{AMMO_HE};
  int8_t kind = GunChooseAmmo(ship, m->target);
  if (EnvIsDaylight() == 0 && gShipIlluminated[m->target] == 0 && mag->rounds[AMMO_STAR] > 0) kind = AMMO_STAR;
  if (mag->rounds[kind] <= 0) kind = kind == AMMO_HE ? int8_t{AMMO_AP} : int8_t{AMMO_HE};
  return kind;
}

// Local work of a mount with a target: training, then perhaps a salvo.
void EngageLocally(int16_t ship, int16_t index, GunMount* m, const Magazine* mag) {
  ++m->secondsOnTarget;
  GunTrainMount(ship, m, m->target);
  if (m->readiness != GUNREADY_READY || gShipFireHold[ship] != 0) return;
  // One ranging salvo at a time: the mount goes on training but holds its fire until awaitingFall
  // is cleared.
  if (m->fireControl == GUNFC_RANGING && m->awaitingFall != 0) return;
  if (m->control == 1) AdvanceLocalState(m);
  if (m->fireControl == GUNFC_RANGING) m->awaitingFall = 1;
  if (m->fireControl == GUNFC_HOLD) return;
  m->ammo = LocalAmmo(ship, m, mag);
  // The rounds are taken and the reload started first; a magazine holding fewer rounds than the
  // mount has guns refuses, and nothing is fired.
  if (GunMountFireRounds(ship, m, m->ammo)) GunTurretFire(ship, index, m, m->guns);
}

// One mount's second. False when the rest of its work is skipped.
bool UpdateMount(int16_t ship, int16_t index, GunMount* m) {
  if (m->control != 1) m->director = kNoDirector;
  for (int32_t r = 0; r < 3; ++r) {
    const int16_t t = m->splashTimers[r];
    // Runs down through 0 and rests at -1, the value of an idle timer.
    if (t >= 0) m->splashTimers[r] = static_cast<int16_t>(t - 1);
  }
  const Magazine* mag = GunMountMagazine(ship, m);
  if (mag == nullptr && m->damage == 0) m->damage = 2;  // a data fault counts as destroyed
  if (m->damage != 0) {
    GunTurretRelease(m);
    return false;
  }
  if (m->director != kNoDirector) {
    // The index is checked before it reaches gShipDirectors. A stale one is dropped, and the
    // mount's reload countdown is skipped for this second too.
    if (gShipDirectorCount[ship] <= 0 || m->director >= gShipDirectorCount[ship]) {
      m->director = kNoDirector;
      return false;
    }
    const GunDirector& d = gShipDirectors[ship][m->director];
    // The release also clears the director, so the block below runs in the same second. A mount
    // that keeps its director gets no local work.
    if (d.damage != 0 || d.target == -1 || GunTurretCanEngage(ship, d.target, m) == 0) GunTurretRelease(m);
  }
  if (m->director == kNoDirector) {
    // Must come before PickLocalTarget, which trusts a target still set. A target of -1 fails the
    // test as well, so an idle mount has its counters cleared here.
    if (GunTurretCanEngage(ship, m->target, m) == 0) GunTurretRelease(m);
    if (m->control == 1 && gShipAutoFlags[ship][kShipAutoGunnery] != 0 && !PickLocalTarget(ship, m)) return false;
    if (m->target != -1) EngageLocally(ship, index, m, mag);
  }
  return true;
}

}  // namespace

// Null for a magazine index out of range and also for a gun type the database does not know, so
// callers need no separate check of the type. The pointer leads into the ship's own store: rounds
// taken through it are gone for other mounts on the same magazine.
Magazine* GunMountMagazine(int16_t ship, const GunMount* m) {
  if (m->magazine < 0 || m->magazine >= gShipMagazineCount[ship]) return nullptr;
  if (DbGunType(gShips[ship].nation, m->gunType) == nullptr) return nullptr;
  return &gShipMagazines[ship][m->magazine];
}

// The InPlay test comes first because the target indexes the arrays below. The bearing is taken
// relative to the ship's heading, as the mount's arc turns with the ship.
uint8_t GunTurretCanEngage(int16_t ship, int16_t target, const GunMount* m) {
  if (!InPlay(target)) return 0;
  if (gShips[target].status != SHIPSTATUS_ACTIVE) return 0;
  if (gSightMatrix[ship * kMaxShips + target] != 1) return 0;
  const float bearing = GeoAngleSub(GeoShipBearing(target, ship), gShips[ship].heading);
  if (GeoBearingInArc(m->arcKind, bearing) == 0) return 0;
  const GunType* gun = DbGunType(gShips[ship].nation, m->gunType);
  if (gun == nullptr || GeoShipDist(ship, target) > gun->maxRange) return 0;
  return GunTargetMasked(ship, target) ? 0 : 255;
}

void GunTurretRelease(GunMount* m) {
  m->target = -1;
  m->director = kNoDirector;
  m->fireControl = GUNFC_HOLD;
  m->awaitingFall = 0;
  m->hits = 0;
  m->salvosLanded = 0;
  m->secondsOnTarget = 0;
  // A mount that is LOADING stays so; otherwise a release would cut its reload short.
  if (m->readiness == GUNREADY_READY) m->readiness = GUNREADY_TRAINING;
}

void GunTrainMount(int16_t ship, GunMount* m, int16_t target) {
  if (!InPlay(target)) return;
  const float bearing = GeoAngleSub(GeoShipBearing(target, ship), gShips[ship].heading);
  const float rate = m->trainRate;
  const float diff = GeoAngleDiff(m->train, bearing);
  // With a rate of 3, a mount at 10 degrees and a target at 20 goes 13, 16, 19, then is within one
  // step and is set to 20 and READY. A ready mount whose target has drawn more than a step away
  // drops back to TRAINING and turns in the same call. A loading mount is not turned step by step.
  if (std::fabs(diff) <= rate) {
    m->train = bearing;
    if (m->readiness == GUNREADY_TRAINING) m->readiness = GUNREADY_READY;
  } else if (m->readiness == GUNREADY_READY) {
    m->readiness = GUNREADY_TRAINING;
  }
  if (m->readiness != GUNREADY_TRAINING) return;
  // The short way round toward the bearing.
  m->train = diff < 0.0f ? GeoAngleSub(m->train, rate) : GeoAngleAdd(m->train, rate);
}

int16_t GunReloadCountdown(int16_t ship, int8_t gunType) {
  const GunType* gun = DbGunType(gShips[ship].nation, gunType);
  const int32_t reload = gun != nullptr ? gun->reload : 1;
  int32_t c = reload * kReloadPercent[CustGet(CUST_RELOAD_TIME, ShipSide(ship))] / 100;
  // A countdown of 0 would never be stepped by GunUpdateTurrets, and the mount would stay LOADING.
  // A reload of 1 at 50 percent gives such a 0.
  if (c < 1) c = 1;
  c = Lengthen(c, ShipReloadLossPct(ship));
  // The percentages compound: a reload of 20 at 125 percent is 25, a loss of 10 percent makes it
  // 27, and a wind of 15, 5 over calm, makes it 28.
  if (gWeather.windSpeed > kCalmWind) c = Lengthen(c, gWeather.windSpeed - kCalmWind);
  return static_cast<int16_t>(c);
}

bool GunMountFireRounds(int16_t ship, GunMount* m, int8_t kind) {
  Magazine* mag = GunMountMagazine(ship, m);
  if (mag == nullptr || kind < AMMO_HE || kind > AMMO_STAR) return false;
  const int16_t rounds = mag->rounds[kind];
  // A salvo takes a round for each gun or none at all: with 3 guns, 5 rounds leave 2, and the next
  // call is refused with nothing changed.
  if (rounds <= 0 || rounds < m->guns) return false;
  mag->rounds[kind] = static_cast<int16_t>(rounds - m->guns);
  m->readiness = GUNREADY_LOADING;
  m->reloadCountdown = GunReloadCountdown(ship, m->gunType);
  m->firingFlash = kFiringFlashPasses;
  if (m->fireControl == GUNFC_RANGING) m->awaitingFall = 1;
  return true;
}

void GunUpdateTurrets() {
  const int16_t count = gShipCount < kMaxShips ? gShipCount : static_cast<int16_t>(kMaxShips);
  // Masking results are kept while held, so no ship may move or change status before the release
  // at the end of the pass.
  GunMaskHold(true);
  for (int16_t i = 0; i < count; ++i) {
    if (gShips[i].status != SHIPSTATUS_ACTIVE) continue;
    for (int16_t k = 0; k < gShipGunMountCount[i]; ++k) {
      GunMount* m = &gShipGunMounts[i][k];
      if (!UpdateMount(i, k, m)) continue;
      if (!HasShellRounds(GunMountMagazine(i, m))) GunTurretRelease(m);
      // Comes after UpdateMount, so a salvo fired locally in this pass already loses its first
      // second here. The mount goes to TRAINING, not READY, as its target may have moved while it
      // loaded.
      if (m->reloadCountdown > 0 && --m->reloadCountdown == 0 && m->readiness == GUNREADY_LOADING)
        m->readiness = GUNREADY_TRAINING;
    }
  }
  GunMaskHold(false);
}

void ShipTickWeaponTimers() {
  const int16_t count = gShipCount < kMaxShips ? gShipCount : static_cast<int16_t>(kMaxShips);
  for (int16_t i = 0; i < count; ++i) {
    if (gShips[i].status != SHIPSTATUS_ACTIVE) continue;
    for (int16_t k = 0; k < gShipGunMountCount[i]; ++k) {
      GunMount& m = gShipGunMounts[i][k];
      if (m.damage == 0 && m.firingFlash > 0) --m.firingFlash;
    }
    for (int16_t k = 0; k < gShipTorpMountCount[i]; ++k) {
      TorpMount& t = gShipTorpMounts[i][k];
      // Rests at -1, while the gun flash above rests at 0.
      if (t.launchFlash > -1) --t.launchFlash;
    }
  }
}
