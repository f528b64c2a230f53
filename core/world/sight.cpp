/*
 * Holds the sighting tables and counters shared by the code that fills and reads them, and resets
 * them for a new battle.
 */
#include "core/world/sight.h"

#include <cstring>

// Flat, one row of targets per observer: with 200 ships, observer 2 and target 5 meet at 2 * 200 +
// 5 = 405.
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

void SightClearTables() {
  // Each table is cleared at full size, whatever the number of ships in play.
  std::memset(gSightMatrix, 0, sizeof gSightMatrix);
  std::memset(gShipIlluminated, 0, sizeof gShipIlluminated);
  std::memset(gShipContactFlag, 0, sizeof gShipContactFlag);
  std::memset(gTfSighted, 0, sizeof gTfSighted);
  std::memset(gFlightSightMatrix, 0, sizeof gFlightSightMatrix);
  std::memset(gShipIdentAge, 0, sizeof gShipIdentAge);
  std::memset(gShipContactNo, 0, sizeof gShipContactNo);
  gContactCounter[0] = gContactCounter[1] = 0;
  gQuietPasses[0] = gQuietPasses[1] = 20;
  gSurpriseHeld = 0;
  gTorpSpotCooldown = 0;
}
