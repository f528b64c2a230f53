// Launching air groups from a carrier or a base.
#include <algorithm>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/combat_log.h"
#include "sim/air_util.h"

using namespace airutil;

namespace {

// Turns a launch order into entries of gAirGroups. AirLaunchGroup checks the order, then either
// passes it to LaunchSearch, which stores one group per aircraft, or fills a single group for the
// whole count. Both build the group in a local copy through NewGroup and store it last, because a
// stored group is live for the next update. The deck counts of the unit are not touched here, so a
// caller has to deduct the aircraft once the returned slot is not negative.
constexpr int32_t kAltitudeTransfer = 10000;
constexpr int32_t kAltitudeFighter = 20000;
constexpr int32_t kAltitudeStrike = 15000;
constexpr int32_t kShipFanStep = 20;

// Returns the lowest free slot, or -1 when the side's table is full. Nothing is reserved: the slot
// stays free until a group is stored in it.
int32_t FreeSlot(int16_t side) {
  for (int32_t i = 0; i < kAirGroupsPerSide; ++i)
    if (gAirGroups[side][i].state == kAirSlotFree) return i;
  return -1;
}

// Fills what every launched group shares; the mission's own fields follow.
AirGroup NewGroup(int16_t unit, int32_t count, uint8_t mission, int16_t type,
                  const AircraftType* t) {
  // Zeroing first matters, since fields such as the destination, search leg and flight state are
  // filled later for some missions only.
  AirGroup g{};
  g.state = 0;
  g.count = count;
  // Stays at the starting strength while count falls; the strike report shows the difference as
  // losses.
  g.launched = count;
  g.hits = 0;
  g.nation = UnitNation(unit);
  g.type = static_cast<int8_t>(type);
  g.sighted = 0;
  int32_t x = 0, y = 0;
  UnitPosition(unit, &x, &y);
  g.x = x;
  g.y = y;
  g.altitude = 100;
  g.mission = mission;
  g.heading = 0.0f;
  if (mission < kAirMissionCount) {
    const AircraftMission m = t->missions[mission];
    g.endurance = m.endurance;
    g.weaponKind = m.weapon;
    g.weaponCount = m.weaponCount;
  }
  g.speed = t->cruiseSpeed;
  g.target = -1;
  g.homeUnit = unit;
  return g;
}

// Centre and step of a search fan flown without a point (mode -1).
void DefaultFan(int16_t unit, int16_t side, int16_t count, float* centre,
                int32_t* step) {
  if (UnitIsBase(unit)) {
    const Base& b = gBases[unit - kBaseUnitFirst];
    // An arc of 180 degrees shared by 6 aircraft gives steps of 30; 30 aircraft would give 6,
    // which is raised to 10. A count below one is divided as one.
    const int32_t arc = b.searchArcEnd - b.searchArcStart;
    *step = std::max(arc / std::max<int32_t>(count, 1), 10);
    *centre = side == gPlayerSide ? b.searchBearing
                                  : static_cast<float>(b.searchArcStart + arc / 2);
    return;
  }
  *step = kShipFanStep;
  if (side == gPlayerSide) {
    // A carrier outside any task force searches ahead of its own bow.
    const int16_t tf = gShips[unit].taskForce;
    *centre = tf >= 0 && tf < kTaskForcesPerSide
                  ? gTaskForces[side][tf].searchBearing
                  : gShips[unit].heading;
  } else {
    *centre = side == 0 ? 120.0f : 300.0f;
  }
}

// The mode picks the fan: -1 takes the unit's default, -2 aims at the point x, y, and another
// value is itself the bearing, with a step of 0 so that the aircraft share it.
int32_t LaunchSearch(int16_t unit, int16_t side, int16_t count, int16_t type,
                     const AircraftType* t, int16_t mode, int32_t x, int32_t y,
                     int16_t target) {
  const int32_t range = t->missions[AIRMISSION_SEARCH].range;
  // Seven tenths of half the range, divided first: a range of 1000 gives 500, then 50, then 350.
  int32_t leg = (range / 2) / 10 * 7;
  int32_t hx = 0, hy = 0;
  UnitPosition(unit, &hx, &hy);
  float centre = 0.0f;
  int32_t step = 0;
  int32_t sign = -1;  // the first aircraft off the centre turns left
  if (mode == -1) {
    DefaultFan(unit, side, count, &centre, &step);
  } else if (mode == -2) {
    centre = GeoBearing(x - hx, y - hy);
    // In this mode target carries the step of the fan in degrees, not a unit.
    step = target;
    sign = 1;
    // A near point shortens the leg, but a far one does not lengthen it.
    leg = std::min(leg, GeoDistApprox(x - hx, y - hy));
  } else {
    centre = static_cast<float>(mode);
  }
  int32_t last = -1;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t slot = FreeSlot(side);
    if (slot < 0) return -1;
    AirGroup g = NewGroup(unit, 1, AIRMISSION_SEARCH, type, t);
    // Aircraft alternate around the centre in widening pairs. With a step of 20 and sign -1 the
    // offsets run 0, -20, 20, -40, 40.
    const int32_t k = (i + 1) / 2;
    const int32_t off = (i % 2 == 1 ? sign : -sign) * k * step;
    const float bearing = GeoAngleAdd(centre, static_cast<float>(off));
    g.flightState = AIRSTATE_SEARCHLEG1;
    g.destX = hx + static_cast<int32_t>(static_cast<float>(leg) * GeoSinDeg(bearing));
    g.destY = hy + static_cast<int32_t>(static_cast<float>(leg) * GeoCosDeg(bearing));
    g.orderedHeading = bearing;
    g.orderedAltitude = kAltitudeTransfer;
    // Search reads this again to lay the second leg, at a right angle and of the same length.
    g.searchLeg = leg;
    gAirGroups[side][slot] = g;
    last = slot;
  }
  return last;
}

}  // namespace

int32_t AirLaunchGroup(int16_t unit, int16_t count, uint8_t mission,
                       int16_t type, int16_t mode, int32_t x, int32_t y,
                       int16_t target) {
  if (mission == AIRMISSION_ASW || mission == AIRMISSION_SHADOW) return -1;
  if (mission >= kAirMissionCount || count <= 0 || !UnitValid(unit)) return -1;
  const int16_t side = UnitSide(unit);
  const AircraftType* t = DbAircraftType(UnitNation(unit), type);
  if (!ValidSide(side) || t == nullptr) return -1;
  if (mission == AIRMISSION_SEARCH)
    return LaunchSearch(unit, side, count, type, t, mode, x, y, target);

  const int32_t slot = FreeSlot(side);
  if (slot < 0) return -1;
  AirGroup g = NewGroup(unit, count, mission, type, t);
  switch (mission) {
    case AIRMISSION_TRANSFER:
      // A transfer to a unit outside the tables has nowhere to land.
      if (!UnitValid(target)) return -1;
      // A transfer counts as returning home from the start, with the destination as its home, so
      // FlyHome both steers and lands it.
      g.flightState = AIRSTATE_RTB;
      g.homeUnit = target;
      g.target = target;
      {
        int32_t tx = 0, ty = 0;
        UnitPosition(target, &tx, &ty);
        g.destX = tx;
        g.destY = ty;
      }
      g.orderedAltitude = kAltitudeTransfer;
      break;
    case AIRMISSION_FIGHTER:
      // Mode -1 is a patrol over the launching unit. Otherwise the fighters escort, and target is
      // the slot of an air group on their own side.
      g.flightState = mode == -1 ? AIRSTATE_NONE : AIRSTATE_ESCORT;
      g.target = mode == -1 ? unit : target;
      g.destX = g.x;
      g.destY = g.y;
      if (UnitIsShip(unit)) {
        g.heading = gShips[unit].heading;
        g.orderedHeading = gShips[unit].heading;
      }
      g.orderedAltitude = kAltitudeFighter;
      break;
    default:  // the strikes
      g.orderedAltitude = kAltitudeStrike;
      if (mode == -2) {
        g.flightState = AIRSTATE_POINTSTRIKE;
        g.destX = x;
        g.destY = y;
      } else {
        g.flightState = AIRSTATE_ATTACK;
        g.target = target;
        if (target >= 0 && target < kContactsPerSide) {
          const Contact& c = gContacts[1 - side][target];
          g.destX = c.x;
          g.destY = c.y;
        }
      }
      break;
  }
  gAirGroups[side][slot] = g;
  // Relies on the bombing and torpedo missions having consecutive numbers.
  if (mission >= AIRMISSION_LEVEL_BOMB_LAND && mission <= AIRMISSION_TORPEDO_BOMB)
    CombatLogStrike(unit, count, t->name);
  return slot;
}
