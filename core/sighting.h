// The sighting pass: who sees whom, rebuilt every 5 game seconds (every
// tick in fast mode) into the tables of core/world/sight.h.
#pragma once

void EnvSightingPass();
