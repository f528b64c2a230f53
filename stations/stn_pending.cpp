// The ship stations' and briefings' routines until those screens
// are built: they draw nothing and return.
#include "stations/aop.h"
#include "stations/brg.h"
#include "stations/brief.h"
#include "stations/dcs.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "stations/sub.h"
#include "stations/tst.h"

// Gives a group of station entry points empty bodies, so that code calling them links and runs
// without effect. No state is read or changed and no event is looked at, so these bodies do not
// depend on any order of calls.
void BrgEnter() {}
void BrgUpdate() {}
void BrgLeave() {}
// The parameters stay unnamed because nothing reads them, but their types must match the
// declaration: C++ takes a different list as another overload and leaves the declared one
// undefined.
void BrgKey(uint16_t, const InputEvent*) {}
void BrgMouse(const InputEvent*) {}

void GstEnter() {}
void GstUpdate() {}
void GstLeave() {}
void GstMouse(const InputEvent*) {}

void TstEnter() {}
void TstUpdate() {}
void TstLeave() {}
void TstMouse(const InputEvent*) {}

void AopEnter() {}
void AopUpdate() {}
void AopLeave() {}
void AopKey(uint16_t, const InputEvent*) {}
void AopMouse(const InputEvent*) {}

void DcsEnter() {}
void DcsUpdate() {}
void DcsLeave() {}
void DcsKey(uint16_t, const InputEvent*) {}
void DcsMouse(const InputEvent*) {}

void LookEnter() {}
void LookUpdate() {}
void LookLeave() {}
void LookKey(uint16_t, const InputEvent*) {}
void LookMouse(const InputEvent*) {}
// Returns nothing, so a caller cannot tell that no camera was moved.
void LookUpdateEventCamera() {}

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

void SubRunOpsDialog() {}
