// LAUNCH of the air-ops station: the aircraft on deck chosen by stock, the
// plan they make and the pick its destination needs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/snd.h"
#include "core/world/weather.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_common.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"

// Runs the launch dialog from opening to dispatch. AopLaunchBegin lists the slots with aircraft on
// deck and clears the counts, the hook follows the selected row, and AopLaunchStep changes that
// row's count, then refreshes the mission locks and the plan. The rows, counts, locks and plan are
// globals, so the drawing callbacks read them afresh instead of being handed values. On OK with a
// non-empty plan, AopDispatchMission either launches at once or sets up a map pick and returns the
// number of the panel that will wait for it.
int32_t gAirLaunchLocks[9];

namespace {

// Maps a list row to its aircraft slot, because slots with nothing on deck get no row. With slots
// 1, 4 and 5 on deck it holds 1, 4, 5, and row 2 means slot 5.
int32_t gRowSlot[kAircraftSlotsPerUnit];
char gRowText[kAircraftSlotsPerUnit][kAopRowBytes];
// Room for three digits and the terminator. The text is also read back with atoi as the current
// count, so it must match the selected slot's gAirLaunchCount.
char gCount[4];
char gText[4][kAopRowBytes];

// Gives -1 when no valid row is selected; callers must test for that before indexing by slot.
int32_t Slot(const CtlListBox& list) {
  const int32_t row = list.selected;
  return row >= 0 && row < list.count ? gRowSlot[row] : -1;
}

// Reads the unit's block again on each call, so the caller sees current stocks, but s must already
// be a valid slot index.
AircraftSlot UnitSlot(int32_t s) { return AopReadBlock(AopUnit()).slots[s]; }

void LaunchCount(Control*, int32_t d) { AopLaunchStep(d); }
// Declared ahead because LaunchControls stores pointers to its instances, while its body needs
// gLaunch, which is defined after that struct.
template <int kWhich>
const char* LaunchValue(Control*);
template <int kLine>
const char* PlanLine(Control*) {
  return gAirPlanLines[kLine];
}

// The controls form a linked list: each one's first initialiser points to the next, from title
// down to the last summary line, which ends it with null. A new control must be linked in by
// changing its predecessor's pointer. The links are addresses inside this very object, so a copy
// would still point into the original.
struct LaunchControls {
  CtlTitleBar title{{&list, CTL_TITLE_BAR}, "LAUNCH AIRCRAFT", CmdCancel};
  CtlListBox list{{&frame, CTL_LIST_BOX}, 17, 40, 167, gRowText[0], kAopRowBytes, 0, nullptr};
  CtlFrame frame{{&deckLabel, CTL_FRAME}, 212, 40, 380, 146, nullptr};
  CtlLabel deckLabel{{&deckBox, CTL_LABEL}, 236, 47, "ON DECK", 0, 0};
  CtlFrame deckBox{{&deckValue, CTL_FRAME}, 243, 60, 273, 72, nullptr};
  CtlDynamicText deckValue{{&countLabel, CTL_DYNAMIC_TEXT}, 244, 63, 272, 71, LaunchValue<0>, 0, 0, CTL_ALIGN_CENTRE};
  CtlLabel countLabel{{&count, CTL_LABEL}, 313, 47, "LAUNCH", 0, 0};
  CtlField count{{&missionLabel, CTL_NUMBER_FIELD}, 314, 58, 36, sizeof gCount, gCount, LaunchCount, 0, 0, 0, 0, 0,
                 nullptr};
  CtlLabel missionLabel{{&missionBox, CTL_LABEL}, 276, 80, "MISSION", 0, 0};
  CtlFrame missionBox{{&missionValue, CTL_FRAME}, 237, 93, 356, 105, nullptr};
  CtlDynamicText missionValue{{&radiusLabel, CTL_DYNAMIC_TEXT}, 238, 96, 355, 104, LaunchValue<1>, 0, 0,
                              CTL_ALIGN_CENTRE};
  CtlLabel radiusLabel{{&radiusBox, CTL_LABEL}, 223, 116, "RADIUS", 0, 0};
  CtlFrame radiusBox{{&radiusValue, CTL_FRAME}, 222, 129, 259, 141, nullptr};
  CtlDynamicText radiusValue{{&ordnanceLabel, CTL_DYNAMIC_TEXT}, 223, 132, 258, 140, LaunchValue<2>, 0, 0,
                             CTL_ALIGN_CENTRE};
  CtlLabel ordnanceLabel{{&ordnanceBox, CTL_LABEL}, 292, 116, "ORDNANCE", 0, 0};
  CtlFrame ordnanceBox{{&ordnanceValue, CTL_FRAME}, 262, 129, 375, 141, nullptr};
  CtlDynamicText ordnanceValue{{&cancel, CTL_DYNAMIC_TEXT}, 263, 132, 374, 140, LaunchValue<3>, 0, 0,
                               CTL_ALIGN_CENTRE};
  CtlButton cancel{{&ok, CTL_BUTTON}, 230, 153, 58, "CANCEL", CmdCancel, 0, 0, 0};
  CtlButton ok{{&summary, CTL_BUTTON}, 307, 153, 58, "OK", CmdOk, 0, 0, 0};
  CtlFrame summary{{&rules[0], CTL_FRAME}, 16, 176, 380, 234, "LAUNCH SUMMARY"};
  CtlLine rules[2] = {{{&rules[1], CTL_LINE}, 169, 177, 169, 233, 2}, {{&lines[0], CTL_LINE}, 170, 177, 170, 233, 3}};
  CtlDynamicText lines[kAirPlanLines] = {
      {{&lines[1], CTL_DYNAMIC_TEXT}, 20, 184, 166, 192, PlanLine<0>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[2], CTL_DYNAMIC_TEXT}, 20, 194, 166, 202, PlanLine<1>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[3], CTL_DYNAMIC_TEXT}, 20, 204, 166, 212, PlanLine<2>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[4], CTL_DYNAMIC_TEXT}, 20, 214, 166, 222, PlanLine<3>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[5], CTL_DYNAMIC_TEXT}, 20, 224, 166, 232, PlanLine<4>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[6], CTL_DYNAMIC_TEXT}, 174, 184, 377, 192, PlanLine<5>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[7], CTL_DYNAMIC_TEXT}, 174, 194, 377, 202, PlanLine<6>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[8], CTL_DYNAMIC_TEXT}, 174, 204, 377, 212, PlanLine<7>, 0, 0, CTL_ALIGN_LEFT},
      {{&lines[9], CTL_DYNAMIC_TEXT}, 174, 214, 377, 222, PlanLine<8>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 174, 224, 377, 232, PlanLine<9>, 0, 0, CTL_ALIGN_LEFT}};
};
LaunchControls gLaunch;
void LaunchHook(View*, Control*, int32_t, InputEvent*);
Dialog gLaunchDialog{125, 130, 397, 244, &gLaunch.title, nullptr, LaunchHook};
// The row chosen at the opening (the list forgets it when first drawn) and
// the selection last seen.
int32_t gFirstRow = -1;
int32_t gSeenRow = kAopNoRow;

template <int kWhich>
const char* LaunchValue(Control*) {
  // Each instance writes to its own buffer, so the four values can be on screen together without
  // overwriting one another. With no row selected the text is empty.
  char* out = gText[kWhich];
  out[0] = 0;
  const int32_t s = Slot(gLaunch.list);
  if (s < 0) return out;
  const AircraftSlot a = UnitSlot(s);
  // Shows what would stay on deck: 12 aircraft with 4 in the count field gives 8.
  if (kWhich == 0) std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.onDeck - std::atoi(gCount)));
  if (kWhich == 1) std::snprintf(out, kAopRowBytes, "%s", AopMissionName(a.mission));
  if (kWhich == 2) AopRadiusText(out, kAopRowBytes, AopSlotType(a), a.mission);
  if (kWhich == 3) AopOrdnanceText(out, kAopRowBytes, AopSlotType(a), a.mission);
  return out;
}

void LaunchHook(View*, Control*, int32_t, InputEvent*) {
  // First run after an opening: the row picked by AopLaunchBegin is selected again, which also
  // sets the count field's state from the freshly cleared locks.
  if (gSeenRow == kAopNoRow) {
    AopLaunchSelect(gFirstRow);
  } else if (gLaunch.list.selected != gSeenRow) {
    // A changed row reloads the count field but leaves the locks as the last count change set
    // them, so the new row is held to the kind of work already begun.
    AopLaunchSelect(gLaunch.list.selected);
  }
}

// A plan of one kind of work: ferrying, searching, bombing land or striking
// ships; fighters go with any.
void ComputeLocks() {
  for (int32_t& l : gAirLaunchLocks) l = 0;
  const int32_t s = Slot(gLaunch.list);
  if (s < 0 || gAirLaunchCount[s] <= 0) return;
  // Each table lists the mission numbers shut out by one kind of work. A transfer locks 2 and 4 to
  // 8, leaving 0, 1 and 3 open. Numbers 1 and 3 stand in no table, so they are never locked.
  static constexpr int32_t kTransfer[] = {2, 4, 5, 6, 7, 8};
  static constexpr int32_t kSearch[] = {0, 4, 5, 6, 7, 8};
  static constexpr int32_t kLand[] = {0, 2, 5, 7, 8};
  static constexpr int32_t kShip[] = {0, 2, 4, 6};
  auto lock = [](const auto& missions) {
    for (int32_t m : missions) gAirLaunchLocks[m] = -1;
  };
  switch (UnitSlot(s).mission) {
    case AIRMISSION_TRANSFER: lock(kTransfer); break;
    case AIRMISSION_SEARCH: lock(kSearch); break;
    case AIRMISSION_LEVEL_BOMB_LAND: case AIRMISSION_DIVE_BOMB_LAND: lock(kLand); break;
    case AIRMISSION_LEVEL_BOMB_SHIP: case AIRMISSION_DIVE_BOMB_SHIP: case AIRMISSION_TORPEDO_BOMB: lock(kShip); break;
    default: break;
  }
}
}  // namespace

bool AopLaunchBegin() {
  for (int32_t& n : gAirLaunchCount) n = 0;
  const AopBlock b = AopReadBlock(AopUnit());
  int32_t rows = 0;
  for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
    // Free slots and slots with an empty deck are skipped, which keeps the rows contiguous from 0.
    if (b.slots[s].type == kAircraftSlotFree || b.slots[s].onDeck <= 0) continue;
    const AircraftType* t = AopSlotType(b.slots[s]);
    AopUpperName(gRowText[rows], t != nullptr ? t->name : "");
    gRowSlot[rows++] = s;
  }
  gLaunch.list.count = rows;
  AirPlanGroups();
  // When the station shows its aircraft list, the slot selected there is looked up among the rows
  // so that the dialog opens on it. Otherwise first is -1, which matches no row, and row 0 stays
  // chosen.
  const int32_t first = gAopListMode == 0 && gAopList.selected >= 0 && gAopList.selected < gAopList.count
                            ? gAopListIndex[gAopList.selected]
                            : -1;
  int32_t row = rows > 0 ? 0 : -1;
  for (int32_t r = 0; r < rows; ++r)
    if (gRowSlot[r] == first) row = r;
  gFirstRow = row;
  AopLaunchSelect(row);
  ComputeLocks();
  // Must follow AopLaunchSelect, which stores the row in gSeenRow; without this reset the hook
  // would not recognise its first run.
  gSeenRow = kAopNoRow;
  return rows > 0;
}

void AopLaunchSelect(int32_t row) {
  // A row outside the list becomes -1, meaning no selection; the count then shows 0 and
  // AopLaunchStep does nothing.
  gLaunch.list.selected = row >= 0 && row < gLaunch.list.count ? row : -1;
  gSeenRow = gLaunch.list.selected;
  const int32_t s = Slot(gLaunch.list);
  const int32_t mission = s >= 0 ? UnitSlot(s).mission : -1;
  // The range test comes before the lookup because the mission number indexes gAirLaunchLocks.
  gLaunch.count.disabled = mission >= 0 && mission < kAopMissions && gAirLaunchLocks[mission] == -1 ? -1 : 0;
  AopFieldText(gCount, sizeof gCount, s >= 0 ? gAirLaunchCount[s] : 0);
  gLaunchDialog.redraw = -1;
}

void AopLaunchStep(int32_t d) {
  const int32_t s = Slot(gLaunch.list);
  if (s < 0 || gLaunch.count.disabled != 0) return;
  // The count stays between 0 and the aircraft on deck: with 6 on deck, 5 plus a step of 3 gives
  // 6. The inner max keeps the upper bound from falling below 0, since std::clamp is undefined
  // when its bounds are reversed.
  const int32_t n = std::clamp(std::atoi(gCount) + d, 0, std::max<int32_t>(UnitSlot(s).onDeck, 0));
  gAirLaunchCount[s] = n;
  AopFieldText(gCount, sizeof gCount, n);
  SndPlayEffect(kAopSoundStep, 64, 64);
  // Runs after the new count is stored, because the locks depend on it: a count back at 0 locks
  // nothing.
  ComputeLocks();
  AirPlanGroups();
  gLaunchDialog.redraw = -1;
}

// OK with an empty plan is treated like a cancel: the station's list is rebuilt and 0 is returned,
// so no panel change is asked for.
int32_t AopLaunchEnd(bool ok) {
  if (ok && gAirPlanCount > 0) return AopDispatchMission();
  AopBuildAircraftList();
  gAopSummary.redraw = -1;
  return 0;
}

int32_t AopLaunchDialog(Control*) {
  SndPlayEffect(kAopSoundOpen, 64, 64);
  if (EnvIsDaylight() == 0) {
    UiMessageBox("WARNING!", "AIRCRAFT CANNOT BE LAUNCHED AFTER SUNSET", "OR BEFORE SUNRISE");
    return 0;
  }
  AopLaunchBegin();
  return AopLaunchEnd(DlgRunModal(&gLaunchDialog) == DLG_RESULT_OK);
}
// Fills the list the pick panel needs and sets the map's click mode before returning that panel's
// number. The mode survives the switch from the summary, because AopClosePanel resets it only when
// a pick panel was showing.
int32_t AopDispatchMission() {
  const int32_t side = gPlayerSide & 1;
  switch (gAirPlanKind) {
    case AIRPLAN_TRANSFER_TO_BASE:
      // Base units are numbered from 200 here, so unit 203 is passed as base 3; a unit that is not
      // a base passes -1.
      AirListLandingBases(side, AopUnitIsBase() ? AopUnit() - 200 : -1);
      gMapClickMode = MAPMODE_PICK_OWN_BASE;
      return kAopPanelSelectBase;
    case AIRPLAN_FIGHTERS_NOW:
      // This plan needs no destination, so the launch happens at once, without a pick.
      return AopLaunchGroups(0);
    case AIRPLAN_STRIKE_CONTACT:
      AirListContacts(1 - side);
      gMapClickMode = MAPMODE_PICK_CONTACT_OR_POINT;
      return kAopPanelSelectTarget;
    case AIRPLAN_STRIKE_BASE:
      AirListBases(1 - side);
      gMapClickMode = MAPMODE_PICK_ENEMY_BASE;
      return kAopPanelSelectBase;
    case AIRPLAN_SEARCH:
      // Slot 0 is the start; the point picked follows it.
      gPlotCount = 1;
      gMapClickMode = MAPMODE_POSITION;
      return kAopPanelSetPosition;
    default:
      AopRequestReentry();
      return 0;
  }
}
