// The figures of a ship's system lists: the share of each list that is
// intact, counted once after the list last changed.
#include "core/world/shiparrays.h"

namespace {

// ShipSystemIntact's figures by slot and list, valid while the slot's flag
// is set. Static storage starts with every flag clear.
int8_t gIntactFigures[kShipArraySlots][SYSLIST_COUNT];
bool gIntactCounted[kShipArraySlots];

}  // namespace

int32_t ShipPercentIntact(const uint8_t* list, int32_t length) {
  if (list == nullptr || length <= 0) return 100;
  int32_t whole = 0;
  for (int32_t i = 0; i < length; ++i) whole += list[i] == 0 ? 1 : 0;
  return whole * 100 / length;
}

int32_t ShipSystemIntact(int16_t ship, ShipSystemList list) {
  if (!gIntactCounted[ship]) {
    for (int32_t l = 0; l < SYSLIST_COUNT; ++l) {
      gIntactFigures[ship][l] =
          static_cast<int8_t>(ShipPercentIntact(gShipSystemLists[l][ship], gShipSystemListLength[ship][l]));
    }
    gIntactCounted[ship] = true;
  }
  return gIntactFigures[ship][list];
}

void ShipSystemsChanged(int16_t ship) {
  if (ship >= 0 && ship < kShipArraySlots) gIntactCounted[ship] = false;
}
