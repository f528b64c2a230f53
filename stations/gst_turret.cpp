// The single turret station (4): one mount of the current ship seen from
// inside, with the outside view along its line of fire or turned freely,
// its local controls and its instruments.
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/shipmask.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/ui_helpers.h"
#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "sim/gun.h"
#include "sound/qim.h"
#include "stations/gst.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "stations/stn_frame.h"

// Runs one gun mount's station: entry loads the pictures and builds the hot areas, updates draw
// what has changed, and mouse events become actions on the mount. Drawing compares current values
// with gCache, so a forced redraw means spoiling the cached value. An action is first checked
// against control and damage, then applied to a copy of the mount that is stored back whole.
// Holding a turning area works through both paths: the update posts further button events, which
// return through the mouse handler. MountValid must hold before the mount is read.
int32_t gTurretFreeView = 0;
// A compass bearing in degrees. While free view is off and the mount has a target, drawing
// overwrites it with the line of fire.
float gTurretViewBearing = 0.0f;
// -1 while a turning area is held down, otherwise 0.
int32_t gTurretRepeat = 0;
// Degrees turned by one event: 1 at first, then 3, then 5 for as long as the button is held.
int32_t gTurretRepeatStep = 1;
int32_t gTurretRepeatTime = 0;

namespace {

constexpr int32_t kPan = 64;
constexpr int8_t kDestroyed = 2;
constexpr int32_t kMaxZoom = 3;
constexpr int32_t kRepeatCs = 2;
constexpr int32_t kMaxStep = 5;
constexpr int32_t kZoomLabel[4] = {1, 2, 4, 8};
// The flight-time counters hold -1 while idle, so their caches start below.
constexpr int32_t kNoFlightDrawn = -1000;
constexpr int32_t kViewX0 = 160, kViewY0 = 142, kViewX1 = 479, kViewY1 = 241;

constexpr HotArea Area(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t action) {
  return HotArea{x0, y0, x1, y1, HOT_ENABLED, nullptr, action, 0, 0, nullptr};
}
constexpr int32_t kAreaCount = 18;
// The last number of an entry is its action. Allowed and Act switch on it and kAreaCursor is
// indexed by it, so the three must stay in step. 14 to 17 are areas at the screen's sides that
// lead back to the battery.
constexpr HotArea kAreas[kAreaCount] = {
    Area(466, 317, 492, 347, 0),  Area(466, 357, 492, 387, 1),  Area(408, 317, 434, 347, 2),
    Area(408, 357, 434, 387, 3),  Area(346, 317, 379, 347, 4),  Area(350, 357, 376, 387, 5),
    Area(447, 442, 501, 453, 6),  Area(355, 397, 383, 412, 7),  Area(363, 417, 383, 432, 8),
    Area(355, 437, 383, 452, 9),  Area(521, 234, 535, 256, 10), Area(521, 257, 535, 279, 11),
    Area(62, 234, 100, 458, 12),  Area(540, 234, 580, 458, 13), Area(0, 49, 94, 228, 14),
    Area(0, 229, 52, 458, 15),    Area(544, 49, 639, 228, 16),  Area(590, 229, 639, 458, 17)};
constexpr int32_t kAreaCursor[kAreaCount] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 11, 12, 13, 9, 9, 9, 9};

// What each instrument last showed. A field set to a value its instrument does not take makes the
// next update draw it.
struct Cache {
  int32_t zoom;
  float bearing;
  int32_t freeViewLamp;
  int32_t control, fire, ammo, damage;
  int32_t rounds[3];
  int32_t flight[3];
  float needle;
  int32_t target, training, counter, range, solution;
};
Cache gCache;
// Makes the drawing during setup complete even when hold flags or the pass phase would leave parts
// out.
bool gFirstDrawing = false;

void Sound(int32_t id) { SndPlayEffect(id, kPan, kPan); }

bool MountValid() {
  return gCurrentShip >= 0 && gCurrentShip < gShipCount && gShipGunMounts[gCurrentShip] != nullptr &&
         gGstTurretMount >= 0 && gGstTurretMount < gShipGunMountCount[gCurrentShip];
}

GunMount Mount() { return gShipGunMounts[gCurrentShip][gGstTurretMount]; }
// Overwrites the whole mount, so the copy must be fresh: a change made to the array since it was
// read is lost.
void Store(const GunMount& m) { gShipGunMounts[gCurrentShip][gGstTurretMount] = m; }

void DrawShape(int32_t index, int32_t x, int32_t y, int32_t update) {
  if (gGunSprShapes != nullptr) UiDrawShape(&gScreenView, x, y, gGunSprShapes, index, update);
}

// Colours other than these four map to 0 in the title text.
void FillTurretRemap() {
  std::memset(gGstTextRemap, 0, sizeof gGstTextRemap);
  gGstTextRemap[255] = gGuiRemap[255];
  gGstTextRemap[152] = 145;
  gGstTextRemap[153] = 192;
  gGstTextRemap[155] = 210;
}

// Queues the event as if the mouse had sent it, so that GstTurretAction handles it with its usual
// tests.
void PostAtPointer(int32_t kind) {
  InputEvent e = PointerEvent(kind);
  if (kind == INP_EV_LEFT_DOWN) e.buttons = 1;
  InpPostEvent(&e);
}

void ResetCaches(bool destroyed) {
  gCache = Cache{-1, -1.0f, -1, 255, 255, -1, -1, {-1, -1, -1}, {kNoFlightDrawn, kNoFlightDrawn, kNoFlightDrawn},
                 -1.0f, -2, -1, -1, -1, -1};
  // A screen built for a destroyed mount already shows it so.
  if (destroyed) gCache.damage = kDestroyed;
}

// The caches of what only a mount in action shows.
void ForgetActionCaches() {
  gCache.counter = gCache.training = gCache.range = gCache.solution = -1;
  // -2 and not -1, since a negative target is itself drawn, as a mount without a target.
  gCache.target = -2;
  gCache.needle = -1.0f;
  for (int32_t& f : gCache.flight) f = kNoFlightDrawn;
}

// Damage of either degree ends aiming, not only destruction.
bool Aimed(const GunMount& m) { return m.damage == 0 && m.target >= 0 && m.target < gShipCount; }

void DrawOutsideView(const GunMount& m, bool ready) {
  if (m.damage == kDestroyed) return;
  // Training is relative to the bow, so the heading is added: training 90 on heading 300 looks
  // along 30.
  if (gTurretFreeView == 0 && m.target >= 0 && m.target < gShipCount)
    gTurretViewBearing = GeoAngleAdd(m.train, gShips[gCurrentShip].heading);
  LookDrawOutsideView(gTurretViewBearing);
  // The four frame pieces go on after the outside view, which has just painted over them, and
  // before the update, so the screen does not show the view without them.
  DrawShape(38, kViewX0, kViewY0, 0);
  DrawShape(39, 476, kViewY0, 0);
  DrawShape(40, kViewX0, 238, 0);
  DrawShape(41, 476, 238, 0);
  if (ready) UiUpdateRect(&gScreenView, kViewX0, kViewY0, kViewX1, kViewY1);
}

void DrawMountInstruments(const GunMount& m, int32_t update) {
  const int16_t ship = gCurrentShip;
  // Damage is handled first because a change resets caches that the steps below compare against;
  // later, the reset would come too late for this drawing.
  if (m.damage != gCache.damage) {
    gCache.damage = m.damage;
    InsDrawLamp(&gScreenView, 256, 413, m.damage == 1 ? 1 : 0, update);
    ForgetActionCaches();
  }
  const Magazine* mag = GunMountMagazine(ship, &m);
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t rounds = mag != nullptr ? mag->rounds[k] : 0;
    if (rounds == gCache.rounds[k]) continue;
    gCache.rounds[k] = rounds;
    InsDrawDigits(&gScreenView, 391, 397 + 21 * k, rounds, 4, update);
  }
  for (int32_t k = 0; k < 3; ++k) {
    // Shows the latest ring slot first, going backwards from salvoRing. With salvoRing 0 the slots
    // are 2, 1, 0; adding 3 is needed because the remainder of a negative number is negative.
    const int32_t slot = ((m.salvoRing - 1 - k) % 3 + 3) % 3;
    const int32_t t = m.damage == 0 ? m.splashTimers[slot] : 0;
    if (t == gCache.flight[k]) continue;
    gCache.flight[k] = t;
    InsDrawDigits(&gScreenView, 172 + 23 * k, 439, t, 2, update);
  }
  const bool aimed = Aimed(m);
  const float needle = aimed ? GeoShipBearing(m.target, ship) : 0.0f;
  if (needle != gCache.needle) {
    gCache.needle = needle;
    GstDrawTargetNeedle(&gScreenView, 280, 361, needle, update);
  }
  // -3 marks a damaged mount, so that the box is drawn anew, empty, even if the target itself has
  // not changed.
  const int32_t target = m.damage == 0 ? m.target : -3;
  if (target != gCache.target) {
    gCache.target = target;
    // The readiness sprite is drawn again for a new target even when its number stays the same.
    gCache.training = -1;
    GstDrawTargetBox(447, 442, 501, 453, 55, m.target, m.damage == 0 ? 1 : 0);
  }
  // Sprite 4 stands for a mount that is not aimed; the readiness states follow from 5, so
  // readiness 2 shows sprite 7.
  const int32_t training = aimed ? 5 + m.readiness : 4;
  if (training != gCache.training) {
    gCache.training = training;
    if (gSprites != nullptr) UiDrawShape(&gScreenView, 247, 437, gSprites, training, update);
  }
  const int32_t counter = GstTurretCounter(ship, gGstTurretMount);
  if (counter != gCache.counter) {
    gCache.counter = counter;
    InsDrawDigits(&gScreenView, 297, 439, counter, 2, update);
  }
  int32_t range = 0;
  if (aimed) {
    const Ship& a = gShips[ship];
    const Ship& b = gShips[m.target];
    range = GeoDistApprox(std::abs(a.x - b.x), std::abs(a.y - b.y)) / 100;
  }
  if (range != gCache.range) {
    gCache.range = range;
    InsDrawDigits(&gScreenView, 452, 407, range, 5, update);
  }
  const int32_t solution = GunTurretSolutionLevel(ship, gGstTurretMount);
  if (solution != gCache.solution) {
    gCache.solution = solution;
    GstDrawSolutionGauge(solution, 180, 360);
  }
}

}  // namespace

// Numbers the mount among those of its own gun type: with types 5, 7, 5 and main type 5, mount 2
// is '2' and mount 1 is 'A'. The result is a shared buffer that the next call overwrites. The
// mount must be valid.
const char* GstTurretTitle(int16_t ship, int32_t mount) {
  static char title[13];
  std::memcpy(title, "TURRET      ", sizeof title);
  const GunMount m = gShipGunMounts[ship][mount];
  int32_t n = 0;
  for (int32_t i = 0; i < mount; ++i)
    if (gShipGunMounts[ship][i].gunType == m.gunType) ++n;
  title[11] = static_cast<char>((m.gunType == gShips[ship].mainGunType ? '1' : 'A') + n);
  return title;
}

void GstEnterTurret() {
  // A mount the ship does not have cancels the change: back to the station
  // shown before, or to the flag bridge.
  if (!MountValid()) {
    // The turret station is ruled out as the way back, since entering it with the same missing
    // mount would end up here again without end.
    const int32_t back = gStationCurrent >= 0 && gStationCurrent != STATION_TURRET ? gStationCurrent : 0;
    GstSendOn(back);
    return;
  }
  gCurView = &gScreenView;
  if (Mount().damage == kDestroyed) {
    ResLoadPicture(".\\ART\\TURRETD.PCX");
  } else {
    ResLoadPicture(".\\ART\\TURRET.PCX");
    StnLoadSidePalette("TUR");
  }
  // Sky, waves and shapes must be there before the setup below, which already draws the outside
  // view.
  LookLoadSkyPicture();
  LookAllocWaves();
  if (gGunSprShapes == nullptr) gGunSprShapes = ResLoadShapeBank(".\\DATA\\GUNSPR.SHP");
  GstSetupTurretScreen();
}

void GstSetupTurretScreen() {
  if (!MountValid()) {
    gStationRequested = gStationCurrent >= 0 ? gStationCurrent : int8_t{0};
    return;
  }
  // A move event without a real movement lets the handler set the cursor for whatever area now
  // lies under the pointer.
  PostAtPointer(INP_EV_MOVE);
  gTurretRepeat = 0;
  gTurretRepeatStep = 1;
  DlgAreaClear();
  ResetCaches(Mount().damage == kDestroyed);
  for (const HotArea& a : kAreas) DlgAreaAdd(&a);
  FillTurretRemap();
  if (gFontM != nullptr)
    GfxDrawString(&gScreenView, 278, 18, gFontM, GstTurretTitle(gCurrentShip, gGstTurretMount), gGstTextRemap);
  LookSetDaylightPalette(0);
  // From here to the restored -1 the drawing stays in the back buffer. It is shown in one piece
  // between the fades, so the player does not see it being built up.
  gGstScreenUpdate = 0;
  gFirstDrawing = true;
  GstDrawTurretView();
  gFirstDrawing = false;
  gGstScreenUpdate = -1;
  MsgBarRedraw();
  GfxFadeOut(0, 256);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 10);
}

void GstDrawTurretView() {
  if (!MountValid()) return;
  const int32_t update = gGstScreenUpdate != 0 ? 1 : 0;
  // A held button sends no further events by itself, so one is posted here at most every 2
  // hundredths of a second. It turns the view only if the pointer is still on a turning area.
  if (gTurretRepeat != 0 && ClockElapsed(static_cast<uint32_t>(gTurretRepeatTime)) >= kRepeatCs) {
    gTurretRepeatTime = static_cast<int32_t>(ClockNowCs());
    PostAtPointer(INP_EV_LEFT_DOWN);
    gTurretRepeatStep = gTurretRepeatStep + 2 > kMaxStep ? kMaxStep : gTurretRepeatStep + 2;
  }
  // The zoom is limited before it serves as an index into kZoomLabel and as an offset to the
  // shapes.
  if (gViewZoom < 0) gViewZoom = 0;
  if (gViewZoom > kMaxZoom) gViewZoom = kMaxZoom;
  if (gViewZoom != gCache.zoom) {
    gCache.zoom = gViewZoom;
    DrawShape(42 + gViewZoom, 524, 237, update);
    InsDrawDigits(&gScreenView, 501, 271, kZoomLabel[gViewZoom], 1, update);
    // Forgetting the bearing has the outside view drawn at the new zoom even while the game is
    // held.
    gCache.bearing = -1.0f;
  }
  const GunMount m = Mount();
  const bool held = gHoldFlags != 0;
  if (!held || gFirstDrawing || gTurretViewBearing != gCache.bearing) DrawOutsideView(m, update != 0);
  // Compared after the outside view, which may have just moved the bearing along with the guns.
  if (gTurretViewBearing != gCache.bearing) {
    DrawShape(48, 229, 44, 0);
    InsDrawHeadingTape(&gScreenView, gTurretViewBearing, 229, 44, 411, 68, update);
    gCache.bearing = gTurretViewBearing;
  }
  if (m.damage == kDestroyed) {
    // Passed once, when the mount is destroyed while on screen. One already destroyed at setup has
    // its cache set beforehand and does not reset gStationCurrent.
    if (gCache.damage != kDestroyed) {
      gCache.damage = kDestroyed;
      gStationCurrent = -1;
    }
    return;
  }
  if (m.control != gCache.control) {
    gCache.control = m.control;
    DrawShape(m.control == 0 ? 33 : 34, 466, 315, update);
  }
  // Used as a mark and not as a copy: a value other than 0 asks for a redraw, and Act sets -1
  // after switching the view.
  if (gCache.freeViewLamp != 0) {
    gCache.freeViewLamp = 0;
    DrawShape(gTurretFreeView != 0 ? 29 : 30, 350, 315, update);
  }
  const int32_t fire = m.fireControl == GUNFC_HOLD ? 32 : 31;
  if (fire != gCache.fire) {
    gCache.fire = fire;
    DrawShape(fire, 408, 315, update);
  }
  const int32_t ammo = m.ammo < 0 ? 0 : (m.ammo > 2 ? 2 : m.ammo);
  if (ammo != gCache.ammo) {
    gCache.ammo = ammo;
    DrawShape(35 + ammo, 320, 402, update);
  }
  if (gPassPhase == 0 || held || gFirstDrawing) DrawMountInstruments(m, update);
}

namespace {

void PickMountTarget() {
  Sound(SFX_CLICK);
  int16_t mask[kMaxShips];
  GunMount m = Mount();
  ShipFilterTargets(8, gPlayerSide, gCurrentShip, m.gunType, mask);
  const int16_t picked = ShipPickTargetDialogAt(mask, 258, 209);
  // Read again after the dialog, so that storing changes the target and does not bring back older
  // values of the other fields.
  m = Mount();
  m.target = picked;
  Store(m);
}

// Fire, target and ammunition need local control, which is control 0. Zooming, turning and leaving
// stay possible in a destroyed mount.
bool Allowed(int32_t action, const GunMount& m) {
  const bool alive = m.damage != kDestroyed;
  switch (action) {
    case 0: return gGameOptions.autoCombat == 0 && alive;
    case 1: case 4: case 5: return alive;
    case 2: case 3: case 6: case 7: case 8: case 9: return m.control == 0 && alive;
    default: return true;
  }
}

void Turn(int32_t action) {
  // Only the first step of a hold sets the time here; after that the repeat in GstDrawTurretView
  // keeps it.
  if (gTurretRepeat == 0) {
    Sound(SFX_TURRET_TRAIN);
    gTurretRepeatTime = static_cast<int32_t>(ClockNowCs());
  }
  gTurretRepeat = -1;
  const float step = static_cast<float>(gTurretRepeatStep);
  if (action == 12) {
    gTurretViewBearing = GeoAngleSub(gTurretViewBearing, step);
  } else {
    gTurretViewBearing = GeoAngleAdd(gTurretViewBearing, step);
    Sound(SFX_TURRET_TRAIN);
  }
}

// Cases that break have changed the copy and store it at the end; those that return have left the
// mount alone or stored it themselves.
void Act(int32_t action) {
  GunMount m = Mount();
  switch (action) {
    case 0:
      m.control = 0;
      // Local control also gives up the director, so the mount no longer refers to one.
      m.director = kNoDirector;
      Sound(SFX_SWITCH);
      break;
    case 1:
      m.control = 1;
      Sound(SFX_SWITCH);
      break;
    case 2:
    case 3:
      m.fireControl = action == 2 ? GUNFC_EFFECT : GUNFC_HOLD;
      Sound(SFX_WEAPON_SETTING);
      break;
    case 4:
    case 5:
      gTurretFreeView = action == 4 ? 1 : 0;
      gCache.freeViewLamp = -1;
      Sound(SFX_SWITCH);
      return;
    case 6:
      PickMountTarget();
      // The target is already stored. Going on to Store would write back the copy from before the
      // choice.
      return;
    case 7:
    case 8:
    case 9:
      // Actions 7, 8 and 9 are ammunition 0, 1 and 2.
      m.ammo = static_cast<int8_t>(action - 7);
      Sound(SFX_WEAPON_SETTING);
      break;
    case 10:
    case 11:
      gViewZoom = static_cast<int16_t>(action == 10 ? (gViewZoom < kMaxZoom ? gViewZoom + 1 : kMaxZoom)
                                                    : (gViewZoom > 0 ? gViewZoom - 1 : 0));
      Sound(SFX_VIEW_STEP);
      return;
    case 12:
    case 13:
      Turn(action);
      return;
    default:
      gStationRequested = m.gunType == gShips[gCurrentShip].mainGunType ? int8_t{STATION_MAIN_GUNS}
                                                                         : int8_t{STATION_SEC_GUNS};
      return;
  }
  Store(m);
}

}  // namespace

void GstTurretAction(const InputEvent* event) {
  // Releasing the button ends the hold before the other tests, so it stops even off the areas or
  // without a valid mount.
  if ((event->kind & INP_EV_LEFT_UP) != 0) {
    gTurretRepeat = 0;
    gTurretRepeatStep = 1;
  }
  if (!MountValid()) return;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  if (hit < 0 || hit >= gHotAreas.count || gHotAreas.areas[hit].focusLink != 0) {
    GstSetCursorShape(CURSOR_ARROW);
    gTurretRepeat = 0;
    return;
  }
  const int32_t action = gHotAreas.areas[hit].subIndex;
  if (action < 0 || action >= kAreaCount) return;
  // While a turn is held, sliding onto another control must not set it off; the hold goes on until
  // release or until the pointer leaves the areas.
  if (gTurretRepeat != 0 && action != 12 && action != 13) {
    GstSetCursorShape(CURSOR_ARROW);
    return;
  }
  const bool allowed = Allowed(action, Mount());
  if (allowed && (event->kind & INP_EV_LEFT_DOWN) != 0) Act(action);
  GstSetCursorShape(allowed ? kAreaCursor[action] : CURSOR_ARROW);
}
