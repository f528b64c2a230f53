// What a benchmark of a loaded battle leaves behind for the next: the sound
// kit, the bound host, the per-ship arrays and the maps, all pointing into an
// arena that the next benchmark starts afresh.
#pragma once

#include <cstdint>

#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "sound/qim.h"

inline void BenchResetWorld() {
  // As the program's end stops them, while the host is still there.
  QimStopMusic(QIM_MUSIC_CD);
  QimShutdown();
  HostBind(nullptr);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  for (int16_t& row : gLandMapRows) row = kLandRowAllSea;
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
}
