/*
 * Owns the per-ship tables and manages the arena blocks they point to. ShipInitFromClass sets a
 * slot's dimensions and counts, has ShipTakeArrays size and take the blocks from them, then copies
 * the class record's contents in. ShipFreeArrays gives the blocks back and ends in
 * ShipClearArrays, which leaves null pointers and zero counts. Each step that changes a slot's
 * system lists also calls ShipSystemsChanged, so that no kept intact figure outlives its list.
 */
#include "core/world/shipinit.h"

#include <cstring>

#include "core/world/db.h"
#include "core/world/world.h"
#include "platform/mem.h"

int16_t gShipGridDims[kShipArraySlots][3];
int16_t* gShipCells[kShipArraySlots];
int16_t* gShipCellBounds[kShipArraySlots];
CompartmentCell* gShipCellStates[kShipArraySlots];
GunMount* gShipGunMounts[kShipArraySlots];
int16_t gShipGunMountCount[kShipArraySlots];
TorpMount* gShipTorpMounts[kShipArraySlots];
int16_t gShipTorpMountCount[kShipArraySlots];
GunDirector* gShipDirectors[kShipArraySlots];
int16_t gShipDirectorCount[kShipArraySlots];
Magazine* gShipMagazines[kShipArraySlots];
int16_t gShipMagazineCount[kShipArraySlots];
uint8_t* gShipBridges[kShipArraySlots];
uint8_t* gShipEngines[kShipArraySlots];
uint8_t* gShipBoilers[kShipArraySlots];
uint8_t* gShipFunnels[kShipArraySlots];
uint8_t* gShipShafts[kShipArraySlots];
uint8_t* gShipScrews[kShipArraySlots];
uint8_t* gShipSteering[kShipArraySlots];
uint8_t* gShipRudders[kShipArraySlots];
int16_t gShipSystemListLength[kShipArraySlots][SYSLIST_COUNT];
// Holds the addresses of the eight tables, so a write through it changes the named table itself.
// The order must be that of ShipSystemList.
uint8_t** const gShipSystemLists[SYSLIST_COUNT] = {
    gShipBridges, gShipEngines, gShipBoilers, gShipFunnels, gShipShafts, gShipScrews, gShipSteering, gShipRudders,
};
uint8_t* gShipCatapults[kShipArraySlots];
int16_t gShipCatapultCount[kShipArraySlots];
uint8_t* gShipHangars[kShipArraySlots];
int16_t gShipHangarCount[kShipArraySlots];
uint8_t gShip3dModel[kShipArraySlots];
int32_t gShip3dScale[kShipArraySlots];
int8_t gShipMountOrder[kShipArraySlots];
uint8_t gShipProfileNo[kShipArraySlots];

// Both pairs of constants are declared separately; a change to only one of a pair stops the build
// here.
static_assert(kShipArraySlots == kShipSlots);
static_assert(SYSLIST_COUNT == kShipSystemListCount);

namespace {

enum Grid { DECKS = 0, ROWS = 1, COLUMNS = 2 };

bool SlotValid(int32_t slot) { return slot >= 0 && slot < kShipArraySlots; }

// A block of `bytes` from the arena. A size past the arena's is its
// exhaustion, which MemAlloc reports as always.
void* Take(int64_t bytes) { return MemAlloc(bytes > MEM_ARENA_BYTES ? MEM_ARENA_BYTES : static_cast<int32_t>(bytes)); }

template <typename T>
T* TakeRecords(int16_t count) {
  // A count of 0 gives null and no block, which is how the other code tells that the ship has
  // none.
  return count > 0 ? static_cast<T*>(Take(int64_t{sizeof(T)} * count)) : nullptr;
}

// An empty list still gets its block, but one of two bytes rather than none:
// a block of 0 bytes would start where the next block starts, and the arena
// finds a block by its start, so releasing either could release the other
// and leave one of them taken for good.
uint8_t* TakeSystemList(int16_t length) { return static_cast<uint8_t*>(Take(length > 0 ? length : 1)); }

// The length test matters for absent blocks: their destination is null, and memcpy may not be
// given a null pointer even for 0 bytes.
void CopyFrom(void* to, const uint8_t* record, int32_t at, int64_t bytes) {
  if (bytes > 0) std::memcpy(to, record + at, static_cast<size_t>(bytes));
}

// The name the template holds, followed by one blank, always terminated.
void AppendBlankToName(Ship& ship) {
  char name[sizeof ship.name];
  std::memcpy(name, ship.name, sizeof name);
  size_t length = strnlen(name, sizeof name);
  // Keeps two bytes for the blank and the terminator. A name that fills the field loses its last
  // characters; a shorter one such as "ABC" becomes "ABC" and a blank.
  if (length > sizeof name - 2) length = sizeof name - 2;
  name[length] = ' ';
  name[length + 1] = '\0';
  std::memcpy(ship.name, name, sizeof name);
}

}  // namespace

// Only forgets the blocks and does not release them: a slot that still holds some must go through
// ShipFreeArrays, or they stay taken in the arena.
void ShipClearArrays(int32_t slot) {
  if (!SlotValid(slot)) return;
  std::memset(gShipGridDims[slot], 0, sizeof gShipGridDims[slot]);
  gShipCells[slot] = nullptr;
  gShipCellBounds[slot] = nullptr;
  gShipCellStates[slot] = nullptr;
  gShipGunMounts[slot] = nullptr;
  gShipGunMountCount[slot] = 0;
  gShipTorpMounts[slot] = nullptr;
  gShipTorpMountCount[slot] = 0;
  gShipDirectors[slot] = nullptr;
  gShipDirectorCount[slot] = 0;
  gShipMagazines[slot] = nullptr;
  gShipMagazineCount[slot] = 0;
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    // The two tables are indexed in opposite order: pointers by list then slot, lengths by slot
    // then list.
    gShipSystemLists[list][slot] = nullptr;
    gShipSystemListLength[slot][list] = 0;
  }
  gShipCatapults[slot] = nullptr;
  gShipCatapultCount[slot] = 0;
  gShipHangars[slot] = nullptr;
  gShipHangarCount[slot] = 0;
  ShipSystemsChanged(static_cast<int16_t>(slot));
}

// The dimensions and counts must be set beforehand. Old pointers are overwritten without being
// freed, so the slot must hold no blocks on entry.
void ShipTakeArrays(int32_t slot) {
  if (!SlotValid(slot)) return;
  const int16_t* dims = gShipGridDims[slot];
  // Widened to 64 bits because the product of three 16-bit dimensions can overflow 32 bits; Take
  // then turns an oversized request into arena exhaustion.
  const int64_t cells = int64_t{dims[DECKS]} * dims[ROWS] * dims[COLUMNS];
  // One more layer of rows x columns than the cells: 2 decks, 3 rows and 4 columns make 24 cells
  // and 36 bounds, so blocks of 48 and 72 bytes, and 168 bytes of cell states.
  const int64_t boundCells = int64_t{dims[DECKS] + 1} * dims[ROWS] * dims[COLUMNS];
  gShipCells[slot] = static_cast<int16_t*>(Take(2 * cells));
  gShipCellBounds[slot] = static_cast<int16_t*>(Take(2 * boundCells));
  gShipCellStates[slot] = static_cast<CompartmentCell*>(Take(int64_t{sizeof(CompartmentCell)} * cells));
  gShipGunMounts[slot] = TakeRecords<GunMount>(gShipGunMountCount[slot]);
  gShipTorpMounts[slot] = TakeRecords<TorpMount>(gShipTorpMountCount[slot]);
  gShipDirectors[slot] = TakeRecords<GunDirector>(gShipDirectorCount[slot]);
  gShipMagazines[slot] = TakeRecords<Magazine>(gShipMagazineCount[slot]);
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    gShipSystemLists[list][slot] = TakeSystemList(gShipSystemListLength[slot][list]);
  }
  gShipCatapults[slot] = TakeRecords<uint8_t>(gShipCatapultCount[slot]);
  gShipHangars[slot] = TakeRecords<uint8_t>(gShipHangarCount[slot]);
  ShipSystemsChanged(static_cast<int16_t>(slot));
}

bool ShipInitFromClass(int32_t slot, int32_t cls) {
  ShipClassLayout c;
  // Both tests come before the first write to the tables, which is what leaves the slot unchanged
  // on failure.
  if (!SlotValid(slot) || !DbClassLayout(cls, c)) return false;
  const uint8_t* record = DbClassRecord(cls);

  gShipClassId[slot] = static_cast<uint8_t>(cls);
  const ShipClassIndexEntry entry = gShipClassIndex[cls];
  gShip3dModel[slot] = entry.modelNo;
  gShip3dScale[slot] = entry.modelScale;
  gShipMountOrder[slot] = entry.profileLayout;
  gShipProfileNo[slot] = entry.profilePicture;

  // These sizes must all be in place before ShipTakeArrays, which reads nothing else to size the
  // blocks.
  gShipGridDims[slot][DECKS] = c.decks;
  gShipGridDims[slot][ROWS] = c.rows;
  gShipGridDims[slot][COLUMNS] = c.columns;
  gShipGunMountCount[slot] = c.gunMounts;
  gShipTorpMountCount[slot] = c.torpMounts;
  gShipDirectorCount[slot] = c.directors;
  gShipMagazineCount[slot] = c.magazines;
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) gShipSystemListLength[slot][list] = c.listLength[list];
  gShipCatapultCount[slot] = c.catapults;
  gShipHangarCount[slot] = c.hangars;
  ShipTakeArrays(slot);

  // The record is finished in a local copy, name and torpedo type included, and then stored in the
  // slot in one assignment.
  Ship ship;
  std::memcpy(&ship, record + c.templateAt, sizeof ship);
  AppendBlankToName(ship);
  if (c.torpMounts == 0) ship.torpedoType = -1;
  gShips[slot] = ship;

  const int64_t cells = c.cellCount;
  CopyFrom(gShipCells[slot], record, c.cellsAt, 2 * cells);
  // Adds one layer of rows x columns to the cell count, matching the size ShipTakeArrays gave the
  // bounds block.
  CopyFrom(gShipCellBounds[slot], record, c.boundsAt, 2 * (cells + int64_t{c.rows} * c.columns));
  CopyFrom(gShipCellStates[slot], record, c.statesAt, int64_t{sizeof(CompartmentCell)} * cells);
  // The briefing's scratch slot has no turret plan: the table covers the
  // scenario's ships only, and only their stations draw it.
  if (slot < kMaxShips) std::memcpy(gShipBlock96[slot], record + c.block96At, kShipBlock96Size);
  CopyFrom(gShipGunMounts[slot], record, c.gunMountsAt, int64_t{sizeof(GunMount)} * c.gunMounts);
  CopyFrom(gShipTorpMounts[slot], record, c.torpMountsAt, int64_t{sizeof(TorpMount)} * c.torpMounts);
  CopyFrom(gShipDirectors[slot], record, c.directorsAt, int64_t{sizeof(GunDirector)} * c.directors);
  CopyFrom(gShipMagazines[slot], record, c.magazinesAt, int64_t{sizeof(Magazine)} * c.magazines);
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    CopyFrom(gShipSystemLists[list][slot], record, c.listAt[list], c.listLength[list]);
  }
  CopyFrom(gShipCatapults[slot], record, c.catapultsAt, c.catapults);
  CopyFrom(gShipHangars[slot], record, c.hangarsAt, c.hangars);
  // ShipTakeArrays already dropped the figures, but before the lists had contents; this call
  // follows the last write to them.
  ShipSystemsChanged(static_cast<int16_t>(slot));
  return true;
}

void ShipFreeArrays(int32_t slot) {
  if (!SlotValid(slot)) return;
  // Must name every table that ShipTakeArrays fills: a block missing here would lose its pointer
  // in ShipClearArrays without being freed.
  void* const blocks[] = {
      gShipCells[slot],     gShipCellBounds[slot], gShipCellStates[slot], gShipGunMounts[slot],
      gShipTorpMounts[slot], gShipDirectors[slot],  gShipMagazines[slot],  gShipBridges[slot],
      gShipEngines[slot],   gShipBoilers[slot],    gShipFunnels[slot],    gShipShafts[slot],
      gShipScrews[slot],    gShipSteering[slot],   gShipRudders[slot],    gShipCatapults[slot],
      gShipHangars[slot],
  };
  for (void* block : blocks) MemFree(block);  // MemFree ignores null
  // With the pointers null, freeing the same slot again does nothing.
  ShipClearArrays(slot);
}

// Relies on gShipCount still being the session's count, so it has to run before that is reset.
// Slot 200 lies outside the loop while the count is 200 or less.
void ShipFreeAllArrays() {
  for (int32_t slot = 0; slot < gShipCount && slot < kShipArraySlots; ++slot) ShipFreeArrays(slot);
}
