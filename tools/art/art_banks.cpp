// The start-up shape banks: the game's sprites (lamps), the map markers and
// the nation flags. Every entry a screen uses is drawn; entries no screen
// uses hold a one-pixel dot so that the directory has no holes.
#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

using namespace pal;

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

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

// A ship marker seen from above, bow to the left (the map turns it by the
// heading + 90 degrees), centred on its drawing point.
int32_t AddShipMarker(BankBuilder& bank, int32_t length, int32_t beam, bool flightDeck) {
  Canvas c(length + 2, beam + 2, kKey);
  const int32_t mid = (beam + 1) / 2;
  ArtPolygon(c, {0, mid, length / 4, 1, length, 1, length, beam, length / 4, beam}, kShip + 12);
  ArtPolygon(c, {2, mid, length / 4, 2, length - 1, 2, length - 1, mid}, kShip + 14);
  if (flightDeck) ArtLine(c, 3, mid, length - 2, mid, kCream + 12);
  else ArtRect(c, length / 2 - 1, mid - 1, length / 2 + 1, mid + 1, kShip + 4);
  return bank.Add(c, (length + 2) / 2, (beam + 2) / 2);
}

// An aircraft or an air group in a side's colour, centred.
int32_t AddAirMarker(BankBuilder& bank, int32_t colour, bool group) {
  Canvas c(15, 15, kKey);
  ArtAircraft(c, 7, 5, 12, colour);
  if (group) {
    ArtAircraft(c, 3, 9, 7, colour);
    ArtAircraft(c, 11, 9, 7, colour);
  }
  return bank.Add(c, 7, 7);
}

// A task force: a flag pennant over a bar, centred.
int32_t AddTaskForceMarker(BankBuilder& bank, int32_t colour) {
  Canvas c(15, 11, kKey);
  ArtRect(c, 0, 7, 14, 9, colour);
  ArtLine(c, 3, 0, 3, 7, kWhite);
  ArtPolygon(c, {4, 0, 12, 2, 4, 4}, colour);
  return bank.Add(c, 7, 5);
}

bool WriteMapIcons(const std::string& dir) {
  BankBuilder bank;
  for (int32_t i = 0; i < 8; ++i) AddDot(bank);  // 0..7 not used
  AddAirMarker(bank, kMapEnemy, false);          // 8 aircraft, side 1
  AddDot(bank);                                  // 9
  AddAirMarker(bank, kMapEnemy, true);           // 10 air group, side 1
  AddShipMarker(bank, 20, 5, false);             // 11 battleship
  AddShipMarker(bank, 20, 7, true);              // 12 carrier
  AddShipMarker(bank, 16, 4, false);             // 13 cruiser
  AddShipMarker(bank, 12, 3, false);             // 14 destroyer
  AddShipMarker(bank, 14, 5, false);             // 15 transport
  AddDot(bank);                                  // 16
  AddAirMarker(bank, kMapOwn, false);            // 17 aircraft, side 0
  AddDot(bank);                                  // 18
  AddAirMarker(bank, kMapOwn, true);             // 19 air group, side 0
  AddTaskForceMarker(bank, kMapEnemy);           // 20 task force, side 1
  AddTaskForceMarker(bank, kMapOwn);             // 21 task force, side 0
  {
    Canvas c(9, 9, kKey);  // 22 contact: an open diamond
    ArtLine(c, 4, 0, 8, 4, kYellow);
    ArtLine(c, 8, 4, 4, 8, kYellow);
    ArtLine(c, 4, 8, 0, 4, kYellow);
    ArtLine(c, 0, 4, 4, 0, kYellow);
    bank.Add(c, 4, 4);
  }
  {
    // 23: its size is the work block of a turned ship marker, so it covers
    // the largest marker at the largest icon scale (200 %) in any turn.
    Canvas c(60, 60, kKey);
    ArtLine(c, 0, 0, 59, 0, kGrey);
    ArtLine(c, 59, 0, 59, 59, kGrey);
    ArtLine(c, 59, 59, 0, 59, kGrey);
    ArtLine(c, 0, 59, 0, 0, kGrey);
    bank.Add(c, 30, 30);
  }
  {
    Canvas c(11, 11, kKey);  // 24 sunk ship: a cross
    ArtLine(c, 0, 0, 10, 10, kLightRed);
    ArtLine(c, 10, 0, 0, 10, kLightRed);
    ArtLine(c, 1, 0, 10, 9, kLightRed);
    ArtLine(c, 9, 0, 0, 9, kLightRed);
    bank.Add(c, 5, 5);
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/MAPICON.SHP", image);
}

// Flags at any size, from the top-left corner, in a thin dark border.
enum class Flag { BRITISH, SOVIET, FRENCH, ITALIAN, GERMAN };

void DrawFlag(Canvas& c, Flag flag) {
  const int32_t w = c.width, h = c.height;
  const int32_t x1 = w - 2, y1 = h - 2;
  switch (flag) {
    case Flag::BRITISH: {
      ArtRect(c, 1, 1, x1, y1, kBlue);
      const int32_t t = h / 5 > 1 ? h / 5 : 1;
      for (int32_t d = -t / 2; d <= t / 2; ++d) {
        ArtLine(c, 1, 1 + d, x1, y1 + d, kWhite);
        ArtLine(c, 1, y1 + d, x1, 1 + d, kWhite);
      }
      ArtRect(c, 1, h / 2 - t, x1, h / 2 + t, kWhite);
      ArtRect(c, w / 2 - t, 1, w / 2 + t, y1, kWhite);
      ArtRect(c, 1, h / 2 - t / 2, x1, h / 2 + t / 2, kLightRed);
      ArtRect(c, w / 2 - t / 2, 1, w / 2 + t / 2, y1, kLightRed);
      break;
    }
    case Flag::SOVIET:
      ArtRect(c, 1, 1, x1, y1, kLightRed);
      ArtDisc(c, w / 5, h / 4 + 1, w / 14 + 1, w / 14 + 1, kYellow);
      break;
    case Flag::FRENCH:
    case Flag::ITALIAN: {
      const int32_t left = flag == Flag::FRENCH ? kBlue : 2, right = kLightRed;
      ArtRect(c, 1, 1, w / 3, y1, left);
      ArtRect(c, w / 3 + 1, 1, 2 * w / 3, y1, kWhite);
      ArtRect(c, 2 * w / 3 + 1, 1, x1, y1, right);
      break;
    }
    case Flag::GERMAN: {
      // An off-white field with a black cross bordered in white.
      ArtRect(c, 1, 1, x1, y1, kPaper + 3);
      const int32_t t = h / 6 > 1 ? h / 6 : 1;
      ArtRect(c, w / 2 - t - 1, 1, w / 2 + t + 1, y1, kWhite);
      ArtRect(c, 1, h / 2 - t - 1, x1, h / 2 + t + 1, kWhite);
      ArtRect(c, w / 2 - t, 1, w / 2 + t, y1, kBlack);
      ArtRect(c, 1, h / 2 - t, x1, h / 2 + t, kBlack);
      break;
    }
  }
  ArtLine(c, 0, 0, w - 1, 0, kDarkGrey);
  ArtLine(c, w - 1, 0, w - 1, h - 1, kDarkGrey);
  ArtLine(c, w - 1, h - 1, 0, h - 1, kDarkGrey);
  ArtLine(c, 0, h - 1, 0, 0, kDarkGrey);
}

bool WriteFlags(const std::string& dir) {
  BankBuilder bank;
  // 0 British, 1 Soviet, 2 French, 3 Italian, 4 German: 24 x 16, the map's
  // base markers and the side picker's small flags.
  for (Flag flag : {Flag::BRITISH, Flag::SOVIET, Flag::FRENCH, Flag::ITALIAN, Flag::GERMAN}) {
    Canvas c(24, 16, kKey);
    DrawFlag(c, flag);
    bank.Add(c, 0, 0);
  }
  // 5 the Allies, 6 the Axis: the SELECT SIDE dialog's large flags, 140 x 84
  // inside its 172 x 102 frames.
  for (Flag flag : {Flag::BRITISH, Flag::GERMAN}) {
    Canvas c(140, 84, kKey);
    DrawFlag(c, flag);
    bank.Add(c, 0, 0);
  }
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/FLAGS.SHP", image);
}

}  // namespace

bool ArtWriteBanks(const std::string& gameDir) {
  const std::string dir = gameDir + "/DATA";
  return WriteSprites(dir) && WriteMapIcons(dir) && WriteFlags(dir);
}
