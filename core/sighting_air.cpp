// Sighting of and by aircraft: air groups spotted by watchers, task forces
// and bases and spotting ships themselves (with the strikes that follow),
// and single aircraft in flight seen by bases and ships.
#include "core/msg.h"
#include "core/session.h"
#include "core/sighting_parts.h"
#include "core/world/activity.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "sim/air.h"

namespace {

constexpr int32_t kSfxAircraftSpotted = 50;
constexpr int32_t kWatchRange = 6000000;
constexpr int32_t kTfRange = 4000000;
constexpr int32_t kTfRadarRange = 9000000;
constexpr int32_t kBaseRange = 6000000;
constexpr int32_t kBaseRadarRange = 9000000;
constexpr int32_t kStrikeBaseRange = 4000000;
constexpr int32_t kFlightBaseRange = 6000000;
constexpr int32_t kFlightBaseRadarRange = 12000000;
constexpr int32_t kFlightShipRange = 4000000;
constexpr int32_t kFlightShipRadarRange = 6000000;

enum SpotterKind : int16_t { SPOTTER_NONE = 0, SPOTTER_WATCH = 1, SPOTTER_TF = 2, SPOTTER_BASE = 3 };

bool AtSea(int8_t status) { return status == SHIPSTATUS_ACTIVE || status == SHIPSTATUS_OPERATIONAL; }

bool ValidShip(int16_t k) { return k >= 0 && k < kMaxShips; }

int32_t BaseLimit() { return gBaseCount < kMaxBases ? (gBaseCount > 0 ? gBaseCount : 0) : kMaxBases; }

int16_t BaseSide(const Base& b) {
  return b.nation >= 0 && b.nation < kNationCount ? gNationSide[b.nation] : int16_t(-1);
}

// Factor by difficulty: the computer's groups are spotted easily at low
// difficulty, the player's at high.
int32_t SpotFactor(int32_t side) {
  // At difficulty 0 a computer group counts 4 and a player's group 1; at 3 it is the reverse. A
  // difficulty outside 0..3 treats both alike.
  if (gDifficulty < 0 || gDifficulty > 3) return 1;
  return side != gPlayerSide ? 4 - gDifficulty : 1 + gDifficulty;
}

// Who of side o spots the group first: kind and index.
SpotterKind FindSpotter(int32_t o, const AirGroup& g, int32_t weight, int16_t* index) {
  // Watch points come first, then task forces, then bases, and the first hit ends the search. The
  // weight is a chance out of 150 here and out of 100 below: 12 aircraft at factor 3 give 36, so
  // 24% for each watch point in range and 36% for each task force or base.
  for (int16_t p = 0; p < kWatchPointsPerSide; ++p) {
    const WatchPoint& w = gWatchPoints[o][p];
    if (w.used == -1) continue;
    // The roll comes before the distance test, so a random number is drawn for each watch point
    // tried, near or far. Swapping the two would change the sequence of later draws.
    if (RandBelow(150) < weight && SightDist(w.x, w.y, g.x, g.y) < kWatchRange) {
      *index = p;
      return SPOTTER_WATCH;
    }
  }
  for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
    const int16_t f = gTaskForces[o][t].flagship;
    if (!ValidShip(f)) continue;
    const Ship& flag = gShips[f];
    const int32_t range = flag.airRadar >= 0 ? kTfRadarRange : kTfRange;
    if (RandBelow(100) < weight && SightDist(flag.x, flag.y, g.x, g.y) < range) {
      *index = t;
      return SPOTTER_TF;
    }
  }
  const int32_t bases = BaseLimit();
  for (int16_t b = 0; b < bases; ++b) {
    const Base& base = gBases[b];
    if (base.state == -1 || BaseSide(base) != o) continue;
    const int32_t range = base.airRadar >= 0 ? kBaseRadarRange : kBaseRange;
    if (RandBelow(100) < weight && SightDist(base.x, base.y, g.x, g.y) < range) {
      *index = b;
      return SPOTTER_BASE;
    }
  }
  return SPOTTER_NONE;
}

void ReportSpotted(int32_t s, int32_t o, AirGroup& g, SpotterKind kind, int16_t index) {
  // Only a computer group that was unsighted until now is announced. One still carrying 2 from an
  // earlier sighting is just marked again, so a group in view does not raise a message on every
  // pass.
  if (g.sighted == 0 && s != gPlayerSide) {
    if (g.mission == AIRMISSION_SEARCH) {
      MsgPost(MSG_SEARCH_AIRCRAFT_SPOTTED, static_cast<int16_t>(o), kind, index);
    } else {
      SightVoice(kSfxAircraftSpotted);
      if (kind == SPOTTER_WATCH || kind == SPOTTER_TF) gHoldFlags = 1;
      MsgPost(MSG_AIRCRAFT_SPOTTED, static_cast<int16_t>(o), kind, index);
    }
  }
  g.sighted = 1;
}

bool StrikesShips(uint8_t mission) {
  return mission == AIRMISSION_LEVEL_BOMB_SHIP || mission == AIRMISSION_DIVE_BOMB_SHIP ||
         mission == AIRMISSION_TORPEDO_BOMB;
}

// Base chance of a search roll by the group's owner and the difficulty.
int32_t SearchChance(int32_t s) {
  // The player's searches get 40 at difficulty 0 and 10 at 3, the computer's 10 and 40.
  const int32_t d = s == gPlayerSide ? gDifficulty : 3 - gDifficulty;
  return d == 0 ? 40 : d == 1 ? 30 : d == 2 ? 20 : 10;
}

bool ShadowedByOther(int32_t s, int16_t group, int16_t ship) {
  for (int16_t i = 0; i < kAirGroupsPerSide; ++i) {
    const AirGroup& g = gAirGroups[s][i];
    if (i != group && g.state != kAirSlotFree && g.mission == AIRMISSION_SHADOW && g.target == ship) return true;
  }
  return false;
}

// Returns true only after an attack was launched; the caller then skips ScanShips for this group
// in this pass.
bool TryStrikeOnBase(int32_t s, int16_t index, AirGroup& g) {
  if (g.flightState == AIRSTATE_TACTICAL || g.flightState != AIRSTATE_ATTACK) return false;
  if (g.mission != AIRMISSION_LEVEL_BOMB_LAND && g.mission != AIRMISSION_DIVE_BOMB_LAND) return false;
  const int16_t base = g.target;
  if (base < 0 || base >= kMaxBases) return false;
  if (SightDist(g.x, g.y, gBases[base].x, gBases[base].y) >= kStrikeBaseRange) return false;
  AirLaunchAttackOnBase(static_cast<int16_t>(s), index, base);
  MsgShowPopup(MSG_AIRSTRIKE_ATTACKING, static_cast<int16_t>(s), index, base);
  gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
  gFastMode = 0;
  return true;
}

// Flags side o's ships within visual range of the group. A search group may turn to shadowing one
// of them, and an anti-ship group attacks the first one it finds, after the loop has ended.
void ScanShips(int32_t s, int32_t o, int16_t index, AirGroup& g) {
  const int16_t first = gSideShipRange[2 * o];
  int16_t last = gSideShipRange[2 * o + 1];
  if (first < 0 || last < 0) return;
  if (last >= kMaxShips) last = kMaxShips - 1;
  const int32_t range = gVisualRange[0][0];
  // This is a chance out of 50 for each ship: the player at difficulty 0 with a CUST_SEARCH value
  // of 2 gets 40 - 8 - 8 = 24, or 48%. A bar of zero or less finds nothing.
  const int32_t searchBar = SearchChance(s) - 4 * CustGet(CUST_SEARCH, s) - 8;
  int16_t strikeTarget = -1;
  for (int16_t k = first; k <= last; ++k) {
    const Ship& ship = gShips[k];
    if (!AtSea(ship.status) || gShipContactFlag[k] != 0) continue;
    if (g.mission == AIRMISSION_SEARCH && RandBelow(50) >= searchBar) continue;
    if (SightDist(g.x, g.y, ship.x, ship.y) >= range) continue;
    if (StrikesShips(g.mission) && strikeTarget == -1 &&
        (g.flightState == AIRSTATE_ATTACK || g.flightState == AIRSTATE_POINTSTRIKE)) {
      strikeTarget = k;
    }
    gShipContactFlag[k] = 2;
    const int16_t tf = ship.taskForce;
    if (tf >= 0 && tf < kTaskForcesPerSide) gTfSighted[o][tf] = 1;
    // A ship with no task force is not given a second shadowing group of the same side, but one in
    // a task force may be. Once the mission has changed, later ships in this loop skip the search
    // roll and are flagged on range alone, and the target stays as set.
    if (g.mission == AIRMISSION_SEARCH && !(tf == -1 && ShadowedByOther(s, index, k))) {
      g.target = k;
      g.mission = AIRMISSION_SHADOW;
      g.flightState = AIRSTATE_NONE;
    }
  }
  if (strikeTarget == -1) return;
  AirLaunchAttackOnShip(static_cast<int16_t>(s), index, strikeTarget);
  gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
  MsgShowPopup(MSG_AIRSTRIKE_STARTING, static_cast<int16_t>(s), index, strikeTarget);
  gFastMode = 0;
}

bool FlightAirborne(const Flight& f) { return f.state == 0; }

}  // namespace

void SightAirGroups(SightPassState&) {
  gSurpriseCount = 0;
  const int32_t force = gWeather.windForce < 13 ? gWeather.windForce : 12;
  int32_t visibility = gWeatherVisFactor[force];
  // Cloud cover takes off its percentage: a factor of 400 under a cover of 25 leaves 300, and the
  // roll out of 500 then lets about 60% of the groups be looked at.
  visibility -= gWeather.cloudCover * visibility / 100;
  for (int32_t s = 0; s < 2; ++s) {
    const int32_t o = 1 - s;
    for (int16_t i = 0; i < kAirGroupsPerSide; ++i) {
      AirGroup& g = gAirGroups[s][i];
      if (g.state == kAirSlotFree || g.mission == AIRMISSION_FIGHTER) continue;
      // A sighting has to be renewed: 1 becomes 2 here, ReportSpotted sets it back to 1, and a 2
      // left after the spotter search drops to 0. A group that fails the visibility roll keeps its
      // 2 until a later pass.
      if (g.sighted == 1) g.sighted = 2;
      if (RandBelow(500) > visibility) continue;
      const int64_t weight = static_cast<int64_t>(g.count) * SpotFactor(s);
      // The product is formed in 64 bits and limited to 0..INT32_MAX before it is narrowed. A
      // weight of 0 never beats a roll.
      const int32_t p = static_cast<int32_t>(weight > INT32_MAX ? INT32_MAX : weight < 0 ? 0 : weight);
      int16_t spotter = -1;
      const SpotterKind kind = FindSpotter(o, g, p, &spotter);
      if (kind != SPOTTER_NONE) ReportSpotted(s, o, g, kind, spotter);
      if (g.sighted == 2) g.sighted = 0;
      if (TryStrikeOnBase(s, i, g)) continue;
      ScanShips(s, o, i, g);
    }
  }
}

void SightFlights(SightPassState& pass) {
  const int32_t bases = BaseLimit();
  for (int32_t b = 0; b < bases; ++b) {
    const Base& base = gBases[b];
    if (base.state == -1) continue;
    const int16_t side = BaseSide(base);
    const int32_t range = base.airRadar >= 0 ? kFlightBaseRadarRange : kFlightBaseRange;
    for (Flight& f : gFlights) {
      if (!FlightAirborne(f) || f.side == side || f.spotted != 0) continue;
      if (SightDist(base.x, base.y, f.x, f.y) >= range) continue;
      f.spotted = 1;
      pass.seen[0] = pass.seen[1] = true;
      pass.aircraft = true;
    }
  }
  const int32_t n = gShipCount < kMaxShips ? gShipCount : kMaxShips;
  for (int16_t k = 0; k < n; ++k) {
    const Ship& ship = gShips[k];
    if (!AtSea(ship.status)) continue;
    const int16_t side = ShipSide(k);
    const int32_t range = ship.airRadar >= 0 ? kFlightShipRadarRange : kFlightShipRange;
    for (int32_t fi = 0; fi < kFlightSlots; ++fi) {
      Flight& f = gFlights[fi];
      // Each flight has a row of kMaxShips entries. The entry is cleared before the tests, so a
      // flight that has landed or left range does not stay marked as seen by this ship.
      gFlightSightMatrix[fi * kMaxShips + k] = 0;
      if (!FlightAirborne(f) || f.side == side) continue;
      if (SightDist(ship.x, ship.y, f.x, f.y) >= range) continue;
      gFlightSightMatrix[fi * kMaxShips + k] = 1;
      f.spotted = 1;
      gShipContactFlag[k] = 1;
      pass.seen[side] = true;
      pass.aircraft = true;
    }
  }
}
