// Bodies for the names of simulation modules that are not built yet, one
// block per owner header. No stand-in logic: a module that lands deletes its
// block.
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/ui.h"

// sim/ai.h
void AiTfAirOperations(int16_t, int16_t) {}

// sim/air.h
void AirCarrierReadiness(int16_t) {}
void AirReturnShipGroups(int16_t, int16_t) {}
void AirTickFlightEndurance() {}
void AirTickEndurance() {}
int32_t AirGroupHomeUnit(int16_t, int16_t) { return -1; }
const char* AirGroupTypeName(int16_t, int16_t) { return ""; }
const char* AirFlightTypeName(int16_t) { return ""; }
int32_t gAircraftLost[2] = {0, 0};
int32_t AirLaunchAttackOnBase(int16_t, int16_t, int16_t) { return 0; }
int32_t AirLaunchAttackOnShip(int16_t, int16_t, int16_t) { return 0; }

// sim/air_pass.h
void AirFlyAircraft() {}
void AirUpdateGroups() {}
void AirUpdateBases() {}
void AirFlakFire() {}

// sim/ui.h
int32_t UiTfDetachQuestion(int16_t, const char*) { return 0; }
