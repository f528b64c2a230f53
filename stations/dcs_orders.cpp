// The orders of manual damage control on the selected compartment, checked
// against the ship and the cell as they stand, and the DAMAGE REPORT texts
// that describe the compartment.
#include <cstdio>
#include <cstring>

#include "core/snd.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/shiparrays.h"
#include "core/world/words.h"
#include "sim/dmg.h"
#include "stations/dcs.h"
#include "stations/dcs_parts.h"

namespace {

// Carries out orders by writing team and pump records in gShips for the cell that DcsSelected
// returns. DcsOrderAllowed is the common gate: each order asks it again before writing, so a
// button left enabled by an older state does nothing. The gate relies on DcsWorkingParty, which
// numbers teams and pumps in one row. An accepted order plays a sound and sets
// gDcs.refreshPending, leaving the redraw to the station.
constexpr int32_t kSoundOrder = 17;
constexpr int32_t kRepairSeconds = 600;
constexpr int32_t kFireSecondsPerLevel = 250;
constexpr int32_t kExtraSeconds = 250;
constexpr int32_t kNormalDamageControl = 2;

// Shared by the texts below that are formatted here, so a returned pointer keeps its text only
// until the next of them formats.
char gText[48];

bool Afloat() {
  if (gDcs.ship < 0) return false;
  const int8_t status = gShips[gDcs.ship].status;
  return status != SHIPSTATUS_SINKING && status != SHIPSTATUS_SUNK && status != SHIPSTATUS_NONE;
}

int32_t FirstReadyTeam() {
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k)
    if (gShips[gDcs.ship].dcTeams[k].state == kDcTeamReady) return k;
  return -1;
}

int32_t FirstReadyPump() {
  for (int32_t k = 0; k < kPumpsPerShip; ++k)
    if (gShips[gDcs.ship].pumps[k].mode == PUMP_READY) return k;
  return -1;
}

bool Pumping(const PumpAssignment& p) { return p.mode == PUMP_OUT || p.mode == PUMP_IN; }

void SetPump(int32_t mode) {
  const int32_t order = mode == PUMP_OUT ? DCSORDER_PUMP_OUT : DCSORDER_PUMP_IN;
  if (!DcsOrderAllowed(order)) return;
  const int32_t k = FirstReadyPump();
  if (k < 0) return;
  gShips[gDcs.ship].pumps[k] = {static_cast<int8_t>(mode), static_cast<int16_t>(DcsSelected())};
  SndPlayEffect(kSoundOrder, 64, 64);
  gDcs.refreshPending = true;
}

}  // namespace

// Teams give 0 to kDcTeamsPerShip - 1 and pumps follow from kDcTeamsPerShip, so callers tell them
// apart with one comparison and subtract to get the pump's index. -1 means nobody is at work
// there.
int32_t DcsWorkingParty(int32_t cell) {
  if (gDcs.ship < 0 || cell < 0) return -1;
  const Ship& s = gShips[gDcs.ship];
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k)
    if (s.dcTeams[k].state == kDcTeamWorking && s.dcTeams[k].cell == cell) return k;
  for (int32_t k = 0; k < kPumpsPerShip; ++k)
    if (Pumping(s.pumps[k]) && s.pumps[k].cell == cell) return kDcTeamsPerShip + k;
  return -1;
}

bool DcsOrderAllowed(int32_t order) {
  const int32_t cell = DcsSelected();
  if (cell < 0 || !Afloat() || gShipAutoFlags[gDcs.ship][kShipAutoDamageControl] != 0) return false;
  // A cell with a party at work takes no second one: RELEASE is then the sole order allowed.
  if (DcsWorkingParty(cell) >= 0) return order == DCSORDER_RELEASE;
  const CompartmentCell& c = gDcs.grid.cells[cell];
  const int32_t flooding = DcsFlooding(c);
  switch (order) {
    case DCSORDER_ASSIGN:
      return FirstReadyTeam() >= 0 && (c.state == CELLSTATE_DAMAGED || DcsHoled(c) || c.fire > 0);
    case DCSORDER_PUMP_OUT:
    case DCSORDER_PUMP_IN: {
      // Cells are numbered deck by deck, so with 30 cells a deck and 4 decks the bottom deck is
      // cells 90 to 119.
      const bool bottom = cell / gDcs.grid.perDeck == gDcs.grid.decks - 1;
      if (!bottom || FirstReadyPump() < 0) return false;
      // Pumping out needs a cell without holes, whereas pumping in asks nothing about holes but
      // refuses a cell with flooding above zero.
      if (order == DCSORDER_PUMP_OUT) return flooding != 0 && !DcsHoled(c);
      const int32_t content = gDcs.grid.contents[cell];
      return !(content >= CELL_SCREW && content < CELL_STEERING) && flooding <= 0;
    }
    default:
      return false;  // RELEASE needs a party at work
  }
}

void DcsAssignTeam() {
  if (!DcsOrderAllowed(DCSORDER_ASSIGN)) return;
  const int32_t cell = DcsSelected();
  const int32_t k = FirstReadyTeam();
  if (k < 0 || DmgFindRepairTeam(gDcs.ship, cell) >= 0) return;
  const int32_t fire = gDcs.grid.cells[cell].fire;
  // A fire alone decides the base time when there is one; holes or damage without fire take the
  // flat kRepairSeconds.
  int32_t t = (fire > 0 ? kFireSecondsPerLevel * fire : kRepairSeconds) + RandBelow(kExtraSeconds);
  // The side's damage-control setting: 0 takes 160 % of the time, 4 40 %.
  const int32_t s = CustGet(CUST_DAMAGE_CONTROL, ShipSide(gDcs.ship));
  // A fire of level 2 with a random part of 100 gives 600 seconds. Setting 3 then takes off 30 %,
  // leaving 420, and setting 1 adds 30 %, giving 780.
  if (s != kNormalDamageControl) t -= (30 * s - 60) * t / 100;
  gShips[gDcs.ship].dcTeams[k] = {kDcTeamWorking, static_cast<int16_t>(cell), static_cast<int16_t>(t)};
  SndPlayEffect(kSoundOrder, 64, 64);
  gDcs.refreshPending = true;
}

void DcsRelease() {
  if (!DcsOrderAllowed(DCSORDER_RELEASE)) return;
  const int32_t party = DcsWorkingParty(DcsSelected());
  Ship& s = gShips[gDcs.ship];
  if (party < kDcTeamsPerShip) {
    // The record is copied so that its countdown is kept; just the state and the cell are reset.
    DamageControlTeam t = s.dcTeams[party];
    t.state = kDcTeamReady;
    t.cell = 0;
    s.dcTeams[party] = t;
  } else {
    s.pumps[party - kDcTeamsPerShip] = {PUMP_READY, -1};
  }
  SndPlayEffect(kSoundOrder, 64, 64);
  gDcs.refreshPending = true;
}

void DcsPumpOut() { SetPump(PUMP_OUT); }
void DcsPumpIn() { SetPump(PUMP_IN); }

const char* DcsLocationText(int32_t cell) {
  if (cell < 0 || gDcs.ship < 0) return "NONE";
  const int32_t code = gDcs.grid.contents[cell];
  const int32_t mount = code - CELL_TURRET;
  if (code >= CELL_TURRET && code < CELL_TORP_MOUNT && mount < gShipGunMountCount[gDcs.ship] &&
      gShipGunMounts[gDcs.ship] != nullptr) {
    const GunMount* mounts = gShipGunMounts[gDcs.ship];
    const int8_t kind = mounts[mount].gunType;
    // Turrets are numbered within their gun type: the count of earlier mounts of the same type is
    // added to '1' for the main guns or 'A' for others. With types main, other, main, the third
    // mount reads TURRET 2.
    int32_t n = 0;
    for (int32_t m = 0; m < mount; ++m)
      if (mounts[m].gunType == kind) ++n;
    const char first = kind == gShips[gDcs.ship].mainGunType ? '1' : 'A';
    std::snprintf(gText, sizeof gText, "TURRET %c    ", static_cast<char>(first + n));
    return gText;
  }
  return WordText(kWordCellLong + code);
}

const char* DcsFireFloodText(int32_t cell) {
  if (cell < 0 || gDcs.ship < 0) return "";
  const CompartmentCell& c = gDcs.grid.cells[cell];
  if (c.fire > 0) return WordText(kWordFire + c.fire);
  if (DcsFlooding(c) <= 0) return "";
  std::snprintf(gText, sizeof gText, "FLOODING%d%%", static_cast<int>(DcsFlooding(c)));
  return gText;
}

const char* DcsHolesText(int32_t cell) {
  if (cell < 0 || gDcs.ship < 0) return "";
  const CompartmentCell& c = gDcs.grid.cells[cell];
  if (!DcsHoled(c)) return "";
  std::strcpy(gText, "HOLES: ");
  static constexpr const char* kSides[4] = {"F/", "S/", "A/", "P/"};
  for (int32_t side = 0; side < 4; ++side)
    if (c.holes[side] != 0) std::strcat(gText, kSides[side]);
  // Cuts the slash after the last side, so holes on the first and third sides read "HOLES: F/A".
  gText[std::strlen(gText) - 1] = 0;
  return gText;
}

const char* DcsPartyText(int32_t cell) {
  const int32_t party = DcsWorkingParty(cell);
  if (party < 0) return "";
  const Ship& s = gShips[gDcs.ship];
  if (party >= kDcTeamsPerShip) return WordText(kWordPump + s.pumps[party - kDcTeamsPerShip].mode);
  int32_t seconds = s.dcTeams[party].workCountdown;
  if (seconds < 0) seconds = 0;
  // 420 seconds read 07:00. Minutes are taken modulo 100 to keep them to two digits.
  std::snprintf(gText, sizeof gText, "DC Party%02d:%02d", static_cast<int>(seconds / 60 % 100),
                static_cast<int>(seconds % 60));
  return gText;
}
