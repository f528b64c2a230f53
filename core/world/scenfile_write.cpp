/*
 * Lays a ScenarioImage out as one run of bytes and puts it on disk through a create, write and
 * commit sequence. ScenFileWrite encodes the header as it stands, so ScenFileSetSides has to run
 * first when the ship list has changed.
 */
#include "core/world/scenfile_write.h"

#include <cstring>

#include "platform/file.h"

std::vector<uint8_t> ScenFileEncode(const ScenarioImage& image) {
  std::vector<uint8_t> out(ScenarioFileBytes(static_cast<int32_t>(image.ships.size())));
  uint8_t* at = out.data();
  std::memcpy(at, &image.header, kScenarioHeaderBytes);
  at += kScenarioHeaderBytes;
  if (!image.ships.empty()) std::memcpy(at, image.ships.data(), image.ships.size() * kScenarioShipBytes);
  at += image.ships.size() * kScenarioShipBytes;
  std::memcpy(at, &image.tail, kScenarioTailBytes);
  return out;
}

// Sides of 3 and 2 ships give count 5 and blocks 0, 2, 3, 4; with 0 and 2 they are -1, -1, 0, 1.
void ScenFileSetSides(ScenarioHeader& header, int32_t side0, int32_t side1) {
  header.shipCount = static_cast<int16_t>(side0 + side1);
  header.sideRange[0] = static_cast<int16_t>(side0 > 0 ? 0 : -1);
  header.sideRange[1] = static_cast<int16_t>(side0 > 0 ? side0 - 1 : -1);
  header.sideRange[2] = static_cast<int16_t>(side1 > 0 ? side0 : -1);
  header.sideRange[3] = static_cast<int16_t>(side1 > 0 ? side0 + side1 - 1 : -1);
}

bool ScenFileWrite(const char* name, const ScenarioImage& image, uint32_t fileFlags) {
  const std::vector<uint8_t> bytes = ScenFileEncode(image);
  gFileWriteError = 0;
  const int16_t handle = FileCreateSafe(name, fileFlags);
  if (handle == 0) return false;
  FileWrite(handle, bytes.data(), static_cast<int32_t>(bytes.size()));
  // Only the commit's result decides success.
  return FileCommit(handle) == 1;
}
