/*
 * Turns decoded scenario data into live ships, the player's view, planned routes and radar grades,
 * and clears everything when a file has to be refused. Both loaders use the steps in the same
 * order: the ships are built slot by slot, and the view, the routes and the radar then work on the
 * finished records. The steps share gSideShipRange, which holds a first and a last slot for each
 * side, with -1 for a side without ships, and must be set before them.
 */
#include "core/scen_build.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/clock.h"
#include "core/notice.h"
#include "core/world/db.h"
#include "core/world/geo_land.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/file.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

// The notice names the file through gScratchText, so the buffer must still hold the name when a
// refusal comes late, after some ships were built.
int32_t ScenRefuse(ScenFault fault) {
  ShipFreeAllArrays();
  WorldClear();
  ScenClearTables();
  UiNoticeBox("ERROR READING SCENARIO", gScratchText, ScenFaultText(fault));
  return -3;
}

int16_t ScenFirstActiveBase(int32_t side) {
  for (int16_t b = 0; b < kMaxBases; ++b) {
    // The nation is range-checked before it indexes gNationSide; a base whose nation is outside
    // the table belongs to neither side.
    const int8_t nation = gBases[b].nation;
    if (gBases[b].state != -1 && nation >= 0 && nation < kNationCount && gNationSide[nation] == side) return b;
  }
  return -1;
}

namespace {

// Station offsets of half the world's width at most.
constexpr int32_t kStationOffsetMax = 160000000;

}  // namespace

// The class values come first, then the file's values are laid over a local copy that goes back to
// gShips in one piece at the end. Anything called in between that looks at gShips[slot] does not
// see the file's values yet.
bool ScenBuildShip(int16_t slot, const ScenarioShip& e, int16_t sideFirst, int16_t homeBase) {
  ShipClearArrays(slot);
  if (!ShipInitFromClass(slot, e.shipClass)) return false;
  Ship s = gShips[slot];
  s.x = e.x;
  s.y = e.y;
  // A speed the movement's step arithmetic can hold.
  const int32_t given = e.speed;
  const int32_t speed = std::clamp<int32_t>(given, 0, kShipSpeedMax);
  s.orderedSpeed = s.speed = speed;
  s.speedAccum = speed * 1000;
  s.heading = s.orderedHeading = e.heading;
  s.status = SHIPSTATUS_OPERATIONAL;
  // Fuel of -1 means not given: a capacity of 5000 then starts at 4000. A docked ship is filled up
  // further down.
  s.fuel = e.fuel != -1 ? static_cast<float>(e.fuel) : 0.8f * s.fuelCapacity;

  if (e.taskForce != -1) {
    if (e.troops != -1 || e.supplies != -1) {
      // A lone -1 is "none", not a negative load.
      s.troops = e.troops != -1 ? e.troops : 0;
      s.supplies = e.supplies != -1 ? e.supplies : 0;
    } else if (s.type == SHIPTYPE_TR) {
      // With neither load given, a capacity of 8000 yields 400 troops and 2000 supplies; other
      // ship types keep what the class set-up left.
      s.troops = s.cargoCapacity / 2 / 10;
      s.supplies = s.cargoCapacity / 2 / 2;
    }
  }
  s.taskForce = e.taskForce;
  s.arrivalDelay = static_cast<int16_t>(e.arrivalDelay < 0 ? 0 : e.arrivalDelay);

  // This must follow the status, fuel and cargo steps above, because a ship in base overrides all
  // of them.
  if (e.base != -1) {
    s.homeBase = e.base;
    s.status = SHIPSTATUS_DOCKED;
    s.troops = s.supplies = 0;
    s.fuel = s.fuelCapacity;
  } else {
    s.homeBase = homeBase;
  }

  s.order = static_cast<int8_t>(e.order);
  // The file counts the guide within the ship's side.
  s.orderTarget = static_cast<int16_t>(e.guide == -1 ? -1 : sideFirst + e.guide);
  const int32_t pointX = e.stationX;
  const int32_t pointY = e.stationY;
  // The order point keeps the file's values unchanged; only the station offsets below are limited.
  // Three of them sum to 480,000,000 at most, well within an int32_t.
  s.orderX = pointX;
  s.orderY = pointY;
  // Stations within the world, so that the sum of three offsets placed
  // about a guide stays a position.
  s.stationX = std::clamp<int32_t>(pointX, -kStationOffsetMax, kStationOffsetMax);
  s.stationY = std::clamp<int32_t>(pointY, -kStationOffsetMax, kStationOffsetMax);
  std::memcpy(s.name, e.name, sizeof s.name);
  // No plotted course of an earlier battle, and the ship starts under the
  // computer's hand on every switch until the player takes it over.
  for (PlotPoint& p : gShipPlots[slot]) p = {-1, -1};
  for (uint8_t& flag : gShipAutoFlags[slot]) flag = 1;
  ShipPlaced(slot);

  for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
    AircraftSlot slotAir = s.aircraft[k];
    // All aircraft start in the hangar, so assigned and inHangar are set to the same count and
    // nothing is on deck.
    slotAir.onDeck = slotAir.readying = 0;
    if (e.aircraftFlag != kScenarioNoAircraft) {
      slotAir.type = e.aircraft[k].type;
      slotAir.assigned = slotAir.inHangar = e.aircraft[k].count;
    } else {
      slotAir.type = kAircraftSlotFree;
      slotAir.assigned = slotAir.inHangar = 0;
    }
    s.aircraft[k] = slotAir;
  }
  gShips[slot] = s;
  gShipLowFuelWarned[slot] = 0;
  return true;
}

void ScenSetPlayerView() {
  const int32_t own = gPlayerSide == 1 ? 1 : 0;
  // With side 1 as the player, the own range is entries 2 and 3 and the enemy range entries 0 and
  // 1.
  gOwnShipRange[0] = gSideShipRange[2 * own];
  gOwnShipRange[1] = gSideShipRange[2 * own + 1];
  gEnemyShipRange[0] = gSideShipRange[2 * (1 - own)];
  gEnemyShipRange[1] = gSideShipRange[2 * (1 - own) + 1];
  gCurrentShip = gOwnShipRange[0];

  gCurrentUnit = gCurrentShip != -1 ? gShips[gCurrentShip].taskForce : -1;
  // Without a task force to show, a missing or docked ship gives way to the side's first active
  // base. If there is none, both values stay as they are.
  if (gCurrentUnit == -1 && (gCurrentShip == -1 || gShips[gCurrentShip].status == SHIPSTATUS_DOCKED)) {
    const int16_t base = ScenFirstActiveBase(own);
    if (base != -1) {
      gCurrentUnit = kUnitBaseFirst + base;
      gCurrentShip = -1;
    }
  }
}

void ScenReplanRoutes(int32_t side) {
  for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
    // Reset ahead of the checks below, so that task forces they skip are covered too.
    gTfEngaged[side][t] = 0;
    const TaskForce& tf = gTaskForces[side][t];
    const int16_t flagship = tf.flagship;
    if (flagship < 0 || flagship >= gShipCount || tf.order != ORDER_FOLLOW_PLOT) continue;
    const Ship& ship = gShips[flagship];
    // Only the leg from the flagship to the first route point is tested; when it is blocked, the
    // whole way to the destination is planned anew.
    if (GeoSeaLineClear(ship.x, ship.y, tf.route[0].x, tf.route[0].y) == 0) {
      NavFindPath(t, static_cast<int16_t>(side), flagship, tf.destX, tf.destY);
    }
  }
}

void ScenSetRadar(int32_t side, const ScenarioTail& tail) {
  const int16_t first = gSideShipRange[2 * side];
  const int16_t last = gSideShipRange[2 * side + 1];
  if (first < 0) return;
  for (int16_t i = first; i <= last; ++i) {
    // The tables count within the side, so the third ship of side 1 reads entry kRadarBytesPerSide
    // + 2 wherever its block begins in the world.
    const int32_t at = side * kRadarBytesPerSide + (i - first);
    gShips[i].surfaceRadar = tail.radar[0][at];
    gShips[i].airRadar = tail.radar[1][at];
    gShips[i].fireControlRadar = tail.radar[2][at];
  }
}
