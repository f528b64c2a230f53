#include "core/world/sight.h"

uint8_t gSightMatrix[kMaxShips * kMaxShips];
uint8_t gShipIlluminated[kMaxShips];
uint8_t gShipContactFlag[kMaxShips];
uint8_t gTfSighted[2][kTaskForcesPerSide];
uint8_t gFlightSightMatrix[kMaxFlights * kMaxShips];
int32_t gShipIdentAge[kMaxShips];
int32_t gShipContactNo[kMaxShips];
int32_t gContactCounter[2];
int32_t gQuietPasses[2];
int16_t gSurpriseCount;
uint8_t gSurpriseHeld;
int16_t gTorpSpotCooldown;

// BB 0, CA 1, CL 1, CL2 1, DD 2, CV 0, TR 1, CS 1.
const int8_t gTypeSizeClass[kShipTypeCount] = {0, 1, 1, 1, 2, 0, 1, 1};
