// LOAD GAME: the saved game named in gScratchText becomes the world, once
// the whole file has passed its checks.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/notice.h"
#include "core/save.h"
#include "core/save_parts.h"
#include "core/ui_helpers.h"
#include "core/world/db.h"
#include "core/world/db_read.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/file.h"
#include "sim/gun.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

constexpr uint32_t kPlayerName = FILE_NAME_CONFINED | FILE_NAME_83;
// Far above any file the game writes (200 of the largest ships fit in the
// 3,000,000-byte arena), so that a huge file is refused unread.
constexpr int64_t kMaxSaveBytes = 8 * 1024 * 1024;

bool ReadWhole(int16_t handle, std::vector<uint8_t>& image) {
  constexpr int32_t kChunk = 65536;
  for (;;) {
    const size_t at = image.size();
    image.resize(at + kChunk);
    const int32_t got = FileRead(handle, image.data() + at, kChunk);
    image.resize(at + static_cast<size_t>(got > 0 ? got : 0));
    if (got < kChunk) return true;
    if (static_cast<int64_t>(image.size()) > kMaxSaveBytes) return false;
  }
}

int64_t CopyIn(const SaveBlocks& blocks, const uint8_t* from) {
  int64_t at = 0;
  for (const SaveBlock& b : blocks) {
    if (b.bytes > 0) std::memcpy(b.data, from + at, static_cast<size_t>(b.bytes));
    at += b.bytes;
  }
  return at;
}

// Takes the slot's blocks as its group's counts say, then fills them.
int64_t LoadShipGroup(int16_t slot, const uint8_t* group, int64_t left) {
  ShipClassLayout c;
  SaveShipGroupLayout(group, left, gShipGridDims[slot], c);
  gShipGunMountCount[slot] = c.gunMounts;
  gShipTorpMountCount[slot] = c.torpMounts;
  gShipDirectorCount[slot] = c.directors;
  gShipMagazineCount[slot] = c.magazines;
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) gShipSystemListLength[slot][list] = c.listLength[list];
  gShipCatapultCount[slot] = c.catapults;
  gShipHangarCount[slot] = c.hangars;
  ShipTakeArrays(slot);
  SaveBlocks blocks;
  SaveShipBlocks(slot, blocks);
  const int64_t bytes = CopyIn(blocks, group);
  ShipSystemsChanged(slot);
  return bytes;
}

void LoadImage(const uint8_t* image, int64_t size) {
  const int32_t version = DbReadAt<int32_t>(image);
  int64_t at = 4;
  SaveBlocks blocks;
  SavePartABlocks(blocks);
  at += CopyIn(blocks, image + at);
  for (int16_t slot = 0; slot < gShipCount; ++slot) at += LoadShipGroup(slot, image + at, size - at);
  blocks.clear();
  SavePartBBlocks(version, blocks);
  CopyIn(blocks, image + at);
}

}  // namespace

int32_t SaveLoadGame() {
  const int16_t handle = FileOpen(gScratchText, kPlayerName);
  if (handle == 0) return -3;
  std::snprintf(gSaveFileName, sizeof gSaveFileName, "%.*s", kSaveFileNameBytes - 1, gScratchText);
  GameCursorBusy();
  std::vector<uint8_t> image;
  const bool whole = ReadWhole(handle, image);
  FileClose(handle);

  const int64_t size = static_cast<int64_t>(image.size());
  const char* fault = whole ? SaveCheckImage(image.data(), size) : "THE FILE IS TOO LARGE";
  ShipFreeAllArrays();
  WorldClear();
  if (fault != nullptr) {
    ScenClearTables();
    GameCursorNormal();
    UiNoticeBox("ERROR READING SAVE GAME", gScratchText, fault);
    return -3;
  }

  // The file holds the statistics of the first ship slots only: the others
  // start from nothing rather than from the battle played before.
  std::memset(gShipWeaponStats, 0, sizeof gShipWeaponStats);
  LoadImage(image.data(), size);
  // It holds the model scales of the first slots only too; a scale is the
  // class's, so every ship takes it again from its class.
  for (int16_t slot = 0; slot < gShipCount; ++slot) {
    if (gShipClassId[slot] < gShipClassCount) gShip3dScale[slot] = gShipClassIndex[gShipClassId[slot]].modelScale;
  }
  // The movement's own bookkeeping is not in the file: every ship starts
  // from whole steps and off any land, as a freshly built one does, and
  // every guide without the leg it steered along.
  for (int16_t slot = 0; slot < kMaxShips; ++slot) ShipPlaced(slot);
  TfForgetGuideLegs();
  ScenLoadTheatreMaps();
  GameCursorNormal();
  for (int32_t slot = 0; slot < kMaxShips; ++slot) {
    if (gShips[slot].damage < 0) gShips[slot].damage = 0;
  }
  return 0;
}
