// The databases and model files through the start-up loader. The first byte
// picks the file the rest of the input replaces; the others are the fixture
// data set. A set the loader accepts must then build a ship of every class
// and draw every shape of the model banks without leaving their images.
#include <vector>

#include "core/world/db.h"
#include "core/world/db_check.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "platform/mem.h"
#include "platform/shape.h"
#include "tests/fuzz/fuzz_fixtures.h"
#include "tests/fuzz/fuzz_harness.h"

namespace {

constexpr const char* kFiles[] = {
    "DATA/SHIP.DAT",     "DATA/AIRCRAFT.DAT", "DATA/WEAPONS.DAT", "DATA/3dships.shp", "DATA/3dships.dat",
    "DATA/3dsprite.shp", "DATA/2dsprite.shp", "DATA/3dair_4.shp", "DATA/2dships.dat", "DATA/2dguns.shp",
};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

dbfix::Files gFixture;

void BuildEveryClass() {
  for (int32_t cls = 0; cls < gShipClassCount; ++cls) {
    ShipClassLayout layout;
    if (!DbClassLayout(cls, layout)) FuzzFail("an accepted ship database holds a class whose record does not parse");
    if (!ShipInitFromClass(0, cls)) FuzzFail("an accepted class does not build");
    ShipFreeArrays(0);
  }
}

void DrawEveryShape(const uint8_t* bank) {
  std::vector<uint8_t> pixels(64 * 64);
  Bitmap bitmap{pixels.data(), 63, 63, 0, 0};
  const View view{&bitmap, 0, 0, 63, 63};
  const auto* shapes = reinterpret_cast<const ShapeBank*>(bank);
  const int32_t count = DbShapeBankCount(bank);
  for (int32_t i = 0; i < count; ++i) GfxDrawShape(&view, shapes, i, 32, 32);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  gFixture = fuzzfix::GameFiles();
  for (const auto& [name, bytes] : gFixture) FuzzWriteFile(name, bytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* file = kFiles[data[0] % kFileCount];
  FuzzWriteFile(file, data + 1, size - 1);

  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  const int16_t mark = FuzzHandleMark();
  if (FuzzRun(DbLoadAll)) {
    FuzzCheckNoHandlesOpen();
    // Building may still run out of arena on a huge class: the game's
    // memory failure, not a fault of the reader.
    FuzzRun(BuildEveryClass);
    for (const uint8_t* bank : {g3dShipShapes, g3dSpriteShapes, g2dSpriteShapes, g3dAirShapes, g2dGunShapes}) {
      DrawEveryShape(bank);
    }
  } else {
    FuzzCloseHandlesSince(mark);
  }
  FuzzWriteFile(file, gFixture.at(file));
  return 0;
}
