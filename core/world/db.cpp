// Start-up loading of the databases and the model files.

#include "core/world/db.h"

#include "core/world/db_check.h"
#include "core/world/db_read.h"
#include "core/world/theatre.h"
#include "platform/fatal.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/shape.h"

uint8_t* g3dShipShapes = nullptr;
uint8_t* g3dShipFrames = nullptr;
uint8_t* g3dSpriteShapes = nullptr;
uint8_t* g2dSpriteShapes = nullptr;
uint8_t* g3dAirShapes = nullptr;
uint8_t* gShipProfiles = nullptr;
uint8_t* g2dGunShapes = nullptr;
uint8_t* gMapLandCache = nullptr;
int32_t g3dShipFrameBytes = 0;

namespace {

enum class ModelKind { SHAPE_BANK, SHIP_FRAMES, PROFILES };

struct ModelFile {
  const char* name;
  uint8_t** image;
  ModelKind kind;
};

// In the order they are loaded.
const ModelFile kModelFiles[] = {
    {".\\DATA\\3dships.shp", &g3dShipShapes, ModelKind::SHAPE_BANK},
    {".\\DATA\\3dships.dat", &g3dShipFrames, ModelKind::SHIP_FRAMES},
    {".\\DATA\\3dsprite.shp", &g3dSpriteShapes, ModelKind::SHAPE_BANK},
    {".\\DATA\\2dsprite.shp", &g2dSpriteShapes, ModelKind::SHAPE_BANK},
    {".\\DATA\\3dair_4.shp", &g3dAirShapes, ModelKind::SHAPE_BANK},
    {".\\DATA\\2dships.dat", &gShipProfiles, ModelKind::PROFILES},
    {".\\DATA\\2dguns.shp", &g2dGunShapes, ModelKind::SHAPE_BANK},
};

bool ModelIntact(const uint8_t* image, int32_t size, ModelKind kind) {
  switch (kind) {
    case ModelKind::SHAPE_BANK:
      return DbShapeBankIntact(image, size);
    case ModelKind::SHIP_FRAMES:
      return size > 0 && size % kShipFrameModelBytes == 0;
    case ModelKind::PROFILES:
      return size >= kProfileFileBytes;
  }
  return false;
}

}  // namespace

// Drawing trusts every offset and row code of a model bank, so it gets the
// platform's whole-bank check, which also keeps shapes and palette blocks
// after the directory.
bool DbShapeBankIntact(const uint8_t* bank, int32_t size) { return GfxBankCheck(bank, size); }

int32_t DbShapeBankCount(const uint8_t* bank) { return bank != nullptr ? DbReadAt<int32_t>(bank + 4) : 0; }

void DbLoadShapes() {
  for (const ModelFile& file : kModelFiles) {
    const int32_t size = KitFileSize(file.name);
    uint8_t* image = static_cast<uint8_t*>(KitReadFile(file.name));
    if (image == nullptr || size < 0 || !ModelIntact(image, size, file.kind)) FatalExit(FATAL_FILE);
    KitFree(*file.image);  // a second load (tests) replaces the first
    *file.image = image;
    if (file.kind == ModelKind::SHIP_FRAMES) g3dShipFrameBytes = size;
  }
}

void DbLoadAll() {
  DbLoadShips();
  DbLoadAircraft();
  DbLoadWeapons();
  DbCheckClassReferences();
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  DbLoadShapes();
  DbCheckClassModels(g3dShipFrameBytes);
  gMapLandCache = static_cast<uint8_t*>(MemAlloc(kMapLandCacheBytes));
  gLandMapRuns = nullptr;
  gDisplayMapRuns = nullptr;
}
