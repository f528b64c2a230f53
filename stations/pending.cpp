// Bodies for the names of station modules that are not built yet, one block
// per owner header. No stand-in logic: a module that lands deletes its block.
#include "stations/brief.h"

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
