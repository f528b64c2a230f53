/*
 * Holds the live scenario tables and carries a file's header into them. ScenReadHeader reads the
 * raw record into a local copy and hands it to ScenApplyHeader, which sets the description and
 * version here and also the world's theatre, ship count, side ranges, clock and end date.
 */
#include <cstring>

#include "core/world/calendar.h"
#include "core/world/scen.h"
#include "core/world/theatre.h"
#include "platform/file.h"

char gScratchText[kScratchTextBytes];
int32_t gUseScenarioSettings = 1;
char gScenarioDescription[kScenarioDescriptionLines][kScenarioLineChars];
int32_t gScenarioVersion;
OpArea gOpAreas[kSideCount][kOpAreasPerSide];
MapPoint gBasePatrolPoints[kMaxBases][kPatrolPointsPerBase];
int32_t gScenarioSpare[kSideCount];
WatchPoint gWatchPoints[kSideCount][kWatchPointsPerSide];
MapPoint gBaseRoutes[kBaseRouteCount][kRoutePoints];
char gSideTexts[kSideCount][kScenarioSideTextLines][kScenarioLineChars];

// Leaves gScratchText and gUseScenarioSettings alone, so a file name placed in the buffer survives
// the clearing.
void ScenClearTables() {
  std::memset(gScenarioDescription, 0, sizeof gScenarioDescription);
  gScenarioVersion = 0;
  for (auto& side : gOpAreas) {
    for (OpArea& a : side) a = OpArea{-1, -1, -1, -1};
  }
  for (auto& base : gBasePatrolPoints) {
    for (MapPoint& p : base) p = MapPoint{-1, -1};
  }
  gScenarioSpare[0] = gScenarioSpare[1] = 0;
  for (auto& side : gWatchPoints) {
    for (WatchPoint& p : side) p = WatchPoint{-1, -1, -1};
  }
  for (auto& route : gBaseRoutes) {
    for (MapPoint& p : route) p = MapPoint{-1, -1};
  }
  std::memset(gSideTexts, 0, sizeof gSideTexts);
}

void ScenReadHeader(int16_t handle) {
  // Zeroed first, so fields that a short read does not reach are 0.
  ScenarioHeader h{};
  FileRead(handle, &h, sizeof h);
  ScenApplyHeader(h);
}

void ScenApplyHeader(const ScenarioHeader& h) {
  gScenarioVersion = h.version;
  gTheatre = h.theatre;
  std::memcpy(gScenarioDescription, h.description, sizeof gScenarioDescription);
  gShipCount = h.shipCount;
  for (int32_t i = 0; i < 4; ++i) gSideShipRange[i] = h.sideRange[i];
  const CalendarDate start = h.start;
  // The values go in by position, from the second up to the year.
  gClock = GameClock{start.second, start.minute, start.hour, start.day, start.month, start.year};
  gEndDate = h.end;
}
