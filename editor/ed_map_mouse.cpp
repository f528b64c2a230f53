// The editor map's mouse: what lies under the pointer, the selection a
// click makes on each screen, the Ctrl recentring and the plotting modes.
#include <cstdio>

#include "core/world/geo_land.h"
#include "core/world/world.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "platform/cursor.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

// Turns mouse events over the map into selections, a new map centre or plotted points. EdMapMouse
// picks the action from gEdMapClickMode, and holding Ctrl puts the recentre mode in front of the
// current one until it is released. Results go back through globals: a selection changes the
// current base, task force or ship, while plotting and list picks set gEdMapPickIndex. That index
// is cleared on the next event that gets past the SUB OPS check, so it must be read before then.
int32_t gEdMapClickMode = EDMAPMODE_SELECT;
int32_t gEdMapSavedClickMode = -1;
int32_t gEdMapPickIndex = -1;
int32_t gEdPlotX[kEdPlotSlots];
int32_t gEdPlotY[kEdPlotSlots];
int32_t gEdPlotCount = 0;
int32_t gEdMapHoverIndex = -1;
int32_t gEdMapHoverKind = 0;
char gEdMapHoverText[22];

namespace {

constexpr int32_t kClipX = 5, kClipY = 30;
constexpr int32_t kSfxPick = 8, kCentre = 64;
constexpr int32_t kCursorArrow = 0, kCursorRecentre = 4, kCursorPoint = 9, kCursorSelect = 14;

int32_t ViewX() { return gEdMapPane.x + kClipX; }
int32_t ViewY() { return gEdMapPane.y + kClipY; }

bool Hit(int32_t x, int32_t y, const InputEvent* e) {
  // The event is in screen pixels, so the pane's place is added to the map pixel. The target is a
  // square of 15 pixels: an object at 100 is hit from 93 to 107.
  const int32_t px = MapViewToScreenX(gEdMapView, x) + ViewX();
  const int32_t py = MapViewToScreenY(gEdMapView, y) + ViewY();
  return e->x >= px - 7 && e->x <= px + 7 && e->y >= py - 7 && e->y <= py + 7;
}

void Hover(int32_t kind, const char* name) {
  gEdMapHoverKind = kind;
  // The name is cut to 21 characters, which with the terminator fills the 22 bytes.
  std::snprintf(gEdMapHoverText, sizeof gEdMapHoverText, "%.21s", name);
}

void SetCursor(int32_t shape) {
  int32_t current = 0, colour = 0;
  InpGetCursor(&current, &colour);
  // Runs on every mouse event, so the cursor is set only when its shape changes.
  if (current != shape) InpSetCursor(shape, 15);
}

// The world point under the pointer, with the offset.
int32_t WorldX(const InputEvent* e) {
  // The inverse of the drawing: at scale 1000, a pointer 50 pixels into the map lies 50000 units
  // from the origin. The offset makes the result comparable with the positions in the records.
  return (e->x - ViewX()) * gEdMapView.scale + gEdMapView.originX + kMapWorldOffset;
}
int32_t WorldY(const InputEvent* e) {
  return (e->y - ViewY()) * gEdMapView.scale + gEdMapView.originY + kMapWorldOffset;
}

void Select(int32_t index, const InputEvent* e) {
  // Relies on EdMapPick having just set the hover kind, which tells what the index refers to. An
  // object that doesn't suit the requested screen is ignored.
  if (index == -1 || (e->kind & INP_EV_LEFT_DOWN) == 0) return;
  if (gEdMapHoverKind == EDMAPPICK_BASE && gEdScreenRequest == EDSCREEN_BASE) {
    EdPlaySound(kSfxPick, kCentre, 0);
    const int32_t nation = gEdTail.bases[index].nation;
    if (nation >= 0 && nation < kNationCount && gNationSide[nation] == gEdSide) {
      gEdBase = index;
      gEdScreen = -1;
    }
  } else if (gEdMapHoverKind == gEdSide + 1 && gEdScreenRequest == EDSCREEN_TF) {
    EdPlaySound(kSfxPick, kCentre, 0);
    // The flagship becomes the current ship too, so ship and task force stay in step.
    gEdTf = index;
    gEdShip = gEdTail.taskForces[gEdSide][index].flagship;
    gEdScreen = -1;
  } else if (gEdMapHoverKind == EDMAPPICK_SHIP && gEdScreenRequest == EDSCREEN_SHIP) {
    EdPlaySound(kSfxPick, kCentre, 0);
    if (index <= gEdSideRange[gEdSide][1]) {
      gEdShip = static_cast<int16_t>(index);
      gEdScreen = -1;
    }
  }
}

// A point at sea under the pointer, stored as the next plotted point.
void Plot(const InputEvent* e, bool clearLeg, bool redrawPane) {
  // A refused point, whether the slots are full, it is on land or its leg crosses land, makes no
  // sound and leaves gEdMapPickIndex at -1.
  if (gEdPlotCount >= kEdPlotSlots || (e->kind & INP_EV_LEFT_DOWN) == 0) return;
  if (EdMapIsLandAtPixel(e->x - ViewX(), e->y - ViewY()) != 0) return;
  const int32_t x = WorldX(e), y = WorldY(e);
  // The first point has no leg to test. Only the course mode asks for this test; patrol corners
  // may have land between them.
  if (clearLeg && gEdPlotCount > 0 &&
      GeoSeaLineClear(gEdPlotX[gEdPlotCount - 1], gEdPlotY[gEdPlotCount - 1], x, y) == 0)
    return;
  EdPlaySound(kSfxPick, kCentre, 0);
  gEdPlotX[gEdPlotCount] = x;
  gEdPlotY[gEdPlotCount] = y;
  // Course and patrol modes report the index of the new point, the single-point mode the new
  // count: with no points before, 0 and 1.
  gEdMapPickIndex = redrawPane ? gEdPlotCount : gEdPlotCount + 1;
  ++gEdPlotCount;
  if (redrawPane) gEdMapPane.redraw = -1;
}

// The row of the destination list whose base is under the pointer.
int32_t PickListedBase(const InputEvent* e) {
  // Returns the row and not the base's index, since the destination list is addressed by row. A
  // base that isn't listed can't be picked.
  for (int32_t row = 0; row < EdTfBaseRowCount(); ++row) {
    const int32_t b = EdTfBaseRowBase(row);
    if (b < 0 || b >= EdBaseCount() || !Hit(gEdTail.bases[b].x, gEdTail.bases[b].y, e)) continue;
    Hover(EDMAPPICK_BASE, gEdTail.bases[b].name);
    return row;
  }
  return -1;
}

void DrawHover(int32_t object) {
  // The name box is repainted only when the object changes; -1 paints it empty.
  if (object == gEdMapHoverIndex) return;
  gEdMapHoverIndex = object;
  View* view = &gEdMapPane.view;
  if (view->bitmap == nullptr) return;
  UiDrawBevelBox(view, 82, 333, 78, 16, -1, 0);
  if (object != -1 && gEdFontTiny != nullptr) {
    // Centres the name in the 78-pixel box: a text 40 wide starts at 19, and one wider than the
    // box starts at its left edge.
    int32_t x = (78 - UiTextWidth(gEdFontTiny, gEdMapHoverText)) / 2;
    if (x < 0) x = 0;
    GfxDrawString(view, 82 + x, 333 + 4, gEdFontTiny, gEdMapHoverText, gGuiRemap);
  }
  UiUpdateRect(&gScreenView, gEdMapPane.x + 82, gEdMapPane.y + 333, gEdMapPane.x + 82 + 77,
               gEdMapPane.y + 333 + 15);
}

}  // namespace

int32_t EdMapPick(const InputEvent* e) {
  // Bases are tested first, so a base wins over a ship or task force at the same spot.
  for (int32_t b = 0; b < EdBaseCount(); ++b) {
    if (!Hit(gEdTail.bases[b].x, gEdTail.bases[b].y, e)) continue;
    Hover(EDMAPPICK_BASE, gEdTail.bases[b].name);
    return b;
  }
  const bool strategic = gMapIconSizeTable[gEdMapView.zoomLevel] == 0;
  for (int32_t side = 0; side < kSideCount; ++side) {
    if (strategic) {
      for (int32_t t = 0; t < kTaskForcesPerSide; ++t) {
        const TaskForce& tf = gEdTail.taskForces[side][t];
        if (tf.flagship < 0 || tf.flagship > gEdSideRange[side][1]) continue;
        const ScenarioShip& f = gEdShips[side][tf.flagship];
        if (!Hit(f.x, f.y, e)) continue;
        // The edited side's task forces get side + 1, the others side + 3. When side 1 is edited
        // its own are kind 2 and side 0's are kind 3, so Select can accept only its own.
        Hover(side == gEdSide ? side + 1 : side + 3, tf.name);
        return t;
      }
      continue;
    }
    for (int32_t slot = 0; slot <= gEdSideRange[side][1]; ++slot) {
      const ScenarioShip& s = gEdShips[side][slot];
      if (s.arrivalDelay >= 1 || s.base != -1 || !Hit(s.x, s.y, e)) continue;
      Hover(EDMAPPICK_SHIP, s.name);
      return slot;
    }
  }
  return -1;
}

int32_t EdMapMouse(const InputEvent* e) {
  if (gEdMapSubOpsMode != 0) return -1;
  gEdMapPickIndex = -1;
  if (e->x < ViewX() || e->x >= ViewX() + kMapViewWidth || e->y < ViewY() || e->y >= ViewY() + kMapViewHeight) {
    SetCursor(kCursorArrow);
    return 0;
  }
  // The host's live key state is preferred, and the event's own shift flags serve when the host
  // offers none.
  const bool ctrl = (gHost != nullptr && gHost->keyShift != nullptr ? gHost->keyShift() : e->shift) & HOST_SHIFT_CTRL;
  if (gEdMapClickMode != EDMAPMODE_RECENTRE && ctrl) {
    gEdMapSavedClickMode = gEdMapClickMode;
    gEdMapClickMode = EDMAPMODE_RECENTRE;
  }
  // Modes that don't look for an object keep the present one, so the name box stays as it is.
  int32_t object = gEdMapHoverIndex;
  switch (gEdMapClickMode) {
    case EDMAPMODE_SELECT:
      SetCursor(kCursorSelect);
      object = EdMapPick(e);
      Select(object, e);
      break;
    case EDMAPMODE_RECENTRE:
      SetCursor(kCursorRecentre);
      if (!ctrl) {
        // The saved mode returns with the first event on the map after Ctrl is released; that
        // event does nothing else, and the mode acts from the next one.
        gEdMapClickMode = gEdMapSavedClickMode;
        gEdMapSavedClickMode = -1;
        object = -1;
      } else if ((e->kind & INP_EV_LEFT_DOWN) != 0) {
        EdPlaySound(kSfxPick, kCentre, 0);
        gEdMapView.centreX = WorldX(e) - kMapWorldOffset;
        gEdMapView.centreY = WorldY(e) - kMapWorldOffset;
        gEdMapPane.redraw = -1;
      }
      break;
    case EDMAPMODE_POINT:
      SetCursor(kCursorPoint);
      Plot(e, false, false);
      break;
    case EDMAPMODE_PLOT:
    case EDMAPMODE_LINE:
    case EDMAPMODE_BOX:
      SetCursor(kCursorPoint);
      Plot(e, gEdMapClickMode == EDMAPMODE_PLOT, true);
      break;
    case EDMAPMODE_PICK_OWN_BASE:
    case EDMAPMODE_PICK_ENEMY_BASE:
      object = PickListedBase(e);
      SetCursor(object == -1 ? kCursorPoint : kCursorSelect);
      EdTfBaseListShow(object);
      if (object != -1 && (e->kind & INP_EV_LEFT_DOWN) != 0) {
        EdPlaySound(kSfxPick, kCentre, 0);
        gEdMapPickIndex = object;
      }
      break;
    default: break;
  }
  DrawHover(object);
  // After a pick the remaining input is dropped, so a click already queued can't replace the
  // result before it is used.
  if (gEdMapPickIndex != -1) InpFlushEvents();
  return -1;
}
