// The editor's map pane: the game's map view, tables and land picture on a
// view of the editor's own, with layers that draw the scenario's records
// (bases, task forces at their flagships, ships at sea, the current task
// force's route), the diagnostic overlay, and the mouse handler through
// which the screens pick bases, task forces, ships and points.
#pragma once

#include <cstdint>

#include "map/map.h"

struct Dialog;
struct InputEvent;
struct View;

// The pane at (0, 19), 429 by 356, shared by the four editing screens.
extern Dialog gEdMapPane;
extern MapViewState gEdMapView;
extern MapFilterSet gEdMapFilters;

enum EdMapMode : int32_t {
  EDMAPMODE_SELECT = 0,
  EDMAPMODE_RECENTRE = 1,  // while Ctrl is held
  EDMAPMODE_POINT = 5,     // a point at sea
  EDMAPMODE_PLOT = 6,      // a course of sea legs
  EDMAPMODE_LINE = 7,      // two endpoints
  EDMAPMODE_BOX = 8,       // four corners
  EDMAPMODE_PICK_OWN_BASE = 9,
  EDMAPMODE_PICK_ENEMY_BASE = 10,
};
enum EdMapPick : int32_t { EDMAPPICK_BASE = 0, EDMAPPICK_SHIP = 5 };  // 1..4 task forces (side + 1, side + 3)

extern int32_t gEdMapClickMode;
extern int32_t gEdMapSavedClickMode;  // -1 none
// Not 0 while the SUB OPS screen shows the patrol-area map: no layers, no
// mouse, no buttons.
extern int32_t gEdMapSubOpsMode;
extern int32_t gEdMapPickIndex;  // -1, or the plot count / row the last event picked
inline constexpr int32_t kEdPlotSlots = 11;
extern int32_t gEdPlotX[kEdPlotSlots];
extern int32_t gEdPlotY[kEdPlotSlots];
extern int32_t gEdPlotCount;
extern int32_t gEdMapHoverIndex;
extern int32_t gEdMapHoverKind;
extern char gEdMapHoverText[22];

// Draws the map into `target` at its own place, or into the screen view at
// the pane's place when null, and copies it to the display then.
void EdMapRedraw(const MapTarget* target);
// 0 when the pointer is outside the map, else -1.
int32_t EdMapMouse(const InputEvent* event);
// The object under the pointer (base, task force or ship), -1 none; sets
// the hover kind and text.
int32_t EdMapPick(const InputEvent* event);
// The centre on the selection of the requested screen.
void EdMapCentreView();
int32_t EdMapIsLandAtPixel(int32_t px, int32_t py);
// Sets the zoom level (1..15 on the pane's buttons) with its scale.
void EdMapSetZoom(int32_t level);

// The diagnostic overlay, drawn while gEdOverlay is set: crosses at the
// edited side's watch points, its operation areas with their numbers, and
// for base `from` its patrol quadrilaterals and its route to every other
// base (a straight line where none is stored).
void EdOverlayWatchPoints();
void EdOverlayOpAreas();
void EdOverlayBaseLinks(int32_t from);
