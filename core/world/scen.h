// The scenario's tables beside the world (description, areas, points,
// routes, side texts), the file-name buffer the loaders read, and the checks
// of a decoded scenario against the databases and tables.
#pragma once

#include <cstdint>

#include "core/world/scenfile.h"

// The shared text buffer in which the callers pass the file name
// ("SCENARIO\" plus the chosen name).
inline constexpr int32_t kScratchTextBytes = 256;
extern char gScratchText[kScratchTextBytes];

// 1: the scenario's customizer settings replace the current ones.
extern int32_t gUseScenarioSettings;

// The scenario's blocks beside the world tables.
extern char gScenarioDescription[kScenarioDescriptionLines][kScenarioLineChars];
extern int32_t gScenarioVersion;
extern OpArea gOpAreas[kSideCount][kOpAreasPerSide];
extern MapPoint gBasePatrolPoints[kMaxBases][kPatrolPointsPerBase];
extern int32_t gScenarioSpare[kSideCount];
extern WatchPoint gWatchPoints[kSideCount][kWatchPointsPerSide];
extern MapPoint gBaseRoutes[kBaseRouteCount][kRoutePoints];
extern char gSideTexts[kSideCount][kScenarioSideTextLines][kScenarioLineChars];

// Reads the header at the handle's position straight into the live globals
// (version, theatre, description, ship count and side blocks, start date
// into the clock, end date). No check: the pickers preview files with it.
void ScenReadHeader(int16_t handle);

// The same for a header already read.
void ScenApplyHeader(const ScenarioHeader& header);

// The scenario blocks' clean state: no areas, points, routes or texts.
void ScenClearTables();

// The checks of the game against its databases and tables, after the
// layout was decoded.
ScenFault ScenCheckImage(const ScenarioImage& image);

// Reads and decodes the file named in gScratchText and checks it. 0 when it
// is sound, -1 when it cannot be opened, else -3 with `fault` set.
int32_t ScenReadFile(ScenarioImage& image, ScenFault& fault);
