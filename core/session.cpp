/*
 * Defines the session's shared state, zero at program start, and forwards the centisecond clock.
 */
#include "core/session.h"

#include "platform/inp.h"

int8_t gStationRequested;
int8_t gStationCurrent;
int8_t gHoldFlags;
int32_t gPassPhase;
int8_t gSessionState;
uint8_t gFastMode;
int16_t gTimeLevel;
int32_t gPassCount;
int32_t gPassStartCs;

uint32_t ClockNowCs() { return InpClockCs(); }
