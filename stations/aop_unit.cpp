// The unit the air-ops station works on and the texts its panels and
// dialogs share.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/world/cust.h"
#include "core/world/words.h"
#include "stations/aop_parts.h"

// Resolves the current unit and moves its deck state, timer, capacities and aircraft slots between
// the ship or base record and one common AopBlock. Unit numbers below kMaxShips index gShips, and
// numbers from 200 index gBases after 200 is taken off. AopReadBlock returns a copy, so a change
// made in a block reaches the record only through AopWriteBlock. Other functions format mission,
// ordnance and number texts into the caller's buffers.
int32_t AopUnit() { return AirCurrentUnit(); }

bool AopUnitIsBase() { return AopUnit() >= 200; }

AopBlock AopReadBlock(int32_t unit) {
  AopBlock b{};
  // Matters for a unit that is neither ship nor base: its slots then read as free. The branches
  // below overwrite it.
  for (AircraftSlot& s : b.slots) s = {kAircraftSlotFree, 0, 0, 0, 0, 255};
  if (unit >= 0 && unit < kMaxShips) {
    const Ship& s = gShips[unit];
    b = {s.readyMode, s.readyCountdown, s.hangarCapacity, s.launchCapacity, s.landingCapacity, {}};
    for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) b.slots[i] = s.aircraft[i];
  } else if (unit >= 200 && unit < 200 + kMaxBases) {
    const Base& s = gBases[unit - 200];
    b = {s.readyMode, s.readyCountdown, s.airOpsValues[0], s.airOpsValues[1], s.airOpsValues[2], {}};
    for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) b.slots[i] = s.aircraft[i];
  }
  return b;
}

// Capacities are not written back; through a block they are read-only.
void AopWriteBlock(int32_t unit, const AopBlock& b) {
  if (unit >= 0 && unit < kMaxShips) {
    Ship& s = gShips[unit];
    s.readyMode = b.state;
    s.readyCountdown = b.timer;
    for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) s.aircraft[i] = b.slots[i];
  } else if (unit >= 200 && unit < 200 + kMaxBases) {
    Base& s = gBases[unit - 200];
    s.readyMode = b.state;
    s.readyCountdown = b.timer;
    for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) s.aircraft[i] = b.slots[i];
  }
}

bool AopUnitCanOperate() {
  const int32_t unit = AopUnit();
  if (unit >= 200) return AirBaseCanOperate(static_cast<int16_t>(unit - 200)) != 0;
  return unit >= 0 && AirShipCanOperate(static_cast<int16_t>(unit)) != 0;
}

int8_t AopUnitNation() {
  const int32_t unit = AopUnit();
  if (unit >= 0 && unit < kMaxShips) return gShips[unit].nation;
  if (unit >= 200 && unit < 200 + kMaxBases) return gBases[unit - 200].nation;
  return -1;
}

// The nation comes from the current unit, so the slot must be one of its own.
const AircraftType* AopSlotType(const AircraftSlot& slot) {
  if (slot.type == kAircraftSlotFree) return nullptr;
  return DbAircraftType(AopUnitNation(), slot.type);
}

void AopUpperName(char* out, const char* name) {
  std::snprintf(out, kAopRowBytes, "%s", name);
  for (char* p = out; *p != 0; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// A setting of 0 gives 2400, and 2 gives 1800.
int32_t AopReadyTime() { return 2400 - 300 * CustGet(CUST_READY_TIME, gPlayerSide & 1); }

const char* AopMissionName(int32_t mission) {
  if (mission < 0 || mission >= kAopMissions) return "NONE";
  return WordText(kWordAirMission + mission);
}

void AopRadiusText(char* out, int32_t size, const AircraftType* type, int32_t mission) {
  out[0] = 0;
  if (type == nullptr || mission < 0 || mission >= kAopMissions) return;
  const int32_t miles = type->missions[mission].range / 200000;
  // Only a transfer shows the full figure; other missions are halved, in whole numbers, then cut
  // to 90 percent: 201 gives 100, then 90.
  std::snprintf(out, size, "%d", static_cast<int>(mission == AIRMISSION_TRANSFER ? miles : miles / 2 * 90 / 100));
}

void AopOrdnanceText(char* out, int32_t size, const AircraftType* type, int32_t mission) {
  out[0] = 0;
  if (type == nullptr || mission < 0 || mission >= kAopMissions) return;
  const AircraftMission m = type->missions[mission];
  if (m.weapon == 0) {
    std::snprintf(out, size, "%s", WordText(kWordWeaponLoad));
  } else {
    std::snprintf(out, size, "%s (%d)", WordText(kWordWeaponLoad + m.weapon), static_cast<int>(m.weaponCount));
  }
}

void AopFieldText(char* out, int32_t size, int32_t value) {
  int32_t most = 0;
  // Builds the largest number that fits beside the terminator: size 4 gives 999, so 1200 is shown
  // as 999 and a negative value as 0.
  for (int32_t i = 1; i < size; ++i) most = most * 10 + 9;
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(std::clamp(value, 0, most)));
  for (int32_t i = 0; i < size; ++i) {
    out[i] = i + 1 < size ? text[i] : 0;
    if (text[i] == 0) return;
  }
}

// Adds 100 and drops the leading digit, which keeps the zero: 7 becomes 107, then 07. Two digits
// come out for 0 to 99; out needs 8 bytes.
void AopTwoDigits(char* out, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value + 100));
  for (int32_t i = 0; i < 7; ++i) {
    out[i] = text[i + 1];
    if (out[i] == 0) return;
  }
  out[7] = 0;
}
