// The working copy of one ship class, taken apart from the ship database
// image: the class's Ship template, its 96-byte block and its per-ship
// arrays, each in an arena block. Every command that needs class values
// loads the class first; one class is held at a time.
#pragma once

#include <cstdint>

#include "core/world/world.h"

// The 17 arrays in release order: cells, cell bounds, cell states, gun
// mounts, torpedo mounts, directors, magazines, the eight system lists,
// the catapults and the hangars.
inline constexpr int32_t kEdClassBlocks = 17;

struct EdClassCopy {
  int32_t shipClass = -1;  // -1 nothing loaded
  Ship tmpl{};
  uint8_t block96[kShipBlock96Size] = {};
  void* blocks[kEdClassBlocks] = {};
  int32_t blockBytes[kEdClassBlocks] = {};
  // The index entry's profile layout and picture, for the ship briefing.
  int8_t profileLayout = 0;
  uint8_t profilePicture = 0;
};
extern EdClassCopy gEdClass;

// Releases the copy held, then loads `cls`. A class outside the database
// leaves nothing loaded (an empty template) and returns false.
bool EdClassLoad(int32_t cls);
// Frees every block held, in release order, and clears the copy.
void EdClassRelease();

// The ship type of a class (SHIPTYPE_), -1 outside the database, and the
// abbreviation the lists and captions show for a type ("BB " .. "CS ", each
// ending with a blank; "" outside the types).
int32_t EdClassType(int32_t cls);
const char* EdTypeAbbrev(int32_t type);
// The class's name ("" outside the database), valid until the next call.
const char* EdClassName(int32_t cls);
