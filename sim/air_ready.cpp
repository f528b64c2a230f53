// Carriers ready and stow their aircraft; groups and flights as the
// messages name them.
#include "core/msg.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_util.h"

using namespace airutil;

namespace {

// Completes the readying and stowing of a ship's aircraft once its countdown has run out, and
// keeps small services for groups and flights. AirCarrierReadiness must be called regularly:
// readyMode says what is pending, 1 for readying and 2 for stowing, and readyCountdown how many
// seconds remain. Both belong to the ship, so its stocks become ready together.
constexpr int32_t kReadyStepSeconds = 10;
constexpr int16_t kComputerStowHour = 20;

// Fighters readied for a task force that flies CAP go up without a word.
bool QuietFighterReady(const Ship& s, int16_t side, bool onlyFighters) {
  // A flight with anything but fighters is announced. Fighters alone stay quiet on a ship without
  // a task force, or when the force's patrol share is not zero.
  if (!onlyFighters) return false;
  const int16_t tf = s.taskForce;
  if (tf < 0 || tf >= kTaskForcesPerSide) return true;
  return gTaskForces[side][tf].capPercent != 0;
}

}  // namespace

void AirCarrierReadiness(int16_t ship) {
  if (ship < 0 || ship >= kMaxShips) return;
  // Normal play passes here once in ten game seconds, which matches the ten seconds taken off
  // below; change both together. In fast mode each call counts as one such step.
  if (!gFastMode && (gPassPhase != 0 || gClock.second % kReadyStepSeconds != 0)) return;
  Ship& s = gShips[ship];
  const int16_t side = ShipSide(ship);
  // From 20:00 until midnight the computer's ships clear their decks and drop a pending readying.
  if (side != gPlayerSide && gClock.hour >= kComputerStowHour) {
    StocksStowAll(s.aircraft);
    s.readyMode = 0;
    s.readyCountdown = 0;
    return;
  }
  if (s.readyCountdown > 0)
    s.readyCountdown = static_cast<int16_t>(s.readyCountdown - kReadyStepSeconds);
  // A countdown of 25 goes to 15, 5 and -5, so the work is done on the third step.
  if (s.readyCountdown >= 1) return;
  if (s.readyMode == 1) {
    const bool onlyFighters = StocksReadyAll(s.aircraft);
    s.readyMode = 0;
    s.readyCountdown = 0;
    if (side == gPlayerSide && !QuietFighterReady(s, side, onlyFighters)) {
      MsgShowPopup(MSG_AIRCRAFT_READY, ship, -1, -1);
      gHoldFlags = 1;
    }
  } else if (s.readyMode == 2) {
    StocksStowReadying(s.aircraft);
    s.readyMode = 0;
    s.readyCountdown = 0;
    if (side == gPlayerSide) MsgPost(MSG_AIRCRAFT_IN_HANGAR, ship, -1, -1);
  }
}

// Puts the groups based on the ship straight back into its hangar, wherever they are flying. A
// group is freed even when no stock has its type.
void AirReturnShipGroups(int16_t side, int16_t ship) {
  if (!ValidSide(side) || !UnitIsShip(ship)) return;
  AircraftSlot* stocks = gShips[ship].aircraft;
  for (AirGroup& g : gAirGroups[side]) {
    if (g.state == kAirSlotFree || g.homeUnit != ship) continue;
    for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
      AircraftSlot a = stocks[i];
      // The group keeps its type as a signed byte. Without the cast a type above 127 would be
      // negative and match no stock.
      if (a.type != static_cast<uint8_t>(g.type)) continue;
      a.inHangar = static_cast<int16_t>(a.inHangar + g.count);
      stocks[i] = a;
      break;
    }
    g.state = kAirSlotFree;
    g.count = 0;
  }
}

int32_t AirGroupHomeUnit(int16_t side, int16_t group) {
  if (!ValidSide(side) || !ValidGroup(group)) return -1;
  const AirGroup& g = gAirGroups[side][group];
  return g.state == kAirSlotFree ? -1 : g.homeUnit;
}

// Gives an empty string, not null, for a bad index or unknown type, so the result can be printed
// directly.
const char* AirGroupTypeName(int16_t side, int16_t group) {
  if (!ValidSide(side) || !ValidGroup(group)) return "";
  const AircraftType* t = GroupType(gAirGroups[side][group]);
  return t ? t->name : "";
}

const char* AirFlightTypeName(int16_t flight) {
  if (flight < 0 || flight >= kFlightSlots) return "";
  const AircraftType* t = DbAircraftType(gFlights[flight].nation, gFlights[flight].type);
  return t ? t->name : "";
}

void AirCreditHit(int16_t side, int16_t group) {
  if (!ValidSide(side) || !ValidGroup(group)) return;
  AirGroup& g = gAirGroups[side][group];
  g.hits = g.hits + 1;
}

// Per side, the aircraft of groups that ditched, lost their ship or had no valid type are added
// here; AirClearTables resets it.
int32_t gAircraftLost[2] = {0, 0};
int32_t gGroupAttackPoints[2][kAirGroupsPerSide][2];
