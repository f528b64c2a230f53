// Bodies that do nothing for the calls of sim_jobs.h whose modules are not
// built yet. No stand-in logic: each goes when its module brings the real one.
#include "sim/sim_jobs.h"

void EnvSightingPass() {}
void GameFastModeTest() {}
void GameEndTestSunk() {}
void GameSubPatrolAttacks() {}
void LookSetDaylightPalette(int32_t) {}
void AirTickFlightEndurance() {}
void AirTickEndurance() {}
void PortHourlyUpdate() {}
void PortDailyLogistics() {}
void PortGroundCombat() {}

int32_t AirGroupHomeUnit(int16_t, int16_t) { return -1; }
const char* AirGroupTypeName(int16_t, int16_t) { return ""; }
const char* AirFlightTypeName(int16_t) { return ""; }
