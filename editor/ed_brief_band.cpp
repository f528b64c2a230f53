// The editor's ship briefing files and its profile band. The game keeps the
// model and profile files loaded from its start; the editor reads them when
// the ship briefing opens and gives them back when it closes. Its band shows
// the class's side picture on the water with every gun mount turned to its
// training, without the game's hit flashes, smoke or fire.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "editor/ed_brief.h"
#include "editor/ed_class.h"
#include "editor/ed_main.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"

EdBriefFiles gEdBriefFiles;

namespace {

constexpr int32_t kBandWidth = 640, kBandHeight = 108, kBandTop = 352, kBandMiddle = 53;
constexpr int32_t kSlots = 24, kPositionBytes = 96, kKindsAt = kProfileCount * kPositionBytes;
constexpr int32_t kGunGroupShapes = 5;
constexpr int8_t kMountDestroyed = 2;
constexpr int32_t kFatalFile = 1;

// The band's layout, the same as the game's: per mount-order row the
// position index of each slot.
constexpr int8_t kMountOrder[4][kSlots] = {
    {0, 1, 3, 2, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {0, 2, 1, 3, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {7, 6, 5, 4, 3, 2, 0, 1, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}};

Bitmap gProfileBitmap{};
View gProfileView{};
int32_t gPictureWidth = 0, gPictureHeight = 0;

// A whole file, or the editor's fatal exit when it cannot be read.
EdBriefFile ReadOrFail(const char* path) {
  EdBriefFile f{static_cast<uint8_t*>(KitReadFile(path)), KitFileSize(path)};
  if (f.image == nullptr) EdFatalExit(kFatalFile);
  return f;
}

void Release(EdBriefFile* f) {
  if (f->image != nullptr) KitFree(f->image);
  *f = EdBriefFile{};
}

const ShapeBank* Bank(const EdBriefFile& f) {
  return f.image != nullptr && GfxBankCheck(f.image, f.size) ? reinterpret_cast<const ShapeBank*>(f.image) : nullptr;
}

int16_t ReadInt16(const uint8_t* at) {
  int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void DrawTurned(const View* view, const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle,
                int32_t flags) {
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return;
  const int32_t size = GfxShapeSize(bank, shape);
  const int32_t bytes = (size >> 16) * (size & 0xFFFF);
  if (bytes <= 0) return;
  auto* work = static_cast<uint8_t*>(MemAlloc(bytes));
  GfxDrawShapeXform(view, bank, shape, x, y, work, angle, 65536, 65536, flags);
  MemFree(work);
}

}  // namespace

const ShapeBank* EdBriefShipShapes() { return Bank(gEdBriefFiles.shipShapes); }
const ShapeBank* EdBriefAircraftShapes() { return Bank(gEdBriefFiles.aircraftShapes); }

void EdBriefReadShipFiles() {
  gProfileBitmap.pixels = UiAllocPixels(kBandWidth, kBandHeight);
  gProfileBitmap.widthMinus1 = kBandWidth - 1;
  gProfileBitmap.heightMinus1 = kBandHeight - 1;
  gProfileView = View{&gProfileBitmap, 0, 0, kBandWidth - 1, kBandHeight - 1};
  gEdBriefFiles.shipFrames = ReadOrFail(".\\DATA\\3dships.dat");
  gEdBriefFiles.shipShapes = ReadOrFail(".\\DATA\\3dships.shp");
  gEdBriefFiles.effects = ReadOrFail(".\\DATA\\3dsprite.shp");
  gEdBriefFiles.profiles = ReadOrFail(".\\DATA\\2dships.dat");
  gEdBriefFiles.guns = ReadOrFail(".\\DATA\\2dguns.shp");
  gEdBriefFiles.bandSprites = ReadOrFail(".\\DATA\\2dsprite.shp");
  gEdBriefFiles.buttons = ResLoadShapeBank(".\\DATA\\BRFSPR.SHP");
  gEdBriefFiles.water = ReadOrFail(".\\ART\\2DWATER2.PCX");
}

void EdBriefReleaseShipFiles() {
  if (gProfileBitmap.pixels != nullptr) MemFree(gProfileBitmap.pixels);
  gProfileBitmap = Bitmap{};
  gProfileView = View{};
  gPictureWidth = gPictureHeight = 0;
  for (EdBriefFile* f : {&gEdBriefFiles.shipFrames, &gEdBriefFiles.shipShapes, &gEdBriefFiles.effects,
                         &gEdBriefFiles.profiles, &gEdBriefFiles.guns})
    Release(f);
  if (gEdBriefFiles.buttons != nullptr) KitFree(gEdBriefFiles.buttons);
  gEdBriefFiles.buttons = nullptr;
  Release(&gEdBriefFiles.water);
  Release(&gEdBriefFiles.bandSprites);
}

void EdBriefReadAircraftFiles() {
  gEdBriefFiles.aircraftShapes = ReadOrFail(".\\DATA\\3dair_4.shp");
  gEdBriefFiles.buttons = ResLoadShapeBank(".\\DATA\\BRFSPR.SHP");
}

void EdBriefReleaseAircraftFiles() {
  Release(&gEdBriefFiles.aircraftShapes);
  if (gEdBriefFiles.buttons != nullptr) KitFree(gEdBriefFiles.buttons);
  gEdBriefFiles.buttons = nullptr;
}

void EdBriefPrepareProfile() {
  if (gProfileBitmap.pixels == nullptr) return;
  GfxFillView(&gProfileView, 0);
  if (gEdBriefFiles.water.image != nullptr)
    GfxDecodePcx(&gProfileView, gEdBriefFiles.water.image, gEdBriefFiles.water.size);
  char name[24];
  std::snprintf(name, sizeof name, ".\\DATA\\%03d.shp", static_cast<int>(gEdClass.profilePicture % 1000));
  EdBriefFile picture = ReadOrFail(name);
  const ShapeBank* bank = Bank(picture);
  if (bank == nullptr) EdFatalExit(kFatalFile);
  const int32_t dims = GfxShapeSize(bank, 0);
  gPictureWidth = dims >> 16;
  gPictureHeight = dims & 0xFFFF;
  GfxSetShapeRemap(gEdDimRemap);
  DrawTurned(&gProfileView, bank, 0, (kBandWidth - gPictureWidth) / 2, kBandMiddle - gPictureHeight / 2, 0,
             SHAPE_XFORM_REMAP);
  GfxSetShapeRemap(gShapeRemap);
  Release(&picture);
}

void EdBriefDrawBand(const GunMount* mounts, int32_t mountCount, int32_t layout, bool show) {
  const View band = {&gBackBuffer, 0, kBandTop, kBandWidth - 1, kBandTop + kBandHeight - 1};
  if (gProfileView.bitmap != nullptr) GfxCopyView(&gProfileView, 0, 0, &band, 0, 0, -1);
  const ShapeBank* guns = Bank(gEdBriefFiles.guns);
  const int32_t profile = gEdClass.profilePicture;
  const EdBriefFile& profiles = gEdBriefFiles.profiles;
  if (guns != nullptr && mounts != nullptr && profile < kProfileCount && profiles.size >= kProfileFileBytes) {
    const int32_t row = layout < 0 ? 0 : layout > 3 ? 3 : layout;
    const uint8_t* positions = profiles.image + profile * kPositionBytes;
    const uint8_t* kinds = profiles.image + kKindsAt + profile * kSlots;
    const int32_t left = (kBandWidth - gPictureWidth) / 2, top = kBandMiddle - gPictureHeight / 2;
    int32_t drawn = 0;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
      const int32_t q = kMountOrder[row][slot];
      const int16_t x = ReadInt16(positions + 4 * q), y = ReadInt16(positions + 4 * q + 2);
      if (x == -1) continue;
      const int32_t mount = slot < 8 ? q : drawn;
      ++drawn;
      if (mount >= mountCount) continue;
      const GunMount m = mounts[mount];
      const int32_t shape = kGunGroupShapes * kGunKindGroup[kinds[q] & 15] + (m.damage == kMountDestroyed ? 0 : 1);
      DrawTurned(&band, guns, shape, left + x, top + y, static_cast<int32_t>(m.train * 10.0f), 0);
    }
  }
  if (show) UiUpdateRect(&gScreenView, 0, kBandTop, kBandWidth - 1, kBandTop + kBandHeight - 2);
}
