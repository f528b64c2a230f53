// The torpedo station's shared state between its screen, its bearing dial
// and its mouse handling.
#pragma once

#include <cstdint>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "platform/gfx.h"
#include "platform/shape.h"

// Hot-area sub-indices.
enum TstArea : int32_t {
  TST_ZOOM_IN = 0,
  TST_ZOOM_OUT = 1,
  TST_MANUAL = 2,
  TST_AUTOMATIC = 3,
  TST_AIM_LEFT = 4,
  TST_AIM_RIGHT = 5,
  TST_SPREAD_3 = 6,
  TST_SPREAD_6 = 7,
  TST_SPREAD_1 = 8,
  TST_SPEED_0 = 9,
  TST_SPEED_1 = 10,
  TST_SPEED_2 = 11,
  TST_TARGET = 12,
  TST_FIRE = 13,
  TST_LEAD = 14,
  TST_NEXT_MOUNT = 15,
  TST_PREVIOUS_MOUNT = 16,
  TST_DIAL = 17,
  TST_TUBE_SELECT = 50,
  TST_TUBE_DESELECT = 51,
};

inline constexpr int32_t kTstMountStateDestroyed = 2;
inline constexpr int32_t kTstTubeLoaded = 1;
inline constexpr int32_t kTstTubeSelected = 2;
inline constexpr int32_t kTstTubeX0 = 255;  // tube i's lamps stand at x0 + 46 i
inline constexpr int32_t kTstTubeStep = 46;
inline constexpr int32_t kTstDialX = 182, kTstDialY = 306;

// What the station last showed; -1 (-2 where -1 is a value) forces a redraw.
struct TstShown {
  int32_t tube[6];
  int32_t loaded, automatic, state, reloads, spread, speed, target, countdown;
  int32_t range, targetSpeed, targetCourse, zoom;
  float aim;
  float dialHeading, dialTarget, dialAim;
  int32_t fireLook, leadLook;
};

struct TstState {
  int32_t mount;  // the mount on the screen
  bool drawn;     // false while entering builds the screen unseen
  TstShown shown;
  bool repeat;
  uint32_t repeatClock;
  bool dialDrag;
  bool fireHeld;
  bool leadHeld;
  bool leadOnce;  // compute the lead once on the next pass
  bool knobToggle[2];
  Bitmap work;  // the arcs' disc, the size of shape 41
  View workView;
};
extern TstState gTst;
extern ShapeBank* gTorpsprShapes;

// True while the station is entered on a ship that still has its mount.
bool TstShowing();
// The station's ship and its shown mount, and the mount's torpedo type (null
// when the nation has no such type).
int16_t TstShip();
TorpMount* TstMount();
const TorpedoType* TstType();
// The firing bearing: the aim plus the ship's heading, whole degrees 0..359.
int32_t TstFiringBearing();
// Sets every shown value to unknown.
void TstForgetShown();
// Draws the bearing dial when the heading, the target's bearing or the aim
// changed since it was last drawn.
void TstDrawDial();
// Shape k of TORPSPR.SHP at (x, y), copied to the screen once it is shown.
void TstShape(int32_t shape, int32_t x, int32_t y);
// Asks the station switcher to leave and enter the station again.
void TstRequestReentry();
