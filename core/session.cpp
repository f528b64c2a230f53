#include "core/session.h"

#include "platform/inp.h"

// gStationRequested, gStationCurrent, gHoldFlags and gPassPhase are defined
// with the simulation's session state in sim/pending_sim.cpp.
int8_t gSessionState;
uint8_t gFastMode;
int16_t gTimeLevel;
int32_t gPassCount;
int32_t gPassStartCs;
uint8_t gActivityFlags[kActivityKinds];

uint32_t ClockNowCs() { return InpClockCs(); }
