// The SUMMARY panel of the air-ops station: the unit's stocks or its air
// groups in flight, the fields of the selected row, the deck cycle and the
// three buttons that the deck allows.
#include <cstdio>
#include <initializer_list>

#include "core/snd.h"
#include "core/txt.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/shape.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"

// Turns the current unit's deck record or the player's air groups into list rows, and serves text
// callbacks that look the selected row up afresh when called. gAopListMode picks the source: 0 for
// aircraft slots, 1 for groups in flight. AopBuildAircraftList fills gAopListText and
// gAopListIndex in step, and Selected maps a row back through the index. AopResetDeckTracking
// makes the next AopTrackDeckState start from scratch; later passes compare the unit with the
// figures in gAop.deck, set the three buttons and ask for a redraw on a change.
int32_t gAopListMode = 0;
// Indexed by aircraft slot, then mission; -1 allows the pair, 0 forbids it. AopBuildMissionAllowed
// fills it from the current unit, so it goes stale when the unit or its slots change.
int32_t gAopMissionAllowed[8][9];
char gAopListText[kAopListRows][kAopRowBytes];
int16_t gAopListIndex[kAopListRows];

namespace {

// Indexed by deck state 0 to 4, like kReadyingLabels below; a new state needs an entry in both and
// a wider bound in Label and DeckName.
constexpr const char* kDeckNames[5] = {"NONE", "FUELING", "UNLOADING", "LAUNCHING", "RECOVERING"};
constexpr const char* kReadyingLabels[5] = {"", "FUELING:", "DISARM:", "LAUNCH:", "RECOVER"};
constexpr int32_t kFieldRows = 5;
constexpr int32_t kFieldTop = 229;
constexpr int32_t kFieldStep = 13;

char gValue[kFieldRows][kAopRowBytes];
char gDeckTimer[20];

// Maps the highlighted row to its slot or group number, or -1 when no valid row is selected. With
// groups 3 and 7 listed, row 1 gives 7.
int32_t Selected() {
  const int32_t row = gAopList.selected;
  return row >= 0 && row < gAopList.count && row < kAopListRows ? gAopListIndex[row] : -1;
}

// Returns a pointer into gAirGroups, not a copy, because GroupValue works out the group number
// from the address. A group freed since the list was built gives null, so a stale row shows empty
// fields.
const AirGroup* SelectedGroup() {
  const int32_t g = Selected();
  if (gAopListMode != 1 || g < 0 || g >= kAirGroupsPerSide) return nullptr;
  const AirGroup& group = gAirGroups[gPlayerSide & 1][g];
  return group.state == kAirSlotFree ? nullptr : &group;
}

// Copies the slot out of a temporary block. The result is false in formation mode or for a free
// slot, and out may be left unwritten then, so callers read it only after true.
bool SelectedSlot(AircraftSlot* out) {
  const int32_t s = Selected();
  if (gAopListMode != 0 || s < 0 || s >= kAircraftSlotsPerUnit) return false;
  *out = AopReadBlock(AopUnit()).slots[s];
  return out->type != kAircraftSlotFree;
}

const char* Label(int32_t row) {
  static constexpr const char* kAircraft[kFieldRows] = {"MISSION:", "ON DECK:", "IN HANGAR:", "", ""};
  static constexpr const char* kFormations[kFieldRows] = {"MISSION:", "PLANES:", "HEADING:", "RADIUS:", "TARGET:"};
  if (gAopListMode == 1) return kFormations[row];
  if (row == 3) {
    const int8_t state = AopReadBlock(AopUnit()).state;
    return state >= 0 && state < 5 ? kReadyingLabels[state] : "";
  }
  return kAircraft[row];
}

void GroupValue(int32_t row, const AirGroup& g, char* out) {
  char mm[8], ss[8];
  switch (row) {
    case 0:
      std::snprintf(out, kAopRowBytes, "%s", AopMissionName(g.mission));
      break;
    case 1:
      std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(g.count));
      break;
    case 2:
      std::snprintf(out, kAopRowBytes, "%03d", static_cast<int>(g.heading));
      break;
    case 3:
      // The groups keep their endurance in game minutes.
      AopTwoDigits(mm, g.endurance);
      AopTwoDigits(ss, 0);
      std::snprintf(out, kAopRowBytes, "%s:%s", mm, ss);
      break;
    default: {
      const int32_t slot = static_cast<int32_t>(&g - gAirGroups[gPlayerSide & 1]);
      std::snprintf(out, kAopRowBytes, "%s", TxtAirGroupTarget(static_cast<int16_t>(slot)));
      break;
    }
  }
}

void SlotValue(int32_t row, const AircraftSlot& a, char* out) {
  const int8_t state = AopReadBlock(AopUnit()).state;
  switch (row) {
    case 0:
      std::snprintf(out, kAopRowBytes, "%s", AopMissionName(a.mission));
      break;
    case 1:
      std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.onDeck));
      break;
    case 2:
      std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.inHangar));
      break;
    case 3:
      // With no deck work in hand the text stays empty, as FieldValue cleared it before the call;
      // the same holds for row 4.
      if (state != DECKSTATE_NONE) std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.readying));
      break;
    default:
      break;
  }
}

// A text callback receives just its control, so the row number is baked in as a template argument,
// giving one function per row.
template <int kRow>
const char* FieldLabel(Control*) {
  return Label(kRow);
}

template <int kRow>
const char* FieldValue(Control*) {
  char* out = gValue[kRow];
  // Clearing first matters: with nothing selected neither branch writes, and the field must come
  // out blank rather than keep the former row's text.
  out[0] = 0;
  AircraftSlot a;
  if (const AirGroup* g = SelectedGroup()) GroupValue(kRow, *g, out);
  else if (SelectedSlot(&a)) SlotValue(kRow, a, out);
  return out;
}

const char* DeckName(Control*) {
  const int8_t state = AopReadBlock(AopUnit()).state;
  return state >= 0 && state < 5 ? kDeckNames[state] : "";
}

// Splits the timer into minutes and seconds: 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as
// 02:05.
const char* DeckTimer(Control*) {
  const int32_t t = AopReadBlock(AopUnit()).timer;
  char mm[8], ss[8];
  AopTwoDigits(mm, t / 60);
  AopTwoDigits(ss, t % 60);
  std::snprintf(gDeckTimer, sizeof gDeckTimer, "%s:%s", mm, ss);
  return gDeckTimer;
}

int32_t ListMode(int32_t set, Control*, int32_t value) {
  if (set != 0 && value != gAopListMode) {
    SndPlayEffect(kAopSoundRadio, 64, 64);
    gAopListMode = value;
    AopBuildAircraftList();
    // Forgetting the group states makes the next AopTrackDeckState see them as changed, so the
    // list is built again from current data.
    if (gAopListMode == 1)
      for (int32_t& b : gAop.deck.groupByte) b = -2;
  }
  return gAopListMode;
}

int32_t SelectRow(Control*, int32_t row) {
  gAopList.selected = row;
  gAopSummary.redraw = -1;
  return 0;
}

void DrawSprites(View* view, Control*, int32_t, InputEvent*);

RadioItem gModeItems[2] = {{27, 80, "AIRCRAFT", 0, 0}, {107, 80, "FORMATIONS", 0, 0}};

struct SummaryControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "SUMMARY", nullptr};
  CtlFrame operations{{nullptr, CTL_FRAME}, 7, 37, 202, 75, "OPERATIONS"};
  CtlLabel typeLabel{{nullptr, CTL_LABEL}, 47, 49, "TYPE", 0, 0};
  CtlFrame typeBox{{nullptr, CTL_FRAME}, 82, 46, 195, 58, nullptr};
  CtlDynamicText typeValue{{nullptr, CTL_DYNAMIC_TEXT}, 83, 49, 194, 57, DeckName, 0, 0, CTL_ALIGN_LEFT};
  CtlLabel timeLabel{{nullptr, CTL_LABEL}, 13, 62, "READY TIME:", 0, 0};
  CtlFrame timeBox{{nullptr, CTL_FRAME}, 82, 59, 123, 71, nullptr};
  CtlDynamicText timeValue{{nullptr, CTL_DYNAMIC_TEXT}, 83, 62, 122, 70, DeckTimer, 0, 0, CTL_ALIGN_LEFT};
  CtlFrame listFrame{{nullptr, CTL_FRAME}, 7, 77, 202, 378, nullptr};
  CtlRadioGroup mode{{nullptr, CTL_RADIO_GROUP}, 2, gModeItems, ListMode};
  CtlDynamicText labels[kFieldRows] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, kFieldTop, 67, kFieldTop + 8, FieldLabel<0>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, kFieldTop + 13, 67, kFieldTop + 21, FieldLabel<1>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, kFieldTop + 26, 67, kFieldTop + 34, FieldLabel<2>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, kFieldTop + 39, 67, kFieldTop + 47, FieldLabel<3>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 11, kFieldTop + 52, 67, kFieldTop + 60, FieldLabel<4>, 0, 0, CTL_ALIGN_LEFT}};
  CtlFrame boxes[kFieldRows] = {};
  CtlDynamicText values[kFieldRows] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 230, 196, 238, FieldValue<0>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 243, 196, 251, FieldValue<1>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 256, 196, 264, FieldValue<2>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 269, 196, 277, FieldValue<3>, 0, 0, CTL_ALIGN_LEFT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 73, 282, 196, 290, FieldValue<4>, 0, 0, CTL_ALIGN_LEFT}};
  CtlFrame picture{{nullptr, CTL_FRAME}, 9, 293, 200, 376, nullptr};
  CtlButton ready{{nullptr, CTL_BUTTON}, 10, 390, 61, "READY", AopReadyDialog, 0, 0, 0};
  CtlButton unready{{nullptr, CTL_BUTTON}, 74, 390, 61, "UNREADY", AopUnreadyDialog, 0, 0, 0};
  CtlButton launch{{nullptr, CTL_BUTTON}, 138, 390, 61, "LAUNCH", AopLaunchDialog, 0, 0, 0};

  // Chains the controls into one list that gAopSummary enters at title. The links are addresses of
  // members, so the object must stay where it was built and not be copied.
  SummaryControls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    for (Control* c : {static_cast<Control*>(&operations), static_cast<Control*>(&typeLabel),
                       static_cast<Control*>(&typeBox), static_cast<Control*>(&typeValue),
                       static_cast<Control*>(&timeLabel), static_cast<Control*>(&timeBox),
                       static_cast<Control*>(&timeValue), static_cast<Control*>(&listFrame),
                       static_cast<Control*>(&mode), static_cast<Control*>(&gAopList)})
      add(c);
    for (int32_t i = 0; i < kFieldRows; ++i) {
      // The frame is assigned before it joins the chain; doing so afterwards would wipe its next
      // link. Row 2 spans y 253 to 265, around a value text at 256 to 264, so the frame, label and
      // text steps must change together.
      boxes[i] = CtlFrame{{nullptr, CTL_FRAME}, 72, 227 + kFieldStep * i, 197, 239 + kFieldStep * i, nullptr};
      add(&labels[i]);
      add(&boxes[i]);
      add(&values[i]);
    }
    for (Control* c : {static_cast<Control*>(&picture), static_cast<Control*>(&ready),
                       static_cast<Control*>(&unready), static_cast<Control*>(&launch)})
      add(c);
    last->next = nullptr;
  }
};
SummaryControls gControls;

CtlButton* Button(int32_t b) {
  return b == 0 ? &gControls.ready : b == 1 ? &gControls.unready : &gControls.launch;
}

void SetButtons(bool ready, bool unready, bool launch) {
  gControls.ready.disabled = ready ? 0 : -1;
  gControls.unready.disabled = unready ? 0 : -1;
  gControls.launch.disabled = launch ? 0 : -1;
}

}  // namespace

CtlListBox gAopList{{nullptr, CTL_LIST_BOX}, 13, 96, 167, gAopListText[0], kAopRowBytes, 0, SelectRow};
Dialog gAopSummary{429, 19, 211, 420, &gControls.title, &gScreenView, DrawSprites};

int32_t AopButtonDisabled(int32_t button) { return Button(button)->disabled; }

void AopBuildMissionAllowed() {
  const AopBlock b = AopReadBlock(AopUnit());
  for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
    const AircraftType* t = AopSlotType(b.slots[s]);
    for (int32_t m = 0; m < kAopMissions; ++m) {
      // This mission is refused whatever range the type has for it; elsewhere a range of 0 means
      // the type cannot fly the mission. A free slot has no type, so its whole row becomes 0.
      const bool never = m == AIRMISSION_ASW;
      gAopMissionAllowed[s][m] = t != nullptr && !never && t->missions[m].range != 0 ? -1 : 0;
    }
  }
}

int32_t AopBuildAircraftList() {
  int32_t rows = 0;
  if (gAopListMode == 0) {
    const AopBlock b = AopReadBlock(AopUnit());
    for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
      const AircraftType* t = AopSlotType(b.slots[s]);
      if (b.slots[s].type == kAircraftSlotFree) continue;
      AopUpperName(gAopListText[rows], t != nullptr ? t->name : "");
      gAopListIndex[rows++] = static_cast<int16_t>(s);
    }
  } else {
    const int32_t unit = AopUnit();
    const int32_t side = gPlayerSide & 1;
    for (int32_t g = 0; g < kAirGroupsPerSide && rows < kAopListRows; ++g) {
      const AirGroup& group = gAirGroups[side][g];
      if (group.state == kAirSlotFree || group.homeUnit != unit) continue;
      const AircraftType* t = DbAircraftType(group.nation, group.type);
      char text[kAopRowBytes + 8];
      std::snprintf(text, sizeof text, "%d %s", static_cast<int>(g), t != nullptr ? t->name : "");
      AopUpperName(gAopListText[rows], text);
      gAopListIndex[rows++] = static_cast<int16_t>(g);
    }
  }
  gAopList.count = rows;
  // A selection past the new end falls back to the first row, or to -1 for an empty list: row 4 of
  // a list cut to 3 becomes 0. A row still in range is kept.
  if (gAopList.selected >= rows) gAopList.selected = rows > 0 ? 0 : -1;
  gAopSummary.redraw = -1;
  return rows;
}

// Compares the unit with what the last pass saw and updates what differs. Order matters: the stock
// check can overrule the buttons set by the state and timer checks, and the operating check comes
// last to overrule them all.
void AopTrackDeckState() {
  const AopBlock b = AopReadBlock(AopUnit());
  AopDeckSeen& seen = gAop.deck;
  bool redraw = false;
  if (seen.first != 0) {
    seen.first = 0;
    SetButtons(true, true, true);
    // A stock total is not expected to be negative, so -1 forces the comparisons below to differ
    // and the first pass to set the buttons.
    seen.hangar = seen.deck = seen.timer = -1;
    redraw = true;
  }
  if (gAopListMode == 1) {
    const int32_t side = gPlayerSide & 1;
    bool changed = false;
    for (int32_t g = 0; g < kAirGroupsPerSide; ++g) {
      const int32_t byte = gAirGroups[side][g].state;
      if (byte == seen.groupByte[g]) continue;
      seen.groupByte[g] = byte;
      changed = true;
    }
    if (changed) {
      AopBuildAircraftList();
      redraw = true;
    }
  }
  const bool unloading = b.state == DECKSTATE_UNLOADING;
  if (b.state != seen.state) {
    seen.state = b.state;
    gControls.ready.disabled = gControls.launch.disabled = b.state != DECKSTATE_NONE ? -1 : 0;
    gControls.unready.disabled = unloading ? -1 : 0;
    redraw = true;
  }
  if (b.timer != seen.timer) {
    seen.timer = b.timer;
    gControls.ready.disabled = gControls.launch.disabled = b.timer != 0 ? -1 : 0;
    gControls.unready.disabled = unloading ? -1 : 0;
    redraw = true;
  }
  if (gAopList.selected != seen.selected) {
    seen.selected = gAopList.selected;
    redraw = true;
  }
  int32_t hangar = 0, deck = 0, readying = 0;
  for (const AircraftSlot& a : b.slots) {
    if (a.type == kAircraftSlotFree) continue;
    hangar += a.inHangar;
    deck += a.onDeck;
    readying += a.readying;
  }
  if (hangar != seen.hangar || deck != seen.deck) {
    seen.hangar = hangar;
    seen.deck = deck;
    redraw = true;
    const bool idle = b.state == DECKSTATE_NONE;
    // READY needs aircraft in the hangar, room on deck and an idle deck; UNREADY needs aircraft on
    // deck or being readied. With a capacity of 10, 8 on deck and 4 in the hangar, an idle deck
    // allows all three; at 10 on deck READY closes.
    SetButtons(hangar > 0 && deck < b.launchCapacity && idle, !((readying == 0 && deck == 0) || unloading),
               deck != 0 && idle);
  }
  if (!AopUnitCanOperate()) SetButtons(false, false, false);
  if (redraw) gAopSummary.redraw = -1;
}

void AopResetDeckTracking() {
  AopDeckSeen& seen = gAop.deck;
  seen.first = 1;
  seen.state = seen.timer = seen.hangar = seen.deck = -1;
  seen.selected = kAopNoRow;
  for (int32_t& b : seen.groupByte) b = -2;
}

void AopDrawAircraftSprites(View* view) {
  // A list with rows but no selection gets its first row here; the extra redraw lets the fields,
  // which may have been drawn blank, pick it up.
  if (gAopList.selected < 0 && gAopList.count > 0) {
    gAopList.selected = 0;
    gAopSummary.redraw = -1;
  }
  // Insets the picture frame (9 to 200 by 293 to 376) by two pixels a side, so the shape and model
  // leave its border visible.
  const View area{view->bitmap, view->x0 + 11, view->y0 + 295, view->x0 + 198, view->y0 + 374};
  if (gAopSprites != nullptr) GfxDrawShape(&area, gAopSprites, 0, 0, 0);
  int32_t nation = -1, type = -1;
  AircraftSlot a;
  // A group carries its own nation, but a slot does not, so there the unit's nation is used. With
  // nothing selected both stay -1 for AopDrawAircraftModel.
  if (const AirGroup* g = SelectedGroup()) {
    nation = g->nation;
    type = g->type;
  } else if (SelectedSlot(&a)) {
    nation = AopUnitNation();
    type = a.type;
  }
  AopDrawAircraftModel(&area, nation, type);
}

namespace {
void DrawSprites(View* view, Control*, int32_t, InputEvent*) { AopDrawAircraftSprites(view); }
}  // namespace
