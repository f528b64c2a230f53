// Aircraft in flight: a strike group's aircraft leave it one by one, pick a
// ship, run in, release their bombs or torpedoes and fly back to where the
// attack began.
#include <algorithm>
#include <cstdlib>

#include "core/session.h"
#include "core/world/activity.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/air_util.h"
#include "sim/shell.h"
#include "sim/torp.h"

using namespace airutil;

namespace {

// Turns the aircraft counted in an air group into single flights in the shared gFlights slots,
// flies them to their attack and adds those that come back to the count again. The two launch
// calls check their arguments and fill the slots. AirFlyAircraft then moves each flying slot every
// pass, and when gPassPhase is 0 AirFlyOne decides its next step: pick a ship, approach, run in,
// return. Level bombers follow a leader's orders instead of deciding alone. Bombs become entries
// in the gShells ring, while torpedoes go to TorpAirDrop. State 0 is flying, 1 is falling and
// kAirSlotFree is an empty slot.
constexpr int32_t kFormationEntries = 60;
// Each aircraft's place as it leaves the group: across and behind the leader.
constexpr int8_t kLateral[kFormationEntries] = {
    0,   -1,  1,   -2,  2,   5,   4,   6,   3,   7,   -5,  -4,  -6,  -3,  -7,  10,  9,   11,  8,   12,
    -10, -9,  -11, -8,  -12, 15,  14,  16,  13,  17,  -15, -14, -16, -13, -17, 20,  19,  21,  18,  22,
    -20, -19, -21, -18, -22, 25,  24,  26,  23,  27,  -25, -24, -26, -23, -27, 30,  29,  31,  28,  22};
constexpr int8_t kDepth[kFormationEntries] = {
    0, 1, 1, 2, 2, 1, 2, 2, 3, 3, 1, 2, 2, 3, 3, 2, 3, 3, 4, 4, 2, 3, 3, 4, 4, 3, 4, 4, 5, 5,
    3, 4, 4, 5, 5, 4, 5, 5, 6, 6, 4, 5, 5, 6, 6, 5, 6, 6, 7, 7, 5, 6, 6, 7, 7, 6, 7, 7, 8, 8};

constexpr int32_t kRejoinRadius = 20000;
constexpr int32_t kAttackRunRadius = 2000000;
constexpr int32_t kReleaseRadius = 10000;
constexpr int32_t kTorpedoDropRadius = 90000;
constexpr int32_t kTorpedoAimRadius = 200000;
constexpr int32_t kPickRadius = 6000000;
// This climb order doubles as a mark: while it holds, the aircraft covers a third of its usual
// step, makes no gradual turn and loses its full descent value each pass.
constexpr int16_t kDive = -4;
constexpr float kFallStart = 20.0f;
constexpr float kFallEnd = 5.0f;

bool IsLevelBomber(uint8_t mission) {
  return mission == AIRMISSION_LEVEL_BOMB_LAND || mission == AIRMISSION_LEVEL_BOMB_SHIP;
}

bool ShipAfloat(int32_t k) {
  if (!UnitIsShip(k)) return false;
  const int8_t st = gShips[k].status;
  return st == SHIPSTATUS_ACTIVE || st == SHIPSTATUS_OPERATIONAL;
}

const AircraftType* FlightType(const Flight& f) { return DbAircraftType(f.nation, f.type); }

// Clean or loaded value of a pair of the flight model.
int32_t ModelValue(const Flight& f, const AircraftType* t, int32_t pair) {
  // AirFlyAircraft uses pair 0 for turning, 1 for climbing and 2 for descending; a loaded aircraft
  // reads pair 2 from index 5.
  return t->flightModel[pair * 2 + (f.weaponKind != 0 ? 1 : 0)];
}
int32_t AttackSpeed(const Flight& f, const AircraftType* t) {
  return f.weaponKind != 0 ? t->maxSpeedLoaded : t->maxSpeedClean;
}

int32_t FreeFlight() {
  for (int32_t i = 0; i < kFlightSlots; ++i)
    if (gFlights[i].state == kAirSlotFree) return i;
  return -1;
}

void LaunchFlights(int16_t side, int16_t group, int32_t tx, int32_t ty, bool base, int16_t target) {
  AirGroup& g = gAirGroups[side][group];
  // AirFlightReturn steers for this point, so it must be stored before any flight leaves.
  gGroupAttackPoints[side][group][0] = g.x;
  gGroupAttackPoints[side][group][1] = g.y;
  g.flightState = AIRSTATE_TACTICAL;
  const float b = GeoBearing(tx - g.x, ty - g.y);
  const AircraftType* t = GroupType(g);
  const uint8_t mission = g.mission;
  for (int32_t i = 0; g.count > 0; ++i) {
    const int32_t slot = FreeFlight();
    // The slot is found before the count drops, so aircraft that get none stay in the group and
    // nobody is counted twice.
    if (slot < 0) break;
    g.count = g.count - 1;
    const int32_t lateral = i < kFormationEntries ? kLateral[i] : 0;
    const int32_t depth = i < kFormationEntries ? kDepth[i] : 0;
    Flight f{};
    f.state = 0;
    f.type = g.type;
    f.side = static_cast<int8_t>(side);
    f.nation = g.nation;
    f.endurance = g.endurance;
    f.x = g.x + static_cast<int32_t>(GeoSinDeg(b) * static_cast<float>(lateral * 10000));
    f.y = g.y + static_cast<int32_t>(GeoCosDeg(b) * static_cast<float>(depth * 20000));
    f.altitude = g.altitude;
    f.speed = t ? t->cruiseSpeed : 0;
    f.heading = b;
    f.orderedHeading = b;
    if (t && mission < kAirMissionCount) {
      f.weaponKind = t->missions[mission].weapon;
      f.weaponsLeft = static_cast<int8_t>(t->missions[mission].weaponCount);
    }
    f.mission = mission;
    f.group = group;
    f.groupByte = static_cast<int8_t>(group);
    if (base) {
      f.target = target;
      f.targetX = tx;
      f.targetY = ty;
      f.mode = FLIGHTMODE_BASE_ATTACK;
    } else {
      f.target = -1;
      f.targetX = -1;
      f.targetY = -1;
      f.mode = FLIGHTMODE_PICK_TARGET;
    }
    gFlights[slot] = f;
  }
  gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
}

void Rejoin(int32_t i) {
  Flight& f = gFlights[i];
  if (ValidSide(f.side) && ValidGroup(f.group)) {
    AirGroup& g = gAirGroups[f.side][f.group];
    g.count = g.count + 1;
  }
  f.state = kAirSlotFree;
}

// Where a torpedo bomber turns in: abeam of the ship, odd flights to
// starboard, even ones to port.
void TorpedoApproach(const Flight& f, int32_t flight, int32_t* x, int32_t* y) {
  // The point lies as far beyond the ship as the aircraft is short of it, shifted by 200000 to one
  // side. With the ship at x 1000000 on heading 0 and an odd flight at x 900000, x becomes 2000000
  // + 200000 - 900000 = 1300000. It moves as the aircraft closes in, so callers work it out afresh
  // at each decision.
  const Ship& s = gShips[f.target];
  const float side = flight % 2 == 1 ? GeoAngleAdd(s.heading, 90.0f) : GeoAngleSub(s.heading, 90.0f);
  *x = 2 * s.x + static_cast<int32_t>(200000.0f * GeoSinDeg(side)) - f.x;
  *y = 2 * s.y + static_cast<int32_t>(200000.0f * GeoCosDeg(side)) - f.y;
}

// Level bombers release together on the leader's mark and turn back; on a
// base every load falls on it (`base` is its shell target), else each
// aircraft's own target.
void DropAll(int16_t side, int16_t group, int16_t base) {
  for (int16_t k = 0; k < kFlightSlots; ++k) {
    Flight& o = gFlights[k];
    if (o.state != 0 || o.side != side || o.group != group) continue;
    AirDropBombs(side, group, base >= 0 ? base : o.target, o.weaponKind, o.weaponsLeft, o.altitude);
    o.weaponsLeft = 0;
    if (const AircraftType* t = FlightType(o)) o.speed = t->cruiseSpeed;
    AirFlightReturn(k);
  }
}

// A dive bomber over its target: dives until below the release height.
void DiveAttack(int32_t i, const AircraftType* t, int32_t d, int32_t releaseBelow, int16_t target) {
  Flight& f = gFlights[i];
  // Level flight until within the radius, then a dive, then the release, one stage per decision.
  // Drifting out of the radius during the dive levels the aircraft off again.
  if (d >= kReleaseRadius) {
    f.climbOrder = 0;
    return;
  }
  if (f.altitude >= releaseBelow) {
    f.climbOrder = kDive;
    return;
  }
  AirDropBombs(f.side, f.group, target, f.weaponKind, f.weaponsLeft, f.altitude);
  // Ends the dive order, which would otherwise hold off gradual turns on the way out.
  f.climbOrder = -2;
  f.speed = t->maxSpeedClean;
  f.weaponsLeft = 0;
  AirFlightReturn(static_cast<int16_t>(i));
}

void SetTurnOrder(Flight& f) {
  const float heading = f.heading, ordered = f.orderedHeading;
  if (std::abs(heading) == std::abs(ordered)) {
    f.turnOrder = 0;
  } else if (f.climbOrder == kDive) {
    // AirFlyAircraft skips the turn step in a dive, so the heading is set at once.
    f.heading = ordered;
    f.turnOrder = 0;
  } else {
    // From 350 to 10 the difference is 20 and the turn goes right; from 10 to 350 it is 340 and
    // the turn goes left.
    f.turnOrder = GeoAngleSub(ordered, heading) >= 180.0f ? -3 : 3;
  }
}

// The torpedo bomber's run: a drop a second within reach, the lead bearing
// closer in, else round to the approach point low down.
void TorpedoRun(int32_t i, const AircraftType* t, int32_t d) {
  Flight& f = gFlights[i];
  // The distance d is to the ship: AirFlyOne sets targetX and targetY back to it before each call,
  // so the approach point stored below lasts only until the next decision.
  const float lead = GeoLeadBearing35(f.x, f.y, f.target);
  if (d < kTorpedoDropRadius) {
    TorpAirDrop(f.x, f.y, lead, f.side, f.group);
    f.speed = t->maxSpeedClean;
    f.weaponsLeft = static_cast<int8_t>(f.weaponsLeft - 1);
    if (f.weaponsLeft <= 0) AirFlightReturn(static_cast<int16_t>(i));
  } else if (d < kTorpedoAimRadius) {
    f.orderedHeading = lead;
  } else {
    int32_t x = 0, y = 0;
    TorpedoApproach(f, i, &x, &y);
    f.targetX = x;
    f.targetY = y;
    f.orderedHeading = GeoBearing(x - f.x, y - f.y);
    f.climbOrder = f.altitude > 100 ? -3 : 0;
  }
}

}  // namespace

// Returns 0 and changes nothing on a bad index or a free group slot. A 1 means the order was
// taken: if no flight slot is left, the group still turns tactical and keeps its aircraft in its
// count.
int32_t AirLaunchAttackOnShip(int16_t side, int16_t group, int16_t ship) {
  if (!ValidSide(side) || !ValidGroup(group) || !UnitIsShip(ship)) return 0;
  if (gAirGroups[side][group].state == kAirSlotFree) return 0;
  LaunchFlights(side, group, gShips[ship].x, gShips[ship].y, false, -1);
  return 1;
}

int32_t AirLaunchAttackOnBase(int16_t side, int16_t group, int16_t base) {
  if (!ValidSide(side) || !ValidGroup(group) || base < 0 || base >= kMaxBases) return 0;
  if (gAirGroups[side][group].state == kAirSlotFree) return 0;
  LaunchFlights(side, group, gBases[base].x, gBases[base].y, true, base);
  return 1;
}

void AirFlightReturn(int16_t flight) {
  if (flight < 0 || flight >= kFlightSlots) return;
  Flight& f = gFlights[flight];
  f.mode = FLIGHTMODE_RETURN;
  if (ValidSide(f.side) && ValidGroup(f.group)) {
    f.targetX = gGroupAttackPoints[f.side][f.group][0];
    f.targetY = gGroupAttackPoints[f.side][f.group][1];
  }
  f.orderedHeading = GeoBearing(f.targetX - f.x, f.targetY - f.y);
}

void AirFlightPickTarget(int16_t flight) {
  Flight& f = gFlights[flight];
  const int16_t other = static_cast<int16_t>(1 - f.side);
  // This default range is empty, so an invalid side finds no ships and the flight turns for home.
  int16_t first = 0, last = -1;
  if (ValidSide(other)) {
    first = gSideShipRange[other * 2];
    last = std::min<int16_t>(gSideShipRange[other * 2 + 1], kMaxShips - 1);
  }
  int16_t candidates[kMaxShips];
  int32_t count = 0;
  for (int16_t k = std::max<int16_t>(first, 0); first >= 0 && k <= last; ++k) {
    if (!ShipAfloat(k) || gShipContactFlag[k] == 0) continue;
    if (GeoDistApprox(gShips[k].x - f.x, gShips[k].y - f.y) >= kPickRadius) continue;
    candidates[count++] = k;
  }
  if (count == 0) {
    AirFlightReturn(flight);
    return;
  }
  const uint8_t m = f.mission;
  if (m != AIRMISSION_LEVEL_BOMB_SHIP && m != AIRMISSION_DIVE_BOMB_SHIP && m != AIRMISSION_TORPEDO_BOMB)
    return;
  f.mode = FLIGHTMODE_APPROACH;
  int16_t chosen = -1;
  // Ships are tried in list order, which favours early ones: of two SHIPTYPE_CV ships the first is
  // taken 70 times in 100, the second 21 and neither 9. A ship of a type not named here ends the
  // search with a draw over the whole list, which can still land on one passed over before.
  for (int32_t c = 0; c < count && chosen < 0; ++c) {
    const int8_t type = gShips[candidates[c]].type;
    if (type == SHIPTYPE_CV) {
      if (RandBelow(100) < 70) chosen = candidates[c];
    } else if (type == SHIPTYPE_BB) {
      if (RandBelow(100) < 70) chosen = candidates[c];
    } else if (type == SHIPTYPE_TR) {
      if (RandBelow(100) < 60) chosen = candidates[c];
    } else {
      chosen = candidates[RandBelow(count)];
    }
  }
  f.target = chosen;
  // Nothing was chosen, so the flight holds its heading and draws again at its next decision.
  if (chosen < 0) f.mode = FLIGHTMODE_PICK_TARGET;
}

void AirDropBombs(int16_t side, int16_t group, int16_t target, uint8_t kind, int32_t count,
                  int32_t altitude) {
  const int32_t h = std::max(altitude, 0);
  const int32_t v = std::max((h / 100) * (h / 100), 0);
  const bool base = target >= kShellBaseTarget;
  int32_t x = 0, y = 0;
  if (base) {
    if (target - kShellBaseTarget >= kMaxBases) return;
    x = gBases[target - kShellBaseTarget].x;
    y = gBases[target - kShellBaseTarget].y;
  } else {
    if (!UnitIsShip(target)) return;
    x = gShips[target].x;
    y = gShips[target].y;
  }
  const int32_t t = std::clamp(h / 1000, 1, kFlightTimeEntries - 1);
  // At 3500 the fall time lies halfway between entries 3 and 4. The last entry serves as its own
  // successor, so nothing is read past the table.
  const int32_t next = t == kFlightTimeEntries - 1 ? gShellFlightTimes[t] : gShellFlightTimes[t + 1];
  const float fall = static_cast<float>(gShellFlightTimes[t]) +
                     static_cast<float>(next - gShellFlightTimes[t]) * static_cast<float>(h % 1000) / 1000.0f;
  if (!base) {
    const Ship& s = gShips[target];
    // The aiming error grows with height. Below 1000, v is at most 81, so r and q are 1 and both
    // draws add nothing; at 2000, v is 400, the speed is off by -2 to +1 and the aim by 4 to 11
    // degrees.
    const int32_t r = std::clamp(v / 100, 1, 8);
    const int32_t speed = std::max(s.speed - r / 2 + RandBelow(r), 0);
    const int32_t q = std::clamp(v / 50, 1, 20);
    const float aim = GeoAngleSub(s.heading, static_cast<float>(q / 2 + RandBelow(q)));
    // A ship at speed 27 covers 27 * 200000 / 10800 = 500 per unit of fall time, so a fall of 10
    // leads it by 5000.
    const float lead = static_cast<float>(speed) * 200000.0f * fall / 10800.0f;
    x += static_cast<int32_t>(GeoSinDeg(aim) * lead);
    y += static_cast<int32_t>(GeoCosDeg(aim) * lead);
  }
  if (gShellNext < 0 || gShellNext >= kShellSlots) gShellNext = 0;
  Shell& s = gShells[gShellNext];
  s.flightPasses = gShellFlightTimes[t];
  s.countdown = gShellFlightTimes[t];
  s.aimX = x;
  s.aimY = y;
  s.rounds = count;
  s.side = side;
  s.firer = group;
  s.target = target;
  s.director = -1;
  s.mount = -1;
  s.kind = static_cast<int8_t>(kind);
  s.pattern = 0;
  s.bearing = -1.0f;
  s.range = h;
  gShellsInFlight = 1;
  gShellNext = static_cast<int16_t>((gShellNext + 1) % kShellSlots);
}

// Needs a flying slot and a type that is not null, both checked by AirFlyAircraft. It settles only
// mode, target point and orders; the movement follows in later passes.
void AirFlyOne(int16_t i, const AircraftType* t) {
  Flight& f = gFlights[i];
  switch (f.mode) {
    case FLIGHTMODE_RETURN: {
      f.climbOrder = 0;
      f.orderedHeading = GeoBearing(f.targetX - f.x, f.targetY - f.y);
      if (GeoDistApprox(f.targetX - f.x, f.targetY - f.y) >= kRejoinRadius) break;
      const int16_t side = f.side, group = f.group;
      const bool level = IsLevelBomber(f.mission);
      Rejoin(i);
      // The first level bomber home brings in the rest of its group from wherever they are. Its
      // own slot is already free, so the state test keeps it from being counted twice.
      if (level)
        for (int32_t k = 0; k < kFlightSlots; ++k)
          if (gFlights[k].state == 0 && gFlights[k].side == side && gFlights[k].group == group) Rejoin(k);
      return;
    }
    case FLIGHTMODE_PICK_TARGET:
      AirFlightPickTarget(i);
      return;
    case FLIGHTMODE_APPROACH:
      // A target no longer afloat sends the flight back to choosing, and with no ship in reach
      // that choice turns it for home.
      if (!ShipAfloat(f.target)) {
        AirFlightPickTarget(i);
        return;
      }
      if (f.mission == AIRMISSION_TORPEDO_BOMB) {
        int32_t x = 0, y = 0;
        TorpedoApproach(f, i, &x, &y);
        f.targetX = x;
        f.targetY = y;
      } else {
        f.targetX = gShips[f.target].x;
        f.targetY = gShips[f.target].y;
      }
      break;
    case FLIGHTMODE_ATTACK_RUN:
      if (!ShipAfloat(f.target)) {
        AirFlightPickTarget(i);
        return;
      }
      f.targetX = gShips[f.target].x;
      f.targetY = gShips[f.target].y;
      break;
    default:
      break;
  }
  int32_t d = GeoDistApprox(f.targetX - f.x, f.targetY - f.y);
  if (f.mode == FLIGHTMODE_APPROACH && d < kAttackRunRadius) {
    f.mode = FLIGHTMODE_ATTACK_RUN;
    f.speed = AttackSpeed(f, t);
    // For a torpedo bomber d was measured to the approach point; the release radii below are
    // distances to the ship, so point and distance are both taken again.
    f.targetX = gShips[f.target].x;
    f.targetY = gShips[f.target].y;
    d = GeoDistApprox(f.targetX - f.x, f.targetY - f.y);
  }
  f.orderedHeading = GeoBearing(f.targetX - f.x, f.targetY - f.y);
  if (f.mode == FLIGHTMODE_ATTACK_RUN) {
    switch (f.mission) {
      case AIRMISSION_LEVEL_BOMB_SHIP:
        if (d < kReleaseRadius) DropAll(f.side, f.group, -1);
        break;
      case AIRMISSION_DIVE_BOMB_SHIP:
        DiveAttack(i, t, d, 600, f.target);
        break;
      case AIRMISSION_TORPEDO_BOMB:
        TorpedoRun(i, t, d);
        break;
      default:
        break;
    }
  } else if (f.mode == FLIGHTMODE_BASE_ATTACK) {
    if (f.target < 0 || f.target >= kMaxBases) {
      AirFlightReturn(i);
      return;
    }
    // The flight holds a plain base index, while AirDropBombs tells bases from ships by the
    // kShellBaseTarget offset.
    const int16_t target = static_cast<int16_t>(kShellBaseTarget + f.target);
    if (f.mission == AIRMISSION_LEVEL_BOMB_LAND && d < kReleaseRadius) {
      DropAll(f.side, f.group, target);
    } else if (f.mission == AIRMISSION_DIVE_BOMB_LAND) {
      DiveAttack(i, t, d, 1000, target);
    }
  }
  // Comes last, because the attack run or a return may have changed the ordered heading.
  if (f.state == 0) SetTurnOrder(f);
}

void AirFlyAircraft() {
  if (!gActivityFlags[ACTIVITY_AIRCRAFT]) return;
  // The last slot that decided for itself in this pass. Level bombers follow it only if it is of
  // their side and group, so after another group's flight has decided, the next one leads anew.
  int32_t leader = -1;
  bool flying = false;
  for (int16_t i = 0; i < kFlightSlots; ++i) {
    Flight& f = gFlights[i];
    if (f.state == 1) {
      // For a falling aircraft this field counts from 20 down to 5, so the slot is freed on the
      // fifteenth step.
      f.orderedHeading = f.orderedHeading - 1.0f;
      if (f.orderedHeading <= kFallEnd) f.state = kAirSlotFree;
      continue;
    }
    if (f.state != 0) continue;
    const AircraftType* t = FlightType(f);
    if (t == nullptr) {  // no such type: the aircraft cannot fly on
      f.state = kAirSlotFree;
      continue;
    }
    // 1. Turn.
    if (f.climbOrder != kDive && f.turnOrder != 0) {
      // Turn order 3 with a turn value of 40 gives 3 * 0.4 * 1.5 = 1.8 degrees a pass.
      const float step = static_cast<float>(std::abs(f.turnOrder)) *
                         (static_cast<float>(ModelValue(f, t, 0)) / 100.0f) * 1.5f;
      const float diff = GeoAngleDiff(f.heading, f.orderedHeading);
      if (step >= std::abs(diff)) {
        f.heading = f.orderedHeading;
        f.turnOrder = 0;
      } else {
        f.heading = f.turnOrder > 0 ? GeoAngleAdd(f.heading, step) : GeoAngleSub(f.heading, step);
      }
    }
    // 2, 3. Step and climb.
    int64_t step = int64_t{f.speed} * 200000 / 10800 * 15 / 10;
    const int16_t climb = f.climbOrder;
    if (climb == kDive) {
      // At speed 216 the step is 4000 * 15 / 10 = 6000, and a dive cuts it to 2000.
      step /= 3;
      f.altitude = std::max(f.altitude - ModelValue(f, t, 2), 100);
    } else if (climb < 0) {
      // With a descent value of 80, order -3 loses 60 a pass and -2 loses 40, where a dive loses
      // the full 80.
      const int32_t alt = f.altitude - (ModelValue(f, t, 2) / 4) * std::abs(climb);
      if (alt <= 100) {
        f.altitude = 100;
        f.climbOrder = 0;
      } else {
        f.altitude = alt;
      }
    } else if (climb > 0) {
      const int32_t alt = f.altitude + (ModelValue(f, t, 1) / 4) * climb / 6;
      if (alt > t->ceiling) {
        f.altitude = t->ceiling;
        f.climbOrder = 0;
      } else {
        f.altitude = alt;
      }
    }
    // 4. Move.
    const float heading = f.heading;
    f.x += static_cast<int32_t>(GeoSinDeg(heading) * static_cast<float>(step));
    f.y += static_cast<int32_t>(GeoCosDeg(heading) * static_cast<float>(step));
    // 5. Decisions, once a game second; level bombers keep formation.
    if (gPassPhase == 0) {
      const Flight* lead = leader >= 0 ? &gFlights[leader] : nullptr;
      if (IsLevelBomber(f.mission) && lead && lead->side == f.side && lead->group == f.group) {
        // Slots are walked upwards, so the leader has already decided in this pass and its
        // followers take up the new orders at once.
        f.orderedHeading = lead->orderedHeading;
        f.speed = lead->speed;
        f.turnOrder = lead->turnOrder;
        f.mode = lead->mode;
      } else {
        AirFlyOne(i, t);
        leader = i;
      }
    }
    if (f.state != kAirSlotFree) flying = true;
  }
  // Falling aircraft keep the pass running until their slots are free, so
  // that a group never waits on a flight nobody moves.
  gActivityFlags[ACTIVITY_AIRCRAFT] = flying ? 1 : 0;
}
