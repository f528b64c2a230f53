// The event camera, which cuts the outside view away to a ship that sinks or
// is hit and back, and the VIEW CONTROL switches.
#include "core/session.h"
#include "core/world/world.h"
#include "stations/look.h"

int32_t gEventCameraOn = 0;
int32_t gEventCamState = EVCAM_FOLLOW;
int32_t gEventCamShip = 0;
int32_t gEventCamTicks = 0;
int32_t gTrackTargetOn = 0;
int32_t gCameraX = 0;
int32_t gCameraY = 0;
float gCameraBearing = 0.0f;

namespace {

// Hit and sinking views watch from this far west, looking east.
constexpr int32_t kWatchOffset = 50000;
constexpr float kWatchBearing = 90.0f;

void Watch() {
  if (gEventCamShip < 0 || gEventCamShip >= gShipCount) return;
  gCameraX = gShips[gEventCamShip].x - kWatchOffset;
  gCameraY = gShips[gEventCamShip].y;
  gCameraBearing = kWatchBearing;
}

}  // namespace

void LookUpdateEventCamera() {
  if (gEventCameraOn == 0 || gCurrentShip < 0) return;
  switch (gEventCamState) {
    case EVCAM_FOLLOW:
      gEventCamShip = gCurrentShip;
      gCameraBearing = gViewBearing;
      gCameraX = gShips[gCurrentShip].x;
      gCameraY = gShips[gCurrentShip].y;
      return;
    case EVCAM_SINKING:
      if (gEventCamShip < 0 || gEventCamShip >= gShipCount || gShips[gEventCamShip].status != SHIPSTATUS_SINKING) {
        gEventCamState = EVCAM_FOLLOW;
        return;
      }
      Watch();
      return;
    case EVCAM_SHELL_HIT:
    case EVCAM_TORPEDO_HIT:
      gEventCamTicks -= gTimeLevel + 1;
      if (gEventCamTicks < 1) {
        gEventCamState = EVCAM_FOLLOW;
        gEventCamTicks = 0;
        return;
      }
      Watch();
      return;
    default:
      gEventCamState = EVCAM_FOLLOW;
      return;
  }
}

int32_t UiViewEventsValue(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gEventCameraOn = value;
    gEventCamState = EVCAM_FOLLOW;
  }
  return gEventCameraOn;
}

int32_t UiViewTargetValue(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gTrackTargetOn = value;
    gCameraBearing = 0.0f;
  }
  return gTrackTargetOn;
}
