// The custom formation editor: the ships of a task force around its
// flagship on a small plot, each placed by hand with the pointer. The game's
// SET FORMATION and the scenario editor's TASK FORCE screen share it; each
// hands over its own ships as rows and writes the placed offsets back, so
// nothing here reaches the flag bridge or the session.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/gui_style.h"
#include "platform/host/host.h"
#include "platform/hot.h"
#include "platform/mem.h"
#include "platform/shape.h"
#include "platform/ui_gui.h"

namespace {

constexpr int32_t kDialogX = 112, kDialogY = 140;
// The plot square in the dialog, and the flagship's place in it.
constexpr int32_t kPlotX0 = 209, kPlotY0 = 30, kPlotSize = 196;
constexpr int32_t kPlotX1 = kPlotX0 + kPlotSize, kPlotY1 = kPlotY0 + kPlotSize;
constexpr int32_t kCentreX = kPlotX0 + 98, kCentreY = kPlotY0 + 98;
constexpr int32_t kPlotColour = 246, kMarkColour = 6;
constexpr int32_t kEditZoom = 5;
constexpr int32_t kPlotCursor = 9;
constexpr int32_t kIconAngle = 899;  // tenths of a degree: bows up the plot
constexpr int32_t kRowBytes = 22;

FbCustomRow* gRows = nullptr;
int32_t gRowCount = 0;
int32_t gFlagshipType = 0;
const ShapeBank* gIcons = nullptr;
char gRowText[kMaxShips][kRowBytes];

int32_t ZoomIn(Control* control);
int32_t ZoomOut(Control* control);
int32_t NoAction(Control*, int32_t) { return 0; }

CtlButton gOk{{nullptr, CTL_BUTTON}, 110, 224, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gCancel{{&gOk, CTL_BUTTON}, 30, 224, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gZoomOut{{&gCancel, CTL_BUTTON}, 407, 50, 15, "-", ZoomOut, 0xFE00 | '-', 0, 0};
CtlButton gZoomIn{{&gZoomOut, CTL_BUTTON}, 407, 31, 15, "+", ZoomIn, 0xFE00 | '+', 0, 0};
CtlListBox gList{{&gZoomIn, CTL_LIST_BOX}, 15, 54, 167, gRowText[0], kRowBytes, 0, NoAction};
CtlLabel gLabel{{&gList, CTL_LABEL}, 15, 40, "TASKFORCE", 0, 0};
CtlTitleBar gTitle{{&gLabel, CTL_TITLE_BAR}, "CUSTOM FORMATION", CmdCancel};
void DrawPlot(View* view, Control* control, int32_t subIndex, InputEvent* last);
Dialog gDialog{kDialogX, kDialogY, 429, 252, &gTitle, nullptr, DrawPlot};

// The map window's zoom steps and button sound, without the map pane's
// redraw: the editor draws its own plot (and the scenario editor has no
// pane).
constexpr int32_t kZoomSound = 20;
int32_t Zoomed() {
  DlgPlaySound(kZoomSound);
  gDialog.redraw = -1;
  return 0;
}
int32_t ZoomIn(Control*) {
  MapZoomIn();
  return Zoomed();
}
int32_t ZoomOut(Control*) {
  MapZoomOut();
  return Zoomed();
}

int32_t SelectedRow() { return gList.selected >= 0 && gList.selected < gRowCount ? gList.selected : -1; }

// One ship's icon, turned to point up the plot and scaled for the zoom.
void DrawShip(View* view, int32_t type, int32_t px, int32_t py, int32_t scale) {
  // Zoomed out to the strategic levels the icons have no size.
  if (gIcons == nullptr || scale <= 0) return;
  const int32_t shape = kMapIconShipFirst + kMapIconTypeEntry[type & 7];
  const int32_t size = GfxShapeSize(gIcons, shape);
  const int32_t bytes = (size >> 16) * (size & 0xFFFF);
  if (bytes <= 0) return;
  void* work = MemAlloc(bytes);
  GfxDrawShapeXform(view, gIcons, shape, px, py, static_cast<uint8_t*>(work), kIconAngle, scale, scale, 0);
  MemFree(work);
}

int32_t PlotX(int32_t offset) { return kCentreX + offset / gMapScale; }
int32_t PlotY(int32_t offset) { return kCentreY + offset / gMapScale; }

void DrawPlot(View* view, Control*, int32_t, InputEvent*) {
  UiGuiFill(view, kPlotX0, kPlotY0, kPlotX1, kPlotY1, kPlotColour);
  if (gList.selected == -1 && gRowCount > 0) {
    gList.selected = 0;
    gDialog.redraw = -1;
  }
  const int32_t level = gMapZoomLevel >= 0 && gMapZoomLevel < kMapZoomLevels ? gMapZoomLevel : kEditZoom;
  const int32_t scale = gMapIconSizeTable[level] * 65536 / 100;
  DrawShip(view, gFlagshipType, kCentreX, kCentreY, scale);
  for (int32_t r = 0; r < gRowCount; ++r) DrawShip(view, gRows[r].type, PlotX(gRows[r].x), PlotY(gRows[r].y), scale);
  const int32_t r = SelectedRow();
  if (r < 0) return;
  const int32_t px = PlotX(gRows[r].x), py = PlotY(gRows[r].y);
  UiGuiLine(view, px - 5, py - 5, px + 5, py - 5, kMarkColour);
  UiGuiLine(view, px + 5, py - 5, px + 5, py + 5, kMarkColour);
  UiGuiLine(view, px + 5, py + 5, px - 5, py + 5, kMarkColour);
  UiGuiLine(view, px - 5, py + 5, px - 5, py - 5, kMarkColour);
}

}  // namespace

void FbFormationEditMouse(const InputEvent* event) {
  if (event == nullptr || (event->kind & INP_EV_MOUSE_ALL) == 0) return;
  const int32_t x = event->x - kDialogX, y = event->y - kDialogY;
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  if (x < kPlotX0 || x > kPlotX1 || y < kPlotY0 || y > kPlotY1) {
    if (shape != 0) InpSetCursor(0, colour);
    return;
  }
  if (shape != kPlotCursor) InpSetCursor(kPlotCursor, colour);
  const int32_t r = SelectedRow();
  if ((event->kind & INP_EV_LEFT_DOWN) == 0 || r < 0) return;
  gRows[r].x = (x - kCentreX) * gMapScale;
  gRows[r].y = (y - kCentreY) * gMapScale;
  gDialog.redraw = -1;
}

bool FbEditCustomFormation(FbCustomRow* rows, int32_t count, int32_t flagshipType, const ShapeBank* icons) {
  gRows = rows;
  gIcons = icons;
  gRowCount = count < 0 ? 0 : count > kMaxShips ? kMaxShips : count;
  gFlagshipType = flagshipType;
  for (int32_t r = 0; r < gRowCount; ++r) {
    std::snprintf(gRowText[r], kRowBytes, "%s", rows[r].text);
    for (char* c = gRowText[r]; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  gList.count = gRowCount;
  gList.selected = -1;
  gList.top = 0;
  // The map's view lends its zoom and is always given it back.
  const int16_t savedLevel = gMapZoomLevel;
  const int32_t savedScale = gMapScale;
  MapSetZoom(&gMapView, kEditZoom);

  DlgAreaDisableAll();
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  InpSetCursor(gGuiCursor.shape, gGuiCursor.colour);
  DlgOpen(&gDialog);
  int32_t result = gDialog.areaCount == 0 ? DLG_RESULT_NO_AREAS : DLG_RESULT_NONE;
  while (result == DLG_RESULT_NONE) {
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      DlgHandleInput(&gDialog, &event);
      FbFormationEditMouse(&event);
    } else {
      HostIdle();
    }
    int32_t drew = 0;
    result = DlgUpdate(&gDialog, &drew);
  }
  DlgClose(&gDialog);
  InpSetCursor(shape, colour);
  DlgAreaEnableAll();

  gMapZoomLevel = savedLevel;
  gMapScale = savedScale;
  gRows = nullptr;
  gRowCount = 0;
  return result == DLG_RESULT_OK;
}
