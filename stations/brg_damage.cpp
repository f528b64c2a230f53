// The ship bridge's DAMAGE panel: the compartments damaged, destroyed,
// flooded and on fire, the list and trim dials, the flood bar, the pumps and
// damage-control parties, the structural damage and SCUTTLE; and the number
// and text helpers that every bridge panel shares.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/snd.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/shape.h"
#include "platform/ui_gui.h"
#include "sim/dmg.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

// Computes a ship's damage figures, caches them in gShown and shows them through text callbacks
// and gauges that read that cache. BrgDamageActivate fills the cache with values that cannot
// match, BrgDrawDamage recomputes and marks the panel for redraw when something differs, and the
// callbacks then format what gShown holds. SCUTTLE is locked while automatic damage control is on
// and asks for confirmation first. The text helpers share the one buffer gNumber, so a returned
// text lasts only until the next helper call.
RadioItem gBrgAutoItems[2] = {{44, 44, "AUTO", 0, 0}, {115, 44, "MANUAL", 0, 0}};

namespace {

char gNumber[48];
BrgDamageFigures gShown;

// List and trim dials' centres and the flood bar, in panel pixels.
constexpr int32_t kListDialX = 56, kTrimDialX = 153, kDialY = 204, kNeedle = 45;
constexpr int32_t kDialSprite = 15, kFloodFrameSprite = 16;

template <int32_t BrgDamageFigures::*kField>
const char* Count(Control*) {
  return BrgDecimal(gShown.*kField);
}
// The dial figure reaches 20 at 30 degrees, so it is scaled back for the text: 10 reads 15.
const char* ListDegrees(Control*) { return BrgDecimal(gShown.list * 30 / 20); }
const char* TrimDegrees(Control*) { return BrgDecimal(gShown.trim * 30 / 20); }
const char* PumpText(int32_t mode) {
  switch (mode) {
    case PUMP_READY: return "READY";
    case PUMP_OUT: return "PUMP OUT";
    case PUMP_IN: return "PUMP IN";
    default: return "";
  }
}
const char* PartyText(int32_t state) {
  return state == kDcTeamReady ? "READY" : state == kDcTeamWorking ? "WORKING" : "";
}
template <int kSlot>
const char* Pump(Control*) {
  return PumpText(gShown.pumps[kSlot]);
}
template <int kSlot>
const char* Party(Control*) {
  return PartyText(gShown.parties[kSlot]);
}

// The returned number is the dialog's result; BrgScuttle acts on 2 alone, so another way out of
// the dialog sinks nothing.
int32_t ScuttleYes(Control*) { return 2; }
int32_t ScuttleNo(Control*) { return 1; }
CtlButton gScuttleNo{{nullptr, CTL_BUTTON}, 190, 36, 70, "\x0bNO", ScuttleNo, 0xFF00 | 'N', 0, 0};
CtlButton gScuttleYes{{&gScuttleNo, CTL_BUTTON}, 60, 36, 70, "\x0bYES", ScuttleYes, 0xFF00 | 'Y', 0, 0};
CtlTitleBar gScuttleTitle{{&gScuttleYes, CTL_TITLE_BAR}, "CONFIRM SCUTTLE", nullptr};
Dialog gScuttleDialog{200, 100, 319, 70, &gScuttleTitle, nullptr, nullptr};

constexpr BrgFrameRow kFrames[] = {{7, 84, 202, 140, "COMPARTMENTS"}, {7, 146, 202, 222, "List"},
                                   {7, 230, 78, 313, "FLOOD LEVEL"},  {82, 230, 202, 313, "PUMP STATUS"},
                                   {7, 319, 202, 370, "DC PARTY STATUS"}};
constexpr BrgLabelRow kLabels[] = {
    {14, 94, "TOTAL:"},  {14, 112, "Damaged"}, {105, 112, "FLOODED:"}, {14, 126, "Destroyed"}, {105, 126, "ON FIRE:"},
    {10, 210, "PORT"},   {76, 210, "STBD"},    {108, 210, "BOW"},      {178, 210, "STN"},      {90, 242, "1"},
    {90, 254, "2"},      {90, 266, "3"},       {90, 278, "4"},         {90, 290, "5"},         {90, 302, "6"},
    {14, 333, "1"},      {14, 345, "2"},       {14, 357, "3"},         {108, 333, "4"},        {108, 345, "5"},
    {108, 357, "6"},     {14, 383, "Structural Damage"}};
constexpr BrgTextRow kTexts[] = {{60, 94, 95, Count<&BrgDamageFigures::cells>, CTL_ALIGN_RIGHT},
                                 {72, 112, 98, Count<&BrgDamageFigures::damaged>, CTL_ALIGN_RIGHT},
                                 {165, 112, 196, Count<&BrgDamageFigures::flooded>, CTL_ALIGN_RIGHT},
                                 {72, 126, 98, Count<&BrgDamageFigures::destroyed>, CTL_ALIGN_RIGHT},
                                 {165, 126, 196, Count<&BrgDamageFigures::onFire>, CTL_ALIGN_RIGHT},
                                 {36, 210, 74, ListDegrees, CTL_ALIGN_CENTRE},
                                 {130, 210, 176, TrimDegrees, CTL_ALIGN_CENTRE},
                                 {102, 242, 198, Pump<0>},
                                 {102, 254, 198, Pump<1>},
                                 {102, 266, 198, Pump<2>},
                                 {102, 278, 198, Pump<3>},
                                 {102, 290, 198, Pump<4>},
                                 {102, 302, 198, Pump<5>},
                                 {24, 333, 104, Party<0>},
                                 {24, 345, 104, Party<1>},
                                 {24, 357, 104, Party<2>},
                                 {118, 333, 198, Party<3>},
                                 {118, 345, 198, Party<4>},
                                 {118, 357, 198, Party<5>},
                                 {140, 383, 198, Count<&BrgDamageFigures::structural>, CTL_ALIGN_RIGHT}};

CtlRadioGroup gAuto{{nullptr, CTL_RADIO_GROUP}, 2, gBrgAutoItems, BrgToggleAutoDamage};
CtlButton gScuttle{{nullptr, CTL_BUTTON}, 69, 397, 72, "SCUTTLE", BrgScuttle, 0, 0, 0};

struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "DAMAGE", nullptr};
  // The three numbers are the row counts of kFrames, kLabels and kTexts and must follow them when
  // a row is added.
  BrgStaticControls<5, 22, 20> fixed{kFrames, kLabels, kTexts};
  Controls() {
    // gAuto and gScuttle are defined above gControls, so their own initialisers have run before
    // these links are written.
    title.next = &gAuto;
    gAuto.next = &gScuttle;
    fixed.Link(&gScuttle);
  }
};
Controls gControls;

void ScuttleState() {
  gScuttle.disabled = gCurrentShip >= 0 && gShipAutoFlags[gCurrentShip][kShipAutoDamageControl] == 1 ? 1 : 0;
}

// A needle from the dial's centre, 45 pixels long, turned from the top by
// the dial's figure (up to 90 degrees, to the left when the value is above
// 0: a list to starboard, a trim by the bow).
void DrawNeedle(View* view, int32_t cx, int32_t figure, int32_t signedValue) {
  // A figure of 10 turns the needle 45 degrees and 20 turns it 90; 24 would give 108 and is held
  // at 90.
  int32_t angle = figure * 90 / 20;
  if (angle > 90) angle = 90;
  if (signedValue > 0) angle = 360 - angle;
  // Points go in as 16.16 fixed point, and the turned tip is shifted back to pixels before the
  // line is drawn.
  const GfxPoint tip{cx << 16, (kDialY - kNeedle) << 16}, centre{cx << 16, kDialY << 16};
  GfxPoint turned{};
  GfxRotatePoint(&tip, &turned, &centre, angle * 10, 65536, 65536);
  GfxDrawLine(view, cx, kDialY, turned.x >> 16, turned.y >> 16, LINE_MODE_PLOT, gGuiColours.normal[0]);
}

void DrawGauges(View* view, Control*, int32_t, InputEvent*) {
  const Ship* s = BrgShip();
  if (view == nullptr || s == nullptr) return;
  if (gBrgSprites != nullptr) {
    GfxDrawShape(view, gBrgSprites, kDialSprite, kListDialX, kDialY);
    GfxDrawShape(view, gBrgSprites, kDialSprite, kTrimDialX, kDialY);
    GfxDrawShape(view, gBrgSprites, kFloodFrameSprite, 39, 248);
  }
  // gShown.list and gShown.trim are absolute values, so the side to lean to comes from the sign of
  // the ship's own moments.
  DrawNeedle(view, kListDialX, gShown.list, s->floodMomentRows);
  DrawNeedle(view, kTrimDialX, gShown.trim, s->floodMomentColumns);
  // The bar grows upward from y 299: a figure of 25 starts the fill at 299 - 25 + 1 = 275, and 0
  // draws none.
  if (gShown.flood > 0) UiGuiFill(view, 43, 299 - gShown.flood + 1, 51, 299, gGuiColours.normal[0]);
}

}  // namespace

Dialog gBrgDamagePanel{429, 19, 211, 420, &gControls.title, &gScreenView, DrawGauges};

// Null when the ship number is out of range; BrgDrawDamage and BrgToggleAutoDamage rely on this
// test before they use gCurrentShip as an index.
Ship* BrgShip() { return gCurrentShip >= 0 && gCurrentShip < gShipCount ? &gShips[gCurrentShip] : nullptr; }

const char* BrgDigits(int32_t value, int32_t digits) {
  MapFormatDigits(gNumber, sizeof gNumber, value, digits);
  return gNumber;
}

const char* BrgDecimal(int32_t value) {
  std::snprintf(gNumber, sizeof gNumber, "%d", static_cast<int>(value));
  return gNumber;
}

const char* BrgUpper(const char* text) {
  std::snprintf(gNumber, sizeof gNumber, "%s", text != nullptr ? text : "");
  for (char* c = gNumber; *c != 0; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return gNumber;
}

// Does not check ship, so the caller must pass a valid number.
void BrgComputeDamage(int16_t ship, BrgDamageFigures* out) {
  *out = BrgDamageFigures{};
  const Ship& s = gShips[ship];
  const int32_t decks = gShipGridDims[ship][0], rows = gShipGridDims[ship][1], columns = gShipGridDims[ship][2];
  const int16_t* cells = gShipCells[ship];
  const CompartmentCell* states = gShipCellStates[ship];
  if (cells != nullptr && states != nullptr && decks > 0 && rows > 0 && columns > 0) {
    for (int32_t c = 0; c < decks * rows * columns; ++c) {
      // Void cells are not compartments and stay out of the total. Damage, flooding and fire are
      // tested apart, so one cell can add to several counts.
      if (cells[c] == CODE_VOID) continue;
      ++out->cells;
      if (states[c].state == 1) ++out->damaged;
      if (states[c].state == 2) ++out->destroyed;
      if (states[c].flooding > 0) ++out->flooded;
      if (states[c].fire > 0) ++out->onFire;
    }
  }
  const int32_t area = rows * columns;
  // Guards the divisions; without a grid the gauge figures stay at 0.
  if (area > 0) {
    out->list = std::abs(s.floodMomentRows) / area;
    out->trim = std::abs(s.floodMomentColumns) / area;
    // Flooding per unit of area, scaled so that 30 fills the bar's 50: 600 over an area of 40
    // gives 15, then 25.
    out->flood = s.totalFlooding / area * 50 / 30;
    if (out->flood > 50) out->flood = 50;
    if (out->flood < 0) out->flood = 0;
  }
  for (int32_t k = 0; k < kPumpsPerShip; ++k) out->pumps[k] = s.pumps[k].mode;
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) out->parties[k] = s.dcTeams[k].state;
  // Damage equal to a quarter of the displacement counts as 100 percent: at 2000, damage of 100
  // gives 100 / 500, or 20. A zero displacement gives 0 instead of a division by zero.
  const double quarter = s.displacement * 0.25;
  out->structural = s.damage > 0 && quarter > 0.0 ? static_cast<int32_t>(s.damage / quarter * 100.0) : 0;
}

void BrgDamageActivate() {
  // Counts cannot be -1, so the next BrgDrawDamage is sure to find a difference. List, trim and
  // flood start at 0, which keeps the gauges neutral if they are drawn before that.
  gShown = BrgDamageFigures{-1, -1, -1, -1, -1, 0, 0, 0, {-2, -2, -2, -2, -2, -2}, {-2, -2, -2, -2, -2, -2}, -1};
  ScuttleState();
}

void BrgDrawDamage() {
  if (BrgShip() == nullptr) return;
  BrgDamageFigures now;
  BrgComputeDamage(gCurrentShip, &now);
  // A byte comparison works because the struct holds only int32_t fields and so has no padding.
  if (std::memcmp(&now, &gShown, sizeof now) == 0) return;
  gShown = now;
  gBrgDamagePanel.redraw = -1;
}

int32_t BrgToggleAutoDamage(int32_t set, Control*, int32_t item) {
  if (BrgShip() == nullptr) return 0;
  uint8_t& automatic = gShipAutoFlags[gCurrentShip][kShipAutoDamageControl];
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    automatic = item == 0 ? 1 : 0;
    // The button state depends on the flag just written, so this must follow the assignment.
    ScuttleState();
    gBrgDamagePanel.redraw = -1;
  }
  return BrgAutoItem(automatic);
}

int32_t BrgScuttle(Control*) {
  const Ship* s = BrgShip();
  SndPlayEffect(33, 64, 64);
  if (s == nullptr || s->status == SHIPSTATUS_SINKING || s->status == SHIPSTATUS_SUNK) return 0;
  if (DlgRunModal(&gScuttleDialog) == 2) ShipStartSinking(gCurrentShip);
  return 0;
}
