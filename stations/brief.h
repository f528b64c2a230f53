// The briefings: ships (station 10), aircraft (11), and the static gun (12)
// and torpedo (13) pages, which have no update, leave or input handlers.
#pragma once

#include <cstdint>

struct InputEvent;

void BriefShipsEnter();
void BriefShipsUpdate();
void BriefShipsLeave();
void BriefShipsKey(uint16_t key, const InputEvent* event);
void BriefShipsMouse(const InputEvent* event);
void BriefAircraftEnter();
void BriefAircraftUpdate();
void BriefAircraftLeave();
void BriefAircraftKey(uint16_t key, const InputEvent* event);
void BriefAircraftMouse(const InputEvent* event);
void BriefGunsEnter();
void BriefTorpsEnter();
// Station requests of the menu: the four briefings (10 to 13).
void BriefShipsMenuItem();
void BriefAircraftMenuItem();
void BriefGunsMenuItem();
void BriefTorpsMenuItem();
