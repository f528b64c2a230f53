// The steps that loading a scenario and merging a random battle's second
// half share.
#pragma once

#include <cstdint>

#include "core/world/scenfile.h"

// Refuses a file: releases every ship's arrays, clears the world and the
// scenario blocks, shows the notice and returns -3.
int32_t ScenRefuse(ScenFault fault);

// The first base in play (state not -1) of the side, -1 when there is none.
int16_t ScenFirstActiveBase(int32_t side);

// Builds slot `slot` from entry e of the side whose first slot is
// `sideFirst`; false when its class cannot be built.
bool ScenBuildShip(int16_t slot, const ScenarioShip& e, int16_t sideFirst, int16_t homeBase);

// The player's own and enemy blocks, the current ship and unit.
void ScenSetPlayerView();

// Routes of the side's task forces that follow a plotted route through land
// are planned again.
void ScenReplanRoutes(int32_t side);

// Radar grades of the side's ships from the file's tables.
void ScenSetRadar(int32_t side, const ScenarioTail& tail);
