// The compartment generator: lays out a class's grid, mounts, directors,
// magazines and system lists from its hull and arrangement, all in the
// programs' own records, ready to be written into SHIP.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "tools/shipdb/source.h"

namespace shipdb {

// One class as SHIP.DAT stores it.
struct ClassImage {
  ShipClassIndexEntry entry{};  // length filled in when encoded
  int16_t decks = 0, rows = 0, columns = 0;
  Ship ship{};
  std::vector<int16_t> cells;   // decks x rows x columns
  std::vector<int16_t> bounds;  // (decks + 1) x rows x columns
  std::vector<CompartmentCell> states;
  std::array<uint8_t, kShipBlock96Size> plan{};
  std::vector<GunMount> guns;
  std::vector<TorpMount> torps;
  std::vector<GunDirector> directors;
  std::vector<Magazine> magazines;
  std::array<std::vector<uint8_t>, kShipSystemListCount> lists;
  std::vector<uint8_t> catapults, hangars;
};

struct ArtNumbers {
  uint8_t model = 0;
  int32_t scale = 100;
  int8_t layout = 0;
  uint8_t profile = 0;
};

// The art numbers of every class of the nations (in NATION_ order), in
// SHIP.DAT's order. Throws std::runtime_error on a number out of range or a
// shared profile that names no earlier class.
std::vector<ArtNumbers> ArtNumbersFor(const std::vector<NationSource>& nations);

// Throws std::runtime_error naming the class when its arrangement cannot be
// laid out within the grid or the limits above.
ClassImage BuildClass(const NationSource& nation, const ClassSource& cls, const ArtNumbers& art);

// The record bytes of one class, in the order the ship builder reads them.
std::vector<uint8_t> EncodeClass(const ClassImage& image);

}  // namespace shipdb
