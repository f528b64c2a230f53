// The flag bridge's bottom panels: CARGO of a task force or a base and FUEL,
// with the sums they show.
#include <cstdio>

#include "core/session.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "map/fb_parts.h"
#include "platform/ctl.h"
#include "platform/gfx.h"

// Computes cargo and fuel figures for the current task force or base and shows them through three
// panels built from tables of rows. gFbCargo and gFbFuel hold what is on show; the controls' text
// functions read them, and FbBottomRefresh replaces them and asks for a redraw when a fresh
// computation differs. FbBottomReset puts in -1 values, which let the next refresh compute at
// once. Fuel is not summed: it describes the one ship that would run dry first.
FbCargoValues gFbCargo;
FbFuelValues gFbFuel;

namespace {

char gText[24];

const char* Decimal(int32_t value) {
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(value));
  return gText;
}

// A pointer to member as template argument makes one function per field, which the row tables can
// then name as a plain CtlTextFn.
template <int32_t FbCargoValues::*kField>
const char* CargoValue(Control*) {
  return Decimal(gFbCargo.*kField);
}
template <int32_t FbFuelValues::*kField>
const char* FuelValue(Control*) {
  return Decimal(gFbFuel.*kField);
}
const char* FuelUsage(Control*) {
  FbFormatUsage(gText, sizeof gText, gFbFuel.usage);
  return gText;
}

bool Afloat(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }

// A label with a framed value to its right.
struct ValueRow {
  const char* label;
  int32_t lx, ly;
  int32_t fx0, fy0, fx1, fy1;
  // Null for a row that is a label alone, as for units and the enemy heading; its frame corners
  // are then unused.
  CtlTextFn value;
};

// A panel's controls: a title bar, then per row a label, a frame and the
// value inside it, linked in order.
template <int kRows>
struct ValuePanel {
  CtlTitleBar title;
  CtlLabel labels[kRows];
  CtlFrame frames[kRows];
  CtlDynamicText values[kRows];

  ValuePanel(const char* name, const ValueRow (&rows)[kRows]) : title{{nullptr, CTL_TITLE_BAR}, name, nullptr} {
    // The links point at this object's own members, so a panel must stay where it was built and
    // not be copied.
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    for (int i = 0; i < kRows; ++i) {
      const ValueRow& r = rows[i];
      labels[i] = CtlLabel{{nullptr, CTL_LABEL}, r.lx, r.ly, r.label, 0, 0};
      add(&labels[i]);
      if (r.value == nullptr) continue;
      frames[i] = CtlFrame{{nullptr, CTL_FRAME}, r.fx0, r.fy0, r.fx1, r.fy1, nullptr};
      add(&frames[i]);
      // The text lies inside its frame: the cargo CAPACITY frame 94, 40, 145, 52 gives the value
      // 95, 43, 144, 50.
      values[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, r.fx0 + 1, r.fy0 + 3, r.fx1 - 1, r.fy1 - 2, r.value, 0, 0,
                                 CTL_ALIGN_RIGHT};
      add(&values[i]);
    }
    last->next = nullptr;
  }
};

constexpr ValueRow kCargoTf[] = {
    {"CAPACITY:", 33, 42, 94, 40, 145, 52, CargoValue<&FbCargoValues::first>},
    {"SUPPLIES:", 168, 42, 226, 40, 277, 52, CargoValue<&FbCargoValues::supplies>},
    {"TROOPS:", 292, 42, 343, 40, 394, 52, CargoValue<&FbCargoValues::troops>}};
// For a base, first holds fuel; for a task force the same field holds cargo capacity, so the label
// has to match the panel.
constexpr ValueRow kCargoBase[] = {
    {"FUEL", 44, 42, 76, 40, 127, 52, CargoValue<&FbCargoValues::first>},
    {"SUPPLIES:", 157, 42, 215, 40, 266, 52, CargoValue<&FbCargoValues::supplies>},
    {"TROOPS:", 292, 42, 343, 40, 394, 52, CargoValue<&FbCargoValues::troops>},
    {"ENEMY FORCES:", 44, 62, 0, 0, 0, 0, nullptr},
    {"SUPPLIES:", 157, 62, 215, 60, 266, 72, CargoValue<&FbCargoValues::enemySupplies>},
    {"TROOPS:", 292, 62, 343, 60, 394, 72, CargoValue<&FbCargoValues::enemyTroops>}};
// Headings above the frames, units to their right.
constexpr ValueRow kFuel[] = {
    {"CAPACITY:", 21, 32, 10, 44, 44, 56, FuelValue<&FbFuelValues::capacity>},
    {"REMAINING", 115, 32, 105, 44, 139, 56, FuelValue<&FbFuelValues::remaining>},
    {"USAGE", 233, 32, 194, 44, 238, 56, FuelUsage},
    {"DURATION", 342, 32, 331, 44, 365, 56, FuelValue<&FbFuelValues::duration>},
    {"TONS", 49, 46, 0, 0, 0, 0, nullptr},
    {"TONS", 144, 46, 0, 0, 0, 0, nullptr},
    {"TONS/HOUR", 242, 46, 0, 0, 0, 0, nullptr},
    {"HOURS", 370, 46, 0, 0, 0, 0, nullptr}};

ValuePanel<3> gCargoTf("CARGO", kCargoTf);
ValuePanel<6> gCargoBase("CARGO", kCargoBase);
ValuePanel<8> gFuel("FUEL", kFuel);

}  // namespace

Dialog gFbCargoTfPanel{0, 349, 429, 90, &gCargoTf.title, &gScreenView, nullptr};
Dialog gFbCargoBasePanel{0, 349, 429, 90, &gCargoBase.title, &gScreenView, nullptr};
Dialog gFbFuelPanel{0, 349, 429, 90, &gFuel.title, &gScreenView, nullptr};

void FbComputeCargo(int32_t tf, int32_t base, FbCargoValues* out) {
  *out = FbCargoValues{};
  // A valid base wins, and tf is then ignored.
  if (base >= 0 && base < gBaseCount) {
    const Base& b = gBases[base];
    *out = {b.fuel, b.supplies, b.troops, b.landedSupplies, b.landedTroops};
    return;
  }
  const int32_t side = gPlayerSide & 1;
  for (int32_t i = gSideShipRange[2 * side]; i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
    if (i < 0) continue;
    const Ship& s = gShips[i];
    if (s.taskForce != tf || !Afloat(s)) continue;
    out->first += s.cargoCapacity;
    out->supplies += s.supplies;
    out->troops += s.troops;
  }
}

void FbComputeFuel(int32_t tf, FbFuelValues* out) {
  *out = FbFuelValues{};
  // The starting limit in hours: a ship that would last longer than this is not chosen, and with
  // no ship chosen the zeros remain.
  float fewest = 100000.0f;
  const int32_t side = gPlayerSide & 1;
  for (int32_t i = gSideShipRange[2 * side]; i <= gSideShipRange[2 * side + 1] && i < gShipCount; ++i) {
    if (i < 0) continue;
    const Ship& s = gShips[i];
    if (s.taskForce != tf || !Afloat(s)) continue;
    float usage = 1.0f;
    // Usage grows in proportion to speed: ordered 30 at cruise 15 with 4 an hour burns 8. A
    // stopped ship, or one without a cruise speed, keeps the rate of 1.
    if (s.orderedSpeed > 0 && s.cruiseSpeed > 0)
      usage = static_cast<float>(s.orderedSpeed) / static_cast<float>(s.cruiseSpeed) * s.fuelPerHour;
    // A ship that burns nothing would last for ever; it never runs dry first.
    if (usage <= 0.0f) continue;
    const float hours = s.fuel / usage;
    // Fuel of 400 at a usage of 8 lasts 50 hours. A tie goes to the later ship, and the four
    // figures are taken together so that they describe the same ship.
    if (hours <= fewest) {
      fewest = hours;
      *out = {static_cast<int32_t>(s.fuelCapacity), static_cast<int32_t>(s.fuel), static_cast<int32_t>(hours), usage};
    }
  }
}

void FbFormatUsage(char* out, int32_t size, float usage) {
  // Four significant digits: 12.3456 becomes 12.35 and 8 stays 8.
  std::snprintf(out, static_cast<size_t>(size), "%.4G", static_cast<double>(usage));
}

void FbBottomReset() {
  gFbCargo = {-1, -1, -1, -1, -1};
  gFbFuel = {-1, -1, -1, -1.0f};
}

void FbBottomRefresh() {
  const int32_t base = FbCurrentBase();
  // While gPassPhase is not 0 the figures are left alone, except after a reset, when -1 asks for a
  // first computation.
  if (gFbBottomMode == FBBOTTOM_CARGO && (gPassPhase == 0 || gFbCargo.first == -1)) {
    FbCargoValues now;
    FbComputeCargo(base >= 0 ? -1 : gCurrentUnit, base, &now);
    if (now.first != gFbCargo.first || now.supplies != gFbCargo.supplies || now.troops != gFbCargo.troops ||
        now.enemySupplies != gFbCargo.enemySupplies || now.enemyTroops != gFbCargo.enemyTroops) {
      gFbCargo = now;
      gFbBottomPanel->redraw = -1;
    }
  }
  // Fuel is figured for a task force alone; a base's fuel appears among its cargo.
  if (gFbBottomMode == FBBOTTOM_FUEL && base < 0 && (gPassPhase == 0 || gFbFuel.capacity == -1)) {
    FbFuelValues now;
    FbComputeFuel(gCurrentUnit, &now);
    if (now.capacity != gFbFuel.capacity || now.remaining != gFbFuel.remaining || now.duration != gFbFuel.duration ||
        now.usage != gFbFuel.usage) {
      gFbFuel = now;
      gFbBottomPanel->redraw = -1;
    }
  }
}
