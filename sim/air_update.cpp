// The per-update work of every air group: missions, landing, steering,
// climbing and movement.
#include <algorithm>
#include <cstdlib>

#include "core/msg.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/air_util.h"

using namespace airutil;

// Moves the air groups forward by one update. AirUpdateGroups hands each slot to UpdateGroup,
// which lets either MissionStep or, for a group returning home, FlyHome set the destination and
// the ordered heading; Steer, Climb and Move then bring the actual flight towards those orders. A
// mission ends by setting AIRSTATE_RTB, which FlyHome picks up on the next update. Landing puts
// the aircraft back into a stock and frees the slot, and so does ditching, which adds them to the
// losses instead.
void AirInterceptStep(int16_t side, int16_t group);  // air_fight.cpp

namespace {

// a - b as the world's 32-bit differences, without overflow for a group
// that has flown far off the map.
int32_t Apart(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t(a) - b); }

// The radii keep pace with the step of Move: at speed 180 a group covers 10000 units per normal
// update and 100000 per fast one. A much smaller radius would let groups jump past their
// destination.
constexpr int32_t kArrivalRadius = 10000;
constexpr int32_t kArrivalRadiusFast = 100000;
constexpr int32_t kSweepStep = 10000000;

// Clears the count as well, so losses and landings must be booked before the call.
void FreeGroup(AirGroup& g) {
  g.state = kAirSlotFree;
  g.count = 0;
}

int32_t ArrivalRadius() { return gFastMode ? kArrivalRadiusFast : kArrivalRadius; }

// Distance the group can still fly on four fifths of its endurance in minutes; the rest is
// reserve. Speed 180 makes 600000 units a minute, so an endurance of 100 reaches 48000000.
int64_t Reach(const AirGroup& g) {
  const int64_t perMinute = int64_t{TypeSpeed(GroupType(g))} * 200000 / 60;
  return int64_t{g.endurance * 8 / 10} * perMinute;
}

// Covers a ship that has left the tables. A sunk one is a different case, which FlyHome counts as
// a loss.
bool ShipGone(int32_t unit) {
  return UnitIsShip(unit) && gShips[unit].status == SHIPSTATUS_NONE;
}
bool BaseGone(int32_t unit) {
  return UnitIsBase(unit) && gBases[unit - kBaseUnitFirst].state == -1;
}

// A friendly unit to land at when the group's own has left the tables: the
// nearest base of the side or carrier afloat within reach; -1 when none.
int32_t NearestHome(int16_t side, const AirGroup& g) {
  int32_t best = -1;
  // Starting from the reach makes it the limit of the search. On equal distance the later unit
  // wins, so a ship is preferred to a base.
  int64_t bestDist = Reach(g);
  auto consider = [&](int32_t unit) {
    int32_t x = 0, y = 0;
    UnitPosition(unit, &x, &y);
    const int64_t d = GeoDistApprox(Apart(x, g.x), Apart(y, g.y));
    if (d <= bestDist) {
      bestDist = d;
      best = unit;
    }
  };
  for (int32_t b = 0; b < gBaseCount && b < kMaxBases; ++b)
    if (gBases[b].state != -1 && UnitSide(kBaseUnitFirst + b) == side)
      consider(kBaseUnitFirst + b);
  for (int32_t k = 0; k < kMaxShips; ++k) {
    const Ship& s = gShips[k];
    if (s.status != SHIPSTATUS_ACTIVE && s.status != SHIPSTATUS_OPERATIONAL &&
        s.status != SHIPSTATUS_DOCKED)
      continue;
    if (s.hangarCapacity > 0 && ShipSide(static_cast<int16_t>(k)) == side)
      consider(k);
  }
  return best;
}

// The vector points from the group to its home. On failure dx and dy are left as they were.
bool HomeVector(const AirGroup& g, int32_t* dx, int32_t* dy) {
  int32_t hx = 0, hy = 0;
  if (!UnitPosition(g.homeUnit, &hx, &hy)) return false;
  *dx = Apart(hx, g.x);
  *dy = Apart(hy, g.y);
  return true;
}

// Asked again on each update by missions that must come back, so a group turns round as soon as
// the way home no longer fits into the daylight or its reach.
bool CanGoOn(const AirGroup& g) {
  int32_t dx = 0, dy = 0;
  if (!HomeVector(g, &dx, &dy)) return false;
  return AirCanReachInDaylight(dx, dy) && Reach(g) >= GeoDistApprox(dx, dy);
}

bool Within(const AirGroup& g, int32_t x, int32_t y) {
  return GeoDistApprox(Apart(x, g.x), Apart(y, g.y)) < ArrivalRadius();
}

// Changes only the order; Steer turns the group towards it at the rate of its type.
void HeadFor(AirGroup& g, int32_t x, int32_t y) {
  g.orderedHeading = GeoBearing(Apart(x, g.x), Apart(y, g.y));
}

// The landed aircraft join a stock of their type; at a base a free stock is
// founded for them. Without either they are gone (not counted as lost).
void LandAircraft(const AirGroup& g) {
  AircraftSlot* stocks = UnitStocks(g.homeUnit);
  const uint8_t type = static_cast<uint8_t>(g.type);
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    AircraftSlot slot = stocks[i];
    if (slot.type != type) continue;
    slot.inHangar = static_cast<int16_t>(slot.inHangar + g.count);
    stocks[i] = slot;
    return;
  }
  // A ship takes in only types it already has a stock for; the search for a free stock is for
  // bases alone.
  if (!UnitIsBase(g.homeUnit)) return;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    if (stocks[i].type != kAircraftSlotFree) continue;
    AircraftSlot slot{};
    slot.type = type;
    slot.assigned = static_cast<int16_t>(g.count);
    slot.inHangar = static_cast<int16_t>(g.count);
    slot.mission = 0;
    stocks[i] = slot;
    return;
  }
}

// The station showing the unit the aircraft landed at is entered afresh so
// that its lists show them.
void RefreshStationAfterLanding(int32_t unit) {
  const bool shown = UnitIsShip(unit) ? unit == gCurrentShip
                                      : gCurrentUnit == kUnitBaseFirst + (unit - kBaseUnitFirst);
  if (shown && gStationCurrent == STATION_AIR_OPS) gStationCurrent = -1;
}

void FlyHome(int16_t side, AirGroup& g) {
  if (!UnitValid(g.homeUnit) || ShipGone(g.homeUnit) || BaseGone(g.homeUnit)) {
    // The new home is kept, so later updates do not search again while it stands.
    const int32_t home = NearestHome(side, g);
    if (home < 0) {  // ditched: nowhere within reach
      gAircraftLost[side] += g.count;
      FreeGroup(g);
      return;
    }
    g.homeUnit = static_cast<int16_t>(home);
  }
  int32_t hx = 0, hy = 0;
  UnitPosition(g.homeUnit, &hx, &hy);
  // Taken anew on each update, because a carrier moves while its aircraft return.
  g.destX = hx;
  g.destY = hy;
  if (UnitIsShip(g.homeUnit) && gShips[g.homeUnit].status == SHIPSTATUS_SUNK) {
    gAircraftLost[side] += g.count;
    FreeGroup(g);
    return;
  }
  if (Within(g, hx, hy)) {
    // A ship under way that is readying or stowing cannot take the group. It keeps steering for
    // the ship and tries again each update until readyMode is back to 0.
    const bool busyDeck = UnitIsShip(g.homeUnit) &&
                          gShips[g.homeUnit].status != SHIPSTATUS_DOCKED &&
                          gShips[g.homeUnit].readyMode != 0;
    if (!busyDeck) {
      // Must come before FreeGroup, which sets the count to zero.
      LandAircraft(g);
      const int32_t unit = g.homeUnit;
      FreeGroup(g);
      RefreshStationAfterLanding(unit);
      return;
    }
  }
  HeadFor(g, hx, hy);
}

void SweepPoint(AirGroup& g) {
  // Each axis moves by -10000000, 0 or 10000000 with chances of 1, 2 and 1 in 4. If both stay 0,
  // the group is at its goal already and draws again on the next update.
  int32_t dx = RandBelow(2) * kSweepStep;
  if (RandBelow(2) == 1) dx = -dx;
  int32_t dy = RandBelow(2) * kSweepStep;
  if (RandBelow(2) == 1) dy = -dy;
  g.destX = g.x + dx;
  g.destY = g.y + dy;
}

void Escort(AirGroup& g, int16_t side) {
  const int32_t k = g.target;
  // The escort goes home once the slot of its charge is free.
  if (!ValidGroup(k) || gAirGroups[side][k].state == kAirSlotFree) {
    g.flightState = AIRSTATE_RTB;
    return;
  }
  const AirGroup& charge = gAirGroups[side][k];
  g.destX = charge.x;
  g.destY = charge.y;
  g.speed = charge.speed;
  // Height is copied outright rather than climbed to, so that the escort stays level with its
  // charge.
  g.altitude = charge.altitude;
  g.orderedAltitude = charge.orderedAltitude;
  HeadFor(g, g.destX, g.destY);
}

bool ShadowLost(int16_t side) {
  static constexpr int32_t kPlayer[4] = {10, 20, 30, 40};
  static constexpr int32_t kComputer[4] = {40, 30, 20, 10};
  const int32_t d = std::clamp(gDifficulty, 0, 3);
  // The two tables mirror each other: a higher difficulty makes the player's shadowers lose
  // contact more often and the computer's less often.
  const int32_t c = side == gPlayerSide ? kPlayer[d] : kComputer[d];
  // Both draws must succeed. At 10 the chance is 10/500 times 2/200, or 1 in 5000 per update; at
  // 40 it is 1 in 1250.
  if (RandBelow(500) >= c) return false;
  return RandBelow(200) < 2;
}

void Shadow(int16_t side, AirGroup& g) {
  const bool lost = ShadowLost(side);
  if (lost || !CanGoOn(g)) {
    g.flightState = AIRSTATE_RTB;
    // Told only when contact was lost by chance, not when the group turns back for endurance or
    // daylight.
    if (lost && side == gPlayerSide) MsgPost(MSG_CONTACT_LOST, -1, -1, -1);
    return;
  }
  const int32_t t = g.target;
  if (!UnitIsShip(t) || gShips[t].status == SHIPSTATUS_SUNK ||
      gShips[t].status == SHIPSTATUS_NONE) {
    g.flightState = AIRSTATE_RTB;
    return;
  }
  g.destX = gShips[t].x;
  g.destY = gShips[t].y;
  HeadFor(g, g.destX, g.destY);
}

void Search(AirGroup& g) {
  if (!CanGoOn(g)) {
    g.flightState = AIRSTATE_RTB;
    return;
  }
  if (Within(g, g.destX, g.destY)) {
    if (g.flightState == AIRSTATE_SEARCHLEG1) {
      // The second leg turns right by 90 degrees from the way flown so far: out on 30, across on
      // 120. It starts from the end of the first leg, which is why the destination is added to and
      // not replaced.
      const float across = GeoAngleAdd(g.orderedHeading, 90.0f);
      g.flightState = AIRSTATE_SEARCHLEG2;
      g.destX += static_cast<int32_t>(static_cast<float>(g.searchLeg) * GeoSinDeg(across));
      g.destY += static_cast<int32_t>(static_cast<float>(g.searchLeg) * GeoCosDeg(across));
    } else {
      g.flightState = AIRSTATE_RTB;
      return;
    }
  }
  HeadFor(g, g.destX, g.destY);
}

void LandStrike(AirGroup& g) {
  const int32_t b = g.target;
  // The target is a base index here, not a contact.
  if (!CanGoOn(g) || b < 0 || b >= kMaxBases || gBases[b].state == -1) {
    g.flightState = AIRSTATE_RTB;
    return;
  }
  g.destX = gBases[b].x;
  g.destY = gBases[b].y;
  if (Within(g, g.destX, g.destY)) g.flightState = AIRSTATE_RTB;
  else HeadFor(g, g.destX, g.destY);
}

void ShipStrike(int16_t side, AirGroup& g) {
  if (!CanGoOn(g)) {
    g.flightState = AIRSTATE_RTB;
    return;
  }
  if (g.flightState == AIRSTATE_POINTSTRIKE) {
    // A strike on a point has no contact to follow, so reaching the point ends its outward flight.
    if (Within(g, g.destX, g.destY)) g.flightState = AIRSTATE_RTB;
    else HeadFor(g, g.destX, g.destY);
    return;
  }
  const int32_t c = g.target;
  // The contact is followed as its reported position changes, and a sweeping group returns to the
  // attack while the contact exists. Once the contact is gone, the last destination stands.
  if (c >= 0 && c < kContactsPerSide && gContacts[1 - side][c].state != kContactFree) {
    g.flightState = AIRSTATE_ATTACK;
    g.destX = gContacts[1 - side][c].x;
    g.destY = gContacts[1 - side][c].y;
  }
  // With nothing found at the spot, the group wanders between random points until CanGoOn sends it
  // home.
  if (Within(g, g.destX, g.destY)) {
    g.flightState = AIRSTATE_SWEEP;
    SweepPoint(g);
  }
  HeadFor(g, g.destX, g.destY);
}

// The mission's step: states, destination and ordered heading.
void MissionStep(int16_t side, int16_t index, AirGroup& g) {
  switch (g.mission) {
    case AIRMISSION_TRANSFER:
      HeadFor(g, g.destX, g.destY);
      return;
    case AIRMISSION_FIGHTER: {
      if (g.flightState == AIRSTATE_ESCORT) {
        Escort(g, side);
        return;
      }
      const AircraftType* t = GroupType(g);
      const int32_t full = t ? t->missions[AIRMISSION_FIGHTER].endurance : 0;
      // A patrol leaves its station below a fifth of its full endurance, with 200 at 39, even if
      // home is close.
      if (!CanGoOn(g) || g.endurance < full / 5) {
        g.flightState = AIRSTATE_RTB;
        return;
      }
      int32_t dx = 0, dy = 0;
      // The result need not be checked, since CanGoOn has just found the same vector.
      HomeVector(g, &dx, &dy);
      g.orderedHeading = GeoBearing(dx, dy);
      AirInterceptStep(side, index);
      return;
    }
    case AIRMISSION_SEARCH:
      Search(g);
      return;
    case AIRMISSION_ASW:
      return;
    case AIRMISSION_LEVEL_BOMB_LAND:
    case AIRMISSION_DIVE_BOMB_LAND:
      LandStrike(g);
      return;
    case AIRMISSION_LEVEL_BOMB_SHIP:
    case AIRMISSION_DIVE_BOMB_SHIP:
    case AIRMISSION_TORPEDO_BOMB:
      ShipStrike(side, g);
      return;
    case AIRMISSION_SHADOW:
      Shadow(side, g);
      return;
    default:
      return;
  }
}

void Steer(AirGroup& g, const AircraftType* t) {
  const float heading = g.heading;
  const float ordered = g.orderedHeading;
  if (heading == ordered) return;
  // Whole degrees: a value of 250 turns by 2 per update, and by 120 in fast mode.
  float step = static_cast<float>(t->flightModel[0] / 100);
  if (gFastMode) step = step * 6.0f * 10.0f;
  const float diff = GeoAngleDiff(heading, ordered);
  // Taking over the ordered heading within the last step keeps the group from swinging to and fro
  // around it.
  if (std::abs(diff) <= step) g.heading = ordered;
  else g.heading = diff > 0 ? GeoAngleAdd(heading, step) : GeoAngleSub(heading, step);
}

void Climb(AirGroup& g, const AircraftType* t) {
  const int32_t ordered = g.orderedAltitude;
  if (gFastMode) {
    g.altitude = ordered;
    return;
  }
  const int32_t alt = g.altitude;
  // Climbing and descending have separate rates, and both stop exactly at the ordered height.
  if (alt < ordered) g.altitude = std::min(alt + t->flightModel[2], ordered);
  else if (alt > ordered) g.altitude = std::max(alt - t->flightModel[4], ordered);
}

// Normal play flies a group at its full speed: a game second of flight per
// update, so that its flight agrees with its reach and its endurance.
void Move(AirGroup& g, const AircraftType* t) {
  const int64_t speed = t->cruiseSpeed;
  // A fast update covers ten seconds of flight, a normal one a single second. The wide type is
  // needed: speed 360 times 6000000 no longer fits 32 bits.
  const int64_t step = gFastMode ? speed * 200000 * 30 / 10800 : speed * 200000 / 3600;
  const float heading = g.heading;
  g.x += static_cast<int32_t>(static_cast<float>(step) * GeoSinDeg(heading));
  g.y += static_cast<int32_t>(static_cast<float>(step) * GeoCosDeg(heading));
}

bool FlightsOut(int16_t side, int16_t group) {
  for (const Flight& f : gFlights)
    if (f.state == 0 && f.side == side && f.group == group) return true;
  return false;
}

void UpdateGroup(int16_t side, int16_t index) {
  AirGroup& g = gAirGroups[side][index];
  if (g.state == kAirSlotFree) return;
  // Comes before the check for an empty group, so that a strike which lost all its aircraft still
  // gets its report. Until its last flight is gone the group itself does not move.
  if (g.flightState == AIRSTATE_TACTICAL) {
    if (FlightsOut(side, index)) return;
    if (side == gPlayerSide)
      MsgShowPopup(MSG_STRIKE_REPORT, index, static_cast<int16_t>(g.hits),
                   static_cast<int16_t>(g.launched - g.count));
    g.flightState = AIRSTATE_RTB;
    return;
  }
  if (g.count <= 0) {
    FreeGroup(g);
    return;
  }
  const AircraftType* t = GroupType(g);
  if (t == nullptr) {  // a type the nation does not have cannot fly on
    gAircraftLost[side] += g.count;
    FreeGroup(g);
    return;
  }
  // A mission that sets this state below still steers and moves once by its old orders before
  // FlyHome takes over.
  if (g.flightState == AIRSTATE_RTB) {
    FlyHome(side, g);
    // The slot may have been freed by landing or ditching, and a free slot must not be moved.
    if (g.state == kAirSlotFree) return;
  } else {
    MissionStep(side, index, g);
  }
  Steer(g, t);
  Climb(g, t);
  Move(g, t);
}

}  // namespace

bool AirCanReachInDaylight(int32_t dx, int32_t dy) {
  if (!EnvIsDaylight()) return false;
  // Reckons one hour per 20000000 units, a hundred miles, in whole hours without the minutes. At
  // 15 hours a distance of 50000000 adds 2, so a sunset hour of 17 or later will do.
  return gClock.hour + GeoDistApprox(dx, dy) / 20000000 <= gDaylight[DAYLIGHT_SUNSET][0];
}

void AirUpdateGroups() {
  // Slots run in ascending order, so an escort in a higher slot than its charge sees the position
  // the charge has reached in this same update.
  for (int16_t side = 0; side < kSideCount; ++side)
    for (int16_t i = 0; i < kAirGroupsPerSide; ++i) UpdateGroup(side, i);
}
