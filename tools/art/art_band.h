// The ship band's shared numbers: the looks of the gun mounts, one shape
// group of DATA/2dguns.shp each (shapes 5G .. 5G + 4), which the profiles'
// gun kinds select.
#pragma once

#include <cstdint>
#include <string>

enum GunLook : int32_t {
  kGunSingleLight = 0,    // an open mount behind a shield, up to 105 mm
  kGunSingleMedium = 1,   // a shielded single, 106 to 160 mm
  kGunTwinLight = 2,      // a twin high-angle mount
  kGunTwinMedium = 3,     // a destroyer's or light cruiser's twin turret
  kGunTripleMedium = 4,   // a light cruiser's triple turret
  kGunQuadMedium = 5,     // a quadruple secondary turret
  kGunTwinCruiser = 6,    // a heavy cruiser's twin turret, 161 to 210 mm
  kGunTripleCruiser = 7,
  kGunTwinCapital = 8,    // battleship turrets, above 210 mm
  kGunTripleCapital = 9,
  kGunQuadCapital = 10,
  kGunSingleHeavy = 11,   // a single 7.5 or 7.1 in behind a shield
  kGunCasemate = 12,      // a gun in the hull's side
  kGunTripleLight = 13,   // a triple 4 in
};

// DATA/2dguns.shp: every look in its five frames, the drawing point on the
// mount's pivot, the barrels pointing right (ahead).
bool ArtWriteBandGuns(const std::string& dataDir);
// DATA/2dsprite.shp: the band's hit flashes and fire (drawing point at the
// centre), the map's splash rings, and the bow wave (drawing point on its top
// row, at the stem).
bool ArtWriteBandSprites(const std::string& dataDir);
