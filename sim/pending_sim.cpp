// Bodies that do nothing for the calls of the ship and task-force passes
// whose modules are not built yet. No stand-in logic: each goes when its
// module brings the real one.
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/game.h"
#include "sim/tf.h"
#include "sim/ui.h"

// Damage model.
void DmgFloodingStep(int16_t) {}
void DmgFireStep(int16_t) {}
void DmgStepFireFlooding(int16_t) {}
void DmgCollision(int16_t, float) {}
float DmgPercentDestroyed(int16_t) { return 0.0f; }

// Air groups and carriers.
void AirCarrierReadiness(int16_t) {}
void AirReturnShipGroups(int16_t, int16_t) {}

// The computer side's decisions.
void AiShipDecide(int16_t) {}
void AiTfReact(int16_t, int16_t) {}
void AiTfAirOperations(int16_t, int16_t) {}
void AiDefendBase(int16_t, int16_t) {}
void AiPickOperationArea(int16_t, int16_t, int32_t) {}

// Task-force fuel, unloading and bombardment; port starters; the flag
// bridge; the dialog framework.
void TfCheckFuel(int16_t, int16_t) {}
void TfUnloadStep(int16_t, int16_t) {}
void TfBombardStep(int16_t, int16_t) {}
void TfStartUnloading(int16_t, int16_t) {}
void TfStartBombarding(int16_t, int16_t) {}
void TfRemoveShip(int16_t, int16_t, int16_t) {}
int32_t UiTfDetachQuestion(int16_t, const char*) { return 0; }
