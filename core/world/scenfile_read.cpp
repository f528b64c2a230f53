/*
 * Turns the bytes of a scenario file into a ScenarioImage or returns the fault that stops it.
 * ScenFileDecode tests the ship count, the two sides' blocks and the exact size in that order, and
 * fills the image only after they pass, so a rejected file leaves the caller's image untouched.
 * ScenFaultText turns a fault code into its message.
 */
#include <cstring>

#include "core/world/scenfile.h"

namespace {

// Indexed by ScenFault, so the order must follow the enum; an entry left out at the end would be a
// null pointer.
constexpr const char* kFaultTexts[SCENFAULT_COUNT] = {
    "",
    "FILE IS SHORT OR DAMAGED.",
    "MORE THAN 200 SHIPS.",
    "SHIP LIST IS DAMAGED.",
    "UNKNOWN THEATRE.",
    "DATE IS NOT VALID.",
    "UNKNOWN SHIP CLASS.",
    "SHIP ENTRY IS DAMAGED.",
    "TASK FORCE ENTRY IS DAMAGED.",
    "BASE ENTRY IS DAMAGED.",
    "WEATHER IS NOT VALID.",
    "SUBMARINE PATROL IS DAMAGED.",
    "RADAR GRADE IS NOT VALID.",
    "HALVES OF DIFFERENT THEATRES.",
};

// One side's block: (-1, -1) without ships, else first .. first + count - 1.
bool SideBlockValid(int16_t first, int16_t last, int32_t expectedFirst, int32_t& count) {
  if (first == -1 && last == -1) {
    count = 0;
    return true;
  }
  if (first != expectedFirst || last < first) return false;
  count = last - first + 1;
  return true;
}

}  // namespace

const char* ScenFaultText(ScenFault fault) {
  return fault >= 0 && fault < SCENFAULT_COUNT ? kFaultTexts[fault] : "";
}

ScenFault ScenFileDecode(const uint8_t* data, size_t size, ScenarioImage& image) {
  if (data == nullptr || size < static_cast<size_t>(kScenarioHeaderBytes)) return SCENFAULT_SIZE;
  ScenarioHeader header;
  std::memcpy(&header, data, sizeof header);
  const int32_t count = header.shipCount;
  if (count > kMaxShips) return SCENFAULT_SHIP_COUNT;
  if (count < 0) return SCENFAULT_SIDE_RANGES;
  int32_t side0 = 0;
  int32_t side1 = 0;
  // The second block must start where the first ends: 3 and 2 ships need 0, 2, 3, 4.
  if (!SideBlockValid(header.sideRange[0], header.sideRange[1], 0, side0) ||
      !SideBlockValid(header.sideRange[2], header.sideRange[3], side0, side1) || side0 + side1 != count) {
    return SCENFAULT_SIDE_RANGES;
  }
  // The count is within 0 .. kMaxShips here; surplus bytes are refused just as missing ones are.
  if (size != static_cast<size_t>(ScenarioFileBytes(count))) return SCENFAULT_SIZE;

  image.header = header;
  image.ships.resize(static_cast<size_t>(count));
  const uint8_t* at = data + kScenarioHeaderBytes;
  if (count > 0) std::memcpy(image.ships.data(), at, static_cast<size_t>(count) * kScenarioShipBytes);
  at += static_cast<size_t>(count) * kScenarioShipBytes;
  std::memcpy(&image.tail, at, sizeof image.tail);
  return SCENFAULT_NONE;
}
