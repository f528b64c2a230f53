// The torpedo station's mouse: the control, aim, spread, speed, target,
// tube and mount choices, and fire, which hands the fan to the simulation.
#include <cmath>

#include "core/game.h"
#include "core/session.h"
#include "core/shipmask.h"
#include "core/snd.h"
#include "core/world/geo.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/ui_gui.h"
#include "sim/torp.h"
#include "stations/look.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"

namespace {

// Turns mouse events on the torpedo station into changes of the shown mount's settings. TstMouse
// finds the hot area under the pointer and hands its sub-index to Act, which changes the mount,
// the per-mount arrays or the flags in gTst. Apart from the cursor, little is drawn here:
// TstUpdate notices the changed values and redraws them. Holding an aim knob works through
// gTst.repeat, which makes the update post further presses that come back through TstMouse.
constexpr int32_t kSfxChoice = 8;
constexpr int32_t kSfxControl = 9;
constexpr int32_t kSfxSetting = 16;
constexpr int32_t kSfxStep = 36;
constexpr int32_t kSfxLead = 39;
constexpr int32_t kSfxFireReport = 52;
constexpr int32_t kMaxFiringWeather = 8;
constexpr int32_t kPickX = 238, kPickY = 199;

int32_t CursorOf(int32_t sub) {
  switch (sub) {
    case TST_ZOOM_IN: return 10;
    case TST_ZOOM_OUT: return 11;
    case TST_AIM_LEFT:
    case TST_PREVIOUS_MOUNT: return 12;
    case TST_AIM_RIGHT:
    case TST_NEXT_MOUNT: return 13;
    default: return 9;
  }
}

void SetCursor(int32_t shape) {
  int32_t current = 0, colour = 15;
  InpGetCursor(&current, &colour);
  if (current != shape) InpSetCursor(shape, colour);
}

bool Destroyed() { return TstMount()->damage == kTstMountStateDestroyed; }
bool Automatic() { return TstMount()->control != 0; }
// Settings the player may change: not on a destroyed or automatic mount.
bool Settable() { return !Destroyed() && !Automatic(); }

int32_t& Aim() { return gTorpAim[gTst.mount][TstShip()]; }

void StepAim(int32_t sub, bool press) {
  if (Automatic() || !press) return;
  // The first press starts the repeat and its clock. Presses posted by the update arrive with the
  // flag already set, so they step the aim without restarting either sound or clock.
  if (!gTst.repeat) {
    SndPlayEffect(kSfxStep, -1, 0);
    gTst.repeat = true;
    gTst.repeatClock = ClockNowCs();
  }
  // Adding 359 is a step of -1 that keeps the sum from going negative: 10 + 359 = 369, which
  // leaves 9, and 0 becomes 359.
  const int32_t step = sub == TST_AIM_LEFT ? 359 : 1;
  Aim() = (Aim() + step) % 360;
  bool& toggle = gTst.knobToggle[sub == TST_AIM_LEFT ? 0 : 1];
  toggle = !toggle;
}

// Takes the release as well as the press, since the release lets the button's look go back. The
// look goes down on a press even when weather or arc then prevents the launch.
void Fire(const InputEvent* e) {
  if (!Settable()) return;
  if ((e->kind & INP_EV_LEFT_UP) != 0) gTst.fireHeld = false;
  if ((e->kind & INP_EV_LEFT_DOWN) == 0) return;
  gTst.fireHeld = true;
  TorpMount* m = TstMount();
  const int16_t ship = TstShip();
  // The arc test takes the aim relative to the bow; the heading is added afterwards for the launch
  // bearing.
  if (gWeather.windForce > kMaxFiringWeather || GeoBearingInArc(m->arcKind, static_cast<float>(Aim())) == 0) return;
  const float bearing = std::round(GeoAngleAdd(static_cast<float>(Aim()), gShips[ship].heading));
  const int32_t tubes = m->tubes < kTorpTubesPerMount ? m->tubes : kTorpTubesPerMount;
  int32_t ready = 0;
  for (int32_t i = 0; i < tubes; ++i)
    if ((gTorpTubes[i][gTst.mount][ship] & 3) == 3) ++ready;
  // A tube counts when both its loaded bit and its selected bit are set, so states 3, 1, 3, 2 give
  // a fan of two torpedoes.
  if (ready > 0) {
    TorpLaunchSpread(ship, ready, gTorpSpread[gTst.mount][ship], gTorpSpeedSetting[gTst.mount][ship], bearing, m,
                     TstType(), gTst.mount);
  }
  if (gVoiceOn != 0) SndPlayEffect(kSfxFireReport, -1, 0);
}

void PickTarget() {
  if (!Settable()) return;
  SndPlayEffect(kSfxChoice, -1, 0);
  int16_t mask[kMaxShips];
  ShipFilterTargets(8, gPlayerSide, TstShip(), -1, mask);
  const int16_t picked = ShipPickTargetDialogAt(mask, kPickX, kPickY);
  TstMount()->target = picked;
  // A new target asks for one lead computation, which the next suitable update carries out. A
  // negative pick is stored as no target and asks for none.
  if (picked >= 0) gTst.leadOnce = true;
}

void StepMount(int32_t step) {
  const int16_t ship = TstShip();
  const int32_t count = gShipTorpMountCount[ship] < kTstMountSlots ? gShipTorpMountCount[ship] : kTstMountSlots;
  int32_t& stored = gTorpStationMount[ship];
  // Steps the stored mount in place and wraps at both ends: with three mounts, 2 + 1 gives 0 and 0
  // - 1 gives 2. A ship with one mount ends where it began and is not entered again.
  stored += step;
  if (stored >= count) stored = 0;
  if (stored < 0) stored = count - 1;
  if (stored != gTst.mount) TstRequestReentry();
}

void DragAim(const InputEvent* e) {
  const float towards = static_cast<float>(UiBearingFromDelta(e->y - 307, e->x - 183));
  // The heading is taken off to make the aim relative to the bow. The remainder is needed after
  // rounding, because 359.7 rounds to 360 and must become 0.
  Aim() = static_cast<int32_t>(std::round(GeoAngleSub(GeoAngleAdd(towards, 90.0f), gShips[TstShip()].heading))) % 360;
}

void Tube(int32_t sub, const HotArea& area, bool press) {
  if (!Settable() || !press) return;
  // Undoes the placing of the tube areas: an area starting at x 354 gives (354 - 7 - 255) / 46 =
  // tube 2.
  const int32_t tube = (area.x0 - 7 - kTstTubeX0) / kTstTubeStep;
  if (tube < 0 || tube >= kTorpTubesPerMount) return;
  int32_t& state = gTorpTubes[tube][gTst.mount][TstShip()];
  // Touches the selected bit alone, so the loaded bit survives both choices.
  state = sub == TST_TUBE_SELECT ? (state | kTstTubeSelected) : (state & ~kTstTubeSelected);
  SndPlayEffect(kSfxChoice, -1, 0);
}

void Act(int32_t sub, const HotArea& area, const InputEvent* e) {
  const bool press = (e->kind & INP_EV_LEFT_DOWN) != 0;
  TorpMount* m = TstMount();
  switch (sub) {
    case TST_MANUAL:
      if (gGameOptions.autoCombat != 0 || Destroyed() || !press) return;
      m->control = 0;
      // Taking one mount in hand also clears the ship's automatic torpedo flag.
      gShipAutoFlags[TstShip()][kShipAutoTorpedoes] = 0;
      SndPlayEffect(kSfxControl, -1, 0);
      return;
    case TST_AUTOMATIC:
      if (Destroyed() || !press) return;
      m->control = 1;
      SndPlayEffect(kSfxControl, -1, 0);
      return;
    case TST_AIM_LEFT:
    case TST_AIM_RIGHT: StepAim(sub, press); return;
    case TST_SPREAD_3:
    case TST_SPREAD_6:
    case TST_SPREAD_1:
      if (!Settable() || !press) return;
      // The selector does not follow the order of the areas: three degrees is 0, one degree is 1
      // and six degrees is 2.
      gTorpSpread[gTst.mount][TstShip()] = sub == TST_SPREAD_3 ? 0 : (sub == TST_SPREAD_6 ? 2 : 1);
      SndPlayEffect(kSfxSetting, -1, 0);
      return;
    case TST_SPEED_0:
    case TST_SPEED_1:
    case TST_SPEED_2:
      if (!Settable() || !press) return;
      // Relies on the three speed sub-indices being consecutive, so that the difference is the
      // setting 0 to 2.
      gTorpSpeedSetting[gTst.mount][TstShip()] = sub - TST_SPEED_0;
      SndPlayEffect(kSfxSetting, -1, 0);
      return;
    case TST_ZOOM_IN:
    case TST_ZOOM_OUT:
      if (!press) return;
      if (sub == TST_ZOOM_IN && gViewZoom < 3) ++gViewZoom;
      if (sub == TST_ZOOM_OUT && gViewZoom > 0) --gViewZoom;
      SndPlayEffect(kSfxStep, -1, 0);
      return;
    case TST_TARGET:
      if (press) PickTarget();
      return;
    case TST_FIRE: Fire(e); return;
    case TST_LEAD:
      if (!Settable()) return;
      if ((e->kind & INP_EV_LEFT_UP) != 0) gTst.leadHeld = false;
      if (!press) return;
      gTst.leadHeld = true;
      gTst.leadOnce = true;
      SndPlayEffect(kSfxLead, -1, 0);
      return;
    case TST_NEXT_MOUNT:
    case TST_PREVIOUS_MOUNT:
      if (press) StepMount(sub == TST_NEXT_MOUNT ? 1 : -1);
      return;
    case TST_DIAL:
      if (Automatic()) return;
      if (press) {
        gTst.dialDrag = true;
        SndPlayEffect(kSfxChoice, -1, 0);
      }
      // While the button stays down, later events over the dial keep moving the aim without a new
      // press.
      if (gTst.dialDrag) DragAim(e);
      return;
    case TST_TUBE_SELECT:
    case TST_TUBE_DESELECT: Tube(sub, area, press); return;
    default: return;
  }
}

}  // namespace

void TstMouse(const InputEvent* event) {
  if (event == nullptr || !TstShowing()) return;
  // A press of the lead button waits until its look is drawn.
  if (gTst.shown.leadLook != static_cast<int32_t>(gTst.leadHeld)) return;
  // Done before the hit test, so a release ends the repeat and the drag wherever the pointer is.
  if ((event->kind & INP_EV_LEFT_UP) != 0) gTst.repeat = gTst.dialDrag = false;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  const HotArea* area = hit >= 0 && hit < gHotAreas.count ? &gHotAreas.areas[hit] : nullptr;
  // The message bar's areas carry a focus link; the station's none.
  if (area == nullptr || area->control != nullptr || area->owner != nullptr || area->focusLink != 0) {
    SetCursor(CURSOR_ARROW);
    gTst.fireHeld = gTst.leadHeld = false;
    return;
  }
  const int32_t sub = area->subIndex;
  if (sub != TST_FIRE) gTst.fireHeld = false;
  if (sub != TST_LEAD) gTst.leadHeld = false;
  // A held knob must not set off other areas the pointer slides over. The repeat itself stays on
  // until the release, so sliding back to a knob resumes it.
  if (gTst.repeat && sub != TST_AIM_LEFT && sub != TST_AIM_RIGHT) {
    SetCursor(CURSOR_ARROW);
    return;
  }
  // The pointer leads into the global area table, and choosing a target runs a dialog before Act
  // returns, so Act works on its own copy.
  const HotArea copy = *area;
  Act(sub, copy, event);
  SetCursor(CursorOf(sub));
}
