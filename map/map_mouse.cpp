// The mouse on the map: the click mode decides what a press does (select,
// recentre while Ctrl is held, pick a ship, base or contact, enter points);
// the hover box shows what lies under the pointer.
#include <cstdio>

#include "core/world/geo_land.h"
#include "core/session.h"
#include "core/world/sight.h"
#include "core/startup.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "map/map.h"
#include "map/map_parts.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gui_style.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

// Turns mouse events over the map into selections, reports, recentring and entered points, by the
// current click mode. MapHandleMouse rejects events outside the view, lets Ctrl swap in the
// recentre mode, runs the mode, refreshes the hover box and empties the input queue after a pick.
// The outcome is left in gMapPickIndex, which is reset at each call and means a ship, a list row,
// a contact or a point count depending on the mode.
int32_t gMapClickMode = MAPMODE_SELECT;
// The mode to return to when Ctrl is let go; -1 while no mode is put aside.
int32_t gMapSavedClickMode = -1;
int32_t gPlotX[kMapPlotSlots];
int32_t gPlotY[kMapPlotSlots];
// Starts at 1 because slot 0 is the plot's starting point; entered points go into slot 1 onwards.
int32_t gPlotCount = 1;
int32_t gMapPickIndex = -1;
int32_t gMapRefX = 0;
int32_t gMapRefY = 0;
char gMapContactLines[5][30];
int32_t gMapPopupSide = 0;

namespace {

constexpr int32_t kCursorSelect = 14;
constexpr int32_t kCursorRecentre = 4;
constexpr int32_t kCursorPoint = 9;
constexpr int32_t kPickSound = 8;
constexpr int32_t kHoverBoxX = 82, kHoverBoxY = 307, kHoverBoxWidth = 108, kHoverBoxHeight = 16;
constexpr int32_t kViewX0 = kMapPaneX + 5, kViewY0 = kMapPaneY + 4;

void SetCursor(int32_t shape) {
  int32_t current = 0, colour = 0;
  InpGetCursor(&current, &colour);
  // Sets the cursor only when its shape changes, and keeps the colour it had.
  if (current != shape) InpSetCursor(shape, colour);
}

bool Pressed(const InputEvent* event) { return (event->kind & INP_EV_LEFT_DOWN) != 0; }

// Pixel to world: the distance from the view's corner times the scale, plus the origin and the
// fixed world offset.
int32_t WorldX(const InputEvent* e) { return (e->x - kViewX0) * gMapScale + gMapOriginX + kMapWorldOffset; }
int32_t WorldY(const InputEvent* e) { return (e->y - kViewY0) * gMapScale + gMapOriginY + kMapWorldOffset; }

// Makes a station the requested one, afresh when it already is.
void RequestStation(int8_t station) {
  // Clearing the current station makes it differ from the requested one, so asking for the same
  // station again still counts as a change.
  if (gStationRequested == station) gStationCurrent = -1;
  gStationRequested = station;
}

void SetReferencePoint() {
  int32_t x = 0, y = 0;
  // The reference point comes from the selected base, else the selected force's flagship, else the
  // current ship. With none of them it is (0, 0).
  if (gCurrentUnit >= kUnitBaseFirst && gCurrentUnit < kUnitBaseFirst + kMaxBases) {
    x = gBases[gCurrentUnit - kUnitBaseFirst].x;
    y = gBases[gCurrentUnit - kUnitBaseFirst].y;
  } else if (gCurrentUnit >= 0 && gCurrentUnit < kTaskForcesPerSide &&
             gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship >= 0 &&
             gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship < kMaxShips) {
    const int16_t flagship = gTaskForces[gPlayerSide & 1][gCurrentUnit].flagship;
    x = gShips[flagship].x;
    y = gShips[flagship].y;
  } else if (gCurrentShip >= 0 && gCurrentShip < kMaxShips) {
    x = gShips[gCurrentShip].x;
    y = gShips[gCurrentShip].y;
  }
  gMapRefX = x;
  gMapRefY = y;
}

void ComposeContactLines(int32_t contact) {
  // The order must match the reported counts, since one index is used for both.
  static constexpr const char* kClasses[5] = {"CV\t- ", "BB\t- ", "CA\t- ", "DD\t- ", "TR\t- "};
  const Contact& c = gContacts[1 - (gPlayerSide & 1)][contact];
  for (int32_t i = 0; i < 5; ++i)
    std::snprintf(gMapContactLines[i], sizeof gMapContactLines[i], "%s%d", kClasses[i], static_cast<int>(c.reported[i]));
}

void SelectPress(int32_t index) {
  // The hover kind says which table the index belongs to, so the two must come from the same pick.
  switch (gMapHoverKind) {
    case MAPPICK_BASE: {
      DlgPlaySound(kPickSound);
      const Base& base = gBases[index];
      const int32_t nation = base.nation;
      // An own base becomes the current unit with no current ship; any other base only opens a
      // report.
      if (nation >= 0 && nation < kNationCount && gNationSide[nation] == gPlayerSide) {
        gCurrentUnit = kUnitBaseFirst + index;
        gCurrentShip = -1;
        RequestStation(STATION_FLAG_BRIDGE);
      } else {
        gMapPickIndex = index;
        MapBaseReport(base.landedTroops > 0 ? 1 : 0);
      }
      break;
    }
    case MAPPICK_TF_SIDE0:
    case MAPPICK_TF_SIDE1:
      // The two kinds follow each other by side, so this lets through only the player's own
      // forces.
      if (gMapHoverKind != gPlayerSide + MAPPICK_TF_SIDE0) break;
      if (gTaskForces[gPlayerSide & 1][index].flagship == -1) break;
      DlgPlaySound(kPickSound);
      gCurrentUnit = index;
      gCurrentShip = gTaskForces[gPlayerSide & 1][index].flagship;
      RequestStation(STATION_FLAG_BRIDGE);
      break;
    case MAPPICK_CONTACT_SIDE0:
    case MAPPICK_CONTACT_SIDE1:
      DlgPlaySound(kPickSound);
      SetReferencePoint();
      ComposeContactLines(index);
      gMapPickIndex = index;
      MapContactReport();
      break;
    case MAPPICK_SHIP:
      DlgPlaySound(kPickSound);
      if (ShipSide(static_cast<int16_t>(index)) == gPlayerSide) {
        gCurrentShip = static_cast<int16_t>(index);
        const int16_t tf = gShips[index].taskForce;
        // A ship in a task force selects the force as the unit; an independent ship gets its own
        // number above kUnitShipFirst.
        gCurrentUnit = tf >= 0 && tf < kTaskForcesPerSide ? tf : kUnitShipFirst + index;
        RequestStation(STATION_SHIP_BRIDGE);
      } else {
        gMapPickIndex = index;
        // Without a contact flag no report opens, yet the pick index is already set, so the caller
        // still empties the input queue.
        if (gShipContactFlag[index] > 0) {
          MapShipStatusText(static_cast<int16_t>(index));
          MapEnemyShipReport();
        }
      }
      break;
    case MAPPICK_AIRGROUP_SIDE0:
    case MAPPICK_AIRGROUP_SIDE1:
      DlgPlaySound(kPickSound);
      gMapPopupSide = gMapHoverKind - MAPPICK_AIRGROUP_SIDE0;
      gMapPickIndex = index;
      MapAirFormationReport();
      break;
    case MAPPICK_FLIGHT:
      DlgPlaySound(kPickSound);
      gMapPickIndex = index;
      MapAircraftReport();
      break;
    case MAPPICK_SIGHTED_SHIP:
      DlgPlaySound(kPickSound);
      SetReferencePoint();
      // A single sighted ship has no class counts, so the lines are emptied or those of an earlier
      // contact would show.
      for (char* line : gMapContactLines) line[0] = '\0';
      gMapPickIndex = index;
      MapContactReport();
      break;
    default:
      break;
  }
}

void MarkSelectPanesDirty() {
  gMapSelectShipPane.redraw = gMapSelectTargetPane.redraw = gMapSelectBasePane.redraw = -1;
}

// The pane list follows the pointer to the row.
void FollowRow(int32_t row, bool scroll) {
  // An unchanged row returns early, so the panes are redrawn only when the pointer reaches another
  // row.
  if (row < 0 || row == gMapPaneList.selected) return;
  gMapPaneList.selected = row;
  if (scroll) gMapPaneList.top = row;
  MarkSelectPanesDirty();
}

// The row of a contact in the pick list, -1 none.
int32_t ContactRow(int32_t contact) {
  // Bounded by the list's count and by the table size, whichever is smaller.
  for (int32_t row = 0; row < gMapPaneList.count && row < kPickListRows; ++row)
    if (gPickListIndex[row] == contact) return row;
  return -1;
}

void MarkPlotPanesDirty() {
  MapPaneDirty();
  if (gMapClickMode == MAPMODE_PLOT) gMapSetPlotPane.redraw = -1;
  else if (gMapClickMode == MAPMODE_LINE) gMapSetLinePane.redraw = -1;
  else gMapSetBoxPane.redraw = -1;
}

// A point entered on the map; false when refused.
bool EnterPoint(const InputEvent* event, bool sea, bool seaLeg) {
  // The new point goes to slot gPlotCount, so a full table is refused; at least one earlier point
  // is needed for the leg test.
  if (gPlotCount < 1 || gPlotCount >= kMapPlotSlots) return false;
  // The land test works in view pixels, the leg test below in world units from the point before.
  if (sea && MapIsLandAtPixel(event->x - kViewX0, event->y - kViewY0) != 0) return false;
  const int32_t x = WorldX(event), y = WorldY(event);
  if (seaLeg && GeoSeaLineClear(gPlotX[gPlotCount - 1], gPlotY[gPlotCount - 1], x, y) == 0) return false;
  DlgPlaySound(kPickSound);
  // The count is not raised here. The caller does that, and its order matters for the pick index.
  gPlotX[gPlotCount] = x;
  gPlotY[gPlotCount] = y;
  return true;
}

// The object under the pointer by mode, acting on a press; -1 none.
int32_t RunMode(InputEvent* event) {
  const bool press = Pressed(event);
  switch (gMapClickMode) {
    case MAPMODE_SELECT: {
      SetCursor(kCursorSelect);
      const int32_t index = MapPickObject(event);
      if (press && index != -1) SelectPress(index);
      return index;
    }
    case MAPMODE_RECENTRE:
      SetCursor(kCursorRecentre);
      // Letting go of Ctrl restores the saved mode on the next event over the map, and a press in
      // that same event does not recentre.
      if ((event->shift & HOST_SHIFT_CTRL) == 0) {
        gMapClickMode = gMapSavedClickMode;
        gMapSavedClickMode = -1;
      } else if (press) {
        DlgPlaySound(kPickSound);
        // The centre is in the same frame as the origin, so the world offset used by WorldX is
        // left out.
        gMapCentreX = (event->x - kViewX0) * gMapScale + gMapOriginX;
        gMapCentreY = (event->y - kViewY0) * gMapScale + gMapOriginY;
        MapPaneDirty();
      }
      return -1;
    case MAPMODE_PICK_SHIP:
    case MAPMODE_PICK_OTHER_SHIP: {
      SetCursor(kCursorSelect);
      const bool other = gMapClickMode == MAPMODE_PICK_OTHER_SHIP;
      const int32_t ship = MapPickShipExcept(event, gPlayerSide, other ? gCurrentShip : -1);
      if (ship == -1) return -1;
      // Here the table is read by ship number and gives a list row, whereas ContactRow reads it by
      // row and finds a contact number.
      FollowRow(gPickListIndex[ship], other);
      if (press) {
        DlgPlaySound(kPickSound);
        gMapPickIndex = ship;
      }
      return ship;
    }
    case MAPMODE_POSITION_SEA:
    case MAPMODE_POSITION:
      SetCursor(kCursorPoint);
      if (press && EnterPoint(event, gMapClickMode == MAPMODE_POSITION_SEA, false)) {
        // Raised before it is reported: from a count of 1 the pick index becomes 2. The plot modes
        // below report the new point's slot, 1, and raise the count afterwards.
        ++gPlotCount;
        gMapPickIndex = gPlotCount;
      }
      return -1;
    case MAPMODE_PLOT:
    case MAPMODE_LINE:
    case MAPMODE_BOX:
      SetCursor(kCursorPoint);
      if (press && EnterPoint(event, true, gMapClickMode == MAPMODE_PLOT)) {
        gMapPickIndex = gPlotCount;
        ++gPlotCount;
        MarkPlotPanesDirty();
      }
      return -1;
    case MAPMODE_PICK_OWN_BASE:
    case MAPMODE_PICK_ENEMY_BASE: {
      const int32_t side = gMapClickMode == MAPMODE_PICK_OWN_BASE ? gPlayerSide : 1 - gPlayerSide;
      const int32_t row = MapPickListedBase(event, side);
      SetCursor(row == -1 ? kCursorPoint : kCursorSelect);
      if (row == -1) return -1;
      FollowRow(row, true);
      if (press) {
        DlgPlaySound(kPickSound);
        // The result is the row in the list, not the base's own number.
        gMapPickIndex = row;
      }
      return row;
    }
    case MAPMODE_PICK_CONTACT_OR_POINT: {
      int32_t contact = MapPickContact(event);
      // A contact that is not in the list counts as open map, so a press there gives a free point.
      if (contact != -1 && ContactRow(contact) == -1) contact = -1;
      SetCursor(contact == -1 ? kCursorPoint : kCursorSelect);
      if (contact != -1) FollowRow(ContactRow(contact), true);
      if (press) {
        DlgPlaySound(kPickSound);
        if (contact != -1) {
          gMapPickIndex = contact;
        } else {
          // The marker value tells the reader of the pick index to take the position from slot 0;
          // the plot count stays as it is.
          gMapPickIndex = kMapPickFreePoint;
          gPlotX[0] = WorldX(event);
          gPlotY[0] = WorldY(event);
        }
      }
      return contact;
    }
    default:
      return -1;
  }
}

void DrawHoverBox(int32_t index) {
  // Redraws only when the index under the pointer changes, which avoids repainting at each mouse
  // move.
  if (index == gMapHoverIndex) return;
  gMapHoverIndex = index;
  const int32_t x = kMapPaneX + kHoverBoxX, y = kMapPaneY + kHoverBoxY;
  CtlDrawEditBox(&gScreenView, x, y, kHoverBoxWidth);
  if (index != -1 && gFontTiny != nullptr) {
    // Centres the text: 60 pixels in a box of 108 start at 24. Text wider than the box starts at
    // its left edge.
    int32_t left = (kHoverBoxWidth - UiTextWidth(gFontTiny, gMapHoverText)) / 2;
    if (left < 0) left = 0;
    GfxDrawString(&gScreenView, x + left, y + 4, gFontTiny, gMapHoverText, gGuiRemap);
  }
  UiUpdateRect(&gScreenView, x, y, x + kHoverBoxWidth - 1, y + kHoverBoxHeight - 1);
}

}  // namespace

int32_t MapHandleMouse(InputEvent* event) {
  // Cleared before the bounds test, so an event outside the view also leaves no old pick behind.
  gMapPickIndex = -1;
  if (event->x < kViewX0 || event->x > kViewX0 + kMapViewWidth - 1 || event->y < kViewY0 ||
      event->y > kViewY0 + kMapViewHeight - 1) {
    SetCursor(CURSOR_ARROW);
    return 0;
  }
  // Skipped while already recentring; otherwise the saved mode would be overwritten with the
  // recentre mode and the former one lost.
  if (gMapClickMode != MAPMODE_RECENTRE && (event->shift & HOST_SHIFT_CTRL) != 0) {
    gMapSavedClickMode = gMapClickMode;
    gMapClickMode = MAPMODE_RECENTRE;
  }
  const int32_t index = RunMode(event);
  DrawHoverBox(index);
  if (gMapPickIndex != -1) {
    // Throws away the events still queued, so that clicks made before the pick took effect do not
    // act on what it opened.
    InputEvent dropped;
    while (InpReadEvent(&dropped) != 0) {
    }
  }
  // Inside the view the result is -1 even when nothing was picked; 0 means the pointer was
  // outside.
  return -1;
}
