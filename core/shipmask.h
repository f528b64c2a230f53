// Candidate lists of ships for target pickers and the computer side: a mask
// of gShipCount entries, 0 for a candidate and -1 for a ship left out.
#pragma once

#include <cstdint>

// Clears the mask, runs the steps of the mode and, when gunType is not -1,
// drops the ships beyond that gun's range from the observer.
void ShipFilterTargets(int8_t mode, int16_t side, int16_t observer, int16_t gunType, int16_t* mask);

void ShipMaskAfloat(int16_t* mask);
void ShipMaskSide(int16_t* mask, int16_t side);
void ShipMaskOtherSide(int16_t* mask, int16_t side);
void ShipMaskUnseen(int16_t* mask, int16_t observer);
void ShipMaskNotInTf(int16_t* mask, int16_t side);
void ShipMaskOutOfRange(int16_t* mask, int16_t observer, int16_t gunType);
