// The torpedo station's screen: entering with the mount's picture and hot
// areas, the per-pass redraw of whatever changed, and leaving.
#include <cmath>
#include <cstdio>

#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/stn.h"
#include "core/startup.h"
#include "core/world/geo.h"
#include "core/world/world.h"
#include "core/txt.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "sim/torp.h"
#include "sound/qim.h"
#include "core/snd.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "stations/stn_frame.h"
#include "stations/tst.h"
#include "stations/tst_parts.h"

namespace {

// Builds the torpedo station's screen and keeps it up to date. TstEnter picks the mount, loads the
// pictures, registers the hot areas and runs one TstUpdate into the back buffer before anything is
// shown; gTst.drawn is false until then and holds back the copies to the screen. Later updates
// compare the mount and its settings with gTst.shown and redraw what differs. The mouse code
// changes the same settings, so the two meet in shared data and not in calls. TstLeave frees what
// entering loaded.
constexpr int32_t kBoxColour = 149;
constexpr int32_t kSfxStep = 36;
constexpr uint32_t kRepeatCs = 2;
constexpr int32_t kZoomLabel[4] = {1, 2, 4, 8};

struct AreaPlace {
  int32_t sub, x0, y0, x1, y1;
};
constexpr AreaPlace kAreas[] = {
    {TST_ZOOM_IN, 543, 74, 556, 95},       {TST_ZOOM_OUT, 543, 97, 556, 118},
    {TST_MANUAL, 457, 202, 501, 217},      {TST_AUTOMATIC, 405, 202, 455, 217},
    {TST_AIM_LEFT, 120, 379, 150, 409},    {TST_AIM_RIGHT, 215, 379, 245, 409},
    {TST_SPREAD_3, 446, 356, 479, 366},    {TST_SPREAD_6, 446, 370, 479, 380},
    {TST_SPREAD_1, 446, 384, 479, 394},    {TST_SPEED_0, 295, 354, 334, 367},
    {TST_SPEED_1, 297, 369, 329, 383},     {TST_SPEED_2, 294, 385, 326, 398},
    {TST_TARGET, 129, 223, 232, 234},      {TST_FIRE, 494, 340, 526, 372},
    {TST_LEAD, 152, 202, 210, 217},        {TST_NEXT_MOUNT, 559, 175, 639, 458},
    {TST_PREVIOUS_MOUNT, 0, 175, 81, 458}, {TST_DIAL, 138, 262, 226, 350},
};

// The three boxes of text: ink on the boxes' paper.
uint8_t gTextMap[256];

// Starts from a map that leaves colours alone and then replaces two entries, so the rest of a
// glyph's colours pass through unchanged.
void BuildTextMap() {
  for (int32_t i = 0; i < 256; ++i) gTextMap[i] = static_cast<uint8_t>(i);
  gTextMap[152] = 192;  // the tiny font's ink
  gTextMap[255] = gGuiRemap[255];
}

bool Destroyed() { return TstMount()->damage == kTstMountStateDestroyed; }
bool InAction() { return TstMount()->damage == 0; }

void CopyToScreen(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (gTst.drawn) UiUpdateRect(&gScreenView, x0, y0, x1, y1);
}

void Digits(int32_t x, int32_t y, int32_t value, int32_t digits) {
  InsDrawDigits(&gScreenView, x, y, value, digits, gTst.drawn ? 1 : 0);
}

// Centres the text on the filled box: in a box from x 129 to 232, text 40 pixels wide starts at
// (129 + 232 + 1 - 40) / 2 = 161. Without the tiny font the box stays blank but is still copied.
void BoxText(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text) {
  UiGuiFill(&gScreenView, x0, y0, x1, y1, kBoxColour);
  if (gFontTiny != nullptr) {
    const int32_t x = (x0 + x1 + 1 - UiTextWidth(gFontTiny, text)) / 2;
    const int32_t y = (y0 + y1 + 1 - GfxFontHeight(gFontTiny)) / 2;
    GfxDrawString(&gScreenView, x, y, gFontTiny, text, gTextMap);
  }
  CopyToScreen(x0, y0, x1, y1);
}

void PostMouse(int32_t kind) {
  InputEvent e = PointerEvent(kind);
  InpPostEvent(&e);
}

void RegisterAreas(const TorpedoType* type) {
  DlgAreaClear();
  for (const AreaPlace& a : kAreas) {
    // Areas other than the speeds give a difference outside 0 to 2, so they pass the test below
    // and are registered as they are.
    const int32_t setting = a.sub - TST_SPEED_0;
    // A speed the torpedo lacks, marked by range -1, gets shape 39 or 40 and no hot area, so it
    // cannot be chosen. The first speed is registered in any case.
    if ((setting == 1 || setting == 2) && (type == nullptr || type->range[setting] == -1)) {
      TstShape(38 + setting, 298, setting == 1 ? 372 : 386);
      continue;
    }
    const HotArea area{a.x0, a.y0, a.x1, a.y1, HOT_ENABLED, nullptr, a.sub, 0, 0, nullptr};
    DlgAreaAdd(&area);
  }
}

void DrawMountLabel() {
  char label[16];
  const int32_t number = gTst.mount + 1;
  // One-digit numbers get a trailing blank, so that labels have the same number of characters.
  std::snprintf(label, sizeof label, number >= 10 ? "MOUNT  %d" : "MOUNT  %d ", number);
  if (gFontTiny != nullptr) GfxDrawString(&gScreenView, 259, 230, gFontTiny, label, gTextMap);
}

void DrawTubeBases() {
  const int32_t tubes = TstMount()->tubes < kTorpTubesPerMount ? TstMount()->tubes : kTorpTubesPerMount;
  for (int32_t i = 0; i < tubes; ++i) {
    const int32_t x = kTstTubeX0 + kTstTubeStep * i;
    // Each tube owns three shapes in a row: not selected, selected and base. Tube 0 has 13 to 15,
    // tube 1 has 16 to 18.
    TstShape(15 + 3 * i, x, 283);
    // The mouse code works the tube number out from this left edge, so the offset of 7 must be
    // changed in both places.
    const HotArea select{x + 7, 245, x + 24, 262, HOT_ENABLED, nullptr, TST_TUBE_SELECT, 0, 0, nullptr};
    const HotArea deselect{x + 7, 264, x + 24, 281, HOT_ENABLED, nullptr, TST_TUBE_DESELECT, 0, 0, nullptr};
    DlgAreaAdd(&select);
    DlgAreaAdd(&deselect);
  }
}

void AutoRepeat() {
  if (!gTst.repeat || ClockNowCs() - gTst.repeatClock < kRepeatCs) return;
  gTst.repeatClock = ClockNowCs();
  // The posted press reaches StepAim through TstMouse, so a held knob follows the same path as a
  // real click. The sound is started again once it has run out.
  PostMouse(INP_EV_LEFT_DOWN);
  if (!QimIsSoundPlaying(kSfxStep)) SndPlayEffect(kSfxStep, -1, 0);
}

void LeadSolution() {
  TorpMount* m = TstMount();
  // An automatic mount is aimed whenever the phase allows, a manual one on request. Returning
  // before leadOnce is cleared keeps a request alive until a pass that can serve it.
  if (!(m->control != 0 || gTst.leadOnce) || gPassPhase == 0 || !gTst.drawn) return;
  gTst.leadOnce = false;
  if (m->target < 0 || m->target >= gShipCount || TstType() == nullptr) return;
  const Ship& own = gShips[TstShip()];
  const int32_t setting = gTorpSpeedSetting[gTst.mount][TstShip()];
  const float lead = std::trunc(GeoLeadBearing(own.x, own.y, m->target, TstType(), static_cast<int16_t>(setting)));
  // The lead is a compass bearing and the aim is relative to the bow: lead 100 on heading 30
  // stores 70. A negative lead sets the aim to 0.
  gTorpAim[gTst.mount][TstShip()] = lead < 0.0f ? 0 : static_cast<int32_t>(GeoAngleSub(lead, own.heading));
}

void Zoom(bool* redrawView) {
  if (gViewZoom == gTst.shown.zoom) return;
  gTst.shown.zoom = gViewZoom;
  TstShape(4 + gViewZoom, 545, 76);
  // The mask keeps the index inside the four labels.
  Digits(533, 116, kZoomLabel[gViewZoom & 3], 1);
  *redrawView = true;
}

void OutsideViewAndTape(bool redrawView) {
  const float aim = static_cast<float>(gTorpAim[gTst.mount][TstShip()]);
  const bool aimChanged = aim != gTst.shown.aim;
  const float bearing = static_cast<float>(TstFiringBearing());
  // While the game runs the view is drawn on each pass. With a hold flag set, it waits for a new
  // aim, a new zoom or the building of the screen. A destroyed mount has no view.
  if ((gHoldFlags == 0 || !gTst.drawn || aimChanged || redrawView) && !Destroyed()) {
    LookDrawOutsideView(bearing);
    // The four corner shapes must follow the view, which would paint over them. They are drawn
    // into the back buffer first, so that one copy shows view and corners together.
    UiDrawShape(&gScreenView, 160, 47, gTorpsprShapes, 0, 0);
    UiDrawShape(&gScreenView, 476, 47, gTorpsprShapes, 1, 0);
    UiDrawShape(&gScreenView, 160, 143, gTorpsprShapes, 2, 0);
    UiDrawShape(&gScreenView, 476, 143, gTorpsprShapes, 3, 0);
    CopyToScreen(160, 47, 479, 146);
  }
  if (!aimChanged) return;
  gTst.shown.aim = aim;
  TstShape(8, 276, 194);
  InsDrawHeadingTape(&gScreenView, bearing, 276, 194, 364, 217, gTst.drawn ? 1 : 0);
  // The toggle flips with each aim step, so alternating between two shapes makes the knob seem to
  // turn.
  TstShape(gTst.knobToggle[0] ? 12 : 11, 120, 379);
  TstShape(gTst.knobToggle[1] ? 12 : 11, 215, 379);
  Digits(170, 387, static_cast<int32_t>(bearing), 3);
}

void Tubes() {
  TorpMount* m = TstMount();
  const int16_t ship = TstShip();
  const int32_t tubes = m->tubes < kTorpTubesPerMount ? m->tubes : kTorpTubesPerMount;
  if (m->control != gTst.shown.automatic) {
    gTst.shown.automatic = m->control;
    TstShape(m->control != 0 ? 9 : 10, 432, 201);
    // Going automatic selects all the mount's tubes. This also happens on the first pass after
    // entering, when the shown value is still unknown.
    if (m->control != 0)
      for (int32_t i = 0; i < tubes; ++i) gTorpTubes[i][gTst.mount][ship] |= kTstTubeSelected;
  }
  if (m->loaded != gTst.shown.loaded) {
    gTst.shown.loaded = m->loaded;
    int32_t n = m->loaded;
    // Brings the tube bits up to the mount's loaded count: with 4 loaded and one bit set, n is 3
    // and the first three empty tubes are marked. When n is zero or less, no bit is changed.
    for (int32_t i = 0; i < tubes; ++i) n -= gTorpTubes[i][gTst.mount][ship] & kTstTubeLoaded;
    for (int32_t i = 0; i < tubes && n > 0; ++i) {
      int32_t& tube = gTorpTubes[i][gTst.mount][ship];
      if ((tube & kTstTubeLoaded) == 0) {
        tube |= kTstTubeLoaded;
        --n;
      }
    }
    // Forgets the lamps so that the loop below draws them all in this same pass.
    for (int32_t& t : gTst.shown.tube) t = -1;
  }
  for (int32_t i = 0; i < tubes; ++i) {
    const int32_t tube = gTorpTubes[i][gTst.mount][ship];
    if (tube == gTst.shown.tube[i]) continue;
    gTst.shown.tube[i] = tube;
    const int32_t x = kTstTubeX0 + kTstTubeStep * i;
    TstShape((tube & kTstTubeSelected) != 0 ? 14 + 3 * i : 13 + 3 * i, x, 244);
    // A damaged or destroyed mount shows its tubes as not loaded, although the bit stays set.
    TstShape((tube & kTstTubeLoaded) != 0 && InAction() ? 31 : 32, x, 283);
  }
}

void MountState() {
  const int32_t state = TstMount()->damage;
  if (state == gTst.shown.state) return;
  // The unknown value -1 is left out on purpose: entering on a mount already destroyed would
  // otherwise ask for another entry each time, without end.
  const bool becameDestroyed = gTst.shown.state != -1 && state == kTstMountStateDestroyed;
  gTst.shown.state = state;
  TstShape(state == 1 ? 64 : 65, 359, 417);
  TstShape(state == kTstMountStateDestroyed ? 64 : 65, 420, 417);
  if (becameDestroyed) TstRequestReentry();
  TstShown& s = gTst.shown;
  // These figures and lamps depend on whether the mount is in action, so they are forgotten here.
  // Tubes has already run in this pass, so its lamps follow on the next one.
  for (int32_t& t : s.tube) t = -1;
  s.reloads = s.spread = s.speed = s.countdown = -1;
  s.target = -2;
  s.range = s.targetSpeed = s.targetCourse = -1;
  s.fireLook = s.leadLook = -1;
}

void Buttons() {
  if (gTst.shown.fireLook != static_cast<int32_t>(gTst.fireHeld)) {
    gTst.shown.fireLook = gTst.fireHeld;
    TstShape(gTst.fireHeld ? 61 : 60, 494, 340);
  }
  if (gTst.shown.leadLook != static_cast<int32_t>(gTst.leadHeld)) {
    // TstMouse ignores events until this matches leadHeld, which makes sure that even a short
    // press is seen on the screen.
    gTst.shown.leadLook = gTst.leadHeld;
    TstShape(gTst.leadHeld ? 63 : 62, 152, 202);
  }
}

void Settings() {
  TorpMount* m = TstMount();
  const int16_t ship = TstShip();
  const int32_t reloads = InAction() ? m->reloads : 0;
  if (reloads != gTst.shown.reloads) {
    gTst.shown.reloads = reloads;
    Digits(407, 225, reloads, 2);
  }
  const int32_t spread = gTorpSpread[gTst.mount][ship];
  if (spread != gTst.shown.spread) {
    gTst.shown.spread = spread;
    TstShape(33 + spread, 408, 356);
  }
  const int32_t setting = gTorpSpeedSetting[gTst.mount][ship];
  if (setting != gTst.shown.speed) {
    gTst.shown.speed = setting;
    TstShape(36 + setting, 259, 356);
    const TorpedoType* type = TstType();
    // Without a torpedo type both figures show 0. The range is divided by 100 for display, so 9000
    // appears as 90.
    Digits(383, 358, type != nullptr ? type->speed[setting] : 0, 2);
    Digits(356, 379, type != nullptr ? type->range[setting] / 100 : 0, 5);
  }
  if (m->target != gTst.shown.target) {
    gTst.shown.target = m->target;
    BoxText(129, 223, 232, 234, m->target >= 0 ? TxtShipLabel(gPlayerSide, m->target) : "NO TARGET");
  }
}

void TargetFigures() {
  // While the game runs unheld, the figures are refreshed in phase 0 alone. Building the screen or
  // a hold lets them through in any phase.
  if (gPassPhase != 0 && gHoldFlags == 0 && gTst.drawn) return;
  const TorpMount* m = TstMount();
  const bool known = m->target >= 0 && m->target < gShipCount && InAction();
  // The stored countdown is doubled and then split by 60: 45 becomes 90 and shows as 1 and 30.
  const int32_t countdown = InAction() && m->reloadCountdown > 0 ? 2 * m->reloadCountdown : 0;
  if (countdown != gTst.shown.countdown) {
    gTst.shown.countdown = countdown;
    Digits(439, 225, countdown / 60, 2);
    Digits(466, 225, countdown % 60, 2);
  }
  int32_t range = 0, speed = 0, course = 0;
  // Without a valid target, or with the mount out of action, range, speed and course fall to 0 and
  // replace the old figures.
  if (known) {
    const Ship& own = gShips[TstShip()];
    const Ship& t = gShips[m->target];
    range = GeoDistApprox(t.x - own.x, t.y - own.y) / 100;
    speed = t.speed;
    course = static_cast<int32_t>(t.heading);
  }
  if (range != gTst.shown.range) {
    gTst.shown.range = range;
    Digits(159, 419, range, 5);
  }
  if (speed != gTst.shown.targetSpeed) {
    gTst.shown.targetSpeed = speed;
    Digits(126, 419, speed, 2);
  }
  if (course != gTst.shown.targetCourse) {
    gTst.shown.targetCourse = course;
    Digits(218, 419, course, 3);
  }
}

}  // namespace


void TstEnter() {
  const int16_t ship = gCurrentShip;
  if (ship < 0 || ship >= gShipCount || gShipTorpMounts[ship] == nullptr || gShipTorpMountCount[ship] <= 0) {
    // The station shown before is asked for again and entered at once: the
    // switch has already left it. Stepping onto such a ship from this
    // station itself goes to the flag bridge.
    const bool before = gStationCurrent >= 0 && gStationCurrent != STATION_TORPEDO;
    gStationRequested = before ? gStationCurrent : int8_t{STATION_FLAG_BRIDGE};
    StnEnter();
    return;
  }
  int32_t& stored = gTorpStationMount[ship];
  // The mount is remembered between visits, so it is checked against the ship's present mount
  // count and the size of the setting arrays before use.
  if (stored < 0 || stored >= gShipTorpMountCount[ship] || stored >= kTstMountSlots) stored = 0;
  gTst.mount = stored;
  LookLoadSkyPicture();
  LookAllocWaves();
  if (gTorpsprShapes == nullptr) gTorpsprShapes = ResLoadShapeBank(".\\DATA\\TORPSPR.SHP");
  gTst.knobToggle[0] = gTst.knobToggle[1] = false;
  if (gTst.work.pixels == nullptr) {
    // Needs the shape bank loaded just above, since shape 41 sets the size of the disc. The size
    // is packed as width and height, and the bitmap stores both less one.
    const int32_t size = GfxShapeSize(gTorpsprShapes, 41);
    const int32_t w = size >> 16, h = size & 0xFFFF;
    gTst.work = {UiAllocPixels(w, h), w - 1, h - 1, 0, 0};
    gTst.workView = {&gTst.work, 0, 0, w - 1, h - 1};
  }

  // A move event without a real movement lets the cursor be matched to the new hot areas.
  PostMouse(INP_EV_MOVE);
  TstForgetShown();
  gTst.repeat = gTst.dialDrag = gTst.fireHeld = gTst.leadHeld = gTst.leadOnce = false;
  gTst.drawn = false;
  BuildTextMap();

  gCurView = &gScreenView;
  if (Destroyed()) {
    ResLoadPicture(".\\ART\\TORPD.PCX");
  } else {
    ResLoadPicture(".\\ART\\TORP.PCX");
    StnLoadSidePalette("TORP");
  }
  DrawMountLabel();
  const TorpedoType* type = TstType();
  // Must come before DrawTubeBases, because it empties the area table and would drop the tubes'
  // areas.
  RegisterAreas(type);
  BoxText(335, 334, 400, 345, type != nullptr ? type->name : "");
  DrawTubeBases();

  // With everything forgotten, this pass draws the whole state into the back buffer. The flag is
  // set afterwards, so that nothing reaches the screen before StnShowBuiltScreen.
  TstUpdate();
  gTst.drawn = true;
  MsgBarRedraw();
  StnShowBuiltScreen(10);
}

void TstLeave() {
  if (gTorpsprShapes != nullptr) KitFree(gTorpsprShapes);
  // The null pointer makes TstShowing false, which stops updates and mouse events after leaving,
  // and tells the next entry to load the bank again.
  gTorpsprShapes = nullptr;
  if (gTst.work.pixels != nullptr) MemFree(gTst.work.pixels);
  gTst.work = {};
  InpSetCursor(CURSOR_ARROW, 15);
  LookFreeSkyPicture();
  LookFreeWaves();
}

// The aim is settled before it is drawn, and the zoom is checked before the view that depends on
// it. MountState runs ahead of Buttons, Settings and TargetFigures, so that what it forgets can be
// redrawn in the same pass.
void TstUpdate() {
  if (!TstShowing()) return;
  AutoRepeat();
  LeadSolution();
  bool redrawView = false;
  Zoom(&redrawView);
  OutsideViewAndTape(redrawView);
  Tubes();
  MountState();
  TstDrawDial();
  Buttons();
  Settings();
  TargetFigures();
}
