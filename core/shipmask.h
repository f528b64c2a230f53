// Candidate lists of ships for target pickers and the computer side: a mask
// of gShipCount entries, 0 for a candidate and -1 for a ship left out.
#pragma once

#include <cstdint>

#include "core/world/world.h"

// Clears the mask, runs the steps of the mode and, when gunType is not -1,
// drops the ships beyond that gun's range from the observer.
void ShipFilterTargets(int8_t mode, int16_t side, int16_t observer, int16_t gunType, int16_t* mask);

void ShipMaskAfloat(int16_t* mask);
void ShipMaskSide(int16_t* mask, int16_t side);
void ShipMaskOtherSide(int16_t* mask, int16_t side);
void ShipMaskUnseen(int16_t* mask, int16_t observer);
void ShipMaskNotInTf(int16_t* mask, int16_t side);
void ShipMaskOutOfRange(int16_t* mask, int16_t observer, int16_t gunType);

// The SELECT SHIP list: one row per candidate of the mask, then NO TARGET.
inline constexpr int32_t kPickerRowBytes = 32;
extern char gPickerRows[kMaxShips + 1][kPickerRowBytes];

// Lets the player pick one candidate of the mask: its index, or -1 for
// NO TARGET or CANCEL.
int16_t ShipPickTargetDialog(int16_t* mask);
// The same dialog with its top-left corner at (x, y) for this one pick.
int16_t ShipPickTargetDialogAt(int16_t* mask, int32_t x, int32_t y);
