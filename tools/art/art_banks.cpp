// The start-up shape banks: the game's sprites (lamps) here, the map markers
// (art_map.cpp) and the nation flags (art_flags.cpp). Every entry a screen
// uses is drawn; entries no screen uses hold a one-pixel dot so that the
// directory has no holes.
#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

using namespace pal;

// A round lamp in a bezel, 13 pixels across, drawn from its top-left corner.
int32_t AddLamp(BankBuilder& bank, int32_t dark, int32_t lit) {
  Canvas c(13, 13, kKey);
  ArtDisc(c, 6, 6, 6, 6, kSteel + 4);
  ArtDisc(c, 6, 6, 5, 5, kSteel + 22);
  ArtDisc(c, 6, 6, 4, 4, dark);
  ArtDisc(c, 6, 6, 3, 3, lit);
  GfxSetPixel(&c.view, 5, 4, kWhite);
  return bank.Add(c, 0, 0);
}

bool WriteSprites(const std::string& dir) {
  BankBuilder bank;
  AddLamp(bank, kLampRed + 1, kLampRed + 4);        // 0 pause lamp: paused
  AddLamp(bank, kLampGreen + 1, kLampGreen + 4);    // 1 pause lamp: running
  AddLamp(bank, kFire + 6, kFire + 11);             // 2 lamp on
  AddLamp(bank, kSteel + 6, kSteel + 9);            // 3 lamp off
  AddLamp(bank, kSteel + 6, kSteel + 9);            // 4 training lamp: out of action, no target
  AddLamp(bank, kLampGreen + 1, kLampGreen + 5);    // 5 on target
  AddLamp(bank, kFire + 6, kFire + 12);             // 6 fired
  AddLamp(bank, kLampRed + 1, kLampRed + 5);        // 7 training
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/SPRITES.SHP", image);
}

}  // namespace

bool ArtWriteBanks(const std::string& gameDir) {
  const std::string dir = gameDir + "/DATA";
  return WriteSprites(dir) && ArtWriteMapIcons(dir) && ArtWriteFlags(dir) && ArtWriteBridgeGauges(dir);
}
