// The gun stations' art: the director and turret pictures with their side
// palettes (art_guns.cpp), their bank and their icon font
// (art_guns_bank.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/art.h"

struct GunArtFonts {
  ArtFont medium, small, tiny;
};

inline constexpr int32_t kGunSpriteCount = 50;
// GUNSPR.SHP; empty when the bank would not hold together.
std::vector<uint8_t> ArtGunSprites(const GunArtFonts& fonts);
// ICONS.FNT: turret icons 32..47 (style + 4 x facing), number lamps '1'..'8'
// and 'A'..'P' with their lit forms 8 and 16 places on.
std::vector<uint8_t> ArtIconFont(const GunArtFonts& fonts);

// DIRECTOR.PCX, TURRET.PCX, TURRETD.PCX, DIR0/DIR1.PAL and TUR0/TUR1.PAL into
// the game folder's ART, GUNSPR.SHP and ICONS.FNT into its DATA.
bool ArtWriteGunStations(const std::string& gameDir, const std::string& fontDir);
