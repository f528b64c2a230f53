// The name roster: the names a side's new ships may take, each with its
// class and whether a ship of the scenario bears it already.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/world.h"

#pragma pack(push, 1)
struct ShipNameEntry {
  int32_t freeMark;   // -1 free, 0 taken by a ship of the scenario
  int32_t category;   // the class's ship type (SHIPTYPE_)
  int32_t shipClass;  // SHIP.DAT class; -1 ends the side's list
  char name[22];
  uint8_t month;  // first in service, 1..12
  uint8_t year;   // two digits
};
#pragma pack(pop)
static_assert(sizeof(ShipNameEntry) == 36);
static_assert(offsetof(ShipNameEntry, shipClass) == 8);
static_assert(offsetof(ShipNameEntry, name) == 12);
static_assert(offsetof(ShipNameEntry, month) == 34);

inline constexpr int32_t kEdRosterEntries = 700;
extern ShipNameEntry gEdShipNames[kSideCount][kEdRosterEntries];

// Fills both sides' rosters from the built-in names, each class found by
// its name in the loaded ship database; names of a class the database does
// not hold are left out. Every entry starts free; the entry after the last
// holds class -1.
void EdRosterBuild();
// Marks every entry of both sides free.
void EdRosterFreeAll();
// The first entry of the side (up to the end marker) whose name equals the
// name of the side's ship in `slot` exactly is marked taken (claim) or free
// (release); nothing when none matches.
void EdRosterClaim(int32_t side, int32_t slot);
void EdRosterRelease(int32_t side, int32_t slot);
