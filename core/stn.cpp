#include "core/stn.h"

#include "core/session.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "platform/vid.h"

namespace {

constexpr int32_t kSfxStationOut = 35;
constexpr int32_t kSfxStationIn = 6;
constexpr int32_t kCentrePan = 64;

// The stations that show the current ship.
bool ShipBound(int32_t station) {
  switch (station) {
    case STATION_SHIP_BRIDGE:
    case STATION_MAIN_GUNS:
    case STATION_SEC_GUNS:
    case STATION_TURRET:
    case STATION_TORPEDO:
    case STATION_DAMAGE:
    case STATION_LOOKOUT: return true;
    default: return false;
  }
}

void FallBackWithoutShip() {
  if (gCurrentShip == -1 && ShipBound(gStationRequested)) gStationRequested = STATION_FLAG_BRIDGE;
}

// A modal station: the dialog runs, then the station shown before it is
// requested again and entered afresh. When none was shown, the flag bridge
// is, so that the request always names a station.
void RunModal(void (*dialog)()) {
  dialog();
  gStationRequested = gStationCurrent >= 0 ? gStationCurrent : int8_t{STATION_FLAG_BRIDGE};
  gStationCurrent = -1;
}

void Run(void (*routine)()) {
  if (routine != nullptr) routine();
}

constexpr StnRoutines kNoStation = {};

}  // namespace

const StnTable* gStnTable = &gStnGameTable;

const StnRoutines& StnRoutinesOf(int32_t station) {
  if (station < 0 || station >= kStationCount) return kNoStation;
  return gStnTable->stations[station];
}

void StnBlackPalette() {
  if (gVidTable.setColour == nullptr) return;
  const uint8_t black[3] = {0, 0, 0};
  for (int32_t i = 0; i < 256; ++i) gVidTable.setColour(i, black);
}

void StnEnter() {
  if (const auto modal = StnRoutinesOf(gStationRequested).modal) RunModal(modal);

  SndPlayEffect(kSfxStationOut, kCentrePan, kCentrePan);
  if (gStationCurrent != -1) StnBlackPalette();
  FallBackWithoutShip();
  Run(StnRoutinesOf(gStationRequested).enter);
  SndPlayEffect(kSfxStationIn, kCentrePan, kCentrePan);
}

void StnUpdate() {
  if (gStationCurrent != gStationRequested) return;
  // The switch to the flag bridge happens on the next pass; this one still
  // updates the station on the screen.
  FallBackWithoutShip();
  // The damage picture changes once a game second at most.
  if (gStationCurrent == STATION_DAMAGE && gPassPhase != 0 && gHoldFlags == 0) return;
  Run(StnRoutinesOf(gStationCurrent).update);
}

void StnLeave(int32_t station) {
  if (station == -1) station = gStationRequested;
  Run(StnRoutinesOf(station).leave);
}
