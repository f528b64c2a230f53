/*
 * Decides whether a scenario may be saved and words the first failure for the notice box.
 * ScenValidateImage cuts the file's ship list into one run per side and passes them to
 * ScenValidate, which looks at the bases first and then at each side's ships in order, fuel before
 * assignment. The ship database must be loaded beforehand, as fuel limits come from its class
 * templates.
 */
#include "core/world/scen_validate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/world/db.h"

namespace {

ScenValidation Fail(const char* line1, const char* line2, const char* line3) {
  ScenValidation v;
  v.ok = false;
  std::snprintf(v.lines[0], sizeof v.lines[0], "%s", line1);
  std::snprintf(v.lines[1], sizeof v.lines[1], "%s", line2);
  std::snprintf(v.lines[2], sizeof v.lines[2], "%s", line3);
  return v;
}

float FuelCapacity(int32_t cls) {
  ShipClassLayout layout;
  if (!DbClassLayout(cls, layout)) return 0.0f;
  Ship tmpl;
  std::memcpy(&tmpl, DbClassRecord(cls) + layout.templateAt, sizeof tmpl);
  return tmpl.fuelCapacity;
}

// A base index names an active base only inside the table.
bool BaseActive(const Base (&bases)[kMaxBases], int32_t base) {
  return base >= 0 && base < kMaxBases && bases[base].state == 0;
}

// The name as the box shows it, whatever the record holds.
void NameOf(const ScenarioShip& ship, char (&out)[sizeof(ScenarioShip::name) + 1]) {
  // A record's name may fill its field without a 0, so the output has one byte more for the
  // terminator.
  std::memcpy(out, ship.name, sizeof ship.name);
  out[sizeof ship.name] = '\0';
}

}  // namespace

ScenValidation ScenValidate(const ScenSideShips (&sides)[kSideCount], int32_t baseCount,
                            const Base (&bases)[kMaxBases]) {
  bool sideHasBase[kSideCount] = {false, false};
  // The clamp keeps the walk inside the table whatever count the caller passes.
  const int32_t walked = std::clamp(baseCount, 0, kMaxBases);
  for (int32_t b = 0; b < walked; ++b) {
    const int32_t nation = bases[b].nation;
    if (bases[b].state == 0 && nation >= 0 && nation < kNationCount) sideHasBase[gNationSide[nation]] = true;
  }
  if (!sideHasBase[0] || !sideHasBase[1]) return Fail("AT LEAST ONE BASE MUST BE ACTIVATED", "FOR EACH SIDE", "");

  for (const ScenSideShips& side : sides) {
    if (side.count <= 0 || side.ships == nullptr) return Fail("YOU MUST HAVE SHIPS ON BOTH SIDES", "", "");
    for (int32_t i = 0; i < side.count; ++i) {
      const ScenarioShip& ship = side.ships[i];
      char name[sizeof ship.name + 1];
      NameOf(ship, name);
      const float capacity = FuelCapacity(ship.shipClass);
      const int32_t fuelField = ship.fuel;
      // The limit is a third of the capacity: for 300, a fuel of 99 fails and 100 passes, while -1
      // counts as 240 and passes.
      const float fuel = fuelField == -1 ? 0.8f * capacity : static_cast<float>(fuelField);
      if (fuel < capacity / 3.0f) return Fail(name, "LOW FUEL ERROR.", "");
      const int32_t base = ship.base;
      // A ship at sea from the start needs a task force. Every other ship needs an active base, so
      // a later arrival with base -1 fails in the branch below.
      if (ship.arrivalDelay < 1 && base == -1) {
        if (ship.taskForce < 0 || ship.taskForce >= kTaskForcesPerSide) {
          return Fail(name, "NOT ASSIGNED TO A VALID TASK FORCE.", "CHECK ALL ASSIGNMENTS.");
        }
      } else if (!BaseActive(bases, base)) {
        return Fail(name, "ASSIGNED TO AN INACTIVE BASE.", "CHECK ALL ASSIGNMENTS.");
      }
    }
  }
  return ScenValidation{};
}

ScenValidation ScenValidateImage(const ScenarioImage& image) {
  const ScenarioHeader& h = image.header;
  ScenSideShips sides[kSideCount] = {};
  for (int32_t s = 0; s < kSideCount; ++s) {
    const int32_t first = h.sideRange[2 * s];
    const int32_t last = h.sideRange[2 * s + 1];
    // A skipped side keeps its null pointer and count 0, which ScenValidate reports as missing
    // ships. Negative values are ruled out before the cast to size_t.
    if (first < 0 || last < first || static_cast<size_t>(last) >= image.ships.size()) continue;
    sides[s] = ScenSideShips{image.ships.data() + first, last - first + 1};
  }
  return ScenValidate(sides, image.tail.baseCount, image.tail.bases);
}
