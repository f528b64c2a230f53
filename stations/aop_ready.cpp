// READY and UNREADY of the air-ops station: a working copy of the unit's
// block in which the player chooses aircraft to bring up from the hangar,
// armed for one mission, or to send back down; OK writes it back and starts
// the deck cycle.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/snd.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gui_style.h"
#include "platform/ui_gui.h"
#include "stations/aop.h"
#include "stations/aop_parts.h"

namespace {

// Both dialogs edit this copy, so only one may be open at a time. The unit's record stays
// unchanged until AopWriteBlock.
AopBlock gWork;
// Slot number of each list row, needed because free or filtered slots get no row: with slots 0 and
// 3 listed, row 1 stands for slot 3.
int32_t gRowSlot[kAircraftSlotsPerUnit];
char gRowText[kAircraftSlotsPerUnit][kAopRowBytes];
// Holds the chosen count as text, up to three digits and the terminator. The step routines read it
// back, so it is also the current value.
char gCount[4];
// One buffer for each displayed value, so the texts of one dialog do not overwrite each other.
char gText[4][kAopRowBytes];

// The default mission of a type's role, for stocks with nothing on deck;
// -1 keeps the stock's mission.
int32_t DefaultMission(int32_t role) {
  // Roles pair up five apart, so 1 and 6 share a mission, as do 4 and 9.
  switch (role) {
    case 1: case 6: return AIRMISSION_TORPEDO_BOMB;
    case 2: case 7: return AIRMISSION_DIVE_BOMB_SHIP;
    case 3: case 8: return AIRMISSION_LEVEL_BOMB_SHIP;
    case 4: case 9: return AIRMISSION_SEARCH;
    case 0: case 5: return AIRMISSION_FIGHTER;
    default: return -1;
  }
}

int32_t Slot(const CtlListBox& list) {
  const int32_t row = list.selected;
  return row >= 0 && row < list.count ? gRowSlot[row] : -1;
}

void ShowCount(int32_t n) { AopFieldText(gCount, sizeof gCount, n); }

// Lists the used slots that pass the test, in slot order.
int32_t ListSlots(bool (*take)(const AircraftSlot&)) {
  // A type the nation does not have still gets a row, with an empty name. The row arrays have one
  // place per slot and cannot overflow.
  int32_t rows = 0;
  for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
    if (gWork.slots[s].type == kAircraftSlotFree || !take(gWork.slots[s])) continue;
    const AircraftType* t = AopSlotType(gWork.slots[s]);
    AopUpperName(gRowText[rows], t != nullptr ? t->name : "");
    gRowSlot[rows++] = s;
  }
  return rows;
}

// The station list's selection when it shows the stocks, else the first row.
int32_t FirstRow(int32_t rows) {
  // The station's row is turned into a slot and looked up among this dialog's rows, since the two
  // lists may differ. Slot 4 with rows for slots 1, 4 and 6 opens on row 1; a slot that is not
  // listed falls back to row 0, and an empty list gives -1.
  if (gAopListMode == 0 && gAopList.selected >= 0 && gAopList.selected < gAopList.count) {
    const int32_t slot = gAopListIndex[gAopList.selected];
    for (int32_t r = 0; r < rows; ++r)
      if (gRowSlot[r] == slot) return r;
  }
  return rows > 0 ? 0 : -1;
}

// Runs after cancel as well as OK, so the summary is rebuilt from the unit's record either way.
void Finish() {
  AopBuildAircraftList();
  gAopSummary.redraw = -1;
}

void ReadyCount(Control*, int32_t d) { AopReadyStep(d); }
int32_t MissionPrev(Control*) {
  AopReadyMission(-1);
  return 0;
}
int32_t MissionNext(Control*) {
  AopReadyMission(1);
  return 0;
}

const char* SlotMissionName(const CtlListBox& list) {
  const int32_t s = Slot(list);
  return s >= 0 ? AopMissionName(gWork.slots[s].mission) : "";
}

// Declared ahead because the control structs below take these addresses, while the bodies need the
// finished gReady and gUnready objects.
template <int kWhich>
const char* ReadyValue(Control*);
template <int kWhich>
const char* UnreadyValue(Control*);
void ReadyHook(View* view, Control*, int32_t, InputEvent*);
void UnreadyHook(View* view, Control*, int32_t, InputEvent*);

// Each member's initialiser points to the member that follows it in the chain, from the title to
// the OK button, which ends it. The links are addresses inside this one object, so a copy of the
// struct would still point into the original; a new control must be linked in by both its
// neighbours.
struct ReadyControls {
  CtlTitleBar title{{&list, CTL_TITLE_BAR}, "READY AIRCRAFT", CmdCancel};
  CtlListBox list{{&frame, CTL_LIST_BOX}, 17, 40, 167, gRowText[0], kAopRowBytes, 0, nullptr};
  CtlFrame frame{{&hangarLabel, CTL_FRAME}, 212, 40, 380, 146, nullptr};
  CtlLabel hangarLabel{{&hangarBox, CTL_LABEL}, 223, 48, "IN HANGAR", 0, 0};
  CtlFrame hangarBox{{&hangarValue, CTL_FRAME}, 284, 46, 314, 58, nullptr};
  CtlDynamicText hangarValue{{&readyLabel, CTL_DYNAMIC_TEXT}, 285, 49, 313, 57, ReadyValue<0>, 0, 0, CTL_ALIGN_CENTRE};
  CtlLabel readyLabel{{&count, CTL_LABEL}, 333, 46, "READY", 0, 0};
  CtlField count{{&capacityLabel, CTL_NUMBER_FIELD}, 326, 57, 36, sizeof gCount, gCount, ReadyCount, 0, 0, 0, 0, 0,
                 nullptr};
  CtlLabel capacityLabel{{&capacityBox, CTL_LABEL}, 224, 61, "CAPACITY:", 0, 0};
  CtlFrame capacityBox{{&capacityValue, CTL_FRAME}, 284, 59, 314, 71, nullptr};
  CtlDynamicText capacityValue{{&missionLabel, CTL_DYNAMIC_TEXT}, 285, 62, 313, 70, ReadyValue<1>, 0, 0,
                               CTL_ALIGN_CENTRE};
  CtlLabel missionLabel{{&prev, CTL_LABEL}, 276, 79, "MISSION", 0, 0};
  // The two buttons stand either side of the mission box, which is no control: ReadyHook draws it.
  CtlButton prev{{&next, CTL_BUTTON}, 218, 90, 15, "<", MissionPrev, 0xFE2D, 0, 0};
  CtlButton next{{&radiusLabel, CTL_BUTTON}, 360, 90, 15, ">", MissionNext, 0xFE2B, 0, 0};
  CtlLabel radiusLabel{{&radiusBox, CTL_LABEL}, 223, 116, "RADIUS", 0, 0};
  CtlFrame radiusBox{{&radiusValue, CTL_FRAME}, 222, 129, 259, 141, nullptr};
  CtlDynamicText radiusValue{{&ordnanceLabel, CTL_DYNAMIC_TEXT}, 223, 132, 258, 140, ReadyValue<2>, 0, 0,
                             CTL_ALIGN_CENTRE};
  CtlLabel ordnanceLabel{{&ordnanceBox, CTL_LABEL}, 292, 116, "ORDNANCE", 0, 0};
  CtlFrame ordnanceBox{{&ordnanceValue, CTL_FRAME}, 262, 129, 375, 141, nullptr};
  CtlDynamicText ordnanceValue{{&cancel, CTL_DYNAMIC_TEXT}, 263, 132, 374, 140, ReadyValue<3>, 0, 0,
                               CTL_ALIGN_CENTRE};
  CtlButton cancel{{&ok, CTL_BUTTON}, 230, 153, 58, "CANCEL", CmdCancel, 0, 0, 0};
  CtlButton ok{{nullptr, CTL_BUTTON}, 307, 153, 58, "OK", CmdOk, 0, 0, 0};
};
ReadyControls gReady;
Dialog gReadyDialog{125, 160, 397, 183, &gReady.title, nullptr, ReadyHook};

void UnreadyCount(Control*, int32_t d) { AopUnreadyStep(d); }

// Same chaining as ReadyControls, and the same row text and count buffers. The mission is a plain
// text here because this dialog cannot change it.
struct UnreadyControls {
  CtlTitleBar title{{&list, CTL_TITLE_BAR}, "UNREADY AIRCRAFT", CmdCancel};
  CtlListBox list{{&frame, CTL_LIST_BOX}, 17, 40, 167, gRowText[0], kAopRowBytes, 0, nullptr};
  CtlFrame frame{{&deckLabel, CTL_FRAME}, 212, 40, 380, 146, nullptr};
  CtlLabel deckLabel{{&deckBox, CTL_LABEL}, 236, 47, "ON DECK", 0, 0};
  CtlFrame deckBox{{&deckValue, CTL_FRAME}, 243, 60, 273, 72, nullptr};
  CtlDynamicText deckValue{{&countLabel, CTL_DYNAMIC_TEXT}, 244, 63, 272, 71, UnreadyValue<0>, 0, 0,
                           CTL_ALIGN_CENTRE};
  CtlLabel countLabel{{&count, CTL_LABEL}, 313, 47, "UNREADY", 0, 0};
  CtlField count{{&missionLabel, CTL_NUMBER_FIELD}, 314, 58, 36, sizeof gCount, gCount, UnreadyCount, 0, 0, 0, 0, 0,
                 nullptr};
  CtlLabel missionLabel{{&missionBox, CTL_LABEL}, 276, 80, "MISSION", 0, 0};
  CtlFrame missionBox{{&missionValue, CTL_FRAME}, 237, 93, 356, 105, nullptr};
  CtlDynamicText missionValue{{&radiusLabel, CTL_DYNAMIC_TEXT}, 238, 96, 355, 104, UnreadyValue<1>, 0, 0,
                              CTL_ALIGN_CENTRE};
  CtlLabel radiusLabel{{&radiusBox, CTL_LABEL}, 223, 116, "RADIUS", 0, 0};
  CtlFrame radiusBox{{&radiusValue, CTL_FRAME}, 222, 129, 259, 141, nullptr};
  CtlDynamicText radiusValue{{&ordnanceLabel, CTL_DYNAMIC_TEXT}, 223, 132, 258, 140, UnreadyValue<2>, 0, 0,
                             CTL_ALIGN_CENTRE};
  CtlLabel ordnanceLabel{{&ordnanceBox, CTL_LABEL}, 292, 116, "ORDNANCE", 0, 0};
  CtlFrame ordnanceBox{{&ordnanceValue, CTL_FRAME}, 262, 129, 375, 141, nullptr};
  CtlDynamicText ordnanceValue{{&cancel, CTL_DYNAMIC_TEXT}, 263, 132, 374, 140, UnreadyValue<3>, 0, 0,
                               CTL_ALIGN_CENTRE};
  CtlButton cancel{{&ok, CTL_BUTTON}, 230, 153, 58, "CANCEL", CmdCancel, 0, 0, 0};
  CtlButton ok{{nullptr, CTL_BUTTON}, 307, 153, 58, "OK", CmdOk, 0, 0, 0};
};
UnreadyControls gUnready;
Dialog gUnreadyDialog{125, 160, 397, 183, &gUnready.title, nullptr, UnreadyHook};

// IN HANGAR, CAPACITY, RADIUS and ORDNANCE of the selected slot.
template <int kWhich>
const char* ReadyValue(Control*) {
  // Clearing the buffer first makes the values empty when no row is selected.
  char* out = gText[kWhich];
  out[0] = 0;
  const int32_t s = Slot(gReady.list);
  // Capacity concerns the whole deck, so it is worked out before the selection is checked. A
  // launch capacity of 40 with 12 on deck and 8 being readied shows 20, and the figure falls as
  // more are chosen.
  if (kWhich == 1) {
    int32_t used = 0;
    for (const AircraftSlot& a : gWork.slots)
      if (a.type != kAircraftSlotFree) used += a.onDeck + a.readying;
    std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(gWork.launchCapacity - used));
    return out;
  }
  if (s < 0) return out;
  const AircraftSlot& a = gWork.slots[s];
  if (kWhich == 0) std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.inHangar));
  if (kWhich == 2) AopRadiusText(out, kAopRowBytes, AopSlotType(a), a.mission);
  if (kWhich == 3) AopOrdnanceText(out, kAopRowBytes, AopSlotType(a), a.mission);
  return out;
}

template <int kWhich>
const char* UnreadyValue(Control*) {
  // Every value here depends on a slot, so without a selection they are all empty. The deck figure
  // comes from the working copy and drops as aircraft are chosen to go down.
  char* out = gText[kWhich];
  out[0] = 0;
  const int32_t s = Slot(gUnready.list);
  if (s < 0) return out;
  const AircraftSlot& a = gWork.slots[s];
  if (kWhich == 0) std::snprintf(out, kAopRowBytes, "%d", static_cast<int>(a.onDeck));
  if (kWhich == 1) std::snprintf(out, kAopRowBytes, "%s", AopMissionName(a.mission));
  if (kWhich == 2) AopRadiusText(out, kAopRowBytes, AopSlotType(a), a.mission);
  if (kWhich == 3) AopOrdnanceText(out, kAopRowBytes, AopSlotType(a), a.mission);
  return out;
}

// The rows chosen when the dialogs open (the list forgets its selection when
// it is drawn first) and the selection last seen.
int32_t gFirstRow = -1;
// The value -2 means that no pass has run yet; it must differ from -1, which is a real state:
// nothing selected.
int32_t gSeenRow = kAopNoRow;

// The list's selection as the dialog's pass left it: the first time the
// opening's row, later whatever the player clicked.
template <typename Select>
void FollowSelection(CtlListBox& list, Dialog& dialog, Select select) {
  // The select routine stores the row it took in gSeenRow, so it runs once per change and not on
  // each pass.
  if (gSeenRow == kAopNoRow) {
    select(gFirstRow);
    dialog.redraw = -1;
  } else if (list.selected != gSeenRow) {
    select(list.selected);
  }
}

// The name is centred by hand: a text 50 wide in the 120 box starts 35 in. One wider than the box
// starts at its left edge, and without a font just the box appears.
void DrawMissionBox(View* view) {
  constexpr int32_t kX = 237, kY = 90, kWidth = 120;
  CtlDrawEditBox(view, kX, kY, kWidth);
  const char* name = SlotMissionName(gReady.list);
  const Font* font = GuiFont(0);
  if (font == nullptr) return;
  const int32_t left = std::max((kWidth - UiTextWidth(font, name)) / 2, 0);
  GfxDrawString(view, kX + left, kY + 4, font, name, gGuiRemap);
}

// The selection is settled before the box is drawn, so the mission shown belongs to the row now
// selected.
void ReadyHook(View* view, Control*, int32_t, InputEvent*) {
  FollowSelection(gReady.list, gReadyDialog, AopReadySelect);
  DrawMissionBox(view);
}

void UnreadyHook(View*, Control*, int32_t, InputEvent*) {
  FollowSelection(gUnready.list, gUnreadyDialog, AopUnreadySelect);
}

bool HasDeck(const AircraftSlot& a) { return a.onDeck > 0; }
bool AnySlot(const AircraftSlot&) { return true; }

}  // namespace

// An index out of range gives a free slot, so callers can test the type without checking the index
// first.
AircraftSlot AopWorkingSlot(int32_t slot) {
  return slot >= 0 && slot < kAircraftSlotsPerUnit ? gWork.slots[slot] : AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 255};
}

// Prepares the working copy and the list, and must run before the dialog opens. Defaults are set
// in the copy alone, so cancelling leaves the unit's missions as they were.
void AopReadyBegin() {
  gWork = AopReadBlock(AopUnit());
  for (AircraftSlot& a : gWork.slots) {
    if (a.type == kAircraftSlotFree) continue;
    // Nothing is being readied while the deck is idle; any stray count goes
    // back to the hangar rather than vanish.
    a.inHangar = static_cast<int16_t>(a.inHangar + a.readying);
    a.readying = 0;
    const AircraftType* t = AopSlotType(a);
    const int32_t mission = t != nullptr ? DefaultMission(t->role) : -1;
    // Aircraft already on deck keep their mission, because the rest of the stock has to join them
    // in it.
    if (a.onDeck == 0 && mission >= 0) a.mission = static_cast<uint8_t>(mission);
  }
  gReady.list.count = ListSlots(AnySlot);
  gCount[0] = 0;
  gFirstRow = FirstRow(gReady.list.count);
  AopReadySelect(gFirstRow);
  // The select call above has set this to a real row. It is reset so that the hook's first pass
  // selects the row again after the list has lost it.
  gSeenRow = kAopNoRow;
}

// A row out of range becomes -1, which shows a count of 0. The mission arrows are disabled while
// the slot has aircraft on deck, matching the refusal in AopReadyMission.
void AopReadySelect(int32_t row) {
  gReady.list.selected = row >= 0 && row < gReady.list.count ? row : -1;
  gSeenRow = gReady.list.selected;
  const int32_t s = Slot(gReady.list);
  ShowCount(s >= 0 ? gWork.slots[s].readying : 0);
  const bool locked = s >= 0 && gWork.slots[s].onDeck > 0;
  gReady.prev.disabled = gReady.next.disabled = locked ? -1 : 0;
  gReadyDialog.redraw = -1;
}

// Limits the new count by the hangar, then by the deck, and moves the difference between hangar
// and readying. With 12 in the record's hangar and a count of 8, a step of 5 asks for 13 and gets
// 12; if the deck has room for 10, the result is 10.
void AopReadyStep(int32_t d) {
  const int32_t s = Slot(gReady.list);
  if (s < 0) return;
  // The hangar limit comes from the unit's record, because the working copy has already had the
  // chosen aircraft taken out.
  const AircraftSlot unit = AopReadBlock(AopUnit()).slots[s];
  AircraftSlot a = gWork.slots[s];
  // If the record has aircraft on deck for another mission, the count is held at 0 so that the
  // slot does not mix missions.
  const bool otherMission = unit.onDeck > 0 && unit.mission != a.mission;
  const int32_t most = otherMission ? 0 : unit.inHangar;
  int32_t n = std::clamp(std::atoi(gCount) + d, 0, std::max(most, 0));
  int32_t used = 0;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot o = gWork.slots[i];
    if (o.type == kAircraftSlotFree) continue;
    // This slot's own readying is left out because n replaces it; its aircraft on deck still take
    // up room.
    used += o.onDeck + (i == s ? 0 : o.readying);
  }
  if (used + n > gWork.launchCapacity) n = std::max(gWork.launchCapacity - used, 0);
  // The previous choice is put back before the new one is taken, so the sum stays the same: 4 in
  // the hangar and 8 readying become 2 and 10 for n = 10.
  a.inHangar = static_cast<int16_t>(a.inHangar + a.readying - n);
  a.readying = static_cast<int16_t>(n);
  gWork.slots[s] = a;
  ShowCount(n);
  gReadyDialog.redraw = -1;
  SndPlayEffect(kAopSoundStep, 64, 64);
}

// Walks round the missions in the given direction to the next one allowed for the slot. Nothing
// happens while aircraft are on deck, since they are armed already.
void AopReadyMission(int32_t step) {
  const int32_t s = Slot(gReady.list);
  if (s < 0 || gWork.slots[s].onDeck > 0) return;
  AircraftSlot a = gWork.slots[s];
  // A mission outside the table starts just beyond its end, so a step of 1 tries 0 first and a
  // step of -1 tries 8.
  int32_t m = a.mission < kAopMissions ? a.mission : (step > 0 ? -1 : kAopMissions);
  // Nine tries make one full circle. If no mission is allowed the loop ends and the slot keeps
  // what it had.
  for (int32_t tries = 0; tries < kAopMissions; ++tries) {
    m += step;
    if (m < 0) m = kAopMissions - 1;
    if (m >= kAopMissions) m = 0;
    if (gAopMissionAllowed[s][m] != 0) {
      a.mission = static_cast<uint8_t>(m);
      break;
    }
  }
  gWork.slots[s] = a;
  gReadyDialog.redraw = -1;
  SndPlayEffect(kAopSoundStep, 64, 64);
}

// Writes only when OK was chosen and at least one aircraft is being readied. Otherwise the copy is
// dropped, including any mission changed in it.
void AopReadyEnd(bool ok) {
  int32_t readying = 0;
  for (const AircraftSlot& a : gWork.slots)
    if (a.type != kAircraftSlotFree) readying += a.readying;
  if (ok && readying > 0) {
    // State and timer are set in the copy before the write, so the record receives the aircraft
    // and the new deck cycle together.
    gWork.state = DECKSTATE_FUELING;
    gWork.timer = static_cast<int16_t>(AopReadyTime());
    AopWriteBlock(AopUnit(), gWork);
    AopTrackDeckState();
  }
  Finish();
}

int32_t AopReadyDialog(Control*) {
  SndPlayEffect(kAopSoundOpen, 64, 64);
  AopReadyBegin();
  AopReadyEnd(DlgRunModal(&gReadyDialog) == DLG_RESULT_OK);
  return 0;
}

// Returns true when the dialog should open. If a readying is under way it is reversed instead,
// written at once, and false tells the caller that no dialog is needed.
bool AopUnreadyBegin() {
  gWork = AopReadBlock(AopUnit());
  bool readying = false;
  for (const AircraftSlot& a : gWork.slots)
    if (a.type != kAircraftSlotFree && a.readying > 0) readying = true;
  if (readying) {
    // Stowing takes as long as the readying has run.
    gWork.state = DECKSTATE_UNLOADING;
    // The timer on the right still holds the time left of the readying. With 2400 in total and
    // 1800 left, 600 have run, so stowing takes 600.
    gWork.timer = static_cast<int16_t>(std::max(AopReadyTime() - gWork.timer, 0));
    // Nothing has run yet, so there is no stowing to wait for: the aircraft return to the hangar
    // at once and the deck becomes idle.
    if (gWork.timer == 0) {
      for (AircraftSlot& a : gWork.slots) {
        if (a.type == kAircraftSlotFree) continue;
        a.inHangar = static_cast<int16_t>(a.inHangar + a.readying);
        a.readying = 0;
      }
      gWork.state = DECKSTATE_NONE;
    }
    AopWriteBlock(AopUnit(), gWork);
    Finish();
    return false;
  }
  gUnready.list.count = ListSlots(HasDeck);
  // From here on readying counts the aircraft chosen to go down, so it has to start at 0.
  for (AircraftSlot& a : gWork.slots) a.readying = 0;
  gCount[0] = 0;
  gFirstRow = FirstRow(gUnready.list.count);
  AopUnreadySelect(gFirstRow);
  gSeenRow = kAopNoRow;
  return true;
}

void AopUnreadySelect(int32_t row) {
  gUnready.list.selected = row >= 0 && row < gUnready.list.count ? row : -1;
  gSeenRow = gUnready.list.selected;
  const int32_t s = Slot(gUnready.list);
  ShowCount(s >= 0 ? gWork.slots[s].readying : 0);
  gUnreadyDialog.redraw = -1;
}

// Mirror of AopReadyStep: the record's deck count is the upper limit and the hangar capacity the
// second one. With a capacity of 50 and 45 taken by the other slots, at most 5 can be chosen.
void AopUnreadyStep(int32_t d) {
  const int32_t s = Slot(gUnready.list);
  if (s < 0) return;
  const AircraftSlot unit = AopReadBlock(AopUnit()).slots[s];
  AircraftSlot a = gWork.slots[s];
  int32_t n = std::clamp(std::atoi(gCount) + d, 0, std::max<int32_t>(unit.onDeck, 0));
  int32_t others = 0;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot o = gWork.slots[i];
    if (o.type != kAircraftSlotFree && i != s) others += o.readying + o.inHangar;
  }
  if (others + n > gWork.hangarCapacity) n = std::max(gWork.hangarCapacity - others, 0);
  // The earlier choice goes back on deck before the new one leaves it: 6 on deck with 4 chosen
  // become 5 and 5 for n = 5.
  a.onDeck = static_cast<int16_t>(a.onDeck + a.readying - n);
  a.readying = static_cast<int16_t>(n);
  gWork.slots[s] = a;
  ShowCount(n);
  gUnreadyDialog.redraw = -1;
  SndPlayEffect(kAopSoundStep, 64, 64);
}

// Cancel leaves the record untouched. OK starts an unloading cycle of the full readying time, not
// the elapsed part that AopUnreadyBegin uses.
void AopUnreadyEnd(bool ok) {
  if (ok) {
    gWork.state = DECKSTATE_UNLOADING;
    gWork.timer = static_cast<int16_t>(AopReadyTime());
    AopWriteBlock(AopUnit(), gWork);
  }
  Finish();
}

// The end routine must be skipped when the begin returns false, because that branch has already
// written the block and rebuilt the list.
int32_t AopUnreadyDialog(Control*) {
  SndPlayEffect(kAopSoundOpen, 64, 64);
  if (AopUnreadyBegin()) AopUnreadyEnd(DlgRunModal(&gUnreadyDialog) == DLG_RESULT_OK);
  return 0;
}
