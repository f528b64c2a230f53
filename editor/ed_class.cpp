/*
 * Takes one class record of the ship database apart into gEdClass, the single working copy.
 * EdClassLoad frees the copy held, asks for the record's layout, then copies the template and each
 * array into its own block; EdClassRelease frees them and resets the copy. Pointers into the
 * blocks therefore last only until the next load or release. The type and name lookups read the
 * database directly and leave the working copy alone.
 */
#include "editor/ed_class.h"

#include <cstring>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "platform/mem.h"

EdClassCopy gEdClass;

namespace {

// A block of `bytes` copied from the record; no block for an absent part
// unless `always` (the eight system lists get one, empty or not).
void* TakeBlock(const uint8_t* record, int32_t at, int32_t bytes, bool always) {
  if (bytes <= 0 && !always) return nullptr;
  void* block = MemAlloc(bytes > 0 ? bytes : 0);
  if (bytes > 0) std::memcpy(block, record + at, static_cast<size_t>(bytes));
  return block;
}

}  // namespace

void EdClassRelease() {
  // Taken in this order, so freed from the last: the arena then drops each
  // block as it reaches the top.
  for (int32_t k = kEdClassBlocks - 1; k >= 0; --k) {
    if (gEdClass.blocks[k] != nullptr) MemFree(gEdClass.blocks[k]);
  }
  gEdClass = EdClassCopy{};
}

bool EdClassLoad(int32_t cls) {
  // The old copy goes first, so a class that is not found leaves nothing loaded rather than the
  // previous class.
  EdClassRelease();
  ShipClassLayout l;
  if (!DbClassLayout(cls, l)) return false;
  const uint8_t* r = DbClassRecord(cls);
  gEdClass.shipClass = cls;
  std::memcpy(&gEdClass.tmpl, r + l.templateAt, sizeof gEdClass.tmpl);
  std::memcpy(gEdClass.block96, r + l.block96At, sizeof gEdClass.block96);
  const int32_t cells = l.cellCount;
  // Each column has one more bound than it has decks: 3 decks, 4 rows and 10 columns give 4 * 4 *
  // 10 = 160 values, or 320 bytes.
  const int32_t bounds = (l.decks + 1) * l.rows * l.columns;
  struct Part {
    int32_t at, bytes;
    bool always;
  };
  Part parts[kEdClassBlocks] = {
      {l.cellsAt, cells * 2, false},
      {l.boundsAt, bounds * 2, false},
      {l.statesAt, cells * static_cast<int32_t>(sizeof(CompartmentCell)), false},
      {l.gunMountsAt, l.gunMounts * static_cast<int32_t>(sizeof(GunMount)), false},
      {l.torpMountsAt, l.torpMounts * static_cast<int32_t>(sizeof(TorpMount)), false},
      {l.directorsAt, l.directors * static_cast<int32_t>(sizeof(GunDirector)), false},
      {l.magazinesAt, l.magazines * static_cast<int32_t>(sizeof(Magazine)), false},
  };
  // The system lists take places 7 to 14, between the magazines and the catapults at 15.
  for (int32_t k = 0; k < kShipSystemListCount; ++k) parts[7 + k] = {l.listAt[k], l.listLength[k], true};
  parts[15] = {l.catapultsAt, l.catapults, false};
  parts[16] = {l.hangarsAt, l.hangars, false};
  for (int32_t k = 0; k < kEdClassBlocks; ++k) {
    gEdClass.blockBytes[k] = parts[k].bytes > 0 ? parts[k].bytes : 0;
    gEdClass.blocks[k] = TakeBlock(r, parts[k].at, parts[k].bytes, parts[k].always);
  }
  gEdClass.profileLayout = gShipClassIndex[cls].profileLayout;
  gEdClass.profilePicture = gShipClassIndex[cls].profilePicture;
  return true;
}

int32_t EdClassType(int32_t cls) {
  ShipClassLayout l;
  if (!DbClassLayout(cls, l)) return -1;
  Ship tmpl;
  // Copied out because the record is a plain run of bytes with no promise of alignment for a Ship.
  std::memcpy(&tmpl, DbClassRecord(cls) + l.templateAt, sizeof tmpl);
  return tmpl.type;
}

const char* EdClassName(int32_t cls) {
  static char name[sizeof Ship::name + 1];
  name[0] = 0;
  ShipClassLayout l;
  if (!DbClassLayout(cls, l)) return name;
  Ship tmpl;
  std::memcpy(&tmpl, DbClassRecord(cls) + l.templateAt, sizeof tmpl);
  std::memcpy(name, tmpl.name, sizeof tmpl.name);
  // A name may fill its whole field, so the buffer has one extra byte for the terminator.
  name[sizeof tmpl.name] = 0;
  return name;
}

const char* EdTypeAbbrev(int32_t type) {
  static const char* const kAbbrev[kShipTypeCount] = {"BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS "};
  return type >= 0 && type < kShipTypeCount ? kAbbrev[type] : "";
}
