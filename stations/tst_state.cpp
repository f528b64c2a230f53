// The torpedo station's state and the mount, ship and type it shows.
#include "core/session.h"
#include "core/world/world.h"
#include "platform/ui_draw.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"

// Holds the state that the station's screen, dial and mouse code share, and finds the current
// ship's shown mount in it. The accessors index without checks, so TstShowing must hold, or
// TstEnter must have chosen a mount, before they are used.
TstState gTst;
ShapeBank* gTorpsprShapes = nullptr;

bool TstShowing() {
  const int16_t ship = gCurrentShip;
  return gTorpsprShapes != nullptr && ship >= 0 && ship < gShipCount && gShipTorpMounts[ship] != nullptr &&
         gTst.mount < gShipTorpMountCount[ship];
}

int16_t TstShip() { return gCurrentShip; }
TorpMount* TstMount() { return &gShipTorpMounts[gCurrentShip][gTst.mount]; }
const TorpedoType* TstType() { return DbTorpedoType(gShips[gCurrentShip].nation, TstMount()->torpedoType); }

int32_t TstFiringBearing() {
  // The fraction is dropped after adding: aim 350 and heading 20.7 give 370, shown as 10.
  const int32_t b = static_cast<int32_t>(static_cast<float>(gTorpAim[gTst.mount][TstShip()]) +
                                         gShips[TstShip()].heading);
  return ((b % 360) + 360) % 360;
}

void TstForgetShown() {
  TstShown& s = gTst.shown;
  for (int32_t& t : s.tube) t = -1;
  s.loaded = s.automatic = s.state = s.reloads = s.spread = s.speed = -1;
  s.target = -2;  // -1 is "no target"
  s.countdown = s.range = s.targetSpeed = s.targetCourse = s.zoom = -1;
  s.aim = s.dialHeading = s.dialTarget = s.dialAim = -1.0f;
  s.fireLook = s.leadLook = -1;
}

void TstShape(int32_t shape, int32_t x, int32_t y) {
  UiDrawShape(&gScreenView, x, y, gTorpsprShapes, shape, gTst.drawn ? 1 : 0);
}

// With -1 the station is entered afresh, but StnShowBuiltScreen does not take it for a real change
// and skips the fades.
void TstRequestReentry() { gStationCurrent = -1; }
