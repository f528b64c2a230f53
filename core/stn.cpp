#include "core/stn.h"

#include "core/cust_pages.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "platform/vid.h"
#include "stations/aop.h"
#include "stations/brg.h"
#include "stations/brief.h"
#include "stations/dcs.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "stations/rev.h"
#include "stations/sub.h"
#include "stations/tst.h"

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

}  // namespace

void StnBlackPalette() {
  if (gVidTable.setColour == nullptr) return;
  const uint8_t black[3] = {0, 0, 0};
  for (int32_t i = 0; i < 256; ++i) gVidTable.setColour(i, black);
}

void StnEnter() {
  if (gStationRequested == STATION_CUSTOMIZER) RunModal(CustRunDialog);
  else if (gStationRequested == STATION_SUB_OPS) RunModal(SubRunOpsDialog);

  SndPlayEffect(kSfxStationOut, kCentrePan, kCentrePan);
  if (gStationCurrent != -1) StnBlackPalette();
  FallBackWithoutShip();

  switch (gStationRequested) {
    case STATION_FLAG_BRIDGE: FbEnter(); break;
    case STATION_SHIP_BRIDGE: BrgEnter(); break;
    case STATION_MAIN_GUNS:
    case STATION_SEC_GUNS:
    case STATION_TURRET: GstEnter(); break;
    case STATION_TORPEDO: TstEnter(); break;
    case STATION_AIR_OPS: AopEnter(); break;
    case STATION_DAMAGE: DcsEnter(); break;
    case STATION_LOOKOUT: LookEnter(); break;
    case STATION_BRIEF_SHIPS: BriefShipsEnter(); break;
    case STATION_BRIEF_AIRCRAFT: BriefAircraftEnter(); break;
    case STATION_BRIEF_GUNS: BriefGunsEnter(); break;
    case STATION_BRIEF_TORPS: BriefTorpsEnter(); break;
    case STATION_REVIEW: RevEnter(); break;
    default: break;  // station 8 shows nothing
  }
  SndPlayEffect(kSfxStationIn, kCentrePan, kCentrePan);
}

void StnUpdate() {
  if (gStationCurrent != gStationRequested) return;
  // The switch to the flag bridge happens on the next pass; this one still
  // updates the station on the screen.
  FallBackWithoutShip();
  switch (gStationCurrent) {
    case STATION_FLAG_BRIDGE: FbUpdate(); break;
    case STATION_SHIP_BRIDGE: BrgUpdate(); break;
    case STATION_MAIN_GUNS:
    case STATION_SEC_GUNS:
    case STATION_TURRET: GstUpdate(); break;
    case STATION_TORPEDO: TstUpdate(); break;
    case STATION_AIR_OPS: AopUpdate(); break;
    case STATION_DAMAGE:
      // The damage picture changes once a game second at most.
      if (gPassPhase == 0 || gHoldFlags != 0) DcsUpdate();
      break;
    case STATION_LOOKOUT: LookUpdate(); break;
    case STATION_BRIEF_SHIPS: BriefShipsUpdate(); break;
    case STATION_BRIEF_AIRCRAFT: BriefAircraftUpdate(); break;
    case STATION_REVIEW: RevUpdate(); break;
    default: break;
  }
}

void StnLeave(int32_t station) {
  if (station == -1) station = gStationRequested;
  switch (station) {
    case STATION_FLAG_BRIDGE: FbLeave(); break;
    case STATION_SHIP_BRIDGE: BrgLeave(); break;
    case STATION_MAIN_GUNS:
    case STATION_SEC_GUNS:
    case STATION_TURRET: GstLeave(); break;
    case STATION_TORPEDO: TstLeave(); break;
    case STATION_AIR_OPS: AopLeave(); break;
    case STATION_DAMAGE: DcsLeave(); break;
    case STATION_LOOKOUT: LookLeave(); break;
    case STATION_BRIEF_SHIPS: BriefShipsLeave(); break;
    case STATION_BRIEF_AIRCRAFT: BriefAircraftLeave(); break;
    case STATION_REVIEW: RevLeave(); break;
    default: break;
  }
}
