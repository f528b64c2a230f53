// Unit selection: the player's current unit (a task force, a base or a
// single ship) and current ship, kept consistent, and the ordered lists that
// PgUp, PgDn and the message bar's unit buttons step through.
#pragma once

#include <cstdint>

// Scratch list shared by the routines here (and by the ship masks they ask
// for): the unit list of TfBuildUnitList, the air-ops list of
// KeyAirOpsUnitList, or a ship mask.
inline constexpr int32_t kUnitListEntries = 228;
inline constexpr int32_t kAirOpsListEntries = 218;
inline constexpr int32_t kAirOpsBaseEntry = 200;
extern int16_t gUnitScratch[kUnitListEntries];

// Entry k := k for each unit k of the side (task forces with a flagship,
// active bases of the side as 10 + k, ships in play of no task force as
// 28 + k), -1 elsewhere. Returns the number of units.
int32_t TfBuildUnitList(int32_t side, int16_t* list);
// The next (+1) or previous (-1) unit of the player's side, wrapping. A ship
// unit becomes the current ship on the ship bridge, with no current unit.
void TfSelectNextUnit(int32_t direction);
// The next or previous ship of the current task force, wrapping; the next
// unit when the task force has no active ship.
void TfSelectNextShip(int32_t direction);
// The next or previous own ship in play, wrapping, entering the station
// afresh; when none is left the game is over.
void ShipSelectNextOwn(int32_t direction);
// Entries 0..199: the side's ships in play with aircraft, by task force
// (ships of none last), packed from the front; entry 200 + k := 200 + k for
// each active base k of the side with aircraft; -1 elsewhere. Returns the
// number of used entries.
int32_t KeyAirOpsUnitList(int32_t side, int16_t* list);
// Steps through that list; nothing with fewer than two entries.
void KeyAirOpsNextUnit(int32_t direction);
// PgUp (+1) and PgDn (-1): the stepping the requested station calls for,
// then a station that the new unit can show.
void KeyNextUnit(int32_t direction);
