// The checks a scenario must pass before it is saved: both sides have an
// active base and ships, no ship is short of fuel, and every ship present
// from the start is in a task force or docked at an active base, every
// later arrival at an active base. The editor runs them before SAVE, the
// data-set builder on every shipped scenario.
#pragma once

#include <cstdint>

#include "core/world/scenfile.h"

// The failure as the notice box shows it: three lines, the ship's name
// where the check is about one ship. ok is true when every check passed.
struct ScenValidation {
  bool ok = true;
  char lines[3][kScenarioLineChars] = {};
};

// One side's ships, in slot order (the editor keeps each side from slot 0).
struct ScenSideShips {
  const ScenarioShip* ships;
  int32_t count;
};

// Checks in the editor's order; the first failure is returned. A ship's fuel
// is compared with its class's capacity in the loaded ship database; fuel
// -1 stands for what the game gives (0.8 x the capacity). A class outside
// the database counts as no capacity (every fuel passes that check).
ScenValidation ScenValidate(const ScenSideShips (&sides)[kSideCount], int32_t baseCount,
                            const Base (&bases)[kMaxBases]);

// The same checks on a whole file image.
ScenValidation ScenValidateImage(const ScenarioImage& image);
