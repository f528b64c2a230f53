// Scenario files through the game's loader: the layout decoder, the checks
// against the databases, the world build, and a random battle's merge of a
// second half. A refused file must leave the world clean.
#include <cstring>

#include "core/scen_load.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "tests/fuzz/fuzz_fixtures.h"
#include "tests/fuzz/fuzz_harness.h"

namespace {

constexpr const char* kScenarioFile = "SCENARIO/FUZZ.SCN";
constexpr const char* kScenarioName = "SCENARIO\\FUZZ.SCN";

// The game as it stands when the player picks a scenario: a fresh arena
// holding the databases and the path grid, and an empty world.
void StartGame() {
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
  if (!FuzzRun(DbLoadAll)) FuzzFail("the fixture databases do not load");
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  WorldClear();
  ScenClearTables();
  CustSetDefaults();
  gPlayerSide = 0;
  gUseScenarioSettings = 1;
}

void CheckCleanWorld() {
  if (gShipCount != 0) FuzzFail("a refused scenario left ships in the world");
  for (int16_t v : gSideShipRange) {
    if (v != -1) FuzzFail("a refused scenario left a side block");
  }
  for (int32_t i = 0; i < kMaxShips; ++i) {
    if (int8_t{gShips[i].status} != SHIPSTATUS_NONE || gShipCells[i] != nullptr) {
      FuzzFail("a refused scenario left a ship record or its arrays");
    }
  }
  for (const auto& side : gTaskForces) {
    for (const TaskForce& tf : side) {
      if (int16_t{tf.flagship} != -1) FuzzFail("a refused scenario left a task force");
    }
  }
  for (const Base& b : gBases) {
    if (int8_t{b.state} != -1) FuzzFail("a refused scenario left a base");
  }
}

int32_t Load(int32_t (*reader)()) {
  std::snprintf(gScratchText, sizeof gScratchText, "%s", kScenarioName);
  int32_t result = 0;
  const int16_t mark = FuzzHandleMark();
  const bool returned = FuzzRun([&] { result = reader(); });
  if (!returned) {
    FuzzCloseHandlesSince(mark);
    return 1;
  }
  FuzzCheckNoHandlesOpen();
  if (result == -3) CheckCleanWorld();
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  for (const auto& [name, bytes] : fuzzfix::GameFiles()) FuzzWriteFile(name, bytes);
  // The seed must build a world, or the corpus starts at the first refusal.
  StartGame();
  FuzzWriteFile(kScenarioFile, ScenFileEncode(fuzzfix::Scenario()));
  if (Load(ScenLoad) != 0) FuzzFail("the fixture scenario does not load");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGame();
  FuzzWriteFile(kScenarioFile, data, size);
  // A file that loads is also merged as a random battle's second half.
  if (Load(ScenLoad) == 0) Load(ScenMergeSide);
  return 0;
}
