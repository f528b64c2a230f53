// Ship instantiation: a ship slot is built from its class in the ship
// database. The Ship record is copied from the class template and the
// variable parts of the class (compartment grid, mounts, directors, magazines,
// system lists) are copied into arena blocks found through the per-ship
// tables of core/world/shiparrays.h.
#pragma once

#include <cstdint>

#include "core/world/shiparrays.h"

// Clears the slot's 17 array pointers, and with them its grid dimensions and
// counts, so that no count ever outlives its block. Called for every slot
// before it is built.
void ShipClearArrays(int32_t slot);

// Builds the slot from class `cls`: the class number and index-entry values,
// the Ship record (its name the class name and one blank), the compartment
// grid, the turret plan, the mounts, directors, magazines and system lists.
// A class without torpedo mounts gets torpedo type -1. False, with nothing
// changed, for a slot or class outside the tables.
bool ShipInitFromClass(int32_t slot, int32_t cls);

// Takes the slot's blocks from the arena, sized by its grid dimensions and
// counts, in the order the blocks lie in: cells, cell bounds, cell states,
// gun mounts, torpedo mounts, directors, magazines, the eight system lists,
// catapults, hangars. The contents are not set. The class builder and the
// saved-game reader both take their blocks this way.
void ShipTakeArrays(int32_t slot);

// Releases every block of the slot in the order above, then clears its
// pointers (ShipClearArrays).
void ShipFreeArrays(int32_t slot);

// ShipFreeArrays for every slot 0 .. gShipCount - 1; run at the end of every
// session.
void ShipFreeAllArrays();
