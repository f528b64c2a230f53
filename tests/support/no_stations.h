// For runs of the simulation without a screen: while it lives, the session
// enters no station (their screens need the input and video of a host) but
// still runs the per-pass and battle-start work of the game's table.
#pragma once

#include "core/stn.h"

namespace support {

class NoStationScreens {
 public:
  NoStationScreens() {
    table_.passStart = gStnGameTable.passStart;
    table_.battleStart = gStnGameTable.battleStart;
    saved_ = gStnTable;
    gStnTable = &table_;
  }
  ~NoStationScreens() { gStnTable = saved_; }
  NoStationScreens(const NoStationScreens&) = delete;
  NoStationScreens& operator=(const NoStationScreens&) = delete;

 private:
  StnTable table_{};
  const StnTable* saved_ = nullptr;
};

}  // namespace support
