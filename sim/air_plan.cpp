// The launch plan: the aircraft chosen on deck turned into the groups that
// one launch makes, with the fighters shared out as escorts.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/world/db.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_util.h"

using namespace airutil;

// Works out what one launch from the unit on view would consist of, without launching anything.
// AirPlanGroups reads the chosen counts in gAirLaunchCount, lets PlanKind classify them, writes
// one row per stock that is not an escort, and then spreads the fighters over those rows. The rows
// in gAirPlan and the text in gAirPlanLines are filled side by side and rebuilt on each call, so
// they go stale when a count or a stock's mission changes.
int32_t gAirLaunchCount[kAircraftSlotsPerUnit];
int32_t gAirPlanKind = AIRPLAN_NONE;
int32_t gAirPlanCount = 0;
// Rows from gAirPlanCount on are leftovers of earlier plans and must not be read.
AirPlanGroup gAirPlan[kAirPlanRows];
char gAirPlanLines[kAirPlanLines][kAirPlanLineBytes];

namespace {

bool ShipStrike(int32_t mission) {
  return mission == AIRMISSION_LEVEL_BOMB_SHIP || mission == AIRMISSION_DIVE_BOMB_SHIP ||
         mission == AIRMISSION_TORPEDO_BOMB;
}

// The range of the type's mission record; 0 for a mission without one.
int32_t MissionRange(const AircraftType* t, int32_t mission) {
  if (t == nullptr || mission < 0 || mission >= kAirMissionCount) return 0;
  return t->missions[mission].range;
}

// Adds to what the line already holds, so the lines must be cleared before a new plan. Text that
// does not fit is cut, and the line stays terminated.
void Append(int32_t line, const char* text) {
  if (line < 0 || line >= kAirPlanLines) return;
  char* out = gAirPlanLines[line];
  const size_t used = std::strlen(out);
  std::snprintf(out + used, kAirPlanLineBytes - used, "%s", text);
}

// The plan kind from the missions of the chosen stocks.
int32_t PlanKind(const AircraftSlot* stocks) {
  // A transfer or search decides the kind whatever else is chosen, and the last such stock wins.
  // Otherwise fighters alone make a fighter launch, and a single ship strike among the bombers
  // makes it a strike on a contact.
  int32_t kind = AIRPLAN_NONE;
  bool chosen = false, fighters = false, shipStrike = false, strike = false;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = stocks[i];
    if (a.type == kAircraftSlotFree || gAirLaunchCount[i] <= 0) continue;
    chosen = true;
    if (a.mission == AIRMISSION_TRANSFER) kind = AIRPLAN_TRANSFER_TO_BASE;
    else if (a.mission == AIRMISSION_SEARCH) kind = AIRPLAN_SEARCH;
    else if (a.mission == AIRMISSION_FIGHTER) fighters = true;
    else if (ShipStrike(a.mission)) shipStrike = strike = true;
    else strike = true;
  }
  if (kind != AIRPLAN_NONE || !chosen) return kind;
  if (fighters && !strike) return AIRPLAN_FIGHTERS_NOW;
  return shipStrike ? AIRPLAN_STRIKE_CONTACT : AIRPLAN_STRIKE_BASE;
}

}  // namespace

int32_t AirCurrentUnit() {
  // Bases have two numberings: the one of gCurrentUnit, starting at kUnitBaseFirst, and the one of
  // the unit tables, starting at kBaseUnitFirst. Outside the base range the current ship counts.
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitShipFirst) {
    const int32_t base = gCurrentUnit - kUnitBaseFirst;
    return base < gBaseCount && base < kMaxBases ? kBaseUnitFirst + base : -1;
  }
  return gCurrentShip >= 0 && gCurrentShip < kMaxShips ? gCurrentShip : -1;
}

void AirPlanGroups() {
  // Cleared before the first early return, so that a unit without stocks leaves an empty plan, not
  // the previous one.
  std::memset(gAirPlanLines, 0, sizeof gAirPlanLines);
  gAirPlanCount = 0;
  gAirPlanKind = AIRPLAN_NONE;
  const int32_t unit = AirCurrentUnit();
  const AircraftSlot* stocks = UnitStocks(unit);
  if (stocks == nullptr) return;
  const int8_t nation = UnitNation(unit);
  gAirPlanKind = PlanKind(stocks);
  if (gAirPlanKind == AIRPLAN_NONE) return;

  char text[kAirPlanLineBytes];
  for (int32_t i = 0; i < kAircraftSlotsPerUnit && gAirPlanCount < kAirPlanRows; ++i) {
    const AircraftSlot a = stocks[i];
    const AircraftType* t = DbAircraftType(nation, a.type);
    if (a.type == kAircraftSlotFree || gAirLaunchCount[i] <= 0 || t == nullptr) continue;
    // Escorts wait for the second loop, which needs the final number of groups.
    if (a.mission == AIRMISSION_FIGHTER && gAirPlanKind != AIRPLAN_FIGHTERS_NOW) continue;
    const int32_t range = MissionRange(t, a.mission);
    const int32_t row = gAirPlanCount++;
    // The first -1 marks a row that escorts nobody; an escort row holds the row of its group
    // there. Strikes and searches must come back, so they show half the range, while a transfer
    // flies one way and shows it whole.
    gAirPlan[row] = {a.mission, a.type, gAirLaunchCount[i], -1, i, -1,
                     gAirPlanKind == AIRPLAN_TRANSFER_TO_BASE ? range : range / 2};
    std::snprintf(text, sizeof text, "%d - %s", static_cast<int>(gAirLaunchCount[i]), t->name);
    Append(row, text);
  }
  if (gAirPlanKind == AIRPLAN_FIGHTERS_NOW) return;

  // Fixed here because the escort rows below raise gAirPlanCount. Zero groups would also divide by
  // zero in the share.
  const int32_t groups = gAirPlanCount;
  if (groups == 0) return;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = stocks[i];
    const AircraftType* t = DbAircraftType(nation, a.type);
    if (a.type == kAircraftSlotFree || gAirLaunchCount[i] <= 0 || t == nullptr) continue;
    if (a.mission != AIRMISSION_FIGHTER) continue;
    // Ten fighters over three groups go out as 3, 3 and 4; two over three groups as 1 and 1,
    // leaving the third without escort.
    const int32_t share = std::max(gAirLaunchCount[i] / groups, 1);
    int32_t left = gAirLaunchCount[i];
    for (int32_t j = 0; j < groups && left > 0 && gAirPlanCount < kAirPlanRows; ++j) {
      // The last group takes what remains; no group gets more than remains,
      // so a few fighters over many groups never fly more than were chosen.
      const int32_t n = j == groups - 1 ? left : std::min(share, left);
      left -= n;
      gAirPlan[gAirPlanCount++] = {AIRMISSION_FIGHTER, a.type, n, j, i, -1,
                                   MissionRange(t, AIRMISSION_FIGHTER) / 2};
      std::snprintf(text, sizeof text, "%d - %s  ", static_cast<int>(n), t->name);
      Append(j + kAirPlanEscortLine, text);
    }
  }
}

// Returns 0, after a popup, when a stock has aircraft on deck or being readied; -1 means that none
// was found or that the unit has no stocks.
int32_t AirHasAircraft() {
  const AircraftSlot* stocks = UnitStocks(AirCurrentUnit());
  if (stocks == nullptr) return -1;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = stocks[i];
    if (a.type == kAircraftSlotFree || (a.onDeck == 0 && a.readying == 0)) continue;
    MsgShowPopup(MSG_MODE_CHANGE_REFUSED, -1, -1, -1);
    return 0;
  }
  return -1;
}
