// The STATIONS commands and the REPORTS commands of the game core: each
// station command tests what its station needs and only requests the
// station; the session pass makes the change.
#include "core/cmd.h"
#include "core/cust_pages.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/world/world.h"
#include "stations/rpt.h"

namespace {

constexpr uint8_t kFreeStock = 255;

// A refused command's text as the notice's middle line.
void Refuse(const char* text) { UiNoticeBox("", text, ""); }

// The current ship, or null when none is selected; a test of a ship that
// is not there counts as refused.
const Ship* CurrentShip() {
  if (gCurrentShip < 0 || gCurrentShip >= kShipSlots) return nullptr;
  return &gShips[gCurrentShip];
}

// Requests the station when the current ship has the weapon group.
void RequestWithWeapon(int8_t station, bool (*has)(const Ship&), const char* refusal) {
  const Ship* ship = CurrentShip();
  if (ship == nullptr || !has(*ship)) {
    Refuse(refusal);
    return;
  }
  gStationRequested = station;
}

bool HasMainGuns(const Ship& s) { return s.mainGunType != -1; }
bool HasSecondaryGuns(const Ship& s) { return s.secondaryGunType != -1; }
bool HasTorpedoes(const Ship& s) { return s.torpedoType != -1; }

// The unit's first aircraft stock in use: the base's for a base unit, the
// current ship's for any other.
bool CurrentUnitHasAircraft() {
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitBaseFirst + kMaxBases)
    return gBases[gCurrentUnit - kUnitBaseFirst].aircraft[0].type != kFreeStock;
  const Ship* ship = CurrentShip();
  return ship != nullptr && ship->aircraft[0].type != kFreeStock;
}

}  // namespace

int8_t gStationPrevious = STATION_FLAG_BRIDGE;

void CmdFlagBridge() {
  if (gCurrentUnit == -1) {
    Refuse("Current ship is not part of a Task Force.");
    return;
  }
  gStationRequested = STATION_FLAG_BRIDGE;
}

void CmdShipBridge() { gStationRequested = STATION_SHIP_BRIDGE; }

void CmdMainGuns() { RequestWithWeapon(STATION_MAIN_GUNS, HasMainGuns, "Current ship has no Main Guns"); }

void CmdSecGuns() {
  RequestWithWeapon(STATION_SEC_GUNS, HasSecondaryGuns, "Current ship has no Secondary Guns");
}

void CmdTorpedo() { RequestWithWeapon(STATION_TORPEDO, HasTorpedoes, "Current ship has no Torpedoes"); }

void CmdAirOps() {
  if (CurrentUnitHasAircraft()) {
    gStationRequested = STATION_AIR_OPS;
    return;
  }
  if (gStationRequested != STATION_AIR_OPS) Refuse("Current Base/Ship has no aircraft.");
}

void CmdDamage() { gStationRequested = STATION_DAMAGE; }

void CmdLookout() { gStationRequested = STATION_LOOKOUT; }

void CmdVictory() {
  gStationPrevious = gStationRequested;
  gStationRequested = STATION_REVIEW;
}

void CmdVisibility() { RptVisibilityDialog(); }

void CustMenuItem() { gStationRequested = STATION_CUSTOMIZER; }
