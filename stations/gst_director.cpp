// The director screen of stations 2 and 3: two director panels with their
// controls, two magazine panels, the turret panels of the ship's plan and
// the ship band.
#include <cstdlib>
#include <cstring>

#include "core/ui_helpers.h"
#include "core/msgbar.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/geo.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "sim/gun.h"
#include "stations/gst.h"
#include "stations/gst_parts.h"
#include "stations/ins.h"
#include "stations/stn_frame.h"

namespace {

constexpr int32_t kPanels = kGstPanels;
// Offset from panel 0 to panel 1; the cover plates at Y 1 and 254 are the same distance apart.
constexpr int32_t kPanelStep = 253;
constexpr int32_t kIconsPerPanel = kGstTurretPanels;
// A battery's plan is 24 codes, row by row, followed by 24 facings in the same order. It takes 48
// bytes, so the secondary battery's plan begins at byte 48.
constexpr int32_t kPlanColumns = 8, kPlanRows = 3, kPlanPlaces = 24;
constexpr int32_t kEmptyPlace = 2;

// Per panel 0, the director's areas; Y is added to both rows.
constexpr HotArea Area(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t action) {
  return HotArea{x0, y0, x1, y1, HOT_ENABLED, nullptr, action, 0, 0, nullptr};
}
// The last number is the action that DirectorPress receives: 0 and 1 set the acquisition, 2 to 4
// the ammunition, 5 to 9 the fire-mode knob positions 0 to 4, and 10 opens the target choice.
constexpr HotArea kDirectorAreas[11] = {
    Area(173, 34, 200, 61, 0),  Area(173, 67, 200, 94, 1),  Area(277, 34, 301, 45, 2),  Area(308, 58, 326, 69, 3),
    Area(227, 84, 301, 95, 4),  Area(338, 34, 362, 45, 5),  Area(366, 42, 399, 53, 6),  Area(371, 58, 401, 69, 7),
    Area(369, 74, 398, 85, 8),  Area(338, 84, 365, 95, 9),  Area(102, 79, 162, 90, 10)};
// The knob shows position 4 holding, 3 ranging and firing mode m at
// kFiringPosition[m].
constexpr int32_t kFiringPosition[4] = {0, 2, 1, 3};

// Values last drawn on a director panel. The target starts at -2 because -3 already stands for a
// director out of action.
struct DirectorCache {
  int32_t control, ammo, knob, damaged, destroyed, target, dial, range, minutes, seconds, solution;
  int32_t lit[kIconsPerPanel];
};
// Lamps are kept in the order fire, flooding, state 1, state 2, the same order in which
// DrawMagazinePanel builds its own array.
struct MagazineCache {
  int32_t lamps[4];
  int32_t rounds[3];
};

int16_t gMagazines[kPanels];
int32_t gMagazineCount = 0;
DirectorCache gDirCache[kPanels];
MagazineCache gMagCache[kPanels];
// The icons of each panel: their mount, glyph and place.
struct Icon {
  int16_t mount;
  int32_t glyph, x;
};
Icon gIcons[kPanels][kIconsPerPanel];
// Stays 0 for a panel without a director, so no icon is drawn there.
int32_t gIconCount[kPanels];

bool Secondary() { return gGstBatteryStation == STATION_SEC_GUNS; }
int32_t PanelY(int32_t panel) { return kPanelStep * panel; }

// The lit set lies 8 glyphs after the digits and 16 after the letters: '1' (49) becomes 57, 'A'
// (65) becomes 81.
int32_t LitGlyph(int32_t glyph) { return glyph < 'A' ? glyph + 8 : glyph + 16; }

// Does nothing while a screen is being built; the whole picture is then shown at once by
// StnShowBuiltScreen.
void RefreshRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (gGstScreenUpdate != 0) UiUpdateRect(&gScreenView, x0, y0, x1, y1);
}

uint8_t gIconHighlight[256];
uint8_t gIconPlain[256];

// Both tables start as identity. A pixel is looked up once, so in the highlight table 215 ends as
// 222 and does not go on to 220.
void BuildIconTables() {
  for (int32_t i = 0; i < 256; ++i) gIconPlain[i] = gIconHighlight[i] = static_cast<uint8_t>(i);
  gIconHighlight[222] = 220;
  gIconHighlight[215] = 222;
}

// Returns the glyph's width, or 0 without a font. The corners passed on are inclusive, hence the
// -1.
int32_t DrawGlyph(int32_t x, int32_t y, int32_t glyph, const uint8_t* table) {
  if (gIconsFont == nullptr) return 0;
  const int32_t w = GfxDrawGlyph(&gScreenView, x, y, gIconsFont, glyph, table);
  RefreshRect(x, y, x + w - 1, y + GfxFontHeight(gIconsFont) - 1);
  return w;
}

void FillDirectorRemap() {
  std::memset(gGstTextRemap, 0, sizeof gGstTextRemap);
  gGstTextRemap[255] = gGuiRemap[255];
  gGstTextRemap[152] = 145;
  gGstTextRemap[153] = 194;
  gGstTextRemap[155] = 206;
}

// Adds up the glyph widths first, then puts half of the spare room on the left: text 60 wide in 79
// pixels starts 9 pixels in.
void DrawCentred(const Font* font, int32_t left, int32_t width, int32_t y, const char* text) {
  if (font == nullptr) return;
  int32_t w = 0;
  for (const char* p = text; *p != '\0'; ++p) w += GfxGlyphWidth(font, static_cast<uint8_t>(*p));
  GfxDrawString(&gScreenView, left + (width - w) / 2, y, font, text, gGstTextRemap);
}

// Copies the template, moves it down by dy and records the mount at the index the new area is
// about to take. The mount must be stored before DlgAreaAdd, because gHotAreas.count is the new
// area's slot only until then. GstDirectorAction reads both arrays with the same index.
void RegisterArea(const HotArea& t, int32_t dy, int32_t focus, int32_t sub, int16_t mount) {
  HotArea a = t;
  a.y0 += dy;
  a.y1 += dy;
  a.focusLink = focus;
  a.subIndex = sub;
  if (gHotAreas.count < HOT_AREA_SLOTS) gGstAreaMount[gHotAreas.count] = mount;
  DlgAreaAdd(&a);
}

// The icons of a director panel: every mount of the battery on station 2
// (each with an area), half of them on station 3.
void LayOutIcons(int32_t panel, const int16_t* mounts, int32_t count) {
  int32_t first = 0, last = count - 1;
  // With 10 mounts, half is 5: panel 0 takes entries 0 to 4 and panel 1 takes 5 to 9.
  if (Secondary()) {
    const int32_t half = count / 2;
    first = half * panel;
    last = half * (panel + 1) - 1;
  }
  int32_t x = 179, n = 0;
  const int32_t y = PanelY(panel) + 4;
  for (int32_t j = first; j <= last && n < kIconsPerPanel; ++j) {
    // The glyph follows the place in the whole battery, not in the panel, so with 10 secondary
    // mounts the second panel begins at 'F'.
    const int32_t glyph = (Secondary() ? 'A' : '1') + j;
    gIcons[panel][n] = {mounts[j], glyph, x};
    const int32_t w = gIconsFont != nullptr ? GfxGlyphWidth(gIconsFont, glyph) : 0;
    // Only main-battery icons get an area; on station 3 they merely show which mounts the director
    // controls.
    if (!Secondary()) {
      const int32_t h = gIconsFont != nullptr ? GfxFontHeight(gIconsFont) : 0;
      RegisterArea(HotArea{x, y, x + w - 1, y + h - 1, HOT_ENABLED, nullptr, 0, 0, 0, nullptr}, 0, panel,
                   kGstIconAction, mounts[j]);
    }
    x += w;
    ++n;
  }
  gIconCount[panel] = n;
}

// Fills the slot with values that can't match a real state, so the next draw paints it whole. The
// icon is chosen by gun count, limited to 0..3, and facing: 3 guns with facing 2 give 32 + 3 + 8 =
// 43. The area covers just the icon, at the same 7 and 6 pixel offset that DrawTurretPanel uses.
void AddTurretPanel(int32_t slot, int32_t x, int32_t y, int32_t facing, int16_t mount) {
  GstTurretPanel& p = gGstTurretPanels[slot];
  const GunMount m = gShipGunMounts[gCurrentShip][mount];
  const int32_t style = m.guns < 0 ? 0 : (m.guns > 3 ? 3 : m.guns);
  p = GstTurretPanel{-1, -1, -1, -2, -1, x, y, 32 + style + 4 * facing, mount, 1, 0};
  const int32_t w = gIconsFont != nullptr ? GfxGlyphWidth(gIconsFont, p.glyph) : 0;
  const int32_t h = gIconsFont != nullptr ? GfxFontHeight(gIconsFont) : 0;
  RegisterArea(HotArea{x + 7, y + 6, x + 7 + w - 1, y + 6 + h - 1, HOT_ENABLED, nullptr, 0, 0, 0, nullptr}, 0,
               kGstTurretPanelFocus, slot, mount);
}

void LayOutTurretPanels(const int16_t* mounts, int32_t count) {
  // Clearing all slots first marks them unused, so panels of a ship or battery shown earlier don't
  // remain.
  for (GstTurretPanel& p : gGstTurretPanels) p = GstTurretPanel{-1, -1, -1, -2, -1, 0, 0, 0, -1, 0, 0};
  // Without mounts, mounts[0] holds nothing that may be read.
  if (count == 0) return;
  const int32_t first = mounts[0];
  const uint8_t* plan = gShipBlock96[gCurrentShip] + (Secondary() ? 48 : 0);
  const int32_t type = GstBatteryGunType();
  for (int32_t r = 0; r < kPlanRows; ++r) {
    for (int32_t k = 0; k < kPlanColumns; ++k) {
      const int32_t code = plan[r * kPlanColumns + k];
      const int32_t mount = code - CODE_TURRET;
      // Codes below CODE_TURRET give a negative mount and are skipped along with those past the
      // end of the ship's list.
      if (code == kEmptyPlace || mount < 0 || mount >= gShipGunMountCount[gCurrentShip]) continue;
      if (gShipGunMounts[gCurrentShip][mount].gunType != type) continue;
      // Slots count from the battery's first mount. The number drawn on the panel comes from the
      // slot, so it agrees with the director icons as long as the battery's mounts follow one
      // another in the ship's list.
      const int32_t slot = mount - first;
      if (slot < 0 || slot >= kGstTurretPanels) continue;
      // Place row 1, column 2 is code byte 10 and facing byte 34, and its panel stands at x 161, y
      // 137.
      AddTurretPanel(slot, 3 + 79 * k, 98 + 39 * r, plan[kPlanPlaces + r * kPlanColumns + k] & 3,
                     static_cast<int16_t>(mount));
    }
  }
}

// Works on a copy of the director record and compares each value with the cache, so a pass in
// which nothing changed draws nothing. The cache is set by the same test that draws; a new
// instrument needs its own cache field and a reset value in GstSetupDirectorScreen.
void DrawDirectorPanel(int32_t panel) {
  const int16_t ship = gCurrentShip;
  const int32_t di = gGstPanelDirector[panel];
  const GunDirector d = gShipDirectors[ship][di];
  DirectorCache& c = gDirCache[panel];
  const int32_t Y = PanelY(panel);
  const bool inAction = d.damage == 0;
  const bool aimed = inAction && d.target >= 0 && d.target < gShipCount;

  if (d.acquisition != c.control) {
    c.control = d.acquisition;
    if (gGunSprShapes != nullptr) UiDrawShape(&gScreenView, 165, Y + 32, gGunSprShapes, d.acquisition == 0 ? 4 : 5,
                                              gGstScreenUpdate != 0 ? 1 : 0);
  }
  // Limited to 0..2 so that the knob gets only positions 0, 2 and 4.
  const int32_t ammo = d.ammo < 0 ? 0 : (d.ammo > 2 ? 2 : d.ammo);
  if (ammo != c.ammo) {
    c.ammo = ammo;
    GstDrawKnob(271, Y + 46, 2 * ammo);
  }
  // Holding outranks ranging, and the salvo pattern counts only when neither applies. Pattern 1
  // shows position 2, the reverse of kPositionMode in the mouse handler.
  const int32_t knob = d.fireControl == GUNFC_HOLD      ? 4
                       : d.fireControl == GUNFC_RANGING ? 3
                                                        : kFiringPosition[d.salvoPattern & 3];
  if (knob != c.knob) {
    c.knob = knob;
    GstDrawKnob(333, Y + 46, knob);
  }
  const int32_t update = gGstScreenUpdate != 0 ? 1 : 0;
  const int32_t damaged = d.damage == 1 ? 1 : 0, destroyed = d.damage == 2 ? 1 : 0;
  if (damaged != c.damaged) {
    c.damaged = damaged;
    InsDrawLamp(&gScreenView, 452, Y + 38, damaged, update);
  }
  if (destroyed != c.destroyed) {
    c.destroyed = destroyed;
    InsDrawLamp(&gScreenView, 452, Y + 56, destroyed, update);
  }
  // Out of action counts as a target value of its own, so the box is redrawn when the director
  // fails or recovers even if its target stays the same.
  const int32_t shownTarget = inAction ? d.target : -3;
  if (shownTarget != c.target) {
    c.target = shownTarget;
    GstDrawTargetBox(102, Y + 79, 162, Y + 90, 61, d.target, inAction ? 1 : 0);
  }
  // Without a valid target, or out of action, these zeros bring the dial, range and clock back to
  // rest.
  int32_t dial = 0, range = 0, seconds = 0;
  if (aimed) {
    // Rounds the bearing to one of 16 positions, 22 apart: 45 gives 56 / 22 = 2, while 355 gives
    // 366 / 22 = 16, which is position 0 again.
    dial = (static_cast<int32_t>(GeoShipBearing(d.target, ship)) + 11) / 22;
    if (dial == 16) dial = 0;
    const Ship& a = gShips[ship];
    const Ship& b = gShips[d.target];
    range = GeoDistApprox(std::abs(a.x - b.x), std::abs(a.y - b.y)) / 100;
    seconds = d.secondsOnTarget;
  }
  if (dial != c.dial) {
    c.dial = dial;
    GstDrawBearingDial(133, Y + 46, dial);
  }
  if (range != c.range) {
    c.range = range;
    InsDrawDigits(&gScreenView, 210, Y + 47, range, 5, update);
  }
  // Minutes and seconds are cached apart: going from 125 to 126 seconds redraws only the seconds,
  // 5 to 6.
  if (seconds / 60 != c.minutes) {
    c.minutes = seconds / 60;
    InsDrawDigits(&gScreenView, 210, Y + 79, c.minutes, 2, update);
  }
  if (seconds % 60 != c.seconds) {
    c.seconds = seconds % 60;
    InsDrawDigits(&gScreenView, 237, Y + 79, c.seconds, 2, update);
  }
  const int32_t solution = GunDirectorSolutionLevel(ship, di);
  if (solution != c.solution) {
    c.solution = solution;
    GstDrawSolutionGauge(solution, 49, Y + 47);
  }
  for (int32_t n = 0; n < gIconCount[panel]; ++n) {
    const Icon& icon = gIcons[panel][n];
    // A mount assigned or released by ToggleMount shows up here on the next draw; on station 2
    // both panels list the same mounts, but each lights only its own.
    const int32_t lit = gShipGunMounts[ship][icon.mount].director == di ? 1 : 0;
    if (lit == c.lit[n]) continue;
    c.lit[n] = lit;
    DrawGlyph(icon.x, Y + 4, lit != 0 ? LitGlyph(icon.glyph) : icon.glyph, gIconPlain);
  }
}

void DrawMagazinePanel(int32_t panel) {
  const int32_t mi = gMagazines[panel];
  const Magazine m = gShipMagazines[gCurrentShip][mi];
  MagazineCache& c = gMagCache[panel];
  const int32_t Y = PanelY(panel);
  const int32_t update = gGstScreenUpdate != 0 ? 1 : 0;
  int32_t fire = 0, flooding = 0;
  // Both values come back 0 when no cell holds the magazine, which leaves the two lamps dark.
  GstFindMagazineCell(mi, &fire, &flooding);
  const int32_t lamps[4] = {fire > 0, flooding > 0, m.state == 1, m.state == 2};
  for (int32_t k = 0; k < 4; ++k) {
    if (lamps[k] == c.lamps[k]) continue;
    c.lamps[k] = lamps[k];
    InsDrawLamp(&gScreenView, 533, Y + 21 + 18 * k, lamps[k], update);
  }
  for (int32_t k = 0; k < 3; ++k) {
    if (m.rounds[k] == c.rounds[k]) continue;
    c.rounds[k] = m.rounds[k];
    InsDrawDigits(&gScreenView, 595, Y + 28 + 21 * k, m.rounds[k], 4, update);
  }
}

// Unlike the director panel, this one is repainted whole when any of its five values changes,
// because the background shape covers all the parts.
void DrawTurretPanel(int32_t slot) {
  GstTurretPanel& p = gGstTurretPanels[slot];
  const GunMount m = gShipGunMounts[gCurrentShip][p.mountIndex];
  const bool inAction = m.damage == 0;
  const bool aimed = inAction && m.target >= 0 && m.target < gShipCount;
  // Shape 4 stands for no valid target or a mount out of action; otherwise the mount's readiness
  // is added to 5.
  const int32_t training = aimed ? 5 + m.readiness : 4;
  const int32_t counter = GstTurretCounter(gCurrentShip, p.mountIndex);
  const int32_t target = inAction ? m.target : -3;
  if (p.shownDamage == m.damage && p.shownTraining == training && p.shownCounter == counter &&
      p.shownTarget == target && p.shownHighlight == p.highlight)
    return;
  p.shownDamage = m.damage;
  p.shownTraining = training;
  p.shownCounter = counter;
  p.shownTarget = target;
  p.shownHighlight = p.highlight;
  // Holds back the parts' own screen updates, so the panel appears in one step without the bare
  // background flashing up. The saved value must be restored before the final update and on any
  // new way out.
  const int32_t saved = gGstScreenUpdate;
  gGstScreenUpdate = 0;
  if (gGunSprShapes != nullptr) GfxDrawShape(&gScreenView, gGunSprShapes, 3, p.x, p.y);
  DrawGlyph(p.x + 7, p.y + 6, p.glyph, p.highlight != 0 ? gIconHighlight : gIconPlain);
  const int32_t number = (Secondary() ? 'A' : '1') + slot;
  DrawGlyph(p.x + 47, p.y + 6, inAction ? LitGlyph(number) : number, gIconPlain);
  GstDrawTargetBox(p.x + 7, p.y + 35, p.x + 71, p.y + 46, 65, m.target, inAction ? 1 : 0);
  if (gSprites != nullptr) GfxDrawShape(&gScreenView, gSprites, training, p.x + 6, p.y + 52);
  InsDrawDigits(&gScreenView, p.x + 54, p.y + 54, counter, 2, 0);
  gGstScreenUpdate = saved;
  if (saved != 0) UiUpdateRect(&gScreenView, p.x, p.y, p.x + 78, p.y + 69);
}

}  // namespace

// Director index behind each panel; the mouse handler uses it to find the record that a press
// changes.
int16_t gGstPanelDirector[kGstPanels];
int32_t gGstPanelDirectorCount = 0;
int16_t gGstAreaMount[HOT_AREA_SLOTS];

// Areas and caches are cleared before the layout registers anything, and the layout comes before
// the first draw, which relies on the icon lists and used slots. The finished picture is shown
// last, and only then do single updates go to the screen.
void GstSetupDirectorScreen() {
  const int16_t ship = gCurrentShip;
  if (gIconsFont == nullptr) gIconsFont = ResLoadFont(".\\DATA\\ICONS.FNT");
  KeyPostMouseMove();
  DlgAreaClear();
  // -1 marks areas that belong to no mount, and ToggleMount ignores it.
  for (int16_t& m : gGstAreaMount) m = -1;
  for (DirectorCache& c : gDirCache) {
    c = DirectorCache{-1, -1, -1, -1, -1, -2, -1, -1, -1, -1, -1, {}};
    for (int32_t& l : c.lit) l = -1;
  }
  for (MagazineCache& c : gMagCache) c = MagazineCache{{-1, -1, -1, -1}, {-1, -1, -1}};
  FillDirectorRemap();
  BuildIconTables();
  gGstScreenUpdate = 0;

  gGstPanelDirectorCount = GstListDirectors(gGstPanelDirector, kPanels);
  gMagazineCount = GstListMagazines(gMagazines, kPanels);
  int16_t mounts[kMaxGunMounts];
  const int32_t mountCount = GstListTurrets(mounts, kMaxGunMounts);
  static const char* const kTitles[2][2] = {{"MAIN DIR", "ALT DIR"}, {"STBD DIR", "PORT DIR"}};
  static const char* const kMagLabels[2][2] = {{"FWD MAG", "AFT MAG"}, {"STBD MAG", "PORT MAG"}};
  for (int32_t panel = 0; panel < kPanels; ++panel) {
    gIconCount[panel] = 0;
    // A panel without a director is covered by a plate and gets no areas, so the pointer finds
    // nothing there.
    if (panel >= gGstPanelDirectorCount) {
      if (gGunSprShapes != nullptr) GfxDrawShape(&gScreenView, gGunSprShapes, 0, 1, panel == 0 ? 1 : 254);
      continue;
    }
    for (const HotArea& t : kDirectorAreas) RegisterArea(t, PanelY(panel), panel, t.subIndex, -1);
    LayOutIcons(panel, mounts, mountCount);
    DrawCentred(gFontM, 405, 79, PanelY(panel) + 11, kTitles[Secondary()][panel]);
    if (gShips[ship].fireControlRadar < 0 && gGunSprShapes != nullptr)
      GfxDrawShape(&gScreenView, gGunSprShapes, 2, 419, PanelY(panel) + 76);
  }
  for (int32_t panel = 0; panel < kPanels; ++panel) {
    if (panel >= gMagazineCount) {
      if (gGunSprShapes != nullptr) GfxDrawShape(&gScreenView, gGunSprShapes, 1, 485, panel == 0 ? 1 : 254);
      continue;
    }
    if (gFontS != nullptr)
      GfxDrawString(&gScreenView, 496, PanelY(panel) + 6, gFontS, kMagLabels[Secondary()][panel], gGstTextRemap);
  }
  LayOutTurretPanels(mounts, mountCount);
  GstDrawDirectorScreen();
  gGstScreenUpdate = 0;
  MsgBarRedraw();
  StnShowBuiltScreen(10);
  gGstScreenUpdate = -1;
}

// Serves both the first build and later updates: the caches decide what is drawn, and
// gGstScreenUpdate whether it reaches the screen at once.
void GstDrawDirectorScreen() {
  const int16_t ship = gCurrentShip;
  if (ship < 0 || ship >= gShipCount || gShipDirectors[ship] == nullptr) return;
  for (int32_t p = 0; p < gGstPanelDirectorCount; ++p) DrawDirectorPanel(p);
  for (int32_t p = 0; p < gMagazineCount; ++p) DrawMagazinePanel(p);
  for (int32_t s = 0; s < kGstTurretPanels; ++s)
    if (gGstTurretPanels[s].used != 0) DrawTurretPanel(s);
  InsDrawShipProfile(ship, gGstScreenUpdate != 0 ? 1 : 0);
}
