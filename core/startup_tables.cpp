// The display resources that start-up fills and the colour tables it builds.
#include "core/startup.h"

#include "platform/ui_draw.h"

const Font* gFontMain = nullptr;
const Font* gFontDigits = nullptr;
const Font* gFontTiny = nullptr;
const Font* gFontHeading = nullptr;
const ShapeBank* gSprites = nullptr;
const ShapeBank* gMapIcons = nullptr;
const ShapeBank* gFlagShapes = nullptr;
uint8_t gBridgePalette[768];
uint8_t gAirOpsPalette[768];
uint8_t gViewRemap[256];
uint8_t gDimRemap[256];
uint8_t gMapSilhouette4[256];
uint8_t gMapSilhouette7[256];
uint8_t gMapSide1Ink[256];
uint8_t gMapGreyInk[256];
int16_t* gWaveX[kWaveRowCount];
int16_t* gWaveTimer[kWaveRowCount];

namespace {

constexpr uint8_t kTransparent = 255;

void Identity(uint8_t* table) {
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
}

// Entry `clear` stays transparent, every other entry becomes `colour`.
void OneColour(uint8_t* table, int32_t clear, uint8_t colour) {
  for (int32_t i = 0; i < 256; ++i) table[i] = i == clear ? kTransparent : colour;
}

}  // namespace

void GameBuildColourTables(int32_t background) {
  Identity(gShapeRemap);
  // The cast wraps the argument into 0..255, so a background of -1 selects entry 255, which the
  // identity fill has already set to 255.
  gShapeRemap[static_cast<uint8_t>(background)] = kTransparent;

  Identity(gViewRemap);
  // Only 16..31 move, up by 16: 16 becomes 32 and 31 becomes 47.
  for (int32_t i = 16; i <= 31; ++i) gViewRemap[i] = static_cast<uint8_t>(i + 16);

  Identity(gDimRemap);
  // Four neighbouring entries share each result: 16..19 give 237, and 44..47 give 230.
  for (int32_t i = 16; i <= 47; ++i) gDimRemap[i] = static_cast<uint8_t>(237 - (i - 16) / 4);

  // The clear entry differs by table: the silhouettes skip 0 and paint 255 solid, while the inks
  // skip 255 and paint 0.
  OneColour(gMapSilhouette4, 0, 4);
  OneColour(gMapSilhouette7, 0, 7);
  OneColour(gMapSide1Ink, 255, 1);
  OneColour(gMapGreyInk, 255, 7);
}
