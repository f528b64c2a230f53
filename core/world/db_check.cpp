/*
 * Proves that the numbers stored in ship class records can be used as indexes.
 * DbCheckClassReferences lays out each class again and hands it to DbClassPartsValid, which checks
 * the template, the mounts, the cell codes and the turret plan in turn and only reports the
 * result. DbCheckClassModels compares the class index with the model files, so it has to run after
 * those are loaded. The two DbCheck functions end the program on the first bad class.
 */
#include "core/world/db_check.h"

#include "core/world/db.h"
#include "core/world/db_read.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/fatal.h"

namespace {

constexpr uint8_t kNoDirector = 255;

// With a count of 0 no index passes, so a nation without records rejects every reference to them.
bool Below(int32_t index, int32_t count) { return index >= 0 && index < count; }
bool NoneOrBelow(int32_t index, int32_t count) { return index == -1 || Below(index, count); }

// A cell content code names an entry of one of the class's lists; `lists`
// gives each range's first code and the length of the list it indexes.
struct CodeRange {
  // Both ends are inclusive, and an entry's list index is the code minus `first`.
  int32_t first;
  int32_t last;
  int32_t listLength;
};

bool CellCodesValid(const uint8_t* record, const ShipClassLayout& c) {
  const CodeRange ranges[] = {
      {CODE_SUPERSTRUCTURE, CODE_EMPTY, 0},  // superstructure, void, empty: no list
      {CODE_BRIDGE, CODE_TURRET - 1, c.listLength[SYSLIST_BRIDGES]},
      {CODE_TURRET, CODE_TORP_MOUNT - 1, c.gunMounts},
      {CODE_TORP_MOUNT, CODE_MAGAZINE - 1, c.torpMounts},
      {CODE_MAGAZINE, CODE_DIRECTOR - 1, c.magazines},
      {CODE_DIRECTOR, CODE_BOILER - 1, c.directors},
      {CODE_BOILER, CODE_ENGINE - 1, c.listLength[SYSLIST_BOILERS]},
      {CODE_ENGINE, CODE_FUNNEL - 1, c.listLength[SYSLIST_ENGINES]},
      {CODE_FUNNEL, CODE_SHAFT - 1, c.listLength[SYSLIST_FUNNELS]},
      {CODE_SHAFT, CODE_SCREW - 1, c.listLength[SYSLIST_SHAFTS]},
      {CODE_SCREW, CODE_RUDDER - 1, c.listLength[SYSLIST_SCREWS]},
      {CODE_RUDDER, CODE_STEERING - 1, c.listLength[SYSLIST_RUDDERS]},
      {CODE_STEERING, CODE_CATAPULT - 1, c.listLength[SYSLIST_STEERING]},
      {CODE_CATAPULT, CODE_HANGAR - 1, c.catapults},
      {CODE_HANGAR, CODE_HANGAR + kMaxHangars - 1, c.hangars},
  };
  for (int32_t i = 0; i < c.cellCount; ++i) {
    const int32_t code = DbReadAt<int16_t>(record + c.cellsAt + 2 * i);
    bool valid = false;
    // The first range that holds the code decides. A code outside all of them leaves `valid` false
    // and fails the class.
    for (const CodeRange& r : ranges) {
      if (code < r.first || code > r.last) continue;
      // A range starting at 0 has no list and accepts its codes as they are. Otherwise, with three
      // gun mounts, CODE_TURRET + 2 passes and CODE_TURRET + 3 fails.
      valid = r.first == 0 || code - r.first < r.listLength;
      break;
    }
    if (!valid) return false;
  }
  return true;
}

bool TemplateValid(const Ship& ship, const ShipClassLayout& c) {
  const int32_t nation = ship.nation;
  // Comes first because the nation indexes the count tables below, and MountsValid later relies on
  // it too.
  if (!Below(nation, kNationCount)) return false;
  const int32_t guns = gGunTypeCount[nation];
  if (!NoneOrBelow(ship.mainGunType, guns) || !NoneOrBelow(ship.secondaryGunType, guns)) return false;
  // Without torpedo mounts the build sets the torpedo type to -1 anyway.
  if (c.torpMounts > 0 && !NoneOrBelow(ship.torpedoType, gTorpedoTypeCount[nation])) return false;
  for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
    const uint8_t type = ship.aircraft[s].type;
    // The type is unsigned, so only the upper bound needs a test.
    if (type != kAircraftSlotFree && type >= gAircraftTypeCount[nation]) return false;
  }
  return true;
}

// Every place holds the empty code or a mount of the class with a facing of 0..3.
bool TurretPlanValid(const uint8_t* plan, const ShipClassLayout& c) {
  for (int32_t battery = 0; battery < 2; ++battery) {
    // Each battery is a block of its own: first a code for each place, then the facings in the
    // same order, kTurretPlanPlaces further on.
    const uint8_t* codes = plan + kTurretPlanBatteryBytes * battery;
    for (int32_t p = 0; p < kTurretPlanPlaces; ++p) {
      const uint8_t code = codes[p];
      if (code == kTurretPlanEmpty) continue;
      // The lower bound goes first: a smaller code would give a negative difference, which passes
      // the second test.
      if (code < CODE_TURRET || code - CODE_TURRET >= c.gunMounts) return false;
      if (codes[kTurretPlanPlaces + p] >= kTurretPlanFacings) return false;
    }
  }
  return true;
}

// Indexes the nation tables without a check, so the template must have passed first. Unlike the
// template's gun types, a mount's type may not be -1.
bool MountsValid(const uint8_t* record, const ShipClassLayout& c, int32_t nation) {
  for (int32_t i = 0; i < c.gunMounts; ++i) {
    const GunMount m = DbReadAt<GunMount>(record + c.gunMountsAt + sizeof(GunMount) * i);
    if (!Below(m.gunType, gGunTypeCount[nation]) || !Below(m.magazine, c.magazines)) return false;
    // 255 marks a mount without a director and is exempt from the range test.
    if (m.director != kNoDirector && m.director >= c.directors) return false;
  }
  for (int32_t i = 0; i < c.torpMounts; ++i) {
    const TorpMount m = DbReadAt<TorpMount>(record + c.torpMountsAt + sizeof(TorpMount) * i);
    if (!Below(m.torpedoType, gTorpedoTypeCount[nation])) return false;
  }
  return true;
}

}  // namespace

bool DbClassPartsValid(const uint8_t* record, const ShipClassLayout& c) {
  const Ship ship = DbReadAt<Ship>(record + c.templateAt);
  // The order matters: && stops at a failed template, so MountsValid never sees a nation outside
  // the tables.
  return TemplateValid(ship, c) && MountsValid(record, c, ship.nation) && CellCodesValid(record, c) &&
         TurretPlanValid(record + c.block96At, c);
}

void DbCheckClassReferences() {
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    ShipClassLayout c;
    // || stops when the layout fails, so the parts check never works from a half-filled layout.
    if (!DbClassLayout(k, c) || !DbClassPartsValid(DbClassRecord(k), c)) FatalExit(FATAL_FILE);
  }
}

void DbCheckClassModels(int32_t frameBytes) {
  const int32_t shapes = DbShapeBankCount(g3dShipShapes);
  for (int32_t k = 0; k < gShipClassCount; ++k) {
    const ShipClassIndexEntry e = gShipClassIndex[k];
    // The last of the model's seven shapes must exist. With 70 shapes model 9 passes, as 9 x 7 + 6
    // = 69, and it needs (9 + 1) x 392 = 3920 bytes of frame data. A negative profileLayout passes
    // because it reads as row 0.
    const bool valid = int64_t{e.modelNo} * 7 + 6 < shapes &&
                       int64_t{e.modelNo + 1} * kShipFrameModelBytes <= frameBytes &&
                       e.profilePicture < kProfileCount && e.profileLayout < kMountOrderRows;
    if (!valid) FatalExit(FATAL_FILE);
  }
}
