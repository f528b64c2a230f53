// Bodies for the names of simulation modules that are not built yet, one
// block per owner header. No stand-in logic: a module that lands deletes its
// block.
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/port.h"
#include "sim/shell.h"
#include "sim/tf.h"
#include "sim/torp.h"
#include "sim/ui.h"

// sim/ai.h
void AiShipDecide(int16_t) {}
void AiTfReact(int16_t, int16_t) {}
void AiTfAirOperations(int16_t, int16_t) {}
void AiDefendBase(int16_t, int16_t) {}
void AiPickOperationArea(int16_t, int16_t, int32_t) {}

// sim/air.h
void AirCarrierReadiness(int16_t) {}
void AirReturnShipGroups(int16_t, int16_t) {}
void AirTickFlightEndurance() {}
void AirTickEndurance() {}
int32_t AirGroupHomeUnit(int16_t, int16_t) { return -1; }
const char* AirGroupTypeName(int16_t, int16_t) { return ""; }
const char* AirFlightTypeName(int16_t) { return ""; }
int32_t gAircraftLost[2] = {0, 0};

// sim/air_pass.h
void AirFlyAircraft() {}
void AirUpdateGroups() {}
void AirUpdateBases() {}
void AirFlakFire() {}

// sim/dmg.h
void DmgFloodingStep(int16_t) {}
void DmgFireStep(int16_t) {}
void DmgStepFireFlooding(int16_t) {}
void DmgCollision(int16_t, float) {}
float DmgPercentDestroyed(int16_t) { return 0.0f; }

// sim/gun.h
void GunUpdateDirectors() {}
void GunUpdateTurrets() {}
void ShipTickWeaponTimers() {}

// sim/port.h
void PortHourlyUpdate() {}
void PortDailyLogistics() {}
void PortGroundCombat() {}

// sim/shell.h
void ShellUpdateAll() {}
void EnvTickEffects() {}

// sim/tf.h
void TfCheckFuel(int16_t, int16_t) {}
void TfUnloadStep(int16_t, int16_t) {}
void TfBombardStep(int16_t, int16_t) {}
void TfStartUnloading(int16_t, int16_t) {}
void TfStartBombarding(int16_t, int16_t) {}

// sim/torp.h
void TorpRunAll() {}
void AiTorpedoFire() {}

// sim/ui.h
int32_t UiTfDetachQuestion(int16_t, const char*) { return 0; }
