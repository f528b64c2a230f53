// Bodies for the names of station modules that are not built yet, one block
// per owner header. No stand-in logic: a module that lands deletes its block.
#include "stations/aop.h"
#include "stations/brief.h"
#include "stations/dcs.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "stations/tst.h"

// stations/aop.h
int32_t gAopListMode = 0;
void AopEnter() {}
void AopUpdate() {}
void AopLeave() {}
void AopKey(uint16_t, const InputEvent*) {}
void AopMouse(const InputEvent*) {}

// stations/brief.h
void BriefShipsEnter() {}
void BriefShipsUpdate() {}
void BriefShipsLeave() {}
void BriefShipsKey(uint16_t, const InputEvent*) {}
void BriefShipsMouse(const InputEvent*) {}
void BriefAircraftEnter() {}
void BriefAircraftUpdate() {}
void BriefAircraftLeave() {}
void BriefAircraftKey(uint16_t, const InputEvent*) {}
void BriefAircraftMouse(const InputEvent*) {}
void BriefGunsEnter() {}
void BriefTorpsEnter() {}
void BriefShipsMenuItem() {}
void BriefAircraftMenuItem() {}
void BriefGunsMenuItem() {}
void BriefTorpsMenuItem() {}

// stations/dcs.h
void DcsEnter() {}
void DcsUpdate() {}
void DcsLeave() {}
void DcsKey(uint16_t, const InputEvent*) {}
void DcsMouse(const InputEvent*) {}

// stations/gst.h
void GstEnter() {}
void GstUpdate() {}
void GstLeave() {}
void GstMouse(const InputEvent*) {}

// stations/look.h
void LookEnter() {}
void LookUpdate() {}
void LookLeave() {}
void LookKey(uint16_t, const InputEvent*) {}
void LookMouse(const InputEvent*) {}

// stations/tst.h
void TstEnter() {}
void TstUpdate() {}
void TstLeave() {}
void TstMouse(const InputEvent*) {}
