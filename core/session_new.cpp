// What the main menu does with a loaded battle before its session runs: the
// first station, and for a new battle the fresh session state.
#include "core/msg.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/sighting.h"
#include "core/stn.h"
#include "core/world/activity.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "sim/tf.h"

namespace {

constexpr int32_t kQuietPassesAtStart = 20;
constexpr int32_t kFirstBaseUnit = 10;

}  // namespace

void SessionEnterFirstStation() {
  // The ship bridge when a ship is current and no task force is the current
  // unit, else the flag bridge.
  const bool shipFirst = gCurrentShip != -1 && (gCurrentUnit == -1 || gCurrentUnit >= kFirstBaseUnit);
  gStationRequested = shipFirst ? int8_t{STATION_SHIP_BRIDGE} : int8_t{STATION_FLAG_BRIDGE};
  gStationCurrent = -1;
  StnEnter();
}

void SessionBeginNew() {
  gTimeLevel = 0;
  gPassPhase = 0;
  gFastMode = 0;
  gSurpriseCount = static_cast<int16_t>((3 - gDifficulty) * 30);
  gQuietPasses[0] = gQuietPasses[1] = kQuietPassesAtStart;
  for (uint8_t& flag : gActivityFlags) flag = 0;
  MsgBarClear();
  MsgQueueReset();
  gStnTable->battleStart();
  SessionEnterFirstStation();
  TfUpdateAll();
  gSessionJobs->airUpdateBases();
  EnvSightingPass();
}
