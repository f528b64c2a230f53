// The block lists of the saved-game layout: which live bytes go where.
#include <cstddef>
#include <cstring>

#include "core/cmd.h"
#include "core/game.h"
#include "core/msg.h"
#include "core/save_parts.h"
#include "core/session.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/scen.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "map/map.h"
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/ship.h"
#include "sim/torp.h"
#include "stations/look.h"
#include "stations/tst.h"

namespace {

// The blocks that nothing in the game reads, and the tables of the base air
// operations and the displays that are not kept anywhere else yet:
// what a file held is written back as it was, so that a file keeps its bytes
// through a load and a save.
struct SaveKeptBytes {
  int32_t unusedA22;
  // AddMapView writes these singly, each between two runs of map filters.
  uint8_t mapBytes[2];
  uint8_t dcStation[2];
  int8_t unusedB33;
  int8_t unusedB38;
  int16_t unusedB39;
  int32_t unusedB59[2];
  int16_t msgDialogValues[2];
  uint8_t unusedB84[20];
  uint8_t fireDisplay[kMaxShips];
  uint8_t flagBridgeByte[kMaxShips];
  uint8_t unusedB97[90];
  uint8_t gunfireFlag[kMaxShips];
  int32_t tfFuelNoticeDelay[kSideCount][kTaskForcesPerSide];
  // This value goes to the file before gEventCamState and the next two after it, so the three are
  // not adjacent there.
  float eventCamBearing;
  int32_t eventCamX;
  int32_t eventCamY;
};
// Static storage starts this as zeros, and outside this file its bytes can be reached only through
// the block lists.
SaveKeptBytes gKept;

template <typename T>
uint8_t* Bytes(T& value) {
  return reinterpret_cast<uint8_t*>(&value);
}

// The block takes the size of the whole object, so an array is listed complete, but a pointer
// would list only itself. Changing the size of a type passed here changes the file layout.
template <typename T>
void Add(SaveBlocks& out, T& value) {
  out.push_back({Bytes(value), static_cast<int32_t>(sizeof value)});
}

// For data behind a pointer or for part of a table, where the size of the argument would be the
// wrong length.
void AddBytes(SaveBlocks& out, void* data, int32_t bytes) {
  out.push_back({static_cast<uint8_t*>(data), bytes});
}

// A field of a packed record, by its offset.
template <typename T>
void AddField(SaveBlocks& out, T& record, size_t offset, int32_t bytes) {
  AddBytes(out, Bytes(record) + offset, bytes);
}

// Filter numbers start at kMapFilterFirst, so that number is subtracted to index the byte array;
// each filter is one byte in the file.
void AddMapFilter(SaveBlocks& out, int32_t slot) { AddBytes(out, &gMapFilters.bytes[slot - kMapFilterFirst], 1); }

void AddCustomizer(SaveBlocks& out, int32_t setting) { Add(out, gCustomizer[setting]); }

void AddClock(SaveBlocks& out) {
  // Each field gets its own 2-byte block, so the file order is the order of this list and not that
  // of the struct. CheckPartA finds the fields by these same addresses.
  for (size_t offset : {offsetof(GameClock, year), offsetof(GameClock, month), offsetof(GameClock, day),
                        offsetof(GameClock, hour), offsetof(GameClock, minute), offsetof(GameClock, second)}) {
    AddField(out, gClock, offset, 2);
  }
}

void AddMapView(SaveBlocks& out) {
  Add(out, gMapScale);
  Add(out, gMapZoomLevel);
  Add(out, gMapOriginX);
  Add(out, gMapOriginY);
  Add(out, gMapCentreX);
  Add(out, gMapCentreY);
  // The filters follow the order of the file, which these lists fix; sorting them or adding one in
  // the middle would shift the bytes that follow.
  const int32_t filters[] = {MAPFILTER_GRID, MAPFILTER_AUTOCENTER, MAPFILTER_BASE_NAMES, MAPFILTER_SHIP_NAMES,
                             MAPFILTER_SHIP_ORDERS, MAPFILTER_VISIBILITY};
  for (int32_t slot : filters) AddMapFilter(out, slot);
  AddBytes(out, &gKept.mapBytes[0], 1);
  AddMapFilter(out, MAPFILTER_MAIN_GUNS);
  AddMapFilter(out, MAPFILTER_TORPS);
  AddBytes(out, &gKept.mapBytes[1], 1);
  const int32_t more[] = {MAPFILTER_SUNK,       MAPFILTER_AIRCRAFT,   MAPFILTER_AIRCRAFT_NAMES,
                          MAPFILTER_AIR_FORMATIONS, MAPFILTER_AIR_SEARCH, MAPFILTER_AIR_ORDERS,
                          MAPFILTER_AIR_NAMES,  MAPFILTER_TF_NAMES,   MAPFILTER_CONTACTS,
                          MAPFILTER_UNUSED_45,  MAPFILTER_SHIP_FLAGS};
  for (int32_t slot : more) AddMapFilter(out, slot);
}

// The moving objects and their rings.
void AddObjects(SaveBlocks& out) {
  Add(out, gShellNext);
  Add(out, gShells);
  Add(out, gTorpedoes);
  Add(out, gFlights);
  // These two hold three bytes between the flights and the attack points, which keeps the later
  // blocks at their offsets.
  Add(out, gKept.unusedB38);
  Add(out, gKept.unusedB39);
  Add(out, gGroupAttackPoints);
  Add(out, gAirGroups);
  Add(out, gEffectLast);
  Add(out, gEffects);
  Add(out, gMinorSplashLast);
  Add(out, gMinorSplashes);
  Add(out, gSplashLast);
  Add(out, gSplashes);
  Add(out, gSmokeLast);
  Add(out, gSmokeClouds);
}

void AddMessages(SaveBlocks& out) {
  for (int32_t kind : {ACTIVITY_AIRCRAFT, ACTIVITY_TORPEDOES, ACTIVITY_SHELLS, ACTIVITY_SMOKE, ACTIVITY_EFFECTS}) {
    AddBytes(out, &gActivityFlags[kind], 1);
  }
  Add(out, gMsgWritePos);
  Add(out, gMsgOldest);
  Add(out, gMsgShown);
  Add(out, gMsgHighest);
  // The message options are listed field by field because the file separates them: delay comes
  // only after the dialog values and gMsgShownAt.
  AddField(out, gMsgOptions, offsetof(MsgOptions, pause), 2);
  AddField(out, gMsgOptions, offsetof(MsgOptions, sound), 2);
  Add(out, gKept.msgDialogValues);
  Add(out, gMsgShownAt);
  AddField(out, gMsgOptions, offsetof(MsgOptions, delay), 2);
  Add(out, gMsgUnread);
  Add(out, gKept.unusedB84);
  Add(out, gMsgRing);
}

void AddShipTables(SaveBlocks& out, int32_t version) {
  Add(out, gContacts);
  Add(out, gTfSighted);
  Add(out, gBaseStrikeTarget);
  Add(out, gShipStrikeTarget);
  Add(out, gKept.fireDisplay);
  Add(out, gShipTorpHitAge);
  Add(out, gShipTorpHitPos);
  Add(out, gShipHitFlash);
  Add(out, gShipHitFlashPos);
  Add(out, gShipFireHold);
  Add(out, gKept.flagBridgeByte);
  Add(out, gKept.unusedB97);
  Add(out, gKept.gunfireFlag);
  // Both of these are also listed by AddObjects, so the file holds them twice. Dropping either
  // pair would move what follows it.
  Add(out, gMinorSplashLast);
  Add(out, gMinorSplashes);
  Add(out, gShipBurning);
  // Files before the long layout hold side 0's watch points only.
  AddBytes(out, gWatchPoints, version < kSaveVersionLong ? sizeof gWatchPoints[0] : sizeof gWatchPoints);
  Add(out, gFastMode);
  Add(out, gDifficulty);
  Add(out, gAircraftLost);
  Add(out, gKept.tfFuelNoticeDelay);
  Add(out, gTorpStationMount);
  Add(out, gTorpAim);
  Add(out, gTorpTubes);
  Add(out, gTorpSpread);
  Add(out, gTorpSpeedSetting);
  Add(out, gShipClassId);
}

void AddSettings(SaveBlocks& out, int32_t version) {
  Add(out, gGameOptions.aground);
  Add(out, gScenarioSpare);
  Add(out, gSubPatrols);
  Add(out, gGameOptions.autoCombat);
  Add(out, gGameOptions.baseSearch);
  Add(out, gEventCamShip);
  Add(out, gKept.eventCamBearing);
  Add(out, gEventCamState);
  Add(out, gKept.eventCamX);
  Add(out, gKept.eventCamY);
  Add(out, gEventCamTicks);
  Add(out, gTheatre);
  for (int32_t setting : {CUST_RELOAD_TIME, CUST_TORP_EVADE, CUST_AAA_EFFECTIVENESS, CUST_CAP_RANGE, CUST_SUB_OPS}) {
    AddCustomizer(out, setting);
  }
  Add(out, gSideTexts);
  Add(out, gGameOptions.collision);
  // The routes come last in part B, so files older than kSaveVersionRoutes just end earlier and
  // the offsets of the other blocks do not depend on them.
  if (version >= kSaveVersionRoutes) Add(out, gBaseRoutes);
}

}  // namespace

// Lists the fixed-size blocks that follow the version number. The order of the calls is the file
// format: a block's offset is the sum of the sizes before it.
void SavePartABlocks(SaveBlocks& out) {
  Add(out, gPassPhase);
  Add(out, gPassCount);
  Add(out, gSessionState);
  Add(out, gTorpSpotCooldown);
  Add(out, gStationRequested);
  Add(out, gStationCurrent);
  Add(out, gSurpriseCount);
  Add(out, gHoldFlags);
  Add(out, gTimeLevel);
  Add(out, gKept.unusedA22);
  AddClock(out);
  Add(out, gDaylight);
  Add(out, gWeather);
  Add(out, gSightMatrix);
  Add(out, gFlightSightMatrix);
  Add(out, gVisualRange);
  Add(out, gPlayerSide);
  Add(out, gShipCount);
  Add(out, gCurrentShip);
  Add(out, gSideShipRange);
  Add(out, gEnemyShipRange);
  Add(out, gOwnShipRange);
  // Memory keeps the three dimensions of a slot together, but the file holds one dimension for all
  // slots at a time, so each 2-byte value is a block. With 200 slots, the rows of slot 5 lie 2 *
  // (200 + 5) = 410 bytes after the first value.
  for (int32_t dim = 0; dim < 3; ++dim) {
    for (int32_t slot = 0; slot < kMaxShips; ++slot) Add(out, gShipGridDims[slot][dim]);
  }
  AddBytes(out, gShip3dModel, kMaxShips);
  // Only the first 200 bytes of the scale table: the values of slots 0..49.
  AddBytes(out, gShip3dScale, kMaxShips);
  AddBytes(out, gShipProfileNo, kMaxShips);
  AddBytes(out, gShipMountOrder, kMaxShips);
}

// Takes sizes and addresses from the live tables at the time of the call, so the slot's
// dimensions, counts and arrays must be in place first. A list made earlier goes stale if any of
// them change. The order must match SaveShipGroupLayout.
void SaveShipBlocks(int32_t slot, SaveBlocks& out) {
  const int16_t* dims = gShipGridDims[slot];
  const int32_t cells = dims[0] * dims[1] * dims[2];
  Add(out, gShips[slot]);
  AddBytes(out, gShipCells[slot], 2 * cells);
  // Bounds have one more deck than the grid: 3 decks of 4 by 10 give 2 * 4 * 4 * 10 = 320 bytes.
  AddBytes(out, gShipCellBounds[slot], 2 * (dims[0] + 1) * dims[1] * dims[2]);
  // SaveShipGroupLayout counts 7 bytes per cell here, and 44, 16, 31 and 14 for the records below,
  // so these structs must keep those sizes for both to agree.
  AddBytes(out, gShipCellStates[slot], static_cast<int32_t>(sizeof(CompartmentCell)) * cells);
  Add(out, gShipBlock96[slot]);
  Add(out, gShipContactFlag[slot]);
  Add(out, gShipGunMountCount[slot]);
  AddBytes(out, gShipGunMounts[slot], gShipGunMountCount[slot] * static_cast<int32_t>(sizeof(GunMount)));
  Add(out, gShipTorpMountCount[slot]);
  AddBytes(out, gShipTorpMounts[slot], gShipTorpMountCount[slot] * static_cast<int32_t>(sizeof(TorpMount)));
  Add(out, gShipDirectorCount[slot]);
  AddBytes(out, gShipDirectors[slot], gShipDirectorCount[slot] * static_cast<int32_t>(sizeof(GunDirector)));
  Add(out, gShipMagazineCount[slot]);
  AddBytes(out, gShipMagazines[slot], gShipMagazineCount[slot] * static_cast<int32_t>(sizeof(Magazine)));
  // All the list lengths go out as one block before the first list, so a reader can place each
  // list before reaching it.
  Add(out, gShipSystemListLength[slot]);
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    AddBytes(out, gShipSystemLists[list][slot], gShipSystemListLength[slot][list]);
  }
  // Both counts come before either array, unlike the mounts, where each count stands directly
  // ahead of its records.
  Add(out, gShipCatapultCount[slot]);
  Add(out, gShipHangarCount[slot]);
  AddBytes(out, gShipCatapults[slot], gShipCatapultCount[slot]);
  AddBytes(out, gShipHangars[slot], gShipHangarCount[slot]);
}

// Lists what follows the last ship group. The version must be that of the file being read or
// written, since it changes the size of the watch points and whether the routes are present.
void SavePartBBlocks(int32_t version, SaveBlocks& out) {
  Add(out, gShipAutoFlags);
  // Only the first 1,600 bytes of the statistics, as the layout has always held.
  AddBytes(out, gShipWeaponStats, 1600);
  Add(out, gTaskForces);
  AddMapView(out);
  Add(out, gKept.dcStation);
  Add(out, gKept.unusedB33);
  AddObjects(out);
  Add(out, gBaseCount);
  Add(out, gBases);
  Add(out, gEndDate);  // year first, as the file holds it
  Add(out, gCurrentUnit);
  Add(out, gKept.unusedB59);
  Add(out, gQuietPasses);
  Add(out, gTrackHistory);
  Add(out, gShipPlots);
  Add(out, gShipIdentAge);
  Add(out, gShipContactNo);
  Add(out, gContactCounter);
  AddMessages(out);
  AddShipTables(out, version);
  AddSettings(out, version);
}

// Gives the exact length of a part, which SaveCheckImage compares with the bytes left in the file.
int64_t SaveBlocksBytes(const SaveBlocks& blocks) {
  int64_t total = 0;
  for (const SaveBlock& b : blocks) total += b.bytes;
  return total;
}

// Matches by address alone and returns the first hit, so a variable listed twice is found at its
// earlier place. The result counts from the start of the part, not of the file.
int64_t SaveBlockOffset(const SaveBlocks& blocks, const void* data) {
  int64_t at = 0;
  for (const SaveBlock& b : blocks) {
    if (b.data == data) return at;
    at += b.bytes;
  }
  // An address inside a block, rather than at its start, also ends here.
  return -1;
}
