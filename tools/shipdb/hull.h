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

// The damage model's cell content codes: a base code plus the index of the
// entry in the class's list that the cell holds.
enum CellCode : int16_t {
  CODE_SUPERSTRUCTURE = 0,
  CODE_VOID = 1,
  CODE_EMPTY = 2,
  CODE_BRIDGE = 3,      // 2 bridges
  CODE_TURRET = 5,      // 30 gun mounts
  CODE_TORP_MOUNT = 35, // 10 torpedo mounts
  CODE_MAGAZINE = 45,   // 10 magazines
  CODE_DIRECTOR = 55,   // 10 directors
  CODE_BOILER = 65,     // 20 boiler rooms
  CODE_ENGINE = 85,     // 20 engine rooms
  CODE_FUNNEL = 105,    // 4 funnels
  CODE_SHAFT = 109,     // 5 shafts
  CODE_SCREW = 114,     // 5 screws
  CODE_RUDDER = 119,    // 2 rudders
  CODE_STEERING = 121,  // 2 steering gears
  CODE_CATAPULT = 123,  // 4 catapults
  CODE_HANGAR = 127,    // 4 hangars
};

// The limits of the codes above, which are also what the stations can show.
inline constexpr int32_t kMaxGunMounts = 30;
inline constexpr int32_t kMaxBatteryMounts = 16;  // turret panels of a gun station
inline constexpr int32_t kMaxTorpMounts = 10;
inline constexpr int32_t kMaxMagazines = 10;
inline constexpr int32_t kMaxDirectors = 10;
// A gun station shows two director panels and two magazine panels of its
// battery; the main battery's directors come first (its panels assign
// mounts to directors 0 and 1).
inline constexpr int32_t kMaxBatteryDirectors = 2;
inline constexpr int32_t kMaxBatteryMagazines = 2;
inline constexpr int32_t kMaxTubes = 8;           // tube lamps of the torpedo station
inline constexpr std::array<int32_t, kShipSystemListCount> kMaxListLength = {2, 20, 20, 4, 5, 5, 2, 2};
inline constexpr int32_t kMaxCatapults = 4;
inline constexpr int32_t kMaxHangars = 4;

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

// Throws std::runtime_error naming the class when its arrangement cannot be
// laid out within the grid or the limits above.
ClassImage BuildClass(const NationSource& nation, const ClassSource& cls, const ArtNumbers& art);

// The record bytes of one class, in the order the ship builder reads them.
std::vector<uint8_t> EncodeClass(const ClassImage& image);

}  // namespace shipdb
