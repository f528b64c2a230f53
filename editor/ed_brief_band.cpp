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
#include "stations/ins.h"

EdBriefFiles gEdBriefFiles;

namespace {

// The band covers rows 352 to 352 + 108 - 1 = 459, and 53 is its middle row, 107 / 2 rounded down.
constexpr int32_t kBandWidth = 640, kBandHeight = 108, kBandTop = 352, kBandMiddle = 53;
constexpr int32_t kFatalFile = 1;

Bitmap gBandBitmap{};
View gBandView{};
// Set by EdBriefPrepareProfile and read by EdBriefDrawBand, which needs the size to find where the
// picture was placed.
int32_t gPictureWidth = 0, gPictureHeight = 0;

// A whole file, or the editor's fatal exit when it cannot be read.
EdBriefFile ReadOrFail(const char* path) {
  EdBriefFile f{static_cast<uint8_t*>(KitReadFile(path)), KitFileSize(path)};
  if (f.image == nullptr) EdFatalExit(kFatalFile);
  return f;
}

// Clearing the entry after freeing it makes a second release harmless and lets Bank report the
// file as not read.
void Release(EdBriefFile* f) {
  if (f->image != nullptr) KitFree(f->image);
  *f = EdBriefFile{};
}

// The bank is the file image itself, checked on every call and not copied, so the pointer is good
// only until the file is released.
const ShapeBank* Bank(const EdBriefFile& f) {
  return f.image != nullptr && GfxBankCheck(f.image, f.size) ? reinterpret_cast<const ShapeBank*>(f.image) : nullptr;
}

}  // namespace

const ShapeBank* EdBriefShipShapes() { return Bank(gEdBriefFiles.shipShapes); }
const ShapeBank* EdBriefAircraftShapes() { return Bank(gEdBriefFiles.aircraftShapes); }

void EdBriefReadShipFiles() {
  // Allocated on each entry and freed by EdBriefReleaseShipFiles, so the two calls must be paired.
  gBandBitmap.pixels = UiAllocPixels(kBandWidth, kBandHeight);
  gBandBitmap.widthMinus1 = kBandWidth - 1;
  gBandBitmap.heightMinus1 = kBandHeight - 1;
  gBandView = View{&gBandBitmap, 0, 0, kBandWidth - 1, kBandHeight - 1};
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
  if (gBandBitmap.pixels != nullptr) MemFree(gBandBitmap.pixels);
  gBandBitmap = Bitmap{};
  gBandView = View{};
  gPictureWidth = gPictureHeight = 0;
  for (EdBriefFile* f : {&gEdBriefFiles.shipFrames, &gEdBriefFiles.shipShapes, &gEdBriefFiles.effects,
                         &gEdBriefFiles.profiles, &gEdBriefFiles.guns})
    Release(f);
  // The ship and aircraft screens share this one button pointer, so one screen must release its
  // files before the other reads its own, or the first bank would be lost.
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
  if (gBandBitmap.pixels == nullptr) return;
  // Clears the picture of the previous class, so nothing of it remains where the water picture
  // does not reach.
  GfxFillView(&gBandView, 0);
  if (gEdBriefFiles.water.image != nullptr)
    GfxDecodePcx(&gBandView, gEdBriefFiles.water.image, gEdBriefFiles.water.size);
  char name[24];
  // The number is padded to three digits: picture 7 gives 007.shp. It is stored in one byte, so
  // the remainder by 1000 never changes it.
  std::snprintf(name, sizeof name, ".\\DATA\\%03d.shp", static_cast<int>(gEdClass.profilePicture % 1000));
  EdBriefFile picture = ReadOrFail(name);
  // The bank points into the picture's memory, which is why the picture is released only after the
  // drawing.
  const ShapeBank* bank = Bank(picture);
  if (bank == nullptr) EdFatalExit(kFatalFile);
  // Width is in the upper 16 bits and height in the lower. A picture 400 wide and 60 high is drawn
  // at left (640 - 400) / 2 = 120 and top 53 - 30 = 23.
  const int32_t dims = GfxShapeSize(bank, 0);
  gPictureWidth = dims >> 16;
  gPictureHeight = dims & 0xFFFF;
  // The remap table is a shared drawing setting, so the dimmed one is set for this shape alone and
  // the normal one put back afterwards.
  GfxSetShapeRemap(gEdDimRemap);
  InsDrawTurned(&gBandView, bank, 0, (kBandWidth - gPictureWidth) / 2, kBandMiddle - gPictureHeight / 2, 0,
             SHAPE_XFORM_REMAP);
  GfxSetShapeRemap(gShapeRemap);
  Release(&picture);
}

void EdBriefDrawBand(const GunMount* mounts, int32_t mountCount, int32_t layout, bool show) {
  const View band = {&gBackBuffer, 0, kBandTop, kBandWidth - 1, kBandTop + kBandHeight - 1};
  // Copying the prepared picture first wipes the mounts drawn last time. They are drawn only into
  // the back buffer, so the prepared picture stays free of them and can be reused.
  if (gBandView.bitmap != nullptr) GfxCopyView(&gBandView, 0, 0, &band, 0, 0, -1);
  const ShapeBank* guns = Bank(gEdBriefFiles.guns);
  const int32_t profile = gEdClass.profilePicture;
  const EdBriefFile& profiles = gEdBriefFiles.profiles;
  // The profile number must lie within the table and the file must have its full length before the
  // mounts are looked up; otherwise the band shows the ship without them.
  if (guns != nullptr && profile < kProfileCount && profiles.size >= kProfileFileBytes) {
    // Must stay the same placement as in EdBriefPrepareProfile, or the mounts would sit beside
    // their places on the hull.
    const int32_t left = (kBandWidth - gPictureWidth) / 2, top = kBandMiddle - gPictureHeight / 2;
    InsDrawBandMounts(&band, profiles.image, profile, layout, mounts, mountCount, guns, left, top);
  }
  if (show) UiUpdateRect(&gScreenView, 0, kBandTop, kBandWidth - 1, kBandTop + kBandHeight - 2);
}
