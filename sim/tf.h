// Task forces: the per-pass driver, health and common limits, the order
// step with its route, patrol and intercept logic, and the formation set-up.
#pragma once

#include <cstdint>

#include "core/world/world.h"

// Arrival radius of the task-force steps.
inline constexpr int32_t kTfArrival = 15000;
inline constexpr int32_t kTfArrivalStrategic = 30000;
// A status countdown of this value marks a ship the player was asked about.
inline constexpr int32_t kTfAskedMark = 999;

// Per task force, 1 from the engagement step that steers its guide at a
// firing position to the next one that does not: the guide's own formation
// step keeps the engagement's speed meanwhile.
extern uint8_t gTfEngaged[kSideCount][kTaskForcesPerSide];

void TfUpdateAll();
// 0 when the task force vanished (no flagship afloat, no ships), else -1.
int32_t TfCheckShipHealth(int16_t side, int16_t tf);
void TfExecuteMission(int16_t side, int16_t tf);
void TfSetSpeed(int16_t side, int16_t tf, int16_t guide);
int32_t TfRouteLength(int16_t side, int16_t tf);
void TfFollowRoute(int16_t side, int16_t tf);
// The legs the guides were steering along belong to the battle that placed
// them: a loaded battle or game starts without them.
void TfForgetGuideLegs();
// 1 when the task force should break off and go home, else 0.
int32_t TfIsMissionDone(int16_t side, int16_t tf);
// -1 when an afloat member in FORMATION has that track point recorded, else 0.
int32_t TfHasShipInFormationSlot(int16_t side, int16_t tf, int32_t slot);
int32_t TfCountActiveShips(int16_t side, int16_t tf);
void TfStop(int16_t side, int16_t tf);
// Order RETURN TO BASE, mission COMPLETED, the route to the approach point
// of the flagship's home base (planned round land when the way is blocked).
void TfSendHome(int16_t side, int16_t tf);

// The first free task-force slot of the side, made ready to be formed
// (computer-run, flagship and guide kTfFlagshipForming, no route, named
// "TF " and 101 + slot); -1 when all are used.
int16_t TfAllocate(int16_t side);
// The route from base `from` to base `to`: the preset base route followed
// by the destination, or else (route point 0 already the destination) a
// path round land when the straight line crosses it.
void TfPlotRoute(int16_t side, int16_t tf, int16_t from, int16_t to);

// Formation stations and the guide.
void TfSetupFormation(int16_t side, int16_t tf);
void TfArrangeRings(int16_t side, int16_t tf);

// Fuel, unloading and bombardment; the port starters.
// Task-force passes before the next FUEL LOW notice of a player's task force.
extern int32_t gTfFuelNoticeDelay[kSideCount][kTaskForcesPerSide];
// Every route point of the task force unused.
void TfClearWaypoints(int16_t side, int16_t tf);
void TfCheckFuel(int16_t side, int16_t tf);
void TfUnloadStep(int16_t side, int16_t tf);
void TfBombardStep(int16_t side, int16_t tf);
void TfStartUnloading(int16_t side, int16_t tf);
void TfStartBombarding(int16_t side, int16_t tf);
