// The ship bridge's GUNNERY panel: AUTO or MANUAL, the anti-aircraft guns,
// the directors and turrets by state, the rounds left, the two gunnery
// targets with their condition, SET TARGET and FIRE or HOLD.
#include <cstring>

#include "core/game.h"
#include "core/snd.h"
#include "core/txt.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "sim/gun.h"
#include "stations/brg.h"
#include "stations/brg_parts.h"

namespace {

// Shared buffer behind BrgConditionText. Its longest text, "LISTING:" padded to 15 characters plus
// "STBD/AFT", needs 24 bytes with the terminator, so a longer wording must still fit in 40.
char gCondition[40];

// Snapshot taken by BrgDrawGunnery. The text functions for directors, turrets and rounds read it,
// so a redraw shows the same figures that were compared.
BrgGunneryFigures gShown;
// Compared whole with memcmp, so a new field must not bring in padding bytes, whose contents are
// undefined and could make equal records look different.
struct TargetShown {
  int32_t ship;
  BrgTargetFigures figures;
};
TargetShown gTargets[2];

int16_t TargetOf(const Ship& s, int32_t k) { return k == 0 ? s.mainTarget : s.secondaryTarget; }

// Reads the ship directly at drawing time, as the AA guns are not part of gShown.
template <int kClass>
const char* AaGuns(Control*) {
  const Ship* s = BrgShip();
  return s == nullptr ? "" : BrgDecimal(s->aaGuns[kClass]);
}
template <int kState>
const char* Directors(Control*) {
  return BrgDecimal(gShown.directors[kState]);
}
template <int kState>
const char* Mounts(Control*) {
  return BrgDecimal(gShown.mounts[kState]);
}
const char* Rounds(Control*) { return BrgDecimal(gShown.roundsPercent); }
template <int kTarget>
const char* TargetName(Control*) {
  // An index outside the ship table, including the -2 that BrgGunneryActivate stores, is caught
  // here before it can reach the label lookup.
  const int32_t t = gTargets[kTarget].ship;
  if (t < 0 || t >= gShipCount) return "NO TARGET";
  return BrgUpper(TxtShipLabel(static_cast<int16_t>(gPlayerSide & 1), static_cast<int16_t>(t)));
}
template <int kTarget>
const char* TargetSpeed(Control*) {
  const int32_t v = gTargets[kTarget].figures.speed;
  // BrgComputeTarget leaves -1 when there is no target or the target has sunk, and the field then
  // stays blank instead of showing a number.
  return v == -1 ? "" : BrgDigits(v, 2);
}
template <int kTarget>
const char* TargetCourse(Control*) {
  const int32_t v = gTargets[kTarget].figures.course;
  return v == -1 ? "" : BrgDigits(v, 3);
}
template <int kTarget, int kLine>
const char* TargetCondition(Control*) {
  return BrgConditionText(gTargets[kTarget].figures.codes[kLine]);
}

RadioItem gFireItems[2] = {{57, 396, "Fire", 0, 0}, {114, 396, "Hold", 0, 0}};
// Each control here names the one defined before it as its next, so the chain runs from the title
// bar through SET TARGET 2, SET TARGET 1 and gFire to gAuto, which ends it until the constructor
// of Controls appends the fixed controls.
CtlRadioGroup gAuto{{nullptr, CTL_RADIO_GROUP}, 2, gBrgAutoItems, BrgToggleAutoGunnery};
CtlRadioGroup gFire{{&gAuto, CTL_RADIO_GROUP}, 2, gFireItems, BrgFireHoldRadio};
CtlButton gTarget1{{&gFire, CTL_BUTTON}, 53, 268, 105, "SET TARGET 1....", BrgSetTarget1, 0, 0, 0};
CtlButton gTarget2{{&gTarget1, CTL_BUTTON}, 53, 367, 105, "SET TARGET 2....", BrgSetTarget2, 0, 0, 0};

constexpr BrgFrameRow kFrames[] = {{7, 64, 202, 94, "AA GUNS"},     {7, 100, 102, 150, "DIRECTORS:"},
                                   {106, 100, 202, 150, "TURRETS:"}, {7, 158, 202, 192, "AMMO:"},
                                   {7, 200, 202, 290, "TARGET 1"},   {7, 298, 202, 388, "TARGET 2"}};
constexpr BrgLabelRow kLabels[] = {
    {14, 77, "Large"},  {160, 77, "Small"},  {12, 112, "ACTIVE:"}, {12, 126, "Damaged"},  {12, 140, "Destroyed"},
    {110, 112, "ACTIVE:"}, {110, 126, "Damaged"}, {110, 140, "Destroyed"}, {14, 176, "ROUNDS REMAINING:"},
    {170, 176, "%"},    {14, 211, "NAME:"}, {14, 224, "Speed"},  {100, 224, "COURSE:"}, {14, 237, "Status"},
    {14, 310, "NAME:"}, {14, 324, "Speed"}, {100, 324, "COURSE:"}, {14, 336, "Status"}};
constexpr BrgTextRow kTexts[] = {{58, 77, 78, AaGuns<0>, CTL_ALIGN_CENTRE},
                                 {82, 77, 102, AaGuns<1>, CTL_ALIGN_CENTRE},
                                 {106, 77, 126, AaGuns<2>, CTL_ALIGN_CENTRE},
                                 {130, 77, 150, AaGuns<3>, CTL_ALIGN_CENTRE},
                                 {70, 112, 98, Directors<0>, CTL_ALIGN_RIGHT},
                                 {70, 126, 98, Directors<1>, CTL_ALIGN_RIGHT},
                                 {70, 140, 98, Directors<2>, CTL_ALIGN_RIGHT},
                                 {168, 112, 198, Mounts<0>, CTL_ALIGN_RIGHT},
                                 {168, 126, 198, Mounts<1>, CTL_ALIGN_RIGHT},
                                 {168, 140, 198, Mounts<2>, CTL_ALIGN_RIGHT},
                                 {130, 176, 166, Rounds, CTL_ALIGN_RIGHT},
                                 {50, 211, 198, TargetName<0>},
                                 {56, 224, 80, TargetSpeed<0>},
                                 {150, 224, 180, TargetCourse<0>},
                                 {56, 240, 198, TargetCondition<0, 0>},
                                 {56, 251, 198, TargetCondition<0, 1>},
                                 {50, 310, 198, TargetName<1>},
                                 {56, 324, 80, TargetSpeed<1>},
                                 {150, 324, 180, TargetCourse<1>},
                                 {56, 339, 198, TargetCondition<1, 0>},
                                 {56, 350, 198, TargetCondition<1, 1>}};

struct Controls {
  CtlTitleBar title{{&gTarget2, CTL_TITLE_BAR}, "GUNNERY", nullptr};
  // The three numbers are the row counts of kFrames, kLabels and kTexts, and have to change with
  // those tables.
  BrgStaticControls<6, 18, 21> fixed{kFrames, kLabels, kTexts};
  Controls() {
    // The radios and buttons are linked backwards from SET TARGET 2 to AUTO.
    fixed.Link(&gAuto);
  }
};
Controls gControls;

void TargetButtonStates() {
  // The index is tested first because gCurrentShip may be negative, and the flag table must not be
  // read then. With no ship the buttons stay enabled, and SetTarget makes its own check.
  const bool automatic = gCurrentShip >= 0 && gShipAutoFlags[gCurrentShip][kShipAutoGunnery] == 1;
  gTarget1.disabled = gTarget2.disabled = automatic ? 1 : 0;
}

// Starts a target choice without changing any target: it lists the other side's ships (player side
// 0 lists side 1), records which target is being set, puts the map in ship-picking mode and
// returns the number of the selection panel. A return of 0 means that nothing was started.
int32_t SetTarget(int32_t pending) {
  if (!BrgShipTakesOrders()) return 0;
  BrgListShipsOfSide(1 - (gPlayerSide & 1), 1);
  gBrgPendingOrder = pending;
  gMapClickMode = MAPMODE_PICK_SHIP;
  return BRGPANEL_SELECT_SHIP;
}

}  // namespace

Dialog gBrgGunneryPanel{429, 19, 211, 420, &gControls.title, &gScreenView, nullptr};

// The ship index is used unchecked, so the caller must pass a valid one; BrgDrawGunnery does so by
// calling BrgShip first.
void BrgComputeGunnery(int16_t ship, BrgGunneryFigures* out) {
  *out = BrgGunneryFigures{};
  out->fireHold = gShipFireHold[ship];
  // The pointer is tested along with the count, so a ship with a count but no array simply yields
  // zeros.
  for (int32_t k = 0; k < gShipDirectorCount[ship] && gShipDirectors[ship] != nullptr; ++k) {
    const int32_t state = gShipDirectors[ship][k].damage;
    // The state is used as an array index, so a value outside 0 to 2 is left uncounted.
    if (state >= 0 && state <= 2) ++out->directors[state];
  }
  for (int32_t k = 0; k < gShipGunMountCount[ship] && gShipGunMounts[ship] != nullptr; ++k) {
    const int32_t state = gShipGunMounts[ship][k].damage;
    if (state >= 0 && state <= 2) ++out->mounts[state];
  }
  // The sums are 64 bits wide so that multiplying by 100 cannot overflow. The three ammunition
  // kinds of all magazines are pooled and the division rounds down: 150 rounds of 400 give 15000 /
  // 400 = 37.
  int64_t rounds = 0, capacity = 0;
  for (int32_t k = 0; k < gShipMagazineCount[ship] && gShipMagazines[ship] != nullptr; ++k) {
    const Magazine& m = gShipMagazines[ship][k];
    for (int32_t a = 0; a < 3; ++a) {
      rounds += m.rounds[a];
      capacity += m.capacity[a];
    }
  }
  // Magazines that hold nothing at all have no rounds left to show.
  out->roundsPercent = capacity > 0 ? static_cast<int32_t>(rounds * 100 / capacity) : 0;
}

// Fills up to two condition codes, then speed and course. An entry still at -1 is shown blank.
void BrgComputeTarget(int16_t target, BrgTargetFigures* out) {
  *out = BrgTargetFigures{{-1, -1}, -1, -1};
  if (target < 0 || target >= gShipCount) return;
  const Ship& t = gShips[target];
  // The next free code slot. At most one code is stored before the list is worked out, so c never
  // passes 1 and codes stays within its two entries.
  int32_t c = 0;
  if (t.status == SHIPSTATUS_SUNK) {
    out->codes[c] = 1;
    return;
  }
  if (t.status == SHIPSTATUS_SINKING) {
    // A sinking ship skips the fire search, which leaves the second line for its list.
    out->codes[c++] = 2;
  } else {
    const int32_t n = gShipGridDims[target][0] * gShipGridDims[target][1] * gShipGridDims[target][2];
    const int16_t* cells = gShipCells[target];
    const CompartmentCell* states = gShipCellStates[target];
    for (int32_t i = 0; cells != nullptr && states != nullptr && i < n; ++i) {
      if (cells[i] != CODE_VOID && states[i].fire > 0) {
        out->codes[c++] = 3;
        // One burning compartment is enough, and stopping here also keeps a second fire from
        // taking the slot meant for the list.
        break;
      }
    }
  }
  // Bit 4 marks a list, 8 port and 16 starboard, so 12 is a list to port and 20 one to starboard.
  if (t.floodMomentRows < 0) out->codes[c] = 12;
  if (t.floodMomentRows > 0) out->codes[c] = 20;
  // The forward (32) and aft (64) bits are added only to a list code already set, since OR-ing
  // bits into -1 would leave it at -1. Port and forward give 12 | 0x24 = 44, shown as PORT/FWD.
  if (out->codes[c] != -1) {
    if (t.floodMomentColumns > 0) out->codes[c] |= 0x24;
    if (t.floodMomentColumns < 0) out->codes[c] |= 0x44;
  }
  out->speed = t.speed;
  out->course = static_cast<int32_t>(t.heading);
}

// Codes 1 to 3 are whole values, and larger ones are read as bits. The list text sits in
// gCondition, so the returned pointer must be used before the next call overwrites it.
const char* BrgConditionText(int32_t code) {
  switch (code) {
    case -1: return "";
    case 1: return "SUNK";
    case 2: return "SINKING";
    case 3: return "ON FIRE";
    default: break;
  }
  if ((code & 4) == 0) return "";
  std::strcpy(gCondition, "LISTING:       ");
  if ((code & 8) != 0) {
    std::strcat(gCondition, "PORT/");
  } else if ((code & 16) != 0) {
    std::strcat(gCondition, "STBD/");
  }
  if ((code & 32) != 0) {
    std::strcat(gCondition, "FWD");
  } else if ((code & 64) != 0) {
    std::strcat(gCondition, "AFT");
  }
  const size_t n = std::strlen(gCondition);
  // Without a forward or aft part the text ends in a slash, as with code 12, and the slash is cut
  // off here.
  if (n > 0 && gCondition[n - 1] == '/') gCondition[n - 1] = 0;
  return gCondition;
}

void BrgGunneryActivate() {
  const int32_t combat = gGameOptions.autoCombat != 0 ? 1 : 0;
  gBrgAutoItems[0].disabled = gBrgAutoItems[1].disabled = combat;
  gFireItems[0].disabled = gFireItems[1].disabled = combat;
  TargetButtonStates();
  // Counts and percentages are never negative, so these values cannot equal a computed set, and
  // the first BrgDrawGunnery with a ship asks for a redraw.
  gShown = BrgGunneryFigures{-1, {-1, -1, -1}, {-1, -1, -1}, -1};
  for (TargetShown& t : gTargets) t = TargetShown{-2, {{-1, -1}, -1, -1}};
  BrgDrawGunnery();
}

// Paints nothing itself: it refreshes the snapshots and marks the panel for redraw only when
// something differs. fireHold is among the compared figures, so a change to it also brings the
// radio up to date.
void BrgDrawGunnery() {
  const Ship* s = BrgShip();
  if (s == nullptr) return;
  BrgGunneryFigures now;
  BrgComputeGunnery(gCurrentShip, &now);
  bool changed = std::memcmp(&now, &gShown, sizeof now) != 0;
  gShown = now;
  for (int32_t k = 0; k < 2; ++k) {
    TargetShown seen{TargetOf(*s, k), {}};
    BrgComputeTarget(static_cast<int16_t>(seen.ship), &seen.figures);
    // The comparison has to come before the snapshot is overwritten. Both targets are processed
    // even once a change is known, so neither goes stale.
    if (std::memcmp(&seen, &gTargets[k], sizeof seen) != 0) changed = true;
    gTargets[k] = seen;
  }
  if (changed) gBrgGunneryPanel.redraw = -1;
}

// With set at zero this only reports the current choice; otherwise item 0 selects AUTO.
int32_t BrgToggleAutoGunnery(int32_t set, Control*, int32_t item) {
  if (BrgShip() == nullptr) return 0;
  uint8_t& automatic = gShipAutoFlags[gCurrentShip][kShipAutoGunnery];
  if (set != 0) {
    SndPlayEffect(9, 64, 64);
    automatic = item == 0 ? 1 : 0;
    // Going to AUTO also sets every director's acquisition and every mount's control to 1. Going
    // back to MANUAL leaves those settings as they are.
    if (automatic == 1) {
      for (int32_t k = 0; k < gShipDirectorCount[gCurrentShip] && gShipDirectors[gCurrentShip] != nullptr; ++k)
        gShipDirectors[gCurrentShip][k].acquisition = 1;
      for (int32_t k = 0; k < gShipGunMountCount[gCurrentShip] && gShipGunMounts[gCurrentShip] != nullptr; ++k)
        gShipGunMounts[gCurrentShip][k].control = 1;
    }
    TargetButtonStates();
    gBrgGunneryPanel.redraw = -1;
  }
  return BrgAutoItem(automatic);
}

int32_t BrgFireHoldRadio(int32_t set, Control*, int32_t item) {
  if (BrgShip() == nullptr) return 0;
  // Fire is item 0 and Hold item 1, so the stored flag doubles as the radio's item number and can
  // be returned unchanged.
  if (set != 0) gShipFireHold[gCurrentShip] = item == 1 ? 1 : 0;
  return gShipFireHold[gCurrentShip];
}

// The negative codes tell the two targets apart while the map pick is pending: -2 for the main
// target, -3 for the secondary.
int32_t BrgSetTarget1(Control*) { return SetTarget(-2); }
int32_t BrgSetTarget2(Control*) { return SetTarget(-3); }
