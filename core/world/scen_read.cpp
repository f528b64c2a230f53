#include <vector>

#include "core/world/scen.h"
#include "platform/file.h"

int32_t ScenReadFile(ScenarioImage& image, ScenFault& fault) {
  const int16_t handle = FileOpen(gScratchText, FILE_NAME_CONFINED);
  if (handle == 0) return -1;
  // One byte more than the largest file can hold tells a file that is too
  // long without reading all of it.
  const int32_t limit = ScenarioFileBytes(kMaxShips) + 1;
  std::vector<uint8_t> bytes(static_cast<size_t>(limit));
  int32_t size = 0;
  int32_t got;
  while (size < limit && (got = FileRead(handle, bytes.data() + size, limit - size)) > 0) size += got;
  FileClose(handle);
  fault = ScenFileDecode(bytes.data(), static_cast<size_t>(size), image);
  if (fault == SCENFAULT_NONE) fault = ScenCheckImage(image);
  return fault == SCENFAULT_NONE ? 0 : -3;
}
