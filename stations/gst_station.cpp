// The gun stations' entry points and what the director screen and the
// turret station share: the battery lists, the solution measures, the
// counters and the bank's instruments.
#include <cstdlib>
#include <cstring>

#include "core/session.h"
#include "core/startup.h"
#include "core/stn.h"
#include "core/txt.h"
#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/gui_style.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "stations/gst.h"
#include "stations/ins.h"
#include "stations/look.h"
#include "stations/stn_frame.h"

// Passes the enter, update and mouse calls of the gun stations to the turret code or the director
// code according to gStationRequested, and supplies measures and drawing that both can use.
// Entering a battery station records it in gGstBatteryStation first, because the gun type and the
// three list functions depend on it. The shape bank is loaded on entry when its pointer is null
// and freed on leaving, so the drawing helpers test that pointer before use. Counters and solution
// levels are worked out afresh from the ship arrays at each call.
ShapeBank* gGunSprShapes = nullptr;
Font* gIconsFont = nullptr;
uint8_t gGstTextRemap[256];
// Not 0 sends drawn rectangles to the display at once. The turret setup holds it at 0 while it
// composes the whole screen in the back buffer, then puts back -1.
int32_t gGstScreenUpdate = -1;
int32_t gGstTurretMount = 0;
GstTurretPanel gGstTurretPanels[kGstTurretPanels];
// Keeps the last battery station entered. GstEnter branches off for the turret before writing it,
// so the battery lists still refer to that battery there.
int32_t gGstBatteryStation = STATION_MAIN_GUNS;

namespace {

constexpr int32_t kBoxColour = 149;
constexpr int32_t kGaugeCorner = 33;
constexpr int32_t kGaugeShape = 49, kKnobBase = 23, kDialBase = 6;
constexpr int32_t kNeedleColour = 222, kNeedleShadow = 148;
constexpr int32_t kNeedleBase = 46, kNeedleTop = 47;
constexpr int32_t kNeedleReach = 46;  // the dial's rectangle starts this far up and left
// Tenths of a degree of the gauge needle for each level.
constexpr int32_t kSolutionNeedleAngle[10] = {2700, 2830, 3060, 3240, 3420, 3600, 3780, 3960, 4140, 4370};

bool ShipHasArrays(int16_t ship) { return ship >= 0 && ship < kMaxShips && ship < gShipCount; }

void Refresh(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (gGstScreenUpdate != 0) UiUpdateRect(&gScreenView, x0, y0, x1, y1);
}

void DrawShapeAt(int32_t index, int32_t x, int32_t y) {
  if (gGunSprShapes != nullptr) GfxDrawShape(&gScreenView, gGunSprShapes, index, x, y);
}

// The rectangle the shape covers when drawn at (x, y).
void RefreshShape(int32_t index, int32_t x, int32_t y) {
  if (gGunSprShapes == nullptr) return;
  // Both values are packed: x or width in the upper 16 bits, y or height in the lower. The casts
  // below keep a negative hot spot negative: with x 100, an offset of -5 and a width of 64 the
  // inclusive range is 95 to 158.
  const int32_t size = GfxShapeSize(gGunSprShapes, index), spot = GfxShapeHotSpot(gGunSprShapes, index);
  const int32_t left = x + static_cast<int16_t>(spot >> 16), top = y + static_cast<int16_t>(spot & 0xFFFF);
  Refresh(left, top, left + (size >> 16) - 1, top + (size & 0xFFFF) - 1);
}

// A needle polygon about (cx, cy), turned by tenths of a degree.
void FillTurned(const GfxPoint* corners, int32_t n, int32_t cx, int32_t cy, int32_t angle, int32_t dx,
                int32_t colour) {
  // Holds at most six corners, so n must not exceed 6.
  PolygonVertex v[6]{};
  const GfxPoint centre{cx, cy};
  for (int32_t i = 0; i < n; ++i) {
    GfxPoint turned{};
    GfxRotatePoint(&corners[i], &turned, &centre, angle, 65536, 65536);
    // The shift is added after the turn, so a shadow stays beside its needle at every angle
    // instead of turning with it.
    v[i].x = turned.x + dx;
    v[i].y = turned.y;
    v[i].colour = colour << 16;
  }
  GfxFillPolygon(&gScreenView, n, v);
}

// Needs gFontTiny loaded; the caller tests it. The cast keeps characters above 127 from becoming
// negative glyph indexes.
int32_t TinyTextWidth(const char* text) {
  int32_t w = 0;
  for (; *text != '\0'; ++text) w += GfxGlyphWidth(gFontTiny, static_cast<uint8_t>(*text));
  return w;
}

}  // namespace

// The request is set before the enter routine runs because that routine reads it to choose its
// screen. The new station is entered inside this call, so callers return straight afterwards.
void GstSendOn(int32_t station) {
  gStationRequested = static_cast<int8_t>(station);
  if (const auto enter = StnRoutinesOf(station).enter) enter();
}

void GstEnter() {
  if (gStationRequested == STATION_TURRET) {
    GstEnterTurret();
    return;
  }
  gGstBatteryStation = gStationRequested;
  // Without guns of the battery the switch goes on to the ship bridge
  // before anything is loaded.
  if (GstBatteryGunType() < 0) {
    GstSendOn(STATION_SHIP_BRIDGE);
    return;
  }
  if (gStationCurrent != -1) GfxFadeOut(0, 256);
  // The sky is wanted only for the colours of the day shading.
  LookLoadSkyPicture();
  LookFreeSkyPicture();
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\DIRECTOR.PCX");
  StnLoadSidePalette("DIR");
  InsPrepareShipProfile(gCurrentShip);
  // A bank still held from an earlier entry is used again; loading over it would lose the pointer
  // needed to free it.
  if (gGunSprShapes == nullptr) gGunSprShapes = ResLoadShapeBank(".\\DATA\\GUNSPR.SHP");
  GstSetupDirectorScreen();
}

void GstUpdate() {
  if (gStationRequested == STATION_TURRET) {
    GstDrawTurretView();
  } else {
    GstDrawDirectorScreen();
  }
}

// Serves the director and turret screens alike, so it must cope with resources that were not
// loaded. The pointers go back to null so that the next entry loads again and drawing in between
// does nothing.
void GstLeave() {
  InsReleaseShipProfile();
  if (gGunSprShapes != nullptr) KitFree(gGunSprShapes);
  gGunSprShapes = nullptr;
  if (gIconsFont != nullptr) KitFree(gIconsFont);
  gIconsFont = nullptr;
  InpSetCursor(CURSOR_ARROW, 15);
  LookFreeSkyPicture();
  LookFreeWaves();
}

void GstMouse(const InputEvent* event) {
  if (gStationRequested == STATION_TURRET) {
    GstTurretAction(event);
  } else {
    GstDirectorAction(event);
  }
}

// A station other than the secondary one counts as the main battery. A negative result covers both
// an unusable current ship and a ship without such guns.
int32_t GstBatteryGunType() {
  if (!ShipHasArrays(gCurrentShip)) return -1;
  const Ship& s = gShips[gCurrentShip];
  return gGstBatteryStation == STATION_SEC_GUNS ? s.secondaryGunType : s.mainGunType;
}

// Writes indexes into the ship's director list, in list order, and stops at max, so the result is
// the number written and not the total. Gun types 5, 7, 5 with a battery of type 5 give 0 and 2,
// and the result 2.
int32_t GstListDirectors(int16_t* out, int32_t max) {
  const int32_t type = GstBatteryGunType();
  int32_t n = 0;
  // The type must be tested first: it is negative for an invalid current ship, which keeps that
  // ship from being used as an index.
  if (type < 0 || gShipDirectors[gCurrentShip] == nullptr) return 0;
  for (int16_t i = 0; i < gShipDirectorCount[gCurrentShip] && n < max; ++i)
    if (gShipDirectors[gCurrentShip][i].gunType == type) out[n++] = i;
  return n;
}

int32_t GstListMagazines(int16_t* out, int32_t max) {
  const int32_t type = GstBatteryGunType();
  int32_t n = 0;
  if (type < 0 || gShipMagazines[gCurrentShip] == nullptr) return 0;
  for (int16_t i = 0; i < gShipMagazineCount[gCurrentShip] && n < max; ++i)
    if (gShipMagazines[gCurrentShip][i].gunType == type) out[n++] = i;
  return n;
}

// The indexes written are mount numbers of the ship, the kind that GstTurretCounter and
// gGstTurretMount take, not positions within the battery.
int32_t GstListTurrets(int16_t* out, int32_t max) {
  const int32_t type = GstBatteryGunType();
  int32_t n = 0;
  if (type < 0 || gShipGunMounts[gCurrentShip] == nullptr) return 0;
  for (int16_t i = 0; i < gShipGunMountCount[gCurrentShip] && n < max; ++i)
    if (gShipGunMounts[gCurrentShip][i].gunType == type) out[n++] = i;
  return n;
}

void GstFindMagazineCell(int32_t n, int32_t* fire, int32_t* flooding) {
  *fire = 0;
  *flooding = 0;
  const int16_t ship = gCurrentShip;
  if (ship < 0 || ship >= kShipArraySlots || gShipCells[ship] == nullptr || gShipCellStates[ship] == nullptr) return;
  const int32_t cells = gShipGridDims[ship][0] * gShipGridDims[ship][1] * gShipGridDims[ship][2];
  // The search runs on after a match, so if several cells carry the code the last one counts.
  // Without a match both results stay 0.
  for (int32_t i = 0; i < cells; ++i) {
    if (gShipCells[ship][i] != CODE_MAGAZINE + n) continue;
    *fire = gShipCellStates[ship][i].fire;
    *flooding = static_cast<int8_t>(gShipCellStates[ship][i].flooding);
  }
}

// For readiness 0 or 1 this is the reload countdown, otherwise the whole training steps still
// needed to bear on the target. 10 degrees off at a rate of 3 gives 3.
int32_t GstTurretCounter(int16_t ship, int32_t mount) {
  if (!ShipHasArrays(ship) || mount < 0 || mount >= gShipGunMountCount[ship]) return 0;
  const GunMount m = gShipGunMounts[ship][mount];
  if (m.damage != 0 || m.target < 0 || m.target >= gShipCount) return 0;
  if (m.readiness == 0 || m.readiness == 1) return m.reloadCountdown;
  // Training is measured from the bow, so the compass bearing of the target is made relative to
  // the heading before the two are compared.
  const float relative = GeoAngleSub(GeoShipBearing(m.target, ship), gShips[ship].heading);
  const float off = std::abs(GeoAngleDiff(m.train, relative));
  // Rules out a zero rate before the division and reports 0 once a single step would close the
  // gap.
  if (m.trainRate <= 0.0f || off <= m.trainRate) return 0;
  return static_cast<int32_t>(off / m.trainRate);
}

namespace {

// Nearness and landed salvos raise the level. At distance 100000, d is 500: without salvos the
// level is 10 - 5 = 5; one salvo weighted 3 gives 500 / 3 = 166, so 10 - 1 = 9.
int32_t SolutionLevel(int16_t ship, int16_t target, int32_t salvos, int32_t perSalvo) {
  if (target < 0 || target >= gShipCount) return 0;
  const int32_t d = GeoShipDist(ship, target) / 200;
  // At least 1, so that no landed salvos means the plain distance and not a division by zero.
  const int32_t m = salvos * perSalvo > 1 ? salvos * perSalvo : 1;
  const int32_t level = 10 - (d / m) / 100;
  return level < 0 ? 0 : (level > 9 ? 9 : level);
}

}  // namespace

int32_t GunDirectorSolutionLevel(int16_t ship, int32_t director) {
  if (!ShipHasArrays(ship) || director < 0 || director >= gShipDirectorCount[ship]) return 0;
  const GunDirector d = gShipDirectors[ship][director];
  return SolutionLevel(ship, d.target, d.salvosLanded, 3);
}

// A landed salvo weighs 2 here against 3 for a director, so a mount's solution improves more
// slowly from the same hits.
int32_t GunTurretSolutionLevel(int16_t ship, int32_t mount) {
  if (!ShipHasArrays(ship) || mount < 0 || mount >= gShipGunMountCount[ship]) return 0;
  const GunMount m = gShipGunMounts[ship][mount];
  return SolutionLevel(ship, m.target, m.salvosLanded, 2);
}

// One director with acquisition 0 clears the flag for the ship, whichever battery it serves. A
// ship without directors counts as automatic.
void GstUpdateGunneryAuto(int16_t ship) {
  uint8_t automatic = 1;
  for (int32_t i = 0; i < gShipDirectorCount[ship]; ++i)
    if (gShipDirectors[ship][i].acquisition == 0) automatic = 0;
  gShipAutoFlags[ship][kShipAutoGunnery] = automatic;
}

// Position 0 is the shape right after the base. Only the base's rectangle is refreshed, so the
// position shapes have to lie within it.
void GstDrawKnob(int32_t x, int32_t y, int32_t position) {
  DrawShapeAt(kKnobBase, x, y);
  DrawShapeAt(kKnobBase + 1 + position, x, y);
  RefreshShape(kKnobBase, x, y);
}

void GstDrawBearingDial(int32_t x, int32_t y, int32_t position) {
  DrawShapeAt(kDialBase, x, y);
  DrawShapeAt(kDialBase + 1 + position, x, y);
  RefreshShape(kDialBase, x, y);
}

void GstDrawSolutionGauge(int32_t level, int32_t cx, int32_t cy) {
  if (level < 0) level = 0;
  if (level > 9) level = 9;
  DrawShapeAt(kGaugeShape, cx - kGaugeCorner, cy - kGaugeCorner);
  // The unturned needle points straight up, which is angle 3600, level 5.
  static constexpr GfxPoint kNeedle[5] = {{-1, 4}, {-1, -15}, {0, -17}, {1, -15}, {1, 4}};
  GfxPoint at[5];
  for (int32_t i = 0; i < 5; ++i) at[i] = {cx + kNeedle[i].x, cy + kNeedle[i].y};
  // The shadow goes first, one pixel to the right, so that the needle covers it.
  FillTurned(at, 5, cx, cy, kSolutionNeedleAngle[level], 1, kNeedleShadow);
  FillTurned(at, 5, cx, cy, kSolutionNeedleAngle[level], 0, kNeedleColour);
  RefreshShape(kGaugeShape, cx - kGaugeCorner, cy - kGaugeCorner);
}

void GstDrawTargetNeedle(const View* view, int32_t x, int32_t y, float bearing, int32_t refresh) {
  if (gGunSprShapes == nullptr) return;
  GfxDrawShape(view, gGunSprShapes, kNeedleBase, x, y);
  // These are screen positions, not offsets: they suit a pivot at (280, 361), the one the turret
  // station passes, from which the bar reaches 37 pixels up.
  const GfxPoint bar[4] = {{278, 361}, {278, 324}, {282, 324}, {282, 361}};
  FillTurned(bar, 4, x, y, static_cast<int32_t>(bearing * 10.0f), 0, kNeedleColour);
  GfxDrawShape(view, gGunSprShapes, kNeedleTop, x, y);
  if (refresh != 0) {
    // The dial's whole square: the hub on top may be smaller than the face.
    const int32_t top = GfxShapeSize(gGunSprShapes, kNeedleTop), face = GfxShapeSize(gGunSprShapes, kNeedleBase);
    const int32_t size = (face >> 16) > (top >> 16) ? face : top;
    UiUpdateRect(&gScreenView, x - kNeedleReach, y - kNeedleReach, x - kNeedleReach + (size >> 16) - 1,
                 y - kNeedleReach + (size & 0xFFFF) - 1);
  }
}

// When not in action the box is only cleared. The width is the caller's and must match the
// rectangle: 447 to 501 is 55 pixels, so a text of 41 starts at 7.
void GstDrawTargetBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, int16_t target,
                      int32_t inAction) {
  const View box{&gBackBuffer, x0, y0, x1, y1};
  GfxFillView(&box, kBoxColour);
  if (inAction != 0 && gFontTiny != nullptr) {
    const char* text = target >= 0 && target < gShipCount ? TxtShipLabel(gPlayerSide, target) : "NO TARGET";
    const int32_t x = (width - TinyTextWidth(text)) / 2;
    GfxDrawString(&box, x < 0 ? 0 : x, 2, gFontTiny, text, gGuiRemap);
  }
  Refresh(x0, y0, x1, y1);
}

// Changes the cursor only when the shape differs, and hands back the colour in force so that it is
// kept.
void GstSetCursorShape(int32_t shape) {
  int32_t now = 0, colour = 0;
  InpGetCursor(&now, &colour);
  if (now != shape) InpSetCursor(shape, colour);
}
