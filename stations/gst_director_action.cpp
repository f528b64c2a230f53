// The director screen's mouse handler: the director panels' settings and
// target, the turret icons that assign and release mounts, and the turret
// panels that open the turret station.
#include "core/game.h"
#include "core/session.h"
#include "core/shipmask.h"
#include "core/snd.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "sim/gun.h"
#include "sound/qim.h"
#include "stations/gst.h"
#include "stations/gst_parts.h"

namespace {

constexpr int32_t kCursorHand = 9;
constexpr int32_t kPan = 64;
// Fire mode and fire state of each fire-mode knob position.
constexpr int8_t kPositionMode[5] = {0, 2, 1, 3, 0};
// Positions 0 to 2 fire for effect and differ only in mode; 3 is ranging and 4 holds fire.
constexpr int8_t kPositionState[5] = {GUNFC_EFFECT, GUNFC_EFFECT, GUNFC_EFFECT, GUNFC_RANGING, GUNFC_HOLD};

void Sound(int32_t id) { SndPlayEffect(id, kPan, kPan); }

}  // namespace

namespace {

// The turret icon of station 2: releases an assigned mount, or gives a free
// one to the panel's director when it can fire at the director's target.
void ToggleMount(int32_t di, int16_t mount) {
  const int16_t ship = gCurrentShip;
  if (mount < 0 || mount >= gShipGunMountCount[ship]) return;
  // Changes are made on a copy and written back at the end, so the early returns leave the mount
  // as it was.
  GunMount m = gShipGunMounts[ship][mount];
  // A damaged mount can be neither assigned nor released.
  if (m.damage != 0) return;
  const GunDirector d = gShipDirectors[ship][di];
  if (m.director != kNoDirector) {
    m.director = kNoDirector;
  } else if (m.gunType == d.gunType &&
             (d.target < 0 || m.target < 0 || GunTurretCanEngage(ship, d.target, &m) != 0)) {
    // Also reached when the director or the mount has no target, since GunTurretCanEngage is asked
    // only when both have one. The mount takes over the director's time on target, salvoes and
    // ammunition, so its own solution goes on from the director's figures.
    m.director = static_cast<uint8_t>(di);
    m.control = 1;
    m.secondsOnTarget = d.secondsOnTarget;
    m.salvosLanded = d.salvosLanded;
    m.ammo = d.ammo;
  }
  gShipGunMounts[ship][mount] = m;
}

void PickDirectorTarget(int32_t panel, int32_t di) {
  const int16_t ship = gCurrentShip;
  Sound(SFX_CLICK);
  int16_t mask[kMaxShips];
  GunDirector d = gShipDirectors[ship][di];
  ShipFilterTargets(8, gPlayerSide, ship, d.gunType, mask);
  const int16_t picked = ShipPickTargetDialogAt(mask, 165, panel == 0 ? 20 : 206);
  // Read again after the dialog, so that the copy taken before it doesn't overwrite changes made
  // to the record meanwhile.
  d = gShipDirectors[ship][di];
  d.target = picked;
  gShipDirectors[ship][di] = d;
}

// A left press on one of the director's areas, when allowed.
void DirectorPress(int32_t panel, int32_t action, int16_t mount) {
  // Cases that break share the write at the end; those that return have stored their own change or
  // leave the director alone. Returning matters for the target choice, where writing this older
  // copy would undo the pick.
  const int16_t ship = gCurrentShip;
  const int32_t di = gGstPanelDirector[panel];
  GunDirector d = gShipDirectors[ship][di];
  switch (action) {
    case 0:
    case 1:
      d.acquisition = static_cast<int8_t>(action);
      gShipDirectors[ship][di] = d;
      Sound(SFX_CLICK);
      // Must follow the store, because it works out the ship's automation from the directors'
      // records.
      GstUpdateGunneryAuto(ship);
      return;
    case 2:
    case 3:
    case 4:
      d.ammo = static_cast<int8_t>(action - 2);
      Sound(SFX_WEAPON_SETTING);
      break;
    case 10:
      PickDirectorTarget(panel, di);
      return;
    case kGstIconAction:
      Sound(SFX_WEAPON_SETTING);
      ToggleMount(di, mount);
      return;
    default: {
      // Actions 5 to 9 become positions 0 to 4: action 8 is position 3, which gives mode 3,
      // ranging state and the ranging flag. Any new action needs its own case, or it would index
      // past the tables.
      const int32_t position = action - 5;
      d.salvoPattern = kPositionMode[position];
      d.fireControl = kPositionState[position];
      d.ranging = position == 3 ? 1 : 0;
      Sound(SFX_WEAPON_SETTING);
      break;
    }
  }
  gShipDirectors[ship][di] = d;
}

// Action 1 is open at any time, action 0 only without automatic combat. The rest need a director
// with acquisition 0 on a ship whose gunnery isn't automated, so pressing 1 locks the other
// settings of that panel until 0 is pressed.
bool Allowed(int32_t panel, int32_t action) {
  const GunDirector d = gShipDirectors[gCurrentShip][gGstPanelDirector[panel]];
  if (action == 0) return gGameOptions.autoCombat == 0;
  if (action == 1) return true;
  return gShipAutoFlags[gCurrentShip][kShipAutoGunnery] != 1 && d.acquisition == 0;
}

}  // namespace

void GstDirectorAction(const InputEvent* event) {
  // Cleared on every event and set again below for the panel under the pointer; DrawTurretPanel
  // notices the difference and repaints.
  for (GstTurretPanel& p : gGstTurretPanels) p.highlight = 0;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  const bool press = (event->kind & INP_EV_LEFT_DOWN) != 0;
  int32_t wanted = CURSOR_ARROW;
  if (hit >= 0 && hit < gHotAreas.count) {
    const HotArea& area = gHotAreas.areas[hit];
    const int32_t focus = area.focusLink, action = area.subIndex;
    const int16_t mount = gGstAreaMount[hit];
    if (focus == kGstTurretPanelFocus && action >= 0 && action < kGstTurretPanels) {
      wanted = kCursorHand;
      gGstTurretPanels[action].highlight = -1;
      if (press) {
        // Chooses the mount before asking for the station, which shows whatever gGstTurretMount
        // holds.
        gGstTurretMount = gGstTurretPanels[action].mountIndex;
        gStationRequested = STATION_TURRET;
      }
    } else if ((focus == 0 || focus == 1) && focus < gGstPanelDirectorCount) {
      // The same test governs pointer and press, so the hand appears only where a press takes
      // effect.
      if (Allowed(focus, action)) {
        wanted = kCursorHand;
        if (press) DirectorPress(focus, action, mount);
      }
    }
  }
  GstSetCursorShape(wanted);
}
