// Saved games through the game's reader. The first input byte picks the
// form: 0 the rest is the file itself; otherwise the rest is a list of
// edits to a good save of the fixture battle (a 3-byte offset and a byte
// each), after which the file is cut to the length of the edit count when
// the picked byte is odd. A refused file must leave the world clean.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/save.h"
#include "core/scen_load.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/scenfile_write.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "tests/fuzz/fuzz_fixtures.h"
#include "tests/fuzz/fuzz_harness.h"

namespace {

constexpr const char* kSaveFile = "SAVE/FUZZ.SAV";
constexpr const char* kSaveName = "SAVE\\FUZZ.SAV";

std::vector<uint8_t> gGoodSave;

// The game at its main menu: a fresh arena holding the databases, and an
// empty world.
void StartGame() {
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
  if (!FuzzRun(DbLoadAll)) FuzzFail("the fixture databases do not load");
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  WorldClear();
  ScenClearTables();
  CustSetDefaults();
}

void CheckCleanWorld() {
  if (gShipCount != 0) FuzzFail("a refused save left ships in the world");
  for (int32_t i = 0; i < kMaxShips; ++i) {
    if (gShipCells[i] != nullptr) FuzzFail("a refused save left a ship's arrays");
  }
  for (const Base& b : gBases) {
    if (int8_t{b.state} != -1) FuzzFail("a refused save left a base");
  }
}

void Load() {
  std::snprintf(gScratchText, sizeof gScratchText, "%s", kSaveName);
  int32_t result = 0;
  const int16_t mark = FuzzHandleMark();
  if (!FuzzRun([&] { result = SaveLoadGame(); })) {
    FuzzCloseHandlesSince(mark);
    return;
  }
  FuzzCheckNoHandlesOpen();
  if (result == -3) CheckCleanWorld();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  for (const auto& [name, bytes] : fuzzfix::GameFiles()) FuzzWriteFile(name, bytes);
  StartGame();
  FuzzWriteFile("SCENARIO/FUZZ.SCN", ScenFileEncode(fuzzfix::Scenario()));
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\FUZZ.SCN");
  if (!FuzzRun(ScenLoad) || gShipCount == 0) FuzzFail("the fixture scenario does not load");
  if (SaveWriteFile(kSaveName) != 1) FuzzFail("the fixture battle cannot be saved");
  FILE* f = std::fopen(kSaveFile, "rb");
  if (f == nullptr) FuzzFail("the fixture save is missing");
  int c;
  while ((c = std::fgetc(f)) != EOF) gGoodSave.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  StartGame();
  if (data[0] == 0) {
    FuzzWriteFile(kSaveFile, data + 1, size - 1);
  } else {
    std::vector<uint8_t> file = gGoodSave;
    size_t edits = 0;
    for (size_t i = 1; i + 4 <= size; i += 4, ++edits) {
      const size_t at = (size_t{data[i]} | size_t{data[i + 1]} << 8 | size_t{data[i + 2]} << 16) % file.size();
      file[at] = data[i + 3];
    }
    if ((data[0] & 1) != 0) file.resize(file.size() - std::min(file.size(), edits * 4096));
    FuzzWriteFile(kSaveFile, file);
  }
  Load();
  return 0;
}
