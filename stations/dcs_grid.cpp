// The compartment grid on the damage-control screen: each deck's hull
// outline, the cells with their state, holes and animations, the turret
// sprites of the top deck, the working parties and pumps, and the cell under
// the pointer. The bow is on the left.
#include <cstdlib>

#include "core/world/shiparrays.h"
#include "platform/gfx.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "stations/dcs.h"
#include "stations/dcs_parts.h"

namespace {

// The fills tell the top deck, the lower decks and damaged cells apart. These are palette numbers,
// so they depend on the palette loaded for the station.
constexpr int32_t kDeckFill = 202, kLowerDeckFill = 197, kDamagedFill = 179;
constexpr int32_t kEdge = 25, kHullEdge = 203, kHoleEdge = 221, kHoleRightEdge = 211, kSelection = 14;
// The indicators stand in one row along the bottom: team 2 at 406 + 2 x 16 = 438, pump 2 at 539 +
// 2 x 15 = 569.
constexpr int32_t kTeamIndicatorX = 406, kTeamIndicatorStep = 16;
constexpr int32_t kPumpIndicatorX = 539, kPumpIndicatorStep = 15;
constexpr int32_t kIndicatorY = 441;

// By 16 x size class + 4 x facing + the mount's style.
constexpr int32_t kTurretShapes[48] = {
    30,  70, 42, 40, 130, 78, 46, 44, 132, 78, 46, 44, 132, 78, 46, 44,  // size 0
    132, 70, 68, 66, 64,  78, 76, 74, 72,  70, 68, 66, 64,  70, 68, 66,  // size 1
    64,  86, 84, 82, 80,  94, 92, 90, 88,  62, 60, 58, 56,  54, 52, 50,  // size 2
};

void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  UiGuiFill(&gScreenView, x0, y0, x1, y1, colour);
}
void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  GfxDrawLine(&gScreenView, x0, y0, x1, y1, LINE_MODE_PLOT, colour);
}
// Without a bank the shapes are left out, while fills and lines are still drawn.
void Shape(int32_t index, int32_t x, int32_t y) {
  if (gDcs.bank != nullptr) GfxDrawShape(&gScreenView, gDcs.bank, index, x, y);
}
bool Damaged(const CompartmentCell& c) { return c.state == CELLSTATE_DAMAGED || c.state == CELLSTATE_DESTROYED; }
// Guards every cell number taken from a team or pump record before it is used as an index. With no
// grid loaded it is false at once and the grid's sizes are not read.
bool Valid(int32_t cell) { return gDcs.hasGrid && cell >= 0 && cell < gDcs.grid.decks * gDcs.grid.perDeck; }
bool IsTurret(int32_t content) { return content >= CELL_TURRET && content < CELL_TORP_MOUNT; }

void DrawHull(int32_t deck) {
  const DmgGrid& g = gDcs.grid;
  // The deck's first row alone decides how far the hull reaches. k becomes its first column that
  // is not void and l one past its last: with 20 columns, void at 0, 1, 18 and 19, they are 2 and
  // 18. A row that is void throughout leaves l at 0 and draws no hull.
  const int16_t* row0 = g.contents + deck * g.perDeck;
  int32_t k = 0, l = 0;
  while (k < g.columns && row0[k] == CELL_VOID) ++k;
  for (int32_t c = 0; c < g.columns; ++c)
    if (row0[c] != CELL_VOID) l = c + 1;
  if (l <= k) return;
  const int32_t yd = DcsDeckTop(deck), left = gDcs.x0 + kDcsCellWidth * k - 1, right = gDcs.x0 + kDcsCellWidth * l - 1;
  const int32_t bottom = yd + kDcsCellHeight * g.rows;
  // The hull is laid down as one block in the edge colour, one pixel beyond the cells; the cells
  // are painted over it afterwards.
  Fill(left, yd - 1, right, bottom, kEdge);
  int32_t leftCap, rightCap;
  // Grids of five rows have their own end pieces. The bow piece depends on how many columns are
  // void ahead of it; the stern piece on the ship type with five rows, else on whether the hull
  // stops short of the last column.
  if (g.rows == 5) {
    leftCap = k > 1 ? 34 : 35;
    rightCap = gShips[gDcs.ship].type == SHIPTYPE_CV ? 39 : 38;
  } else {
    leftCap = k > 1 ? 33 : 32;
    rightCap = l < g.columns ? 36 : 37;
  }
  Shape(leftCap, left, yd - 1);
  Shape(rightCap, right, yd - 1);
  Line(left, yd - 1, right, yd - 1, kHullEdge);
  Line(left, bottom, right, bottom, kHullEdge);
}

void DrawEdges(int32_t x, int32_t y, const CompartmentCell& c) {
  // Hole flags: forward (left), starboard (top), aft (right), port (bottom).
  if (c.holes[0] != 0) Line(x, y + 4, x, y + 12, kHoleEdge);
  else Line(x, y, x, y + kDcsCellHeight - 1, kEdge);
  if (c.holes[1] != 0) Line(x + 4, y, x + 26, y, kHoleEdge);
  else Line(x, y, x + kDcsCellWidth - 1, y, kEdge);
  if (c.holes[2] != 0) Line(x + 30, y + 12, x + 30, y + 4, kHoleRightEdge);
  else Line(x + 30, y, x + 30, y + kDcsCellHeight - 1, kEdge);
  if (c.holes[3] != 0) Line(x + 4, y + 16, x + 26, y + 16, kHoleEdge);
  else Line(x, y + 16, x + kDcsCellWidth - 1, y + 16, kEdge);
}

void DrawSelectionTicks(int32_t x, int32_t y) {
  // The right and lower edges used here match those of DrawEdges, so the four-pixel corner marks
  // lie on the cell's border. They must be drawn after the edges, which would otherwise paint over
  // them.
  const int32_t r = x + 30, b = y + 16;
  Line(x, y, x + 3, y, kSelection);
  Line(x, y, x, y + 3, kSelection);
  Line(r - 3, y, r, y, kSelection);
  Line(r, y, r, y + 3, kSelection);
  Line(x, b, x + 3, b, kSelection);
  Line(x, b - 3, x, b, kSelection);
  Line(r - 3, b, r, b, kSelection);
  Line(r, b - 3, r, b, kSelection);
}

void DrawCell(int32_t cell, int32_t selected) {
  const DmgGrid& g = gDcs.grid;
  const int32_t content = g.contents[cell];
  if (content == CELL_VOID) return;
  const CompartmentCell& c = g.cells[cell];
  int32_t x = 0, y = 0;
  DcsCellCorner(cell, &x, &y);
  int32_t shape = DcsContentShape(content);
  int32_t fill = cell < g.perDeck ? kDeckFill : kLowerDeckFill;
  // The damaged picture directly follows the intact one in the bank, so shape 18 becomes 19. A
  // plain cell changes its fill colour instead. A turret cell keeps the deck colour, as
  // DrawTurrets shows its damage on the sprite.
  if (Damaged(c) && shape != kDcsTurretFill) {
    fill = kDamagedFill;
    if (shape >= 0) ++shape;
  }
  // Both fill markers are negative, so one test separates them from real shape numbers.
  if (shape < 0) Fill(x, y, x + kDcsCellWidth - 1, y + kDcsCellHeight - 1, fill);
  else Shape(shape, x, y);
  DrawEdges(x, y, c);
  if (cell == selected) DrawSelectionTicks(x, y);
  // A turret's sprite is drawn later over this cell and would hide marks made now; DrawTurrets
  // adds them itself.
  if (shape == kDcsTurretFill) return;
  if (c.state == CELLSTATE_DESTROYED) Shape(DCSSHAPE_DESTROYED, x + 1, y + 1);
  // One animation per cell: flooding hides a fire here, while on a turret the fire comes first.
  if (DcsFlooding(c) > 0) Shape(DCSSHAPE_FLOOD + gDcs.frame, x + 1, y + 1);
  else if (c.fire > 0) Shape(DCSSHAPE_FIRE + gDcs.frame, x + 1, y + 1);
}

void DrawTurrets() {
  for (int32_t i = 0; i < gDcs.turretCount; ++i) {
    const DcsTurret& t = gDcs.turrets[i];
    const CompartmentCell& c = gDcs.grid.cells[t.cell];
    // The damaged sprite is the next shape, as with the other cells. The offsets 15 and 8 move the
    // drawing point to the middle of the cell.
    Shape(t.shape + (Damaged(c) ? 1 : 0), t.x + 15, t.y + 8);
    if (c.state == CELLSTATE_DESTROYED) Shape(DCSSHAPE_DESTROYED, t.x + 1, t.y + 1);
    if (c.fire > 0) Shape(DCSSHAPE_FIRE + gDcs.frame, t.x + 1, t.y + 1);
    else if (DcsFlooding(c) > 0) Shape(DCSSHAPE_FLOOD + gDcs.frame, t.x + 1, t.y + 1);
  }
}

// Draws an indicator of the bottom row and puts it on the screen.
void DrawIndicator(int32_t shape, int32_t x) {
  Shape(shape, x, kIndicatorY);
  if (gDcs.screenReady && gDcs.bank != nullptr) {
    // The rectangle's far edges are inclusive, hence the -1: a shape 15 wide at x 406 covers 406
    // to 420.
    const int32_t size = GfxShapeSize(gDcs.bank, shape);
    UiUpdateRect(&gScreenView, x, kIndicatorY, x + (size >> 16) - 1, kIndicatorY + (size & 0xFFFF) - 1);
  }
}

// The facing and size class of the turret with a cell code, from the
// ship's turret plan: main battery first, then the secondary.
void TurretLook(int32_t code, int32_t* size, int32_t* facing) {
  // Size and facing have defaults before the search, so the caller gets a usable table index even
  // for a code the plan does not list.
  const uint8_t* plan = gShipBlock96[gDcs.ship];
  *size = 2;
  *facing = 0;  // a code in neither list is drawn facing the bow
  // Each battery's block holds the cell codes first and then, at the same places, the facings, of
  // which the low two bits are used. The first match ends the search, so a code listed in both
  // batteries counts as main battery.
  for (int32_t battery = 0; battery < 2; ++battery) {
    const uint8_t* codes = plan + kTurretPlanBatteryBytes * battery;
    for (int32_t i = 0; i < kTurretPlanPlaces; ++i) {
      if (codes[i] != code) continue;
      *facing = codes[kTurretPlanPlaces + i] & 3;
      // Only the main battery takes its size from the ship type: 0 for BB, 1 for CA, 2 for the
      // others. Secondary turrets keep 2.
      if (battery == 0) {
        const int8_t type = gShips[gDcs.ship].type;
        *size = type == SHIPTYPE_BB ? 0 : type == SHIPTYPE_CA ? 1 : 2;
      }
      return;
    }
  }
}

int32_t MountStyle(int32_t mount) {
  // A mount the ship does not have gets style 0. The gun count below is held to 0..3 because the
  // shape table has four styles per facing; a larger value would read the next facing's shapes.
  if (mount < 0 || mount >= gShipGunMountCount[gDcs.ship] || gShipGunMounts[gDcs.ship] == nullptr) return 0;
  const int32_t guns = gShipGunMounts[gDcs.ship][mount].guns;
  return guns < 0 ? 0 : guns > 3 ? 3 : guns;
}

}  // namespace

int32_t DcsContentShape(int32_t content) {
  struct Range {
    int32_t last, shape;
  };
  static constexpr Range kRanges[] = {
      {CELL_SUPERSTRUCTURE, 22}, {CELL_VOID, kDcsPlainFill}, {CELL_EMPTY, kDcsPlainFill},
      {CELL_TURRET - 1, 18},     {CELL_TORP_MOUNT - 1, kDcsTurretFill}, {CELL_MAGAZINE - 1, 2},
      {CELL_DIRECTOR - 1, 4},    {CELL_BOILER - 1, 0},  {CELL_ENGINE - 1, 6},   {CELL_FUNNEL - 1, 8},
      {CELL_SHAFT - 1, 20},      {CELL_SCREW - 1, 10},  {CELL_RUDDER - 1, 12},  {CELL_STEERING - 1, 26},
      {CELL_CATAPULT - 1, 14},   {CELL_HANGAR - 1, 24}, {CELL_LAST, 30}};
  if (content < 0) return kDcsPlainFill;
  // The first entry whose last code is not below the content wins, so the table must stay in
  // rising order. CELL_TURRET itself is past the entry ending at CELL_TURRET - 1 and falls to the
  // next, the turret fill. Codes beyond the last entry are plain.
  for (const Range& r : kRanges)
    if (content <= r.last) return r.shape;
  return kDcsPlainFill;
}

// Decks are stacked downward with a gap between them. DcsCellAt undoes this sum, so a change to
// the layout must be made in both.
int32_t DcsDeckTop(int32_t deck) {
  return gDcs.y0 + deck * (kDcsCellHeight * gDcs.grid.rows + kDcsDeckGap);
}

void DcsCellCorner(int32_t cell, int32_t* x, int32_t* y) {
  const DmgGrid& g = gDcs.grid;
  // Cells are numbered along a row, then by row, then by deck. With 20 columns and 5 rows, cell
  // 147 is deck 1, row 2, column 7. A loaded grid is required, since perDeck and columns are
  // divisors.
  const int32_t deck = cell / g.perDeck, rest = cell % g.perDeck;
  *x = gDcs.x0 + kDcsCellWidth * (rest % g.columns);
  *y = DcsDeckTop(deck) + kDcsCellHeight * (rest / g.columns);
}

// The stored value is read as a signed byte, so 200 becomes -56 and does not count as flooded in
// the tests for more than 0.
int32_t DcsFlooding(const CompartmentCell& c) { return static_cast<int8_t>(c.flooding); }
bool DcsHoled(const CompartmentCell& c) {
  return c.holes[0] != 0 || c.holes[1] != 0 || c.holes[2] != 0 || c.holes[3] != 0;
}

int32_t DcsCellAt(int32_t x, int32_t y) {
  if (!gDcs.hasGrid) return -1;
  const DmgGrid& g = gDcs.grid;
  int32_t dx = x - gDcs.x0, dy = y - gDcs.y0;
  // Points left of or above the grid must be refused before the division, which rounds toward zero
  // and would put them in column or row 0.
  if (dx < 0 || dy < 0) return -1;
  const int32_t deckHeight = kDcsCellHeight * g.rows;
  int32_t deck = 0;
  // Takes off one deck and its gap at a time. Say a deck is 80 pixels high and the gap 10: a dy of
  // 85 becomes -5 and lies in the gap, while 95 becomes 5 on deck 1.
  while (dy >= deckHeight) {
    dy -= deckHeight + kDcsDeckGap;
    if (dy < 0 || ++deck >= g.decks) return -1;
  }
  const int32_t column = dx / kDcsCellWidth, row = dy / kDcsCellHeight;
  if (column >= g.columns || row >= g.rows) return -1;
  const int32_t cell = column + g.columns * (row + g.rows * deck);
  return g.contents[cell] == CELL_VOID ? -1 : cell;
}

// Rebuilds the list that DrawTurrets walks. Positions, shapes and cell numbers are stored in it,
// so it has to be built again when the ship, the grid or its origin changes. Damage and fire are
// read from the cells at drawing time and need no rebuild.
void DcsBuildTurretList() {
  gDcs.turretCount = 0;
  if (!gDcs.hasGrid) return;
  const DmgGrid& g = gDcs.grid;
  // Cells below perDeck are the top deck, the one deck whose turrets get sprites.
  for (int32_t cell = 0; cell < g.perDeck; ++cell) {
    const int32_t code = g.contents[cell];
    if (!IsTurret(code)) continue;
    // A full list ends the search, which also guarantees room for the shift further down.
    if (gDcs.turretCount == kDcsMaxTurrets) return;
    DcsTurret t{};
    t.column = cell % g.columns;
    // Counted from the middle row: with five rows, row 0 is -2, row 2 is 0 and row 4 is 2. The
    // ordering below compares its size without the sign.
    t.rowOffset = cell / g.columns - g.rows / 2;
    DcsCellCorner(cell, &t.x, &t.y);
    t.cell = cell;
    int32_t size = 2;
    TurretLook(code, &size, &t.facing);
    // Size 1, facing 2 and style 3 give place 16 + 8 + 3 = 27. The code's distance from
    // CELL_TURRET is the number of the gun mount.
    t.shape = kTurretShapes[16 * size + 4 * t.facing + MountStyle(code - CELL_TURRET)];
    // Outer rows first, and of a pair on one row the turret further toward
    // its facing last, so that nearer sprites lie on top.
    int32_t at = gDcs.turretCount;
    // Looks for the first entry the new turret must lie beneath and inserts it there; if there is
    // none it goes to the end, on top. A turret at row offset -2 is thus placed ahead of one at 0.
    for (int32_t e = 0; e < gDcs.turretCount; ++e) {
      const DcsTurret& o = gDcs.turrets[e];
      const bool outer = std::abs(t.rowOffset) > std::abs(o.rowOffset);
      const bool behind = std::abs(t.rowOffset) == std::abs(o.rowOffset) && t.facing == o.facing &&
                          ((t.facing == 0 && t.column == o.column - 1) || (t.facing == 1 && t.column == o.column + 1));
      if (outer || behind) {
        at = e;
        break;
      }
    }
    // Moves the entries from the end backward, so none is overwritten before it has been copied.
    for (int32_t e = gDcs.turretCount; e > at; --e) gDcs.turrets[e] = gDcs.turrets[e - 1];
    gDcs.turrets[at] = t;
    ++gDcs.turretCount;
  }
}

void DcsDrawGrid() {
  if (!gDcs.hasGrid) return;
  const DmgGrid& g = gDcs.grid;
  // The hull is drawn only while the station is not yet marked as drawn; the cells are repainted
  // on every call because their state and animation frame change.
  if (!gDcs.drawn)
    for (int32_t d = 0; d < g.decks; ++d) DrawHull(d);
  const int32_t selected = DcsSelected();
  for (int32_t cell = 0; cell < g.decks * g.perDeck; ++cell) DrawCell(cell, selected);
  // Turrets follow once all cells are painted, so that a neighbouring cell cannot cover part of a
  // sprite.
  DrawTurrets();
}

// Call this after DcsDrawGrid: the markers lie on the cells, and painting the grid would wipe them
// out.
void DcsDrawIndicators() {
  if (gDcs.ship < 0) return;
  const Ship& s = gShips[gDcs.ship];
  for (int32_t i = 0; i < kDcTeamsPerShip; ++i) {
    const DamageControlTeam t = s.dcTeams[i];
    if (t.state == kDcTeamNone) continue;
    const bool working = t.state == kDcTeamWorking;
    // The indicator is redrawn only when the state or cell differs from what was remembered at the
    // last call. To force a redraw, the remembered values must be made different first.
    if (t.state != gDcs.teamState[i] || t.cell != gDcs.teamCell[i])
      DrawIndicator(working ? DCSSHAPE_TEAM_WORKING : DCSSHAPE_TEAM_READY, kTeamIndicatorX + kTeamIndicatorStep * i);
    gDcs.teamState[i] = t.state;
    gDcs.teamCell[i] = t.cell;
    // The grid is redrawn whole on every update, so the markers are too.
    if (!working || !Valid(t.cell) || gDcs.grid.contents[t.cell] == CELL_VOID) continue;
    int32_t x = 0, y = 0;
    DcsCellCorner(t.cell, &x, &y);
    // A party in a burning cell uses the animated shape; elsewhere its marker is still.
    Shape(gDcs.grid.cells[t.cell].fire == 0 ? DCSSHAPE_TEAM : DCSSHAPE_TEAM_FIRE + gDcs.frame, x + 1, y + 1);
  }
  for (int32_t i = 0; i < kPumpsPerShip; ++i) {
    const PumpAssignment p = s.pumps[i];
    if (p.mode == -1) continue;
    const bool pumping = p.mode == PUMP_OUT || p.mode == PUMP_IN;
    // Pumps follow the same scheme as the teams. They are drawn second, so a pump's marker lies
    // over that of a party in the same cell.
    if (p.mode != gDcs.pumpMode[i] || p.cell != gDcs.pumpCell[i])
      DrawIndicator(pumping ? DCSSHAPE_PUMP_WORKING : DCSSHAPE_PUMP_READY, kPumpIndicatorX + kPumpIndicatorStep * i);
    gDcs.pumpMode[i] = p.mode;
    gDcs.pumpCell[i] = p.cell;
    if (!pumping || !Valid(p.cell) || gDcs.grid.contents[p.cell] == CELL_VOID) continue;
    int32_t x = 0, y = 0;
    DcsCellCorner(p.cell, &x, &y);
    // Both pumping directions are animated, each from its own run of shapes, in step with the
    // fires and floods through the shared frame number.
    Shape((p.mode == PUMP_IN ? DCSSHAPE_PUMP_IN : DCSSHAPE_PUMP_OUT) + gDcs.frame, x + 1, y + 1);
  }
}
