// The director pass: each ship's automatic choice of its two battery
// targets, then every director's target, the turrets it holds, its
// fire-control state and its salvoes.
#include <cmath>

#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/gun.h"
#include "sim/shell.h"

namespace {

// By the target's SHIPTYPE_.
constexpr int32_t kTargetValue[kShipTypeCount] = {5000, 4000, 3500, 3000, 1500, 3000, 100, 2000};
// A destroyer farther than this is never chosen automatically.
constexpr int32_t kDestroyerTargetRange = 2000000;
// Percent per call, so a target already held is reconsidered about once in ten passes.
constexpr int32_t kRetargetChance = 10;
constexpr int32_t kStarShellChance = 25;
// The test is strictly greater, and the second is counted before firing, so ranging starts on the
// 21st pass on one target.
constexpr int16_t kRangingAfterSeconds = 20;

bool InPlay(int16_t ship) { return ship >= 0 && ship < gShipCount && ship < kMaxShips; }

// Rows belong to the observer, so sight is not mutual: swapping the arguments asks a different
// question.
bool Sees(int16_t observer, int16_t target) {
  return gSightMatrix[observer * kMaxShips + target] == 1;
}

bool AutoGunnery(int16_t ship) { return gShipAutoFlags[ship][kShipAutoGunnery] != 0; }

// The value of a candidate, -1 when it cannot be chosen.
int32_t TargetValue(int16_t ship, int16_t k) {
  const Ship& t = gShips[k];
  if (t.status != SHIPSTATUS_ACTIVE || !Sees(ship, k)) return -1;
  if (t.type < 0 || t.type >= kShipTypeCount) return -1;
  const int32_t dist = GeoShipDist(ship, k);
  if (t.type == SHIPTYPE_DD && dist > kDestroyerTargetRange) return -1;
  if (GunTargetMasked(ship, k)) return -1;
  // Value falls in steps of 100000: a BB at 1250000 is worth 5000 / 12 = 416. Anything nearer than
  // 200000 keeps its full value.
  const int32_t scale = dist / 100000;
  int32_t v = kTargetValue[t.type] / (scale > 1 ? scale : 1);
  // The cuts add up as speed drops: 416 becomes 312 below 20, 156 below 10, 52 below 5 and 13 when
  // stopped. A value may reach 0, which still counts as a candidate; only -1 excludes.
  const int32_t speed = t.orderedSpeed;
  if (speed < 20) {
    v = v * 3 / 4;
    if (speed < 10) {
      v /= 2;
      if (speed < 5) {
        v /= 3;
        if (speed <= 0) v /= 4;
      }
    }
  }
  return v;
}

// The first candidate of the highest value, -1 when none has a value.
int16_t BestCandidate(const int32_t* values, int16_t first, int16_t last) {
  int16_t best = -1;
  int32_t bestValue = -1;
  for (int16_t k = first; k <= last; ++k) {
    if (values[k] > bestValue) {
      bestValue = values[k];
      best = k;
    }
  }
  return bestValue >= 0 ? best : -1;
}

const GunType* DirectorGun(int16_t ship, const GunDirector* d) {
  return DbGunType(gShips[ship].nation, d->gunType);
}

// Target's bearing relative to the ship's heading.
float RelativeBearing(int16_t ship, int16_t target) {
  return GeoAngleSub(GeoShipBearing(target, ship), gShips[ship].heading);
}

bool InArcAndRange(int16_t ship, const GunDirector* d, int16_t target) {
  const GunType* gun = DirectorGun(ship, d);
  return gun != nullptr && GeoBearingInArc(d->arcKind, RelativeBearing(ship, target)) != 0 &&
         GeoShipDist(ship, target) <= gun->maxRange;
}

// The counters describe work on one target, so a change of target must clear them or the new one
// would inherit the old solution.
void ClearCounters(GunDirector* d) {
  d->hits = 0;
  d->salvosLanded = 0;
  d->secondsOnTarget = 0;
}

void TakeCounters(GunMount* m, const GunDirector* d) {
  m->hits = d->hits;
  m->salvosLanded = d->salvosLanded;
  m->secondsOnTarget = d->secondsOnTarget;
}

// The target is cleared before the turrets are released, because GunReleaseTurrets compares each
// mount's target with the director's.
void LoseTarget(int16_t ship, GunDirector* d, int16_t index) {
  d->target = -1;
  ClearCounters(d);
  d->fireControl = GUNFC_HOLD;
  GunReleaseTurrets(ship, d, index);
}

// Star shells do not count: a magazine holding nothing else is treated as empty.
bool HasShellRounds(const Magazine* mag) {
  return mag != nullptr && (mag->rounds[AMMO_HE] > 0 || mag->rounds[AMMO_AP] > 0);
}

bool BelongsTo(const GunMount& m, int16_t directorIndex) {
  return m.control == 1 && m.director == static_cast<uint8_t>(directorIndex);
}

// A target must be held for a while before ranging, and a hit is needed before firing for effect.
// At most one step is taken per call.
void AdvanceState(GunDirector* d) {
  switch (d->fireControl) {
    case GUNFC_HOLD:
      if (d->secondsOnTarget > kRangingAfterSeconds && d->target != -1) d->fireControl = GUNFC_RANGING;
      break;
    case GUNFC_RANGING:
      if (d->hits > 0) d->fireControl = GUNFC_EFFECT;
      break;
    case GUNFC_EFFECT:
      // True at 5, 11, 17 landed salvoes and so on. The hits are cleared with the step back,
      // otherwise the next call would return to effect without a new hit.
      if (d->salvosLanded % 6 == 5) {
        d->fireControl = GUNFC_RANGING;
        d->hits = 0;
      }
      break;
    default: break;
  }
}

// A data fault (a gun type outside the nation's table) counts as a director
// destroyed, so that nothing reads past the table.
bool DirectorInAction(int16_t ship, GunDirector* d) {
  if (d->damage == 0 && DirectorGun(ship, d) == nullptr) d->damage = 2;
  return d->damage == 0;
}

}  // namespace

// AP is chosen only when both ships are of types BB to CL2; any other pairing gets HE. Star shell
// is never returned, so GunDirectorFire adds that choice itself. Both indexes must be valid.
int8_t GunChooseAmmo(int16_t ship, int16_t target) {
  const int8_t firer = gShips[ship].type;
  const int8_t aimed = gShips[target].type;
  const bool big = firer >= SHIPTYPE_BB && firer <= SHIPTYPE_CL2;
  const bool armoured = aimed >= SHIPTYPE_BB && aimed <= SHIPTYPE_CL2;
  return big && armoured ? AMMO_AP : AMMO_HE;
}

void GunAutoTarget(int16_t ship) {
  const int16_t other = static_cast<int16_t>(1 - ShipSide(ship));
  const int16_t first = gSideShipRange[other * 2];
  int16_t last = gSideShipRange[other * 2 + 1];
  if (first < 0 || last < first || !InPlay(first)) return;
  if (!InPlay(last)) last = static_cast<int16_t>(gShipCount - 1);
  // Only the entries from first to last are filled, so BestCandidate must be given the same
  // bounds.
  int32_t values[kMaxShips];
  for (int16_t k = first; k <= last; ++k) values[k] = TargetValue(ship, k);

  Ship& s = gShips[ship];
  int16_t best = BestCandidate(values, first, last);
  if (s.mainTarget == -1 || RandBelow(100) < kRetargetChance) {
    s.mainTarget = best;
    // Takes the new main target out of the running, so the secondary choice below falls on another
    // ship or on none. When the main target is merely kept, its value stays in.
    if (best != -1) values[best] = -1;
  }
  best = BestCandidate(values, first, last);
  if (s.secondaryTarget == -1 || RandBelow(100) < kRetargetChance) s.secondaryTarget = best;
}

void GunDirectorAcquire(int16_t ship, GunDirector* d, int16_t index) {
  const int16_t old = d->target;
  d->target = -1;
  const Ship& s = gShips[ship];
  int16_t order[2] = {s.mainTarget, s.secondaryTarget};
  // Director 0 prefers the main target and the others the secondary one. Once director 0 is out of
  // action, the others take over the main target.
  if (index != 0 && gShipDirectors[ship][0].damage == 0) {
    order[0] = s.secondaryTarget;
    order[1] = s.mainTarget;
  }
  for (int16_t candidate : order) {
    if (!InPlay(candidate) || !InArcAndRange(ship, d, candidate)) continue;
    if (!GunTargetMasked(ship, candidate)) d->target = candidate;
    // The first candidate in arc and range ends the search even if a friend masks it; the director
    // then has no target rather than the second choice.
    break;
  }
  // Finding the same target again keeps the counters and the fire-control state, so a pass without
  // change costs no solution.
  if (d->target != old) {
    ClearCounters(d);
    d->fireControl = GUNFC_HOLD;
    GunReleaseTurrets(ship, d, index);
  }
}

// Never picks a replacement: a target that leaves play, sight, arc or range is simply dropped.
// Masking is not tested here, unlike in GunDirectorAcquire.
void GunDirectorTargetValid(int16_t ship, GunDirector* d, int16_t index) {
  const int16_t t = d->target;
  if (t == -1) return;
  if (InPlay(t) && Sees(ship, t) && InArcAndRange(ship, d, t)) return;
  LoseTarget(ship, d, index);
}

// Needs an intact mount under director control, of the director's gun type and with HE or AP left.
// The mount's present director is not asked, so a later director with another target can take it
// over in the same pass.
void GunAssignTurrets(int16_t ship, int16_t index, GunDirector* d, GunMount* m) {
  if (m->damage != 0 || m->control != 1 || m->gunType != d->gunType) return;
  if (!HasShellRounds(GunMountMagazine(ship, m)) || m->target == d->target) return;
  m->awaitingFall = 0;
  if (GunTurretCanEngage(ship, d->target, m) == 0) return;
  m->target = d->target;
  m->director = static_cast<uint8_t>(index);
  TakeCounters(m, d);
  m->ammo = d->ammo;
}

void GunReleaseTurrets(int16_t ship, GunDirector* d, int16_t index) {
  for (int32_t k = 0; k < gShipGunMountCount[ship]; ++k) {
    GunMount* m = &gShipGunMounts[ship][k];
    if (!BelongsTo(*m, index)) continue;
    if (m->target != d->target && GunTurretCanEngage(ship, d->target, m) == 0) {
      GunTurretRelease(m);
      return;
    }
    // Callers have already cleared the director's counters, so the mount starts afresh too. It
    // keeps its old target here; GunAssignTurrets gives it the new one.
    TakeCounters(m, d);
    m->awaitingFall = 0;
  }
}

// Requires a target, since its index is used below. The first loop trains and checks every held
// mount, the second fires, so one mount that is not ready holds back the whole salvo.
void GunDirectorFire(int16_t ship, int16_t index, GunDirector* d) {
  const bool automatic = AutoGunnery(ship);
  if (automatic) d->salvoPattern = 0;
  AdvanceState(d);

  bool allReady = true;
  bool available[3] = {true, true, true};
  for (int32_t k = 0; k < gShipGunMountCount[ship]; ++k) {
    GunMount* m = &gShipGunMounts[ship][k];
    if (!BelongsTo(*m, index)) continue;
    const Magazine* mag = GunMountMagazine(ship, m);
    if (!HasShellRounds(mag)) {
      // Letting the mount go keeps an empty magazine from blocking the salvo, as neither loop then
      // counts it.
      m->director = kNoDirector;
      continue;
    }
    for (int32_t kind = 0; kind < 3; ++kind)
      if (mag->rounds[kind] < m->guns) available[kind] = false;
    GunTrainMount(ship, m, d->target);
    if (m->readiness != GUNREADY_READY) allReady = false;
    // While ranging, the next salvo waits until the last has landed, so its fall can be judged
    // first.
    if (m->fireControl == GUNFC_RANGING && m->awaitingFall != 0) allReady = false;
    TakeCounters(m, d);
  }
  // Checked after the training loop, so turrets go on following the target while fire is held.
  if (gShipFireHold[ship] != 0 || d->fireControl == GUNFC_HOLD || !allReady) return;

  int8_t kind = d->ammo;
  if (automatic) {
    kind = GunChooseAmmo(ship, d->target);
    // Star shell needs darkness, an unlit target and a roll under 25.
    if (EnvIsDaylight() == 0 && RandBelow(100) < kStarShellChance && gShipIlluminated[d->target] == 0)
      kind = AMMO_STAR;
  }
  if (kind < AMMO_HE || kind > AMMO_STAR) kind = AMMO_HE;
  // The substitute is not checked for stock. A mount that cannot supply it fires nothing in
  // GunMountFireRounds and adds no guns to the total.
  if (!available[kind]) kind = kind == AMMO_HE ? AMMO_AP : AMMO_HE;
  d->ammo = kind;

  int32_t total = 0;
  for (int32_t k = 0; k < gShipGunMountCount[ship]; ++k) {
    GunMount* m = &gShipGunMounts[ship][k];
    if (!BelongsTo(*m, index)) continue;
    // The mount's copy of the state is what the ranging check above reads on the next pass.
    m->fireControl = d->fireControl;
    m->ammo = kind;
    if (GunMountFireRounds(ship, m, kind)) total += m->guns;
  }
  if (total > 0) GunFireSalvo(ship, index, d, total);
}

void GunUpdateDirectors() {
  const int16_t count = gShipCount < kMaxShips ? gShipCount : static_cast<int16_t>(kMaxShips);
  // Masking results are reused until the release at the end, so nothing in between may move a ship
  // or change its status, and no path may return early.
  GunMaskHold(true);
  // A separate loop, so each automatic ship has its battery targets before any director reads
  // them.
  for (int16_t i = 0; i < count; ++i) {
    if (gShips[i].status == SHIPSTATUS_ACTIVE && AutoGunnery(i)) GunAutoTarget(i);
  }
  for (int16_t i = 0; i < count; ++i) {
    if (gShips[i].status != SHIPSTATUS_ACTIVE) continue;
    for (int16_t k = 0; k < gShipDirectorCount[i]; ++k) {
      GunDirector* d = &gShipDirectors[i][k];
      if (!DirectorInAction(i, d)) {
        // Runs on each pass for a director out of action, so its mounts do not stay tied to a dead
        // target.
        LoseTarget(i, d, k);
        continue;
      }
      if (d->acquisition == 1) {
        GunDirectorAcquire(i, d, k);
      } else {
        GunDirectorTargetValid(i, d, k);
      }
      // Comes after the target is settled and before firing, so a mount gained now is already
      // trained and checked in this pass.
      for (int32_t m = 0; m < gShipGunMountCount[i]; ++m) GunAssignTurrets(i, k, d, &gShipGunMounts[i][m]);
      if (d->target != -1) {
        ++d->secondsOnTarget;
        GunDirectorFire(i, k, d);
      }
    }
  }
  GunMaskHold(false);
}
