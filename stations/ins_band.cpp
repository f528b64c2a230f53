// The ship band: the current ship lengthwise on water, its gun mounts
// turned to their training, its hit flashes and fire. The station that shows it prepares the profile
// picture (water, bow wave, silhouette) once when it opens.
#include <cstdio>
#include <cstring>

#include "core/world/db.h"
#include "core/fatal.h"
#include "core/session.h"
#include "core/world/shiparrays.h"
#include "core/startup.h"
#include "core/world/world.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/ins.h"

// Prepares a picture of the ship on water once and copies it to the back buffer at each drawing,
// then adds what changes: gun mounts, hit flashes and fire. Preparation must come first, as it
// sets the bitmap and the silhouette's size, from which both steps work out the same position.
// Without a prepared bitmap the copy is skipped. Releasing frees the picture and its shapes and
// clears the pointers, so a later preparation starts anew.
View gProfileView = {nullptr, 0, 0, kProfileBandWidth - 1, kProfileBandHeight - 1};
int32_t gProfileWidth = 0;
int32_t gProfileHeight = 0;

namespace {

constexpr int32_t kBandMiddle = 53;  // the row the silhouette is centred on
constexpr int32_t kBowWaveFirst = 41, kBowWaveFrames = 20;
constexpr int32_t kFirstHitCountdown = 19;  // a hit's flash countdown starts at 17..19
constexpr int32_t kFireFirst = 13, kFireFrames = 8;

Bitmap gProfileBitmap{};
ShapeBank* gProfileShapes = nullptr;

// The fatal exit ends the program, so callers get a usable block, which they must free with
// KitFree.
void* ReadWholeOrFail(const char* path) {
  void* image = KitReadFile(path);
  if (image == nullptr) GameFatalExit(FATAL_FILE);
  return image;
}

}  // namespace

void InsPrepareShipProfile(int16_t ship) {
  // The pixels are kept until release, so preparing again without a release reuses them.
  if (gProfileBitmap.pixels == nullptr) {
    gProfileBitmap.pixels = UiAllocPixels(kProfileBandWidth, kProfileBandHeight);
    gProfileBitmap.widthMinus1 = kProfileBandWidth - 1;
    gProfileBitmap.heightMinus1 = kProfileBandHeight - 1;
    gProfileView.bitmap = &gProfileBitmap;
  }
  const char* water = ".\\ART\\2DWATER2.PCX";
  const int32_t waterSize = KitFileSize(water);
  void* waterImage = ReadWholeOrFail(water);
  GfxDecodePcx(&gProfileView, static_cast<const uint8_t*>(waterImage), waterSize);
  KitFree(waterImage);

  char name[24];
  // The remainder keeps the number to three digits at most; profile 7 reads 007.shp.
  std::snprintf(name, sizeof name, ".\\DATA\\%03d.shp", static_cast<int>(gShipProfileNo[ship] % 1000));
  const int32_t size = KitFileSize(name);
  if (gProfileShapes != nullptr) KitFree(gProfileShapes);
  gProfileShapes = static_cast<ShapeBank*>(ReadWholeOrFail(name));
  // The bank is checked against the file's size before its first shape is measured.
  if (!GfxBankCheck(gProfileShapes, size)) GameFatalExit(FATAL_FILE);
  const int32_t dims = GfxShapeSize(gProfileShapes, 0);
  gProfileWidth = dims >> 16;
  gProfileHeight = dims & 0xFFFF;
  // Centres the silhouette: 500 by 40 pixels gives left 70 and top 33.
  const int32_t left = (kProfileBandWidth - gProfileWidth) / 2, top = kBandMiddle - gProfileHeight / 2;

  const auto* sprites = reinterpret_cast<const ShapeBank*>(g2dSpriteShapes);
  if (gShips[ship].orderedSpeed > 0 && sprites != nullptr) {
    // The wave's frame comes from the pass count at preparation, 45 giving 41 + 5 = 46, and stays
    // fixed in the picture. It is drawn before the silhouette, which covers any overlap.
    const int32_t wave = kBowWaveFirst + gPassCount % kBowWaveFrames;
    GfxDrawShape(&gProfileView, sprites, wave, left + gProfileWidth,
                 kBandMiddle - (GfxShapeSize(sprites, wave) & 0xFFFF) / 2);
  }
  GfxSetShapeRemap(gDimRemap);
  InsDrawTurned(&gProfileView, gProfileShapes, 0, left, top, 0, SHAPE_XFORM_REMAP);
  // The remap is shared by later drawing, so the usual one is put back after the dimmed
  // silhouette.
  GfxSetShapeRemap(gShapeRemap);
}

void InsReleaseShipProfile() {
  if (gProfileShapes != nullptr) KitFree(gProfileShapes);
  gProfileShapes = nullptr;
  if (gProfileBitmap.pixels != nullptr) MemFree(gProfileBitmap.pixels);
  gProfileBitmap = Bitmap{};
  gProfileView.bitmap = nullptr;
}

void InsDrawShipProfile(int16_t ship, int32_t update) {
  const View band = {&gBackBuffer, 0, kProfileBandTop, kProfileBandWidth - 1, kProfileBandTop + kProfileBandHeight - 1};
  if (gProfileView.bitmap != nullptr) GfxCopyView(&gProfileView, 0, 0, &band, 0, 0, -1);
  if (ship < 0 || ship >= kShipArraySlots) return;
  int32_t row = gShipMountOrder[ship];
  // A ship with no mount order yet gets row 0, and this is stored for later drawings.
  if (row < 0) {
    row = 0;
    gShipMountOrder[ship] = 0;
  }
  const auto* guns = reinterpret_cast<const ShapeBank*>(g2dGunShapes);
  const int32_t profile = gShipProfileNo[ship];
  if (guns != nullptr && gShipProfiles != nullptr && profile < kProfileCount) {
    // Must be the same sum as in the preparation, or the mounts would not sit on the silhouette.
    const int32_t left = (kProfileBandWidth - gProfileWidth) / 2, top = kBandMiddle - gProfileHeight / 2;
    InsDrawBandMounts(&band, gShipProfiles, profile, row, gShipGunMounts[ship], gShipGunMountCount[ship], guns, left,
                      top);
  }
  // Hit flashes along the hull and the fire amidships, on their drawing
  // points, the centres of their shapes.
  const auto* sprites = reinterpret_cast<const ShapeBank*>(g2dSpriteShapes);
  if (sprites != nullptr && ship < kMaxShips) {
    const int32_t left = (kProfileBandWidth - gProfileWidth) / 2;
    for (int32_t k = 0; k < kHitFlashSlots; ++k) {
      const int32_t v = gShipHitFlash[ship][k];
      if (v <= 0) continue;
      // The countdown falls as the flash ages, so frames rise: 19 and 18 give 0, 17 gives 1, and 1
      // gives 9. Larger countdowns are held at frame 0.
      const int32_t frame = (kFirstHitCountdown - v) / 2;
      // Positions are spread over 120 parts with a margin of 10: on a hull 480 wide, position 50
      // lies 480 * 60 / 120 = 240 from the left end, its middle.
      GfxDrawShape(&band, sprites, frame < 0 ? 0 : frame, left + gProfileWidth * (gShipHitFlashPos[ship][k] + 10) / 120,
                   kBandMiddle);
    }
    if (gShipFireCount[ship] > 0)
      GfxDrawShape(&band, sprites, kFireFirst + gPassCount % kFireFrames, left + gProfileWidth / 2, kBandMiddle);
  }
  if (update != 0) UiUpdateRect(&gScreenView, 0, kProfileBandTop, kProfileBandWidth - 1, kProfileBandTop + kProfileBandHeight - 2);
}
