#include "core/world/db_check.h"

#include <cstring>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/fatal.h"

namespace {

constexpr uint8_t kNoDirector = 255;

// The turret plan: per battery 24 places of mount codes, then their facings.
constexpr int32_t kPlanBatteryBytes = 48;
constexpr int32_t kPlanPlaces = 24;
constexpr uint8_t kPlanEmptyPlace = 2;
constexpr uint8_t kPlanFirstMount = 5;
constexpr uint8_t kPlanFacings = 4;

template <typename T>
T ReadAt(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool Below(int32_t index, int32_t count) { return index >= 0 && index < count; }
bool NoneOrBelow(int32_t index, int32_t count) { return index == -1 || Below(index, count); }

// A cell content code names an entry of one of the class's lists; `lists`
// gives each range's first code and the length of the list it indexes.
struct CodeRange {
  int32_t first;
  int32_t last;
  int32_t listLength;
};

bool CellCodesValid(const uint8_t* record, const ShipClassLayout& c) {
  const CodeRange ranges[] = {
      {0, 2, 0},  // superstructure, void, empty: no list
      {3, 4, c.listLength[SYSLIST_BRIDGES]},
      {5, 34, c.gunMounts},
      {35, 44, c.torpMounts},
      {45, 54, c.magazines},
      {55, 64, c.directors},
      {65, 84, c.listLength[SYSLIST_BOILERS]},
      {85, 104, c.listLength[SYSLIST_ENGINES]},
      {105, 108, c.listLength[SYSLIST_FUNNELS]},
      {109, 113, c.listLength[SYSLIST_SHAFTS]},
      {114, 118, c.listLength[SYSLIST_SCREWS]},
      {119, 120, c.listLength[SYSLIST_RUDDERS]},
      {121, 122, c.listLength[SYSLIST_STEERING]},
      {123, 126, c.catapults},
      {127, 130, c.hangars},
  };
  for (int32_t i = 0; i < c.cellCount; ++i) {
    const int32_t code = ReadAt<int16_t>(record + c.cellsAt + 2 * i);
    bool valid = false;
    for (const CodeRange& r : ranges) {
      if (code < r.first || code > r.last) continue;
      valid = r.first == 0 || code - r.first < r.listLength;
      break;
    }
    if (!valid) return false;
  }
  return true;
}

bool TemplateValid(const Ship& ship, const ShipClassLayout& c) {
  const int32_t nation = ship.nation;
  if (!Below(nation, kNationCount)) return false;
  const int32_t guns = gGunTypeCount[nation];
  if (!NoneOrBelow(ship.mainGunType, guns) || !NoneOrBelow(ship.secondaryGunType, guns)) return false;
  // Without torpedo mounts the build sets the torpedo type to -1 anyway.
  if (c.torpMounts > 0 && !NoneOrBelow(ship.torpedoType, gTorpedoTypeCount[nation])) return false;
  for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
    const uint8_t type = ship.aircraft[s].type;
    if (type != kAircraftSlotFree && type >= gAircraftTypeCount[nation]) return false;
  }
  return true;
}

// Every place holds the empty code or a mount of the class with a facing of 0..3.
bool TurretPlanValid(const uint8_t* plan, const ShipClassLayout& c) {
  for (int32_t battery = 0; battery < 2; ++battery) {
    const uint8_t* codes = plan + kPlanBatteryBytes * battery;
    for (int32_t p = 0; p < kPlanPlaces; ++p) {
      const uint8_t code = codes[p];
      if (code == kPlanEmptyPlace) continue;
      if (code < kPlanFirstMount || code - kPlanFirstMount >= c.gunMounts) return false;
      if (codes[kPlanPlaces + p] >= kPlanFacings) return false;
    }
  }
  return true;
}

bool MountsValid(const uint8_t* record, const ShipClassLayout& c, int32_t nation) {
  for (int32_t i = 0; i < c.gunMounts; ++i) {
    const GunMount m = ReadAt<GunMount>(record + c.gunMountsAt + sizeof(GunMount) * i);
    if (!Below(m.gunType, gGunTypeCount[nation]) || !Below(m.magazine, c.magazines)) return false;
    if (m.director != kNoDirector && m.director >= c.directors) return false;
  }
  for (int32_t i = 0; i < c.torpMounts; ++i) {
    const TorpMount m = ReadAt<TorpMount>(record + c.torpMountsAt + sizeof(TorpMount) * i);
    if (!Below(m.torpedoType, gTorpedoTypeCount[nation])) return false;
  }
  return true;
}

}  // namespace

void DbCheckClassReferences() {
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    ShipClassLayout c;
    if (!DbClassLayout(k, c)) FatalExit(FATAL_FILE);
    const uint8_t* record = DbClassRecord(k);
    const Ship ship = ReadAt<Ship>(record + c.templateAt);
    if (!TemplateValid(ship, c) || !MountsValid(record, c, ship.nation) || !CellCodesValid(record, c) ||
        !TurretPlanValid(record + c.block96At, c)) {
      FatalExit(FATAL_FILE);
    }
  }
}

void DbCheckClassModels(int32_t frameBytes) {
  const int32_t shapes = DbShapeBankCount(g3dShipShapes);
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    const ShipClassIndexEntry e = gShipClassIndex[k];
    const bool valid = int64_t{e.modelNo} * 7 + 6 < shapes &&
                       int64_t{e.modelNo + 1} * kShipFrameModelBytes <= frameBytes &&
                       e.profilePicture < kProfileCount && e.profileLayout < kMountOrderRows;
    if (!valid) FatalExit(FATAL_FILE);
  }
}
