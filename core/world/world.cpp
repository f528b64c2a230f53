// Definitions of the world tables and their clean state.
#include "core/world/world.h"

#include <cstring>

#include "core/world/activity.h"
#include "core/world/sight.h"

// Indexed by nation: the first two belong to side 0, the other three to side 1.
const int8_t gNationSide[kNationCount] = {0, 0, 1, 1, 1};

// Static storage starts as zeros, and zero is a real index in many fields, so the tables count as
// empty only after WorldClear.
Ship gShips[kShipSlots];
int16_t gShipCount;
int16_t gSideShipRange[4] = {-1, -1, -1, -1};
int16_t gOwnShipRange[2] = {-1, -1};
int16_t gEnemyShipRange[2] = {-1, -1};
uint8_t gShipClassId[kShipSlots];
uint8_t gShipBlock96[kMaxShips][kShipBlock96Size];
uint8_t gShipAutoFlags[kMaxShips][5];

TaskForce gTaskForces[kSideCount][kTaskForcesPerSide];
Base gBases[kMaxBases];
int32_t gBaseCount;
Contact gContacts[kSideCount][kContactsPerSide];
SubPatrol gSubPatrols[kSideCount][kSubPatrolsPerSide];
uint8_t gActivityFlags[kActivityKinds];

int8_t gPlayerSide;
int32_t gDifficulty;
int16_t gCurrentShip = -1;
int32_t gCurrentUnit = -1;

namespace {

void ClearAircraft(AircraftSlot* slots) {
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    // The reset comes first, as it would wipe the free marks set below.
    slots[i] = AircraftSlot{};
    slots[i].type = kAircraftSlotFree;
    slots[i].mission = kAircraftSlotFree;
  }
}

// A ship slot out of play, with every index field at "none" so that nothing
// that reads a stale slot follows a leftover index.
void ClearShip(Ship& s) {
  // Zeroing the raw bytes requires Ship to stay plain data, without members that own memory. It
  // must precede the -1 values.
  std::memset(&s, 0, sizeof s);
  s.status = SHIPSTATUS_NONE;
  s.taskForce = -1;
  s.orderTarget = -1;
  s.mainTarget = -1;
  s.secondaryTarget = -1;
  s.mainGunType = -1;
  s.secondaryGunType = -1;
  s.torpedoType = -1;
  s.homeBase = -1;
  for (int32_t i = 0; i < kDcTeamsPerShip; ++i) {
    s.dcTeams[i] = DamageControlTeam{kDcTeamNone, 0, 0};
  }
  for (int32_t i = 0; i < kPumpsPerShip; ++i) {
    s.pumps[i] = PumpAssignment{-1, -1};
  }
  ClearAircraft(s.aircraft);
}

void ClearTaskForce(TaskForce& tf) {
  std::memset(&tf, 0, sizeof tf);
  tf.flagship = -1;
  tf.guide = -1;
  tf.orderTarget = -1;
  tf.missionBase = -1;
  for (int32_t i = 0; i < kTfRoutePoints; ++i) {
    // Unused route points are marked by -1 in both fields, since zero could be read as a position.
    tf.route[i] = TfRoutePoint{-1, -1};
  }
}

void ClearBase(Base& b) {
  std::memset(&b, 0, sizeof b);
  b.state = -1;
  b.bombardTarget = -1;
  b.keyBase = -1;
  // Zero would mean a short runway, and for the next two fields an undamaged, primitive airfield;
  // -1 says there is none.
  b.runway = -1;
  b.airfieldDamage = -1;
  b.airfieldFacilities = -1;
  b.airRadar = -1;
  ClearAircraft(b.aircraft);
}

}  // namespace

// Puts every slot out of play before a new world is filled in. gPlayerSide and gDifficulty are not
// assigned here.
void WorldClear() {
  for (Ship& s : gShips) ClearShip(s);
  gShipCount = 0;
  for (int16_t& v : gSideShipRange) v = -1;
  gOwnShipRange[0] = gOwnShipRange[1] = -1;
  gEnemyShipRange[0] = gEnemyShipRange[1] = -1;
  std::memset(gShipClassId, 0, sizeof gShipClassId);
  std::memset(gShipBlock96, 0, sizeof gShipBlock96);

  for (auto& side : gTaskForces) {
    for (TaskForce& tf : side) ClearTaskForce(tf);
  }
  for (Base& b : gBases) ClearBase(b);
  gBaseCount = 0;
  for (auto& side : gContacts) {
    for (Contact& c : side) {
      std::memset(&c, 0, sizeof c);
      // Set after the zeroing, or the slot would lose its free mark.
      c.state = kContactFree;
    }
  }
  for (auto& side : gSubPatrols) {
    for (SubPatrol& p : side) {
      std::memset(&p, 0, sizeof p);
      p.state = -1;
    }
  }

  SightClearTables();

  // The selections are indices too, so they must not outlive the cleared tables.
  gCurrentShip = -1;
  gCurrentUnit = -1;
}
