// Draws the pictures, shape banks and models that the programs load, into a
// game folder:
//
//   art GAME_DIR FONT_DIR NAVY_FILE...
//
// GAME_DIR gets ART/*.PCX and DATA/*.SHP, *.dat; FONT_DIR holds the BDF
// faces the pictures' lettering is set in; the navies' files give the ship
// classes and aircraft whose models and band profiles are drawn.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/art_guns.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: art GAME_DIR FONT_DIR NAVY_FILE...\n");
    return 1;
  }
  const std::string game = argv[1];
  const std::vector<std::string> navies(argv + 3, argv + argc);
  if (!ArtWritePictures(game, argv[2]) || !ArtWriteBridgePicture(game, argv[2]) || !ArtWriteBanks(game) ||
      !ArtWriteModels(game) || !ArtWriteSkies(game) || !ArtWriteTorpedoAndLookout(game, argv[2]) ||
      !ArtWriteDamage(game, argv[2]) || !ArtWriteAirOps(game, argv[2]) || !ArtWriteGunStations(game, argv[2]) ||
      !ArtWriteBriefings(game, argv[2]) ||
      !ArtWriteShipModels(game + "/DATA", navies) || !ArtWriteShipBand(game, navies) ||
      !ArtWriteAircraft(game + "/DATA", navies)) {
    std::fprintf(stderr, "art: the art was not written\n");
    return 1;
  }
  return 0;
}
