// The SUB OPS dialog: the list of the player's submarines, the chosen one's
// area and status, the radio group that sends it to another area and the
// patrol-area map of the whole theatre. Changes go straight into the patrol
// records, so the map and the texts show them at once; CANCEL restores the
// records as they were when the dialog opened.
#include "stations/sub.h"

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/snd.h"
#include "core/ui_helpers.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/hot.h"
#include "platform/mem.h"
#include "platform/ui_common.h"
#include "platform/ui_draw.h"

namespace {

constexpr int32_t kRowBytes = 32;
constexpr int32_t kAreaCount = 12;
constexpr int32_t kSelectEffect = 19;
constexpr int32_t kCentrePan = 64;
// The radio group's value lives in the dialogs' third working value.
int32_t& gEditedArea = gDlgScratch[2];

int32_t gLastRowSeen = -1;
// Per submarine of the player's side its list row, -1 when not listed.
int16_t gRowOf[kSubPatrolsPerSide];
char gRows[kSubPatrolsPerSide][kRowBytes];

constexpr const char* kStatusWords[] = {"ON PATROL", "IN TRANSIT", "AT BASE", "SUNK"};

SubPatrol* PlayerPatrols() { return gSubPatrols[gPlayerSide == 1 ? 1 : 0]; }

int32_t SubmarineOfRow(int32_t row) {
  if (row < 0) return -1;
  for (int32_t i = 0; i < kSubPatrolsPerSide; ++i)
    if (gRowOf[i] == row) return i;
  return -1;
}

// Four items a row, three rows, numbered from 1.
RadioItem gAreaItems[kAreaCount] = {
    {468, 225, "1", 0, 0},  {498, 225, "2", 0, 0},  {528, 225, "3", 0, 0},  {558, 225, "4", 0, 0},
    {468, 240, "5", 0, 0},  {498, 240, "6", 0, 0},  {528, 240, "7", 0, 0},  {558, 240, "8", 0, 0},
    {468, 255, "9", 0, 0},  {498, 255, "10", 0, 0}, {528, 255, "11", 0, 0}, {558, 255, "12", 0, 0}};

CtlButton gOk{{nullptr, CTL_BUTTON}, 560, 450, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCancel{{&gOk, CTL_BUTTON}, 479, 450, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlDynamicText gStatus{{&gCancel, CTL_DYNAMIC_TEXT}, 552, 336, 618, 344, SubStatusText, 0, 0, CTL_ALIGN_LEFT};
CtlFrame gStatusFrame{{&gStatus, CTL_FRAME}, 445, 330, 620, 346, "STATUS"};
CtlDynamicText gArea{{&gStatusFrame, CTL_DYNAMIC_TEXT}, 552, 306, 618, 314, SubPatrolAreaText, 0, 0,
                     CTL_ALIGN_LEFT};
CtlFrame gAreaFrame{{&gArea, CTL_FRAME}, 445, 300, 620, 316, "PATROL AREA"};
CtlRadioGroup gAreaRadio{{&gAreaFrame, CTL_RADIO_GROUP}, kAreaCount, gAreaItems, SubSetPatrolArea};
CtlFrame gSetFrame{{&gAreaRadio, CTL_FRAME}, 445, 215, 612, 280, "SET PATROL AREA"};
CtlListBox gList{{&gSetFrame, CTL_LIST_BOX}, 444, 69, 167, gRows[0], kRowBytes, 1, SubSelect};
CtlFrame gListFrame{{&gList, CTL_FRAME}, 437, 53, 632, 400, nullptr};
CtlTitleBar gTitle{{&gListFrame, CTL_TITLE_BAR}, "SUB OPS", nullptr};

void Choose(int32_t sub) {
  gSubSelected = sub;
  gEditedArea = PlayerPatrols()[sub].area;
  gSubOpsDialog.redraw = -1;
  SubDrawAreaMap();
  SndPlayEffect(kSelectEffect, kCentrePan, kCentrePan);
}

}  // namespace

Dialog gSubOpsDialog{0, 0, 640, 480, &gTitle, &gScreenView, SubListChanged};
int32_t gSubSelected = -1;

void SubOpsMenuItem() { gStationRequested = STATION_SUB_OPS; }

void SubBuildList() {
  const SubPatrol* patrols = PlayerPatrols();
  int32_t rows = 0;
  for (int32_t i = 0; i < kSubPatrolsPerSide; ++i) {
    gRows[i][0] = '\0';
    const int32_t state = patrols[i].state;
    if (state == kSubStateNotInPlay || state == kSubStateSunk) {
      gRowOf[i] = -1;
      continue;
    }
    gRowOf[i] = static_cast<int16_t>(rows);
    char name[sizeof patrols[i].name + 1];
    std::memcpy(name, patrols[i].name, sizeof patrols[i].name);
    name[sizeof patrols[i].name] = '\0';
    std::snprintf(gRows[rows], kRowBytes, "%s", name);
    ++rows;
  }
  // With none listed the row count stays: the rows are empty and a pick
  // finds no submarine.
  if (rows > 0) gList.count = rows;
}

int32_t SubSelect(Control*, int32_t row) {
  const int32_t sub = SubmarineOfRow(row);
  if (sub >= 0) Choose(sub);
  return 0;
}

void SubListChanged(View*, Control*, int32_t, InputEvent*) {
  if (gList.selected != gLastRowSeen) {
    gLastRowSeen = gList.selected;
    const int32_t sub = SubmarineOfRow(gList.selected);
    if (sub < 0) return;
    Choose(sub);
  }
  SubDrawAreaMap();
  UiShowBitmap(&gBackBuffer, 0, 0);
}

int32_t SubSetPatrolArea(int32_t set, Control*, int32_t item) {
  if (set != 0 && item >= 0 && item < kAreaCount) gEditedArea = item;
  if (gSubSelected >= 0 && gSubSelected < kSubPatrolsPerSide) {
    SubPatrol& patrol = PlayerPatrols()[gSubSelected];
    if (patrol.area != gEditedArea) {
      patrol.area = gEditedArea;
      patrol.state = kSubStateInTransit;
      gSubOpsDialog.redraw = -1;
      SubDrawAreaMap();
    }
  }
  return gEditedArea;
}

const char* SubPatrolAreaText(Control*) {
  static char text[12];
  if (gSubSelected < 0) return "NONE";
  std::snprintf(text, sizeof text, "%d", static_cast<int>(gEditedArea + 1));
  return text;
}

const char* SubStatusText(Control*) {
  if (gSubSelected < 0) return "NONE";
  const int32_t state = PlayerPatrols()[gSubSelected].state;
  return state >= 0 && state <= kSubStateSunk ? kStatusWords[state] : "NONE";
}

void SubDrawAreaMap() {
  const MapViewState saved = gMapView;
  MapSetZoom(&gMapView, kMapZoomMax);
  gMapOriginX = gMapOriginY = 0;
  gMapSubAreaMode = 1;
  MapDraw(nullptr);
  gMapSubAreaMode = 0;
  gMapView = saved;
}

void SubRunOpsDialog() {
  gSubSelected = -1;
  gEditedArea = 0;
  gLastRowSeen = -1;
  gList.selected = -1;
  gList.top = 0;
  KeyPostMouseMove();
  if (gDisplayMapRuns == nullptr) ScenLoadDisplayMap();
  DlgAreaClear();
  SubBuildList();

  static SubPatrol saved[kSideCount][kSubPatrolsPerSide];
  static_assert(sizeof saved == 1200);
  std::memcpy(saved, gSubPatrols, sizeof saved);
  if (DlgRunModal(&gSubOpsDialog) == DLG_RESULT_CANCEL) std::memcpy(gSubPatrols, saved, sizeof saved);

  // The next station that shows a map loads it again.
  if (gDisplayMapRuns != nullptr) {
    MemFree(gDisplayMapRuns);
    gDisplayMapRuns = nullptr;
  }
  InpSetCursor(0, 15);
}
