// The SHIP screen: the ships of the side being edited, their places,
// loads and radar.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdShipEnter();
void EdShipUpdate();
void EdShipLeave(int32_t unused);
void EdShipKey(int32_t key, const InputEvent* event);
void EdShipMouse(const InputEvent* event);

struct Control;
struct Dialog;

// A side holds at most this many ships, and a scenario at most kMaxShips.
inline constexpr int32_t kEdShipsPerSide = 150;

// The slot after and before gEdShip in the side's used slots, wrapping;
// -1 when the side has none.
int32_t EdShipNextSlot();
int32_t EdShipPrevSlot();
// Whether one more ship may join the side being edited.
bool EdShipRoomForOne();
// Adds the side's `row`-th free roster entry as a new ship in port at
// `base`, arriving after `arrival` days, and makes it current. False when
// there is no room or no such row.
bool EdShipAddFromRoster(int32_t row, int32_t base, int32_t arrival);
// Removes the current ship: its name back to the roster, task forces and
// guides moved down over the gap, a task force it led dissolved.
void EdShipRemoveCurrent();

// Step rules of the number fields.
int32_t EdStepArrival(int32_t days, int32_t step);  // wraps 0..199
int32_t EdStepPort(int32_t base, int32_t step);      // active bases of the side, -1 NONE
int32_t EdStepTfField(int32_t tf, int32_t step);     // task forces in use, wrapping
int32_t EdStepCargoTroops(int32_t troops, int32_t supplies, int32_t capacity, int32_t step);
int32_t EdStepCargoSupplies(int32_t supplies, int32_t troops, int32_t capacity, int32_t step);
int32_t EdStepShipFuel(int32_t fuel, int32_t capacity, int32_t step);

int32_t EdShipRemove(Control* control);
int32_t EdShipSetup(Control* control);
int32_t EdShipAircraftDialog(Control* control);
int32_t EdShipCargoDialog(Control* control);
int32_t EdShipRadarDialog(Control* control);

extern Dialog gEdShipRight;
extern Dialog gEdShipLower;
extern Dialog gEdShipAddDialog;
extern Dialog gEdShipSetupDialog;
extern Dialog gEdShipAircraftDialog;
extern Dialog gEdShipCargoDialog;
extern Dialog gEdShipRadarDialog;
extern Dialog gEdShipRemoveDialog;
