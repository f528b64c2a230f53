// What a benchmark of a loaded battle leaves behind for the next: the bound
// host, the per-ship arrays and the maps, all pointing into an arena that the
// next benchmark starts afresh.
#pragma once

#include <cstdint>

#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/host/host.h"

inline void BenchResetWorld() {
  HostBind(nullptr);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  for (int16_t& row : gLandMapRows) row = kLandRowAllSea;
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
}
