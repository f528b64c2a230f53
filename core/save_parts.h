// The saved game's layout, shared by its writer, its checks and its reader.
//
// A saved game is a raw dump of the battle, little-endian and packed, with
// no magic, checksum or padding:
//   int32 version (101; older files are below 100, or 100)
//   part A, 62,122 bytes with the version: clock, schedule and selection,
//     weather and light, the sighting tables, the ship blocks and the grid
//     dimensions, outside-view and profile values of ship slots 0..199
//   one group per ship slot 0 .. ship count - 1: the Ship record, its cells,
//     cell bounds and cell states (sized by the slot's grid from part A), the
//     turret plan, the contact flag, then each of the mounts, directors,
//     magazines, system lists, catapults and hangars preceded by its count
//   part B: the per-ship and per-side tables, the moving objects, the bases,
//     the messages, contacts, options and routes (188,064 bytes at 101; a
//     file below 100 holds side 0's watch points only, one of 100 or below
//     ends before the routes).
// Trust begins only once every count, index and length has been checked
// against the file's size and the tables (save_check.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "core/world/db.h"

// One run of bytes of the layout and the live memory it is copied from or to.
struct SaveBlock {
  uint8_t* data;
  int32_t bytes;
};
using SaveBlocks = std::vector<SaveBlock>;

inline constexpr int32_t kSaveVersion = 101;
inline constexpr int32_t kSaveVersionLong = 100;     // from here the watch points of both sides
inline constexpr int32_t kSaveVersionRoutes = 101;   // from here the base routes
inline constexpr int32_t kSavePartABytes = 62122;    // with the version
inline constexpr int32_t kSaveShipBytes = 367;
inline constexpr int32_t kSavePartBBytes = 188064;   // at version 101

// Part A after the version; part B as the version holds it.
void SavePartABlocks(SaveBlocks& out);
void SavePartBBlocks(int32_t version, SaveBlocks& out);
// The group of a built slot, sized by the slot's grid and counts.
void SaveShipBlocks(int32_t slot, SaveBlocks& out);

// Where the parts of the ship group at `group` lie, for a slot of grid
// `dims` (offsets from the group's start; templateAt 0, bytes the whole
// group): false when a count is outside its list's limits or the group runs
// past the `left` bytes there are.
bool SaveShipGroupLayout(const uint8_t* group, int64_t left, const int16_t (&dims)[3], ShipClassLayout& c);

// The sum of the blocks' bytes, and where the block of `data` starts within
// them (-1 when it is not one of them).
int64_t SaveBlocksBytes(const SaveBlocks& blocks);
int64_t SaveBlockOffset(const SaveBlocks& blocks, const void* data);

// The reader's checks of a whole file image. 0 when it may be loaded; else
// a short text that names what is wrong.
const char* SaveCheckImage(const uint8_t* image, int64_t size);
