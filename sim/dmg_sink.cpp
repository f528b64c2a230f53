// What the state of a ship's compartments means for the rest of the game:
// the share destroyed, the start of sinking, whether it can fly aircraft,
// and the port and task-force statuses that the ports and missions start.
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/sight.h"
#include "core/snd.h"
#include "core/notice.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/port.h"
#include "core/unitsel.h"
#include "map/fb.h"
#include "sim/tf.h"
#include "stations/look.h"

namespace {

constexpr int32_t kSinkingPasses = 300;
constexpr int32_t kVoiceShipSinking = 53;
constexpr int32_t kVoiceAbandonShip = 58;
constexpr int32_t kVoiceTransferring = 57;
constexpr int32_t kPortHours = 8;

// Damage as a percentage of a quarter of the displacement, so it can exceed 100: 500 damage on
// 8000 is 500 / 2000, or 25. A displacement under 4 gives 0 instead of a division by zero.
int32_t DamageRatio(const Ship& s) {
  const int32_t quarter = s.displacement / 4;
  if (quarter <= 0) return 0;
  return static_cast<int32_t>(static_cast<double>(s.damage) / quarter * 100.0);
}

// The side indexes the range table unchecked, so callers run ValidTf first. A negative first index
// means no ships to walk, and ships in any other status keep their speeds.
void StopMembers(int16_t side, int16_t tf) {
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = gSideShipRange[side * 2 + 1];
  for (int16_t i = first; first >= 0 && i <= last && i < gShipCount && i < kMaxShips; ++i) {
    Ship& s = gShips[i];
    if (s.taskForce != tf || (s.status != SHIPSTATUS_ACTIVE && s.status != SHIPSTATUS_OPERATIONAL)) continue;
    s.orderedSpeed = 0;
    s.speed = 0;
  }
}

// Guards the indexes into gTaskForces and the ship ranges; a ship in no force, with taskForce -1,
// fails here.
bool ValidTf(int16_t side, int16_t tf) {
  return (side == 0 || side == 1) && tf >= 0 && tf < kTaskForcesPerSide;
}

}  // namespace

// Counts cells over every deck and cuts to a whole percent: 1 of 30 gives 3, not 3.33. A ship
// without a grid counts as undamaged.
float DmgPercentDestroyed(int16_t ship) {
  DmgGrid g;
  if (!DmgGetGrid(ship, g)) return 0.0f;
  const int32_t all = g.decks * g.perDeck;
  int32_t n = 0;
  for (int32_t i = 0; i < all; ++i) n += g.cells[i].state == CELLSTATE_DESTROYED ? 1 : 0;
  return static_cast<float>(static_cast<int32_t>(static_cast<double>(n) / all * 100.0));
}

// A ship already sinking or sunk is left alone, so repeated calls neither restart the countdown
// nor overwrite the recorded time and place. References to the ship are cleared before the player
// is moved on, so the selection runs on updated state.
void ShipStartSinking(int16_t ship) {
  if (ship < 0 || ship >= kMaxShips) return;
  Ship& s = gShips[ship];
  if (s.status == SHIPSTATUS_SINKING || s.status == SHIPSTATUS_SUNK) return;
  // Kept to tell, at the end, whether selecting the next unit asked for another station.
  const int8_t requested = gStationRequested;
  s.status = SHIPSTATUS_SINKING;
  s.statusCountdown = kSinkingPasses;
  s.maxSpeed = 0;
  if (gEventCameraOn != 0) {
    gEventCamState = EVCAM_SINKING;
    gEventCamShip = ship;
  }
  gShipContactFlag[ship] = 0;
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) {
    DamageControlTeam t = s.dcTeams[k];
    t.state = kDcTeamNone;
    s.dcTeams[k] = t;
  }
  // Ships of both sides are walked, because friends may hold this ship as their order target just
  // as enemies hold it as a gun target.
  for (int16_t i = 0; i < gShipCount && i < kMaxShips; ++i) {
    Ship& o = gShips[i];
    if (o.mainTarget == ship) o.mainTarget = -1;
    if (o.secondaryTarget == ship) o.secondaryTarget = -1;
    if (o.orderTarget == ship) o.orderTarget = -1;
  }
  s.sinkDay = static_cast<int8_t>(gClock.day);
  s.sinkMonth = static_cast<int8_t>(gClock.month);
  s.sinkYear = static_cast<int8_t>(gClock.year);
  s.sinkHour = static_cast<int8_t>(gClock.hour);
  s.sinkMinute = static_cast<int8_t>(gClock.minute);
  s.sinkSecond = static_cast<int8_t>(gClock.second);
  s.sinkX = s.x;
  s.sinkY = s.y;
  const int16_t side = ShipSide(ship);
  // Read before the field is cleared below, since both the count and the removal need the old
  // force.
  const int16_t tf = s.taskForce;
  if (ValidTf(side, tf)) {
    // With fewer than two active ships counted, the force just loses its flagship; a larger one
    // goes through TfRemoveShip.
    if (TfCountActiveShips(side, tf) < 2) {
      gTaskForces[side][tf].flagship = -1;
    } else {
      TfRemoveShip(side, tf, ship);
    }
  }
  s.taskForce = -1;
  if (ship != gCurrentShip) {
    if (gVoiceOn != 0) SndPlayEffect(kVoiceShipSinking, -1, 0);
    return;
  }
  if (gVoiceOn != 0) {
    SndPlayEffect(kVoiceAbandonShip, -1, 0);
    SndPlayEffect(kVoiceTransferring, -1, 0);
  }
  UiNoticeBox("", "Current ship is sinking.", "Transferring to new location.");
  MsgPost(MSG_SINKING, ship, -1, -1);
  // Tested again after the notice and the message: if another ship is current by now, no successor
  // must be chosen.
  if (gCurrentShip != ship) return;
  TfSelectNextUnit(1);
  // When the requested station did not change, resetting the current one makes the two differ, so
  // the old station no longer passes for the current one.
  if (gStationRequested == requested) gStationCurrent = -1;
}

// Returns -1 for yes and 0 for no. A CV is judged by layer 0 alone, where a single CELL_EMPTY cell
// that burns or is not normal forbids flying; without a grid it may fly. Other types need one
// catapult whose entry is 0, so a ship with none gets 0.
int32_t AirShipCanOperate(int16_t ship) {
  const Ship& s = gShips[ship];
  if (s.type == SHIPTYPE_CV) {
    DmgGrid g;
    if (!DmgGetGrid(ship, g)) return -1;
    for (int32_t i = 0; i < g.perDeck; ++i) {
      if (g.contents[i] != CELL_EMPTY) continue;
      if (g.cells[i].fire > FIRE_NONE || g.cells[i].state != CELLSTATE_NORMAL) return 0;
    }
    return -1;
  }
  for (int32_t k = 0; k < gShipCatapultCount[ship]; ++k) {
    if (gShipCatapults[ship] != nullptr && gShipCatapults[ship][k] == 0) return -1;
  }
  return 0;
}

void PortStartFueling(int16_t ship) { gShips[ship].status = SHIPSTATUS_FUELING; }

// The countdown is the square of the percent destroyed plus the damage ratio: 10 percent and ratio
// 25 give 125. An undamaged ship returns early and keeps its status, fuel and cargo.
void PortStartRepair(int16_t ship) {
  Ship& s = gShips[ship];
  const int32_t a = static_cast<int32_t>(DmgPercentDestroyed(ship));
  int32_t h = a * a + DamageRatio(s);
  if (h <= 0) return;
  const int32_t c = CustGet(CUST_REPAIR, ShipSide(ship));
  // Setting 2 is neutral and each step is worth 20 percent: 125 becomes 100 at setting 3 and 150
  // at setting 1.
  if (c != 2) h -= h * (20 * c - 40) / 100;
  s.status = SHIPSTATUS_REPAIRING;
  s.statusCountdown = h;
  // Stores go ashore only to a valid home base, but the ship is emptied in either case. Fuel is
  // cut to a whole number: 100 plus 12.7 makes 112.
  if (s.homeBase >= 0 && s.homeBase < kMaxBases) {
    Base& b = gBases[s.homeBase];
    b.fuel = static_cast<int32_t>(static_cast<float>(b.fuel) + s.fuel);
    b.troops += s.troops;
    b.supplies += s.supplies;
  }
  s.fuel = 0.0f;
  s.troops = 0;
  s.supplies = 0;
}

void PortStartLoading(int16_t ship) {
  gShips[ship].status = SHIPSTATUS_LOADING;
  // The side's setting shortens the stay: 2 leaves a countdown of 6.
  gShips[ship].statusCountdown = kPortHours - CustGet(CUST_LOADING, ShipSide(ship));
}

void PortStartUnloading(int16_t ship) {
  gShips[ship].status = SHIPSTATUS_UNLOADING;
  gShips[ship].statusCountdown = kPortHours - CustGet(CUST_UNLOADING, ShipSide(ship));
}

void TfStartUnloading(int16_t side, int16_t tf) {
  if (!ValidTf(side, tf)) return;
  StopMembers(side, tf);
  TaskForce& t = gTaskForces[side][tf];
  t.order = ORDER_UNLOADING;
  t.orderedSpeed = 0;
  // The player's message names the force and the base, the one about the enemy only the base.
  if (side == gPlayerSide) {
    MsgPost(MSG_TF_UNLOADING_AT, side, tf, t.missionBase);
  } else {
    MsgPost(MSG_ENEMY_UNLOADING_AT, t.missionBase, -1, -1);
  }
}

// Members are stopped as for unloading, but the force's own orderedSpeed stays as it was.
void TfStartBombarding(int16_t side, int16_t tf) {
  if (!ValidTf(side, tf)) return;
  TaskForce& t = gTaskForces[side][tf];
  t.order = ORDER_BOMBARDING;
  StopMembers(side, tf);
  if (side == gPlayerSide) {
    MsgPost(MSG_TF_BOMBARDING, side, tf, t.missionBase);
  } else {
    MsgPost(MSG_BASE_BOMBARDED, t.missionBase, -1, -1);
  }
}
