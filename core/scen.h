// Scenario loading: a scenario file becomes the world. A random battle is
// one file loaded whole and side 1 of a second file merged over it.
//
// Every file is checked whole before anything of it is used; a file that
// is short, damaged or out of range is refused with -3 and a notice box,
// and the world is left clean: no half-loaded scenario is ever played.
#pragma once

#include <cstdint>

#include "core/scenfile.h"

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

// Loads the file named in gScratchText. 0 when the world was built; -3 when
// the file could not be opened (nothing changed) or was refused.
int32_t ScenLoad();
// Replaces side 1 of the world just loaded by side 1 of the file named in
// gScratchText. 0, or -3 when it could not be opened (nothing changed) or
// was refused (the world is then cleared).
int32_t ScenMergeSide();

// The scenario blocks' clean state: no areas, points, routes or texts.
void ScenClearTables();

// The checks of the game against its databases and tables, after the
// layout was decoded.
ScenFault ScenCheckImage(const ScenarioImage& image);
