// The SUB OPS screen: the side's 20 submarine patrols in a list, the
// patrol area and status of the chosen one, their names, and the map of
// the 4 by 3 patrol areas with the number on patrol in each.
#include "editor/ed_sub.h"

#include <cstdio>
#include <cstring>

#include "editor/ed_controls.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"

namespace {

// Edits the patrols of gEdSide in place in gEdTail.subPatrols. Choosing a list row copies that
// patrol's area and status into gEdDlgScratch, which the two radio groups read through their
// callbacks; a click on a radio writes both the scratch value and the patrol. Changed then marks
// the right panel for redraw and refreshes the map. The controls are linked once at program start,
// EdSubEnter resets the selection and fills the rows, and the remaining screen operations pass
// gScreen to the shared frame functions.
constexpr int32_t kSfxCommand = 6, kSfxSelect = 19, kCentre = 64;
constexpr int32_t kRowChars = 32, kNameChars = 20;
constexpr int32_t kWholeTheatreZoom = 15;

char gRows[kSubPatrolsPerSide][kRowChars];
// The row last handled, which lets EdSubListHook notice a selection that changed without a call to
// EdSubSelect.
int32_t gLastSeen = -1;

CtlTitleBar gRightTitle{{nullptr, CTL_TITLE_BAR}, "SUBS", nullptr};
CtlFrame gListFrame{{nullptr, CTL_FRAME}, 7, 33, 202, 400, nullptr};
CtlListBox gList{{nullptr, CTL_LIST_BOX}, 14, 49, 167, gRows[0], kRowChars, kSubPatrolsPerSide, EdSubSelect};
CtlFrame gAreaFrame{{nullptr, CTL_FRAME}, 15, 195, 182, 260, "PATROL AREA"};
constexpr const char* kAreaLabels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
RadioItem gAreaItems[12];
CtlRadioGroup gAreaRadio{{nullptr, CTL_RADIO_GROUP}, 12, gAreaItems, EdSubSetArea};
CtlFrame gStatusFrame{{nullptr, CTL_FRAME}, 15, 324, 190, 366, "STATUS:"};
RadioItem gStatusItems[2] = {{38, 334, "INACTIVE", 0, 0}, {38, 349, "ON PATROL", 0, 0}};
CtlRadioGroup gStatusRadio{{nullptr, CTL_RADIO_GROUP}, 2, gStatusItems, EdSubStatusRadio};

CtlTitleBar gLowerTitle{{nullptr, CTL_TITLE_BAR}, "OPTIONS", nullptr};
CtlButton gNames{{nullptr, CTL_BUTTON}, 350, 40, 68, "SUB NAMES", EdSubNamesDialog, 0, 0, 0};

char gNameText[kSubPatrolsPerSide][kNameChars + 1];
CtlField gNameFields[kSubPatrolsPerSide];
CtlTitleBar gNamesTitle{{nullptr, CTL_TITLE_BAR}, "SUB NAMES", nullptr};
CtlButton gNamesOk{{nullptr, CTL_BUTTON}, 82, 436, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gNamesCancel{{nullptr, CTL_BUTTON}, 16, 436, 58, "CANCEL", CmdCancel, 0, 0, 0};

// Links the control lists once, at start.
bool Build() {
  // Four columns 30 pixels apart and rows 15 apart: k = 6 falls in column 2 of row 1, at 98, 220.
  for (int32_t k = 0; k < 12; ++k) gAreaItems[k] = {38 + 30 * (k % 4), 205 + 15 * (k / 4), kAreaLabels[k], 0, 0};
  Control* right[] = {&gRightTitle, &gListFrame, &gList, &gAreaFrame, &gAreaRadio, &gStatusFrame, &gStatusRadio};
  EdLinkControls(right, 7, nullptr);
  gEdSubRight.controls = right[0];
  Control* lower[] = {&gLowerTitle, &gNames};
  EdLinkControls(lower, 2, gEdSideSelector);
  gEdSubLower.controls = lower[0];
  // The three extra places are for the title and the two buttons.
  Control* names[kSubPatrolsPerSide + 3];
  int32_t n = 0;
  names[n++] = &gNamesTitle;
  for (int32_t k = 0; k < kSubPatrolsPerSide; ++k) {
    // The field length includes the terminating zero. At 20 pixels apart, the last of the 20
    // fields starts at 416, above the buttons at 436.
    gNameFields[k] = {{nullptr, CTL_TEXT_FIELD}, 20, 36 + 20 * k, 100, kNameChars + 1, gNameText[k]};
    names[n++] = &gNameFields[k];
  }
  names[n++] = &gNamesCancel;
  names[n++] = &gNamesOk;
  EdLinkControls(names, n, nullptr);
  gEdSubNamesDialog.controls = names[0];
  return true;
}

// Null until a row is chosen; the radio callbacks then change only the scratch value.
SubPatrol* Current() { return gEdSub >= 0 && gEdSub < kSubPatrolsPerSide ? &gEdTail.subPatrols[gEdSide][gEdSub] : nullptr; }

// Declared ahead because gScreen stores its address while its body uses gScreen.
void Update();
EdPaneScreen gScreen{&gEdSubLower, &gEdSubRight, Update};

// The per-area counts on the map follow at once while the screen is shown.
void Changed() {
  gEdSubRight.redraw = -1;
  if (gScreen.live != 0) EdMapRedraw(nullptr);
}
void Update() { EdFrameUpdate(&gScreen); }

}  // namespace

Dialog gEdSubRight{kEdRightX, kEdRightY, kEdRightW, kEdRightH, nullptr, &gScreenView, EdSubListHook};
Dialog gEdSubLower{kEdLowerX, kEdLowerY, kEdLowerW, kEdLowerH, nullptr, &gScreenView, nullptr};
Dialog gEdSubNamesDialog{245, 10, 150, 460, nullptr, nullptr, nullptr};

int32_t EdSubSelect(Control*, int32_t row) {
  if (row < 0 || row >= kSubPatrolsPerSide) return 0;
  gEdSub = row;
  // Recorded here so that the list hook does not handle the same row again and repeat the sound.
  gLastSeen = row;
  const SubPatrol& s = gEdTail.subPatrols[gEdSide][row];
  gEdDlgScratch[0] = s.area;
  // States start at -1 and radio values at 0, so -1 shows as 0 and 0 as 1; EdSubStatusRadio
  // subtracts the 1 again.
  gEdDlgScratch[1] = s.state + 1;
  Changed();
  EdPlaySound(kSfxSelect, kCentre, 0);
  return 0;
}

void EdSubListHook(View*, Control*, int32_t, InputEvent*) {
  if (gList.selected == gLastSeen) return;
  gLastSeen = gList.selected;
  // A selection of -1 is rejected by EdSubSelect, so clearing the list only updates gLastSeen.
  EdSubSelect(&gList, gList.selected);
}

int32_t EdSubStatusRadio(int32_t set, Control*, int32_t value) {
  // With `set` at 0 the call is a plain query and changes nothing.
  if (set != 0) {
    gEdDlgScratch[1] = value;
    if (SubPatrol* s = Current()) {
      s->state = value - 1;
      Changed();
    }
  }
  return gEdDlgScratch[1];
}

int32_t EdSubSetArea(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gEdDlgScratch[0] = value;
    SubPatrol* s = Current();
    // Picking the area the patrol already has skips the panel and map redraw.
    if (s != nullptr && s->area != value) {
      s->area = value;
      Changed();
    }
  }
  return gEdDlgScratch[0];
}

int32_t EdSubNamesDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  SubPatrol* subs = gEdTail.subPatrols[gEdSide];
  // The dialog works on copies, so CANCEL leaves the patrols untouched. The precision limits the
  // read to 20 characters, even if a stored name has no terminator within them.
  for (int32_t k = 0; k < kSubPatrolsPerSide; ++k)
    std::snprintf(gNameText[k], sizeof gNameText[k], "%.*s", kNameChars, subs[k].name);
  if (DlgRunModal(&gEdSubNamesDialog) == DLG_RESULT_OK) {
    for (int32_t k = 0; k < kSubPatrolsPerSide; ++k) {
      // Cleared in full first, since the copy below brings no terminator and a shorter name would
      // otherwise keep the tail of the old one.
      std::memset(subs[k].name, 0, sizeof subs[k].name);
      std::memcpy(subs[k].name, gNameText[k], std::strlen(gNameText[k]));
    }
    // The list rows are copied from the names only in EdSubEnter, so new names appear there once
    // the screen is entered again.
    gEdScreen = -1;
  }
  return DLG_RESULT_OK;
}

void EdSubEnter() {
  EdFrameBegin(&gScreen, EDSCREEN_SUB);
  gEdSub = -1;
  gEdDlgScratch[0] = gEdDlgScratch[1] = 0;
  // Matches the list's cleared selection, so the first hook call finds no change and selects
  // nothing.
  gLastSeen = -1;
  gList.selected = -1;
  gList.top = 0;
  EdMapSetZoom(kWholeTheatreZoom);
  gEdMapStale = 1;
  gEdMapSubOpsMode = 1;
  for (int32_t k = 0; k < kSubPatrolsPerSide; ++k)
    std::snprintf(gRows[k], kRowChars, "%.22s", gEdTail.subPatrols[gEdSide][k].name);
  gList.count = kSubPatrolsPerSide;
  EdFrameOpen(&gScreen, true);
}

void EdSubUpdate() { Update(); }
void EdSubLeave(int32_t) {
  // EdSubEnter turns this global map mode on, so it has to be turned off when the screen is left.
  gEdMapSubOpsMode = 0;
  EdFrameLeave(&gScreen);
}
void EdSubKey(int32_t key, const InputEvent* event) { EdFrameKey(&gScreen, key, event); }
void EdSubMouse(const InputEvent* event) { EdFrameMouse(&gScreen, event); }

namespace {
// Runs Build during static initialisation. It stands last so that the controls and dialogs defined
// above are already initialised when Build links them.
const bool gLinked = Build();
}  // namespace
