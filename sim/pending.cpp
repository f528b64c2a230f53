// Bodies for the names of simulation modules that are not built yet, one
// block per owner header. No stand-in logic: a module that lands deletes its
// block.
#include "sim/ai.h"
#include "sim/air_pass.h"
#include "sim/tf.h"
#include "sim/ui.h"

// sim/ai.h
void AiShipDecide(int16_t) {}
void AiTfReact(int16_t, int16_t) {}
void AiDefendBase(int16_t, int16_t) {}
void AiPickOperationArea(int16_t, int16_t, int32_t) {}

// sim/air_pass.h
void AirUpdateBases() {}

// sim/tf.h
void TfCheckFuel(int16_t, int16_t) {}
void TfUnloadStep(int16_t, int16_t) {}
void TfBombardStep(int16_t, int16_t) {}

// sim/ui.h
int32_t UiTfDetachQuestion(int16_t, const char*) { return 0; }
