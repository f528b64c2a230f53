/*
 * Builds a new world from one scenario file. ScenLoad reads the file into an image of its own, and
 * only after that has succeeded does it clear the world and copy the header and tables into the
 * live globals. The ships come next, because they need the side ranges and the bases already in
 * place, and the view, routes and radar come last because they need the ships. A ship that cannot
 * be built makes the whole load a refusal.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/scen_build.h"
#include "core/scen_load.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/smoke.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "map/map.h"
#include "sim/air.h"
#include "sim/shell.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

// An int32_t can hold the sum of 214 values of this size.
constexpr int32_t kBaseVictoryPointsMax = 10000000;

// Each copy takes its length from the live table, so the tail's arrays must have the same layout
// and size.
void TakeTables(const ScenarioTail& t) {
  std::memcpy(gTaskForces, t.taskForces, sizeof gTaskForces);
  gBaseCount = t.baseCount;
  std::memcpy(gBases, t.bases, sizeof gBases);
  // Victory points that the review's sums of all bases can hold.
  for (Base& b : gBases) {
    const int32_t points = b.victoryPoints;
    b.victoryPoints = std::clamp<int32_t>(points, -kBaseVictoryPointsMax, kBaseVictoryPointsMax);
  }
  std::memcpy(gOpAreas, t.opAreas, sizeof gOpAreas);
  std::memcpy(gBasePatrolPoints, t.patrolPoints, sizeof gBasePatrolPoints);
  std::memcpy(gScenarioSpare, t.spare, sizeof gScenarioSpare);
  std::memcpy(gSubPatrols, t.subPatrols, sizeof gSubPatrols);
  std::memcpy(gWatchPoints, t.watchPoints, sizeof gWatchPoints);
  std::memcpy(gBaseRoutes, t.routes, sizeof gBaseRoutes);
  if (gUseScenarioSettings != 0) std::memcpy(gCustomizer, t.customizer, sizeof gCustomizer);
  std::memcpy(gSideTexts, t.sideTexts, sizeof gSideTexts);
}

void ClearSmoke() {
  for (SmokeCloud& cloud : gSmokeClouds) cloud.countdown = -1;
  gSmokeActive = 0;
}

// A new battle's formations start without the last battle's turning points,
// and its saves carry none of their positions.
void ClearTrackHistory() {
  for (auto& ship : gTrackHistory)
    for (TrackPoint& point : ship) point = TrackPoint{0, 0, kTrackPointFree};
}

}  // namespace

int32_t ScenLoad() {
  auto image = std::make_unique<ScenarioImage>();
  ScenFault fault = SCENFAULT_NONE;
  const int32_t read = ScenReadFile(*image, fault);
  // A result of -1 leaves the present world untouched; any other failure clears it.
  if (read == -1) return -3;
  if (read != 0) return ScenRefuse(fault);

  WorldClear();
  MapResetView();
  ScenApplyHeader(image->header);
  TakeTables(image->tail);
  ScenLoadTheatreMaps();
  ClearSmoke();
  ClearTrackHistory();
  TfForgetGuideLegs();
  CombatClearTables();
  AirClearTables();
  for (auto& side : gTfFuelNoticeDelay)
    for (int32_t& delay : side) delay = 0;

  // Looked up only now because the search reads gBases, which TakeTables has just filled.
  const int16_t homeBase[kSideCount] = {ScenFirstActiveBase(0), ScenFirstActiveBase(1)};
  for (int16_t i = 0; i < gShipCount; ++i) {
    // If side 1 starts at slot 12, slot 11 is side 0 and slot 12 is side 1. Without the test for
    // -1, a scenario with no side-1 ships would put every slot on side 1.
    const int32_t side = gSideShipRange[2] != -1 && i >= gSideShipRange[2] ? 1 : 0;
    if (!ScenBuildShip(i, image->ships[static_cast<size_t>(i)], gSideShipRange[2 * side], homeBase[side])) {
      return ScenRefuse(SCENFAULT_SHIP_CLASS);
    }
  }
  ScenSetPlayerView();

  gWeather = image->tail.weather;
  EnvSetDaylight();
  for (int32_t side = 0; side < kSideCount; ++side) {
    ScenReplanRoutes(side);
    ScenSetRadar(side, image->tail);
  }
  return 0;
}
