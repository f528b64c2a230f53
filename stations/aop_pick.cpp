// The destination of a launch: the pick lists of bases and contacts within
// the plan's reach, the search width, and the launch of the plan's groups
// at what was picked, checked against the world as it is at the pick.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/snd.h"
#include "core/world/geo.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"

namespace {

// In the strike cases of PlanDestination, outside the select-base panel, an index of 38 or more
// stands for the plotted point gPlotX[0], gPlotY[0]; 37 is still looked up as a list row.
constexpr int32_t kFreePointFrom = 38;
constexpr int32_t kCarrierContactReach = 70000000;
constexpr int32_t kBaseContactReach = 200000000;
// Starting value for the minimum in PlanReach. It is larger than both contact reaches, so an empty
// plan does not narrow them.
constexpr int32_t kEmptyPlanReach = 1000000000;
constexpr int32_t kSearchWidthMax = 45;

char gWidth[5];
// The pick list's records (contact slot or base index) by row.
int16_t gPickRecord[kPickListRows];

// The step starts from the text in the field, so typed digits count. From 45 a step of 1 gives 46,
// which wraps to 0.
void WidthStep(Control*, int32_t d) {
  AopFieldText(gWidth, sizeof gWidth, AopSearchWidthStep(std::atoi(gWidth), d));
  SndPlayEffect(kAopSoundStep, 64, 64);
}
// The controls are declared last to first because each points to the one after it; the dialog
// enters the chain at the title bar.
CtlField gWidthField{{nullptr, CTL_NUMBER_FIELD}, 41, 44, 38, sizeof gWidth, gWidth, WidthStep, 0, 0, 0, 0, 0,
                     nullptr};
CtlButton gWidthOk{{&gWidthField, CTL_BUTTON}, 139, 44, 58, "OK", CmdOk, 0, 0, 0};
CtlTitleBar gWidthTitle{{&gWidthOk, CTL_TITLE_BAR}, "SEARCH WIDTH", nullptr};
Dialog gWidthDialog{330, 230, 232, 70, &gWidthTitle, nullptr, nullptr};

// The group with the shortest radius limits the whole plan: radii of 300 and 200 give 200.
int32_t PlanReach() {
  int32_t reach = kEmptyPlanReach;
  for (int32_t i = 0; i < gAirPlanCount && i < kAirPlanRows; ++i) reach = std::min(reach, gAirPlan[i].radius);
  return reach;
}

// Ids from 200 up are base indexes plus 200, lower ones ship indexes. An id in neither range
// yields 0, 0.
void UnitPosition(int32_t* x, int32_t* y) {
  const int32_t unit = AopUnit();
  *x = *y = 0;
  if (unit >= 200 && unit < 200 + kMaxBases) {
    *x = gBases[unit - 200].x;
    *y = gBases[unit - 200].y;
  } else if (unit >= 0 && unit < kMaxShips) {
    *x = gShips[unit].x;
    *y = gShips[unit].y;
  }
}

bool WithinReach(int32_t x, int32_t y, int32_t reach) {
  int32_t ux = 0, uy = 0;
  UnitPosition(&ux, &uy);
  return GeoDistApprox(x - ux, y - uy) <= reach;
}

// The nation is range-checked before it indexes gNationSide, so the order of these tests matters.
bool BaseOfSide(const Base& b, int32_t side) {
  return b.state == 0 && b.nation >= 0 && b.nation < kNationCount && gNationSide[b.nation] == side;
}

// The text, record and map index of a row sit in three parallel arrays and must be filled
// together. Once the list is full, further entries are dropped without notice.
void AddRow(int32_t* rows, const char* text, int32_t record, int32_t mapIndex) {
  if (*rows >= kPickListRows) return;
  AopUpperName(gPickListText[*rows], text);
  gPickRecord[*rows] = static_cast<int16_t>(record);
  gPickListIndex[*rows] = static_cast<int16_t>(mapIndex);
  ++*rows;
}

// The excluded base and the room left count only for a landing. With 40 aircraft assigned, 10
// planned and airOpsValues[0] at 50 the base is listed; with 11 planned it is not.
int32_t ListBases(int32_t side, int32_t excluded, bool landing) {
  int32_t planned = 0;
  for (int32_t i = 0; i < gAirPlanCount && i < kAirPlanRows; ++i) planned += gAirPlan[i].count;
  const int32_t reach = PlanReach();
  int32_t rows = 0;
  for (int32_t j = 0; j < gBaseCount && j < kMaxBases; ++j) {
    const Base& b = gBases[j];
    if (!BaseOfSide(b, side) || !WithinReach(b.x, b.y, reach)) continue;
    if (landing) {
      int32_t assigned = 0;
      for (const AircraftSlot& a : b.aircraft)
        if (a.type != kAircraftSlotFree) assigned += a.assigned;
      if (AirBaseCanOperate(static_cast<int16_t>(j)) == 0 || j == excluded || assigned + planned > b.airOpsValues[0])
        continue;
    }
    AddRow(&rows, b.name, j, j);
  }
  // AopPickRecord checks rows against this count, so records left over from a longer list cannot
  // be picked.
  gMapPaneList.count = rows;
  gMapPaneList.selected = -1;
  return rows;
}

// The map's number of a contact: its place among the contacts in use, side
// 0's first.
int32_t ContactNumber(int32_t side, int32_t slot) {
  // The slot is compared before its own state is counted, so the number covers just the contacts
  // ahead of it. With three in use on side 0, and slot 0 used and slot 1 free on side 1, slot 2 of
  // side 1 gets 4.
  int32_t number = 0;
  for (int32_t s = 0; s < kSideCount; ++s)
    for (int32_t c = 0; c < kContactsPerSide; ++c) {
      if (s == side && c == slot) return number;
      if (gContacts[s][c].state != kContactFree) ++number;
    }
  return -1;
}

const Ship* Flagship(int32_t side, int32_t tf) {
  if (side < 0 || side >= kSideCount || tf < 0 || tf >= kTaskForcesPerSide) return nullptr;
  const int16_t f = gTaskForces[side][tf].flagship;
  return f >= 0 && f < kMaxShips && f < gShipCount ? &gShips[f] : nullptr;
}

// The destination of a launch as AirLaunchGroup takes it.
struct Destination {
  int16_t bearing;
  int32_t x, y;
  int16_t target;
};

// The plan's destination for the row picked; false when the target is no
// longer there.
bool PlanDestination(int32_t index, int32_t width, Destination* d) {
  // The record is tested again here because the world may have changed since the list was built. A
  // transfer adds 200 to the base index, while a strike passes the bare record, be it a contact
  // slot or a base index.
  const int32_t unit = AopUnit();
  const int32_t other = 1 - (gPlayerSide & 1);
  const int32_t record = AopPickRecord(index);
  *d = {-1, -1, -1, -1};
  switch (gAirPlanKind) {
    case AIRPLAN_TRANSFER_TO_BASE:
      if (record < 0 || !BaseOfSide(gBases[record], gPlayerSide & 1)) return false;
      d->target = static_cast<int16_t>(200 + record);
      return true;
    case AIRPLAN_FIGHTERS_NOW:
      d->target = static_cast<int16_t>(unit);
      return true;
    case AIRPLAN_STRIKE_CONTACT:
    case AIRPLAN_STRIKE_BASE:
      if (gAop.panelShown == kAopPanelSelectBase || index < kFreePointFrom) {
        if (record < 0) return false;
        if (gAop.panelShown == kAopPanelSelectBase && !BaseOfSide(gBases[record], other)) return false;
        if (gAop.panelShown != kAopPanelSelectBase &&
            (gContacts[other][record].state == kContactFree || Flagship(other, record) == nullptr))
          return false;
        d->target = static_cast<int16_t>(record);
        return true;
      }
      *d = {-2, gPlotX[0], gPlotY[0], -1};
      return true;
    case AIRPLAN_SEARCH:
      *d = {-2, gPlotX[0], gPlotY[0], static_cast<int16_t>(width)};
      return true;
    default:
      return false;
  }
}

// For a ship the setting belongs to its task force, so the change covers the whole force; a ship
// without one changes nothing.
void SwitchOffCap(int32_t unit) {
  if (unit >= 200 && unit < 200 + kMaxBases) {
    gBases[unit - 200].capPercent = 0;
  } else if (unit >= 0 && unit < kMaxShips) {
    const int16_t tf = gShips[unit].taskForce;
    if (tf >= 0 && tf < kTaskForcesPerSide) gTaskForces[gPlayerSide & 1][tf].capPercent = 0;
  }
}

// The dialog's result is not used: the text left in the field decides. The step of 0 applies the
// range, so 30 stays 30 and 99 becomes 0.
int32_t AskSearchWidth() {
  std::snprintf(gWidth, sizeof gWidth, "10");
  DlgRunModal(&gWidthDialog);
  return AopSearchWidthStep(std::atoi(gWidth), 0);
}

// Failed and successful launches both end here, so the plan is emptied and the pick released in
// either case.
int32_t EndPick() {
  gAirPlanCount = 0;
  SndPlayEffect(kAopSoundLaunch, 64, 64);
  AopRequestReentry();
  AopClearPick();
  return gAopPanelNo;
}
}  // namespace

// Overshoot is not carried over: 44 plus 5 gives 0, not 4, and anything below 0 gives 45.
int32_t AopSearchWidthStep(int32_t value, int32_t d) {
  const int32_t v = value + d;
  return v < 0 ? kSearchWidthMax : v > kSearchWidthMax ? 0 : v;
}

int32_t AopPickRecord(int32_t row) {
  return row >= 0 && row < gMapPaneList.count && row < kPickListRows ? gPickRecord[row] : -1;
}
// The width is asked first, so the unit and the target are tested after the modal dialog has
// ended. Groups are then tried in plan order, which lets an escort refer to a strike launched
// earlier in the same loop.
int32_t AopLaunchGroups(int32_t index) {
  const int32_t unit = AopUnit();
  const int32_t width = gAirPlanKind == AIRPLAN_SEARCH ? AskSearchWidth() : 0;
  Destination dest{};
  if (!AopUnitCanOperate() || !PlanDestination(index, width, &dest)) return EndPick();
  if (gAirPlanKind == AIRPLAN_FIGHTERS_NOW) SwitchOffCap(unit);
  // One copy of the block serves the whole loop and is written back once after it. Two groups of 6
  // from a slot with 10 on deck therefore fly as 6 and 4.
  AopBlock block = AopReadBlock(unit);
  for (int32_t i = 0; i < gAirPlanCount && i < kAirPlanRows; ++i) {
    AirPlanGroup& g = gAirPlan[i];
    // Set before the checks below, so a group that is skipped reads as not launched when its
    // escort looks it up.
    g.launched = -1;
    if (g.slot < 0 || g.slot >= kAircraftSlotsPerUnit) continue;
    AircraftSlot a = block.slots[g.slot];
    // Only what is still on deck flies.
    const int32_t count = std::min<int32_t>(g.count, a.onDeck);
    if (count <= 0) continue;
    // Just an earlier row can be escorted, since its launch result must already be known. The
    // escort takes that result as its target and stays on deck if the strike did not fly.
    const bool escort = g.escorted >= 0 && g.escorted < i;
    if (escort) {
      const int32_t strike = gAirPlan[g.escorted].launched;
      if (strike == -1) continue;
      g.launched = AirLaunchGroup(static_cast<int16_t>(unit), static_cast<int16_t>(count), AIRMISSION_FIGHTER,
                                  static_cast<int16_t>(g.type), -2, -1, -1, static_cast<int16_t>(strike));
    } else {
      g.launched = AirLaunchGroup(static_cast<int16_t>(unit), static_cast<int16_t>(count),
                                  static_cast<uint8_t>(g.mission), static_cast<int16_t>(g.type), dest.bearing, dest.x,
                                  dest.y, dest.target);
    }
    SndPlayEffect(kAopSoundLaunch, 64, 64);
    // Aircraft of a group that failed to launch stay counted on deck.
    if (g.launched == -1) continue;
    a.onDeck = static_cast<int16_t>(std::max(a.onDeck - count, 0));
    block.slots[g.slot] = a;
  }
  AopWriteBlock(unit, block);
  return EndPick();
}

// Unlike EndPick, this leaves the plan's group count as it is.
int32_t AopCancelPick(Control*) {
  AopRequestReentry();
  AopClearPick();
  return gAopPanelNo;
}

int32_t AirListContacts(int32_t side) {
  int32_t reach = AopUnitIsBase() ? kBaseContactReach : kCarrierContactReach;
  reach = std::min(reach, PlanReach());
  int32_t rows = 0;
  if (side < 0 || side >= kSideCount) side = 0;
  for (int32_t j = 0; j < kContactsPerSide; ++j) {
    // Slot j of a side's contacts is also the index of its task force, and the flagship gives the
    // position to measure.
    const Ship* flagship = Flagship(side, j);
    if (gContacts[side][j].state == kContactFree || flagship == nullptr) continue;
    if (!WithinReach(flagship->x, flagship->y, reach)) continue;
    char text[kAopRowBytes];
    std::snprintf(text, sizeof text, "CONTACT %d", static_cast<int>(j));
    AddRow(&rows, text, j, ContactNumber(side, j));
  }
  gMapPaneList.count = rows;
  gMapPaneList.selected = -1;
  return rows;
}

int32_t AirListLandingBases(int32_t side, int32_t excluded) { return ListBases(side, excluded, true); }

int32_t AirListBases(int32_t side) { return ListBases(side, -1, false); }
