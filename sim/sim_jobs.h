// What the game clock, the scenario loader and the event messages call in
// modules that are not built yet: the sighting pass, the end and fast-mode
// tests, the air and port jobs. Each keeps the name its module will give
// it; until that module lands, sim_jobs_pending.cpp holds bodies that do
// nothing, and each is removed from there as its module brings it.
#pragma once

#include <cstdint>

// The session state and the centisecond clock that these callers read.
#include "core/session.h"

// Sighting, every 5 game seconds.
void EnvSightingPass();
// Fast-mode test (every 5 game seconds), the end test for a side without
// ships (every minute) and the submarine patrols' attacks (minute 48).
void GameFastModeTest();
void GameEndTestSunk();
void GameSubPatrolAttacks();
// The outside view's palette for the time of day, every game minute.
void LookSetDaylightPalette(int32_t mode);
// Endurance of air groups and of flights, every game minute.
void AirTickFlightEndurance();
void AirTickEndurance();
// Ships in port (hourly), base logistics (midnight), ground combat (6-hourly).
void PortHourlyUpdate();
void PortDailyLogistics();
void PortGroundCombat();
// Air groups and flights as the messages name them: a group's home unit (a
// ship index, or 200 + a base index; -1 none) and aircraft type name, and a
// flight's aircraft type name ("" when there is none).
int32_t AirGroupHomeUnit(int16_t side, int16_t group);
const char* AirGroupTypeName(int16_t side, int16_t group);
const char* AirFlightTypeName(int16_t flight);

// The message bar's printing and arrow buttons, which the event messages use.
#include "core/msgbar.h"
