// The damage-control station's three windows: FLOODING with the list and
// trim dials and the level gauge, Structural Damage with what the damage
// costs the ship, and DAMAGE REPORT on the selected compartment with the
// four orders. Each is drawn into the station's screen and redrawn only
// when what it shows has changed.
#include <cstdio>
#include <cstdlib>

#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "core/snd.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "sim/ship.h"
#include "stations/dcs.h"
#include "stations/dcs_parts.h"

namespace {

// Builds three dialogs as static control chains and keeps for each an open state and the values
// last shown. The station's pass calls the update functions with fromStation true: they compare
// those values with the ship, and a difference makes Pass redraw the window and copy it to the
// screen. After an input event they are called with false and just run the dialog. Texts and hooks
// read the ship and the selection when they are called, and the report's buttons follow
// DcsOrderAllowed.
constexpr int32_t kSoundReportOpens = 8;
constexpr int32_t kNeedleColour = 151;
constexpr int32_t kNeedleLength = 45;
constexpr int32_t kPlainFill = 197;

// Each value has its own buffer, so formatting one does not change the text already returned for
// another.
char gListText[12], gTrimText[12];
char gStructText[4][12];

// Per window: open, and the values last shown.
struct Remembered {
  bool open = false;
  int32_t list = -1, trim = -1;  // FLOODING
  int32_t damage = -1;           // Structural Damage
  int32_t cell = -1, content = -1;  // DAMAGE REPORT
  // Filled from bytes of 0 to 255, so -1 differs from whatever comes first and forces a redraw.
  int32_t bytes[7] = {-1, -1, -1, -1, -1, -1, -1};
  // -1 already means that no party is at work, so the unset value is -2.
  int32_t party = -2, workTime = -2;
};
Remembered gFlooding, gStructural, gReport;

const Ship* CurrentShip() { return gDcs.ship >= 0 ? &gShips[gDcs.ship] : nullptr; }
// At least 1, because the averages below divide by it even when there is no grid.
int32_t CellsPerDeck() { return gDcs.hasGrid && gDcs.grid.perDeck > 0 ? gDcs.grid.perDeck : 1; }

// --- FLOODING ---------------------------------------------------------------

int32_t ListValue() { return CurrentShip() != nullptr ? CurrentShip()->floodMomentRows : 0; }
int32_t TrimValue() { return CurrentShip() != nullptr ? CurrentShip()->floodMomentColumns : 0; }

const char* Degrees(char* out, size_t size, int32_t value) {
  // The average moment per cell is scaled by 30 / 20 in whole numbers: with 30 cells a deck, a
  // moment of -1200 gives 40 and then 60. The sign is dropped here; the needle shows the
  // direction.
  std::snprintf(out, size, "%d", static_cast<int>(std::abs(value) / CellsPerDeck() * 30 / 20));
  return out;
}
const char* ListText(Control*) { return Degrees(gListText, sizeof gListText, ListValue()); }
const char* TrimText(Control*) { return Degrees(gTrimText, sizeof gTrimText, TrimValue()); }

void DrawDial(const View* view, int32_t px, int32_t py, int32_t value) {
  if (gDcs.bank != nullptr) GfxDrawShape(view, gDcs.bank, DCSSHAPE_DIAL, px, py);
  // An average of 20 per cell puts the needle at 90 degrees, and more is held there. With 30 cells
  // a deck, a value of 300 gives 10 and then 45 degrees; being positive, it is turned to 315, the
  // mirrored side.
  int32_t a = std::abs(value) / CellsPerDeck() * 90 / 20;
  if (a > 90) a = 90;
  if (value > 0) a = 360 - a;
  // The needle starts upright above the pivot and is turned from there; the angle is passed in
  // tenths of a degree.
  const GfxPoint tip{px, py - kNeedleLength}, pivot{px, py};
  GfxPoint end{};
  GfxRotatePoint(&tip, &end, &pivot, a * 10, 0x10000, 0x10000);
  GfxDrawLine(view, px, py, end.x, end.y, LINE_MODE_PLOT, kNeedleColour);
}

void FloodingHook(View* view, Control*, int32_t, InputEvent*) {
  DrawDial(view, 56, 86, ListValue());
  DrawDial(view, 161, 86, TrimValue());
  if (gDcs.bank != nullptr) GfxDrawShape(view, gDcs.bank, DCSSHAPE_LEVEL_GAUGE, 229, 35);
  const int32_t total = CurrentShip() != nullptr ? CurrentShip()->totalFlooding : 0;
  // An average of 35 per cell fills the gauge's 50 pixels. With 30 cells a deck, a total of 630
  // gives 21 and a bar of 30 pixels, drawn upwards from y 86.
  int32_t h = total / CellsPerDeck() * 50 / 35;
  if (h > 50) h = 50;
  if (h <= 0) return;
  const int32_t c = kNeedleColour << 16;
  const PolygonVertex q[4] = {{233, 86, c, 0, 0, 0}, {241, 86, c, 0, 0, 0}, {241, 86 - h, c, 0, 0, 0},
                              {233, 86 - h, c, 0, 0, 0}};
  GfxFillPolygon(view, 4, q);
}

// Each control points to the one defined before it, and the dialog holds the last, the title bar.
// A control added here has to be linked into the chain, or the dialog does not reach it.
CtlDynamicText gTrimValue{{nullptr, CTL_DYNAMIC_TEXT}, 151, 95, 172, 102, TrimText, 0, 0, CTL_ALIGN_CENTRE};
CtlFrame gTrimFrame{{&gTrimValue, CTL_FRAME}, 150, 92, 173, 104, nullptr};
CtlDynamicText gListValue{{&gTrimFrame, CTL_DYNAMIC_TEXT}, 46, 95, 67, 102, ListText, 0, 0, CTL_ALIGN_CENTRE};
CtlFrame gListFrame{{&gListValue, CTL_FRAME}, 45, 92, 68, 104, nullptr};
CtlLabel gFloodLabels[6] = {
    {{&gListFrame, CTL_LABEL}, 99, 41, "List", 0, 0},     {{&gFloodLabels[0], CTL_LABEL}, 11, 94, "PORT", 0, 0},
    {{&gFloodLabels[1], CTL_LABEL}, 77, 94, "STBD", 0, 0}, {{&gFloodLabels[2], CTL_LABEL}, 116, 94, "BOW", 0, 0},
    {{&gFloodLabels[3], CTL_LABEL}, 186, 94, "STN", 0, 0}, {{&gFloodLabels[4], CTL_LABEL}, 223, 94, "LEVEL", 0, 0}};
CtlTitleBar gFloodTitle{{&gFloodLabels[5], CTL_TITLE_BAR}, "FLOODING", nullptr};
Dialog gFloodWindow{0, 325, 265, 114, &gFloodTitle, &gScreenView, FloodingHook};

// --- Structural Damage --------------------------------------------------------

int32_t DamagePercent() {
  const Ship* s = CurrentShip();
  if (s == nullptr || s->damage == 0 || s->displacement <= 0) return 0;
  // The share is measured against a quarter of the displacement: 2500 damage on a displacement of
  // 40000 is 25. It is cut to a whole number and has no upper limit here.
  return static_cast<int32_t>(s->damage / (0.25 * s->displacement) * 100.0);
}

// The line number picks both the value and its buffer, so it must stay within 0 to 3. Without a
// ship the value is 0.
const char* StructValue(int32_t line) {
  int32_t v = 0;
  if (gDcs.ship >= 0) {
    switch (line) {
      case 0: v = DamagePercent(); break;
      case 1: v = ShipSpeedLossPct(gDcs.ship); break;
      case 2: v = ShipTurnLossPct(gDcs.ship); break;
      default: v = ShipReloadLossPct(gDcs.ship); break;
    }
  }
  std::snprintf(gStructText[line], sizeof gStructText[line], "%d", static_cast<int>(v));
  return gStructText[line];
}
const char* DamageText(Control*) { return StructValue(0); }
const char* SpeedText(Control*) { return StructValue(1); }
const char* TurnText(Control*) { return StructValue(2); }
const char* FiringText(Control*) { return StructValue(3); }

CtlDynamicText gStructValues[4] = {
    {{nullptr, CTL_DYNAMIC_TEXT}, 167, 35, 216, 42, DamageText, 0, 0, CTL_ALIGN_CENTRE},
    {{&gStructValues[0], CTL_DYNAMIC_TEXT}, 167, 51, 216, 58, SpeedText, 0, 0, CTL_ALIGN_CENTRE},
    {{&gStructValues[1], CTL_DYNAMIC_TEXT}, 167, 67, 216, 74, TurnText, 0, 0, CTL_ALIGN_CENTRE},
    {{&gStructValues[2], CTL_DYNAMIC_TEXT}, 167, 83, 216, 90, FiringText, 0, 0, CTL_ALIGN_CENTRE}};
CtlFrame gStructFrames[4] = {{{&gStructValues[3], CTL_FRAME}, 165, 32, 218, 44, nullptr},
                             {{&gStructFrames[0], CTL_FRAME}, 165, 48, 218, 60, nullptr},
                             {{&gStructFrames[1], CTL_FRAME}, 165, 64, 218, 76, nullptr},
                             {{&gStructFrames[2], CTL_FRAME}, 165, 80, 218, 92, nullptr}};
CtlLabel gStructLabels[4] = {{{&gStructFrames[3], CTL_LABEL}, 13, 35, "DAMAGE PERCENTAGE", 0, 0},
                             {{&gStructLabels[0], CTL_LABEL}, 13, 51, "SPEED EFFECT", 0, 0},
                             {{&gStructLabels[1], CTL_LABEL}, 13, 67, "TURN EFFECT", 0, 0},
                             {{&gStructLabels[2], CTL_LABEL}, 13, 83, "FIRING EFFECT", 0, 0}};
CtlTitleBar gStructTitle{{&gStructLabels[3], CTL_TITLE_BAR}, "Structural Damage", nullptr};
Dialog gStructWindow{0, 325, 265, 114, &gStructTitle, &gScreenView, nullptr};

// --- DAMAGE REPORT -------------------------------------------------------------

const char* StatusText(Control*) {
  const int32_t cell = DcsSelected();
  return cell < 0 ? "" : WordText(kWordCellState + gDcs.grid.cells[cell].state);
}
const char* LocationText(Control*) { return DcsLocationText(DcsSelected()); }
const char* FireText(Control*) { return DcsFireFloodText(DcsSelected()); }
const char* HolesText(Control*) { return DcsHolesText(DcsSelected()); }
const char* PartyText(Control*) { return DcsPartyText(DcsSelected()); }

// The handlers pass the click on without a check, as the order functions test DcsOrderAllowed
// themselves.
int32_t AssignPressed(Control*) { DcsAssignTeam(); return 0; }
int32_t ReleasePressed(Control*) { DcsRelease(); return 0; }
int32_t PumpOutPressed(Control*) { DcsPumpOut(); return 0; }
int32_t PumpInPressed(Control*) { DcsPumpIn(); return 0; }

void Box(const View* view, int32_t x, int32_t y, int32_t sizeShape, int32_t shape) {
  if (gDcs.bank == nullptr) return;
  // The size carries the width in the upper 16 bits and the height in the lower: 0x00200010 is 32
  // by 16. It comes from sizeShape, so the box is cleared to the same size when there is no icon
  // to draw.
  const int32_t size = GfxShapeSize(gDcs.bank, sizeShape);
  UiGuiFill(view, x, y, x + (size >> 16) - 1, y + (size & 0xFFFF) - 1, gGuiColours.normal[1]);
  if (shape >= 0) GfxDrawShape(view, gDcs.bank, shape, x, y);
}

void ReportHook(View* view, Control*, int32_t, InputEvent*) {
  const int32_t cell = DcsSelected();
  // Painted before the early return, so the picture field is blank when nothing is selected.
  UiGuiFill(view, 12, 36, 44, 54, gGuiColours.normal[3]);
  if (cell < 0 || gDcs.bank == nullptr) return;
  const CompartmentCell& c = gDcs.grid.cells[cell];
  const int32_t shape = DcsContentShape(gDcs.grid.contents[cell]);
  if (shape == kDcsPlainFill) UiGuiFill(view, 13, 37, 43, 53, kPlainFill);
  else GfxDrawShape(view, gDcs.bank, shape == kDcsTurretFill ? DCSSHAPE_REPORT_TURRET : shape, 13, 37);
  Box(view, 159, 54, DCSSHAPE_ICON_DESTROYED, c.state == CELLSTATE_DESTROYED ? DCSSHAPE_ICON_DESTROYED : -1);
  // Fire comes before flooding here as in DcsFireFloodText, so the icon and the text agree.
  Box(view, 159, 70, DCSSHAPE_ICON_DESTROYED,
      c.fire > 0 ? DCSSHAPE_ICON_FIRE : DcsFlooding(c) > 0 ? DCSSHAPE_ICON_FLOOD : -1);
  Box(view, 159, 86, DCSSHAPE_ICON_DESTROYED, DcsHoled(c) ? DCSSHAPE_ICON_HOLE : -1);
  const int32_t party = DcsWorkingParty(cell);
  Box(view, 188, 37, DCSSHAPE_TEAM_READY,
      party < 0 ? -1 : party < kDcTeamsPerShip ? DCSSHAPE_TEAM_READY : DCSSHAPE_PUMP_READY);
}

// Indexed by the order number in DcsReportUpdate and DcsUpdateReportButtons, so the rows must keep
// the order of the DCSORDER values.
CtlButton gReportButtons[DCSORDER_COUNT] = {
    {{nullptr, CTL_BUTTON}, 207, 64, 64, "ASSIGN DC", AssignPressed, 0, 0, 0},
    {{&gReportButtons[0], CTL_BUTTON}, 207, 85, 64, "RELEASE", ReleasePressed, 0, 0, 0},
    {{&gReportButtons[1], CTL_BUTTON}, 281, 64, 64, "PUMP OUT", PumpOutPressed, 0, 0, 0},
    {{&gReportButtons[2], CTL_BUTTON}, 281, 85, 64, "PUMP IN", PumpInPressed, 0, 0, 0}};
// Each text's box is cleared down to the foot of the GUI font's letters, so
// that no descender of an earlier text stays behind.
CtlDynamicText gReportTexts[5] = {
    {{&gReportButtons[3], CTL_DYNAMIC_TEXT}, 47, 42, 174, 50, LocationText, 0, 0, CTL_ALIGN_LEFT},
    {{&gReportTexts[0], CTL_DYNAMIC_TEXT}, 18, 64, 151, 73, StatusText, 0, 0, CTL_ALIGN_LEFT},
    {{&gReportTexts[1], CTL_DYNAMIC_TEXT}, 18, 76, 151, 85, FireText, 0, 0, CTL_ALIGN_LEFT},
    {{&gReportTexts[2], CTL_DYNAMIC_TEXT}, 18, 88, 151, 97, HolesText, 0, 0, CTL_ALIGN_LEFT},
    {{&gReportTexts[3], CTL_DYNAMIC_TEXT}, 203, 42, 365, 51, PartyText, 0, 0, CTL_ALIGN_LEFT}};
CtlFrame gReportFrames[4] = {{{&gReportTexts[4], CTL_FRAME}, 8, 33, 179, 104, nullptr},
                             {{&gReportFrames[0], CTL_FRAME}, 46, 39, 175, 51, nullptr},
                             {{&gReportFrames[1], CTL_FRAME}, 11, 57, 155, 100, nullptr},
                             {{&gReportFrames[2], CTL_FRAME}, 182, 33, 367, 57, nullptr}};
CtlTitleBar gReportTitle{{&gReportFrames[3], CTL_TITLE_BAR}, "DAMAGE REPORT", nullptr};
Dialog gReportWindow{265, 325, 375, 114, &gReportTitle, &gScreenView, ReportHook};

void Copy(const Dialog& d) {
  // The rectangle includes its last pixel, hence the - 1. Until the station is on the screen,
  // nothing is copied from here.
  if (gDcs.screenReady) UiUpdateRect(&gScreenView, d.x, d.y, d.x + d.width - 1, d.y + d.height - 1);
}

// The dialog's pass after the window compared what it shows: a result
// closes it; what was drawn goes to the screen. True when it asked for a
// redraw or drew.
bool Pass(Dialog& d, bool asked, void (*close)()) {
  if (asked) d.redraw = -1;
  int32_t drew = 0;
  if (DlgUpdate(&d, &drew) != 0) {
    // The close function also clears the window's open flag or, for the report, the selection, so
    // the station follows. Nothing is copied for a window that has gone.
    close();
    return asked;
  }
  if (asked || drew != 0) Copy(d);
  return asked || drew != 0;
}

// Stores the new value as it reports the change, so one change is reported once.
bool Differs(int32_t& remembered, int32_t now) {
  if (remembered == now) return false;
  remembered = now;
  return true;
}

}  // namespace

Dialog* DcsWindowDialog(int32_t id) {
  switch (id) {
    case DCSWIN_FLOODING: return gFlooding.open ? &gFloodWindow : nullptr;
    case DCSWIN_STRUCTURAL: return gStructural.open ? &gStructWindow : nullptr;
    case DCSWIN_REPORT: return gReport.open ? &gReportWindow : nullptr;
    default: return nullptr;
  }
}

void DcsOpenFloodingWindow() {
  if (gDcsFloodingOpen == 0 || gFlooding.open) return;
  gFlooding.list = gFlooding.trim = -1;
  DlgOpen(&gFloodWindow);
  gFlooding.open = true;
  DcsPushWindow(DCSWIN_FLOODING);
}

void DcsCloseFloodingWindow() {
  if (!gFlooding.open) return;
  // Removed from the stack while DcsWindowDialog still returns the dialog, which it stops doing
  // once open is false.
  DcsRemoveWindow(DCSWIN_FLOODING);
  gDcs.buttonState[0] = kStnButtonUp;
  DlgClose(&gFloodWindow);
  gFlooding.open = false;
  // A window closed by its own dialog must lose the flag as well, or the next entry would open it
  // again. DcsLeave puts the flag back after its own closing calls.
  gDcsFloodingOpen = 0;
}

void DcsOpenStructuralWindow() {
  if (gDcsStructuralOpen == 0 || gStructural.open) return;
  // Starts from the present damage instead of -1, so the first pass asks for a redraw only if the
  // damage has moved since.
  gStructural.damage = CurrentShip() != nullptr ? CurrentShip()->damage : 0;
  DlgOpen(&gStructWindow);
  gStructural.open = true;
  DcsPushWindow(DCSWIN_STRUCTURAL);
}

void DcsCloseStructuralWindow() {
  if (!gStructural.open) return;
  DcsRemoveWindow(DCSWIN_STRUCTURAL);
  gDcs.buttonState[1] = kStnButtonUp;
  DlgClose(&gStructWindow);
  gStructural.open = false;
  gDcsStructuralOpen = 0;
}

void DcsOpenDamageReport() {
  if (DcsSelected() < 0 || gReport.open) return;
  gReport.cell = gReport.content = -1;
  for (int32_t& b : gReport.bytes) b = -1;
  gReport.party = gReport.workTime = -2;
  // Set before the dialog opens, so the buttons do not begin with the states of the last report.
  DcsUpdateReportButtons();
  SndPlayEffect(kSoundReportOpens, 64, 64);
  DlgOpen(&gReportWindow);
  gReport.open = true;
  DcsPushWindow(DCSWIN_REPORT);
}

void DcsCloseDamageReport() {
  if (!gReport.open) return;
  DcsRemoveWindow(DCSWIN_REPORT);
  DlgClose(&gReportWindow);
  gReport.open = false;
  // Report and selection end together, and the next pick in DcsMouse then opens the report again.
  if (gDcs.ship >= 0) gDcsSelectedCell[gDcs.ship] = 0;
}

bool DcsFloodingUpdate(bool fromStation) {
  if (!gFlooding.open) return false;
  bool asked = false;
  if (fromStation) {
    // The |= form evaluates both comparisons, so both values are remembered in the same pass. A
    // short-circuit would leave the second change to cause another redraw.
    asked |= Differs(gFlooding.list, ListValue());
    asked |= Differs(gFlooding.trim, TrimValue());
  }
  return Pass(gFloodWindow, asked, DcsCloseFloodingWindow);
}

bool DcsStructuralUpdate(bool fromStation) {
  if (!gStructural.open) return false;
  // fromStation is tested first, so an event pass leaves the remembered damage alone and the next
  // station pass still sees the change.
  const bool asked = fromStation && Differs(gStructural.damage, CurrentShip() != nullptr ? CurrentShip()->damage : 0);
  return Pass(gStructWindow, asked, DcsCloseStructuralWindow);
}

bool DcsReportUpdate(bool fromStation) {
  if (!gReport.open) return false;
  bool asked = false;
  const int32_t cell = DcsSelected();
  if (fromStation && cell >= 0) {
    asked |= Differs(gReport.cell, cell);
    asked |= Differs(gReport.content, gDcs.grid.contents[cell]);
    const CompartmentCell c = gDcs.grid.cells[cell];
    const uint8_t bytes[7] = {c.state, c.fire, c.flooding, c.holes[0], c.holes[1], c.holes[2], c.holes[3]};
    for (int32_t i = 0; i < 7; ++i) asked |= Differs(gReport.bytes[i], bytes[i]);
    const int32_t party = DcsWorkingParty(cell);
    asked |= Differs(gReport.party, party);
    // Party numbers from kDcTeamsPerShip up are pumps and would index past the teams. For a team,
    // each change of the countdown redraws the remaining time.
    if (party >= 0 && party < kDcTeamsPerShip)
      asked |= Differs(gReport.workTime, gShips[gDcs.ship].dcTeams[party].workCountdown);
    // A party or pump freed elsewhere, or the ship going down, changes the
    // orders too.
    for (int32_t order = 0; order < DCSORDER_COUNT; ++order)
      asked |= (gReportButtons[order].disabled == 0) != DcsOrderAllowed(order);
    if (asked) DcsUpdateReportButtons();
  }
  return Pass(gReportWindow, asked, DcsCloseDamageReport);
}

void DcsUpdateReportButtons() {
  if (DcsSelected() < 0) return;
  // After SetAutomatic the buttons already agree with the orders, so DcsReportUpdate finds no
  // difference in them. The window is marked here so that the new states are still drawn.
  gReportWindow.redraw = -1;
  for (int32_t order = 0; order < DCSORDER_COUNT; ++order)
    gReportButtons[order].disabled = DcsOrderAllowed(order) ? 0 : -1;
}
