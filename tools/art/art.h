// The art tool's shared pieces: the one palette every picture carries, a
// canvas over the programs' own raster primitives, text from the BDF fonts
// we author from, and the writers of PCX pictures and shape banks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tools/fontconv/bdf.h"

// Palette ranges (entry numbers). The outside world is 16..127: 16..31 ship
// greys and 32..47 their lit twins (never dimmed at night), 48..95 sky, sea,
// foam and smoke (dimmed), 96..127 fire and lights (never dimmed). 151..159,
// 221 and 222 are the GUI's colours. 224..249 are the map's (dimmed by
// half at night), with the silhouette shades 230..237 and the land classes
// 246..249 inside; 253 is the red the day shading sets.
namespace pal {
inline constexpr int32_t kBlack = 0, kBlue = 1, kRed = 4, kGrey = 7, kDarkGrey = 8, kLightBlue = 9,
                         kLightRed = 12, kYellow = 14, kWhite = 15;
inline constexpr int32_t kShip = 16, kShipCount = 16;     // dark .. light
inline constexpr int32_t kShipLit = 32;                    // the same, lit
inline constexpr int32_t kSky = 48, kSkyCount = 16;        // zenith .. horizon
inline constexpr int32_t kSea = 64, kSeaCount = 16;        // deep .. light
inline constexpr int32_t kFoam = 80, kFoamCount = 8;
inline constexpr int32_t kSmoke = 88, kSmokeCount = 8;
inline constexpr int32_t kFire = 96, kFireCount = 16;      // dark red .. white
inline constexpr int32_t kCream = 112, kCreamCount = 16;   // lamps, moon, lettering
inline constexpr int32_t kBrass = 128, kBrassCount = 16;
inline constexpr int32_t kPaper = 144, kPaperCount = 7;
inline constexpr int32_t kSteel = 160, kSteelCount = 32;   // panels, dark .. light
inline constexpr int32_t kNavy = 192, kNavyCount = 16;
inline constexpr int32_t kLampRed = 208, kLampGreen = 214, kLampCount = 6;
inline constexpr int32_t kMapGrid = 224, kMapText = 225, kMapRoute = 226, kMapOwn = 227, kMapEnemy = 228,
                         kMapRange = 229;
inline constexpr int32_t kDim = 230;  // 230 dark .. 237 light
inline constexpr int32_t kMapPlate = 238, kMapPlateCount = 8;
inline constexpr int32_t kInland = 246, kSeaChart = 247, kCoast = 248, kLand = 249;
inline constexpr int32_t kKey = 255;  // the shape encoder's transparent key
}  // namespace pal

// 256 entries of red, green, blue, each 0..63.
std::vector<uint8_t> ArtPalette();

// A picture being drawn: pixels, the bitmap and a full view on them.
struct Canvas {
  int32_t width, height;
  std::vector<uint8_t> pixels;
  Bitmap bitmap;
  View view;
  Canvas(int32_t w, int32_t h, int32_t fill);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

// A fixed scramble of three numbers, for the ordered breaks and flecks of
// foam, smoke and flame that must come out the same at every build.
uint32_t ArtHash(int32_t x, int32_t y, int32_t k);
// Drawing helpers (canvas coordinates, inclusive rectangles).
void ArtRect(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
// A vertical blend through `count` entries from `first`, top to bottom,
// ordered-dithered between neighbours.
void ArtGradient(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t first, int32_t count,
                 double from, double to);
// A convex polygon of (x, y) pairs.
void ArtPolygon(Canvas& c, const std::vector<int32_t>& xy, int32_t colour);
void ArtLine(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void ArtDisc(Canvas& c, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t colour);
// A raised steel plate: light edge above left, shadow below right, rivets.
void ArtPlate(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool rivets);
// A sunken well for a display.
void ArtWell(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t fill);

// Text from a BDF font, each pixel drawn as a scale x scale block, with an
// optional shadow one block down and right (-1 for none).
struct ArtFont {
  BdfFont bdf;
};
bool ArtLoadFont(const std::string& path, ArtFont* font);
int32_t ArtTextWidth(const ArtFont& font, const std::string& text, int32_t scale);
void ArtText(Canvas& c, const ArtFont& font, int32_t x, int32_t y, const std::string& text, int32_t scale,
             int32_t colour, int32_t shadow);
void ArtTextCentred(Canvas& c, const ArtFont& font, int32_t cx, int32_t y, const std::string& text,
                    int32_t scale, int32_t colour, int32_t shadow);

// A ship seen broadside, bow to the right, on the waterline y, `length`
// pixels long, in one colour (silhouettes against the sky) or shaded.
enum class ShipKind { BATTLESHIP, CRUISER, DESTROYER, CARRIER, FREIGHTER };
void ArtShip(Canvas& c, ShipKind kind, int32_t x, int32_t waterline, int32_t length, int32_t colour);

// Writers. False when the file cannot be written.
bool ArtWritePcx(const std::string& path, const Canvas& c, const std::vector<uint8_t>& palette);
bool ArtWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A shape bank being built: each entry a shape (or a repeat of an earlier
// entry's shape, which shares its bytes).
class BankBuilder {
 public:
  // Encodes the canvas's pixels that are not pal::kKey with the drawing
  // point at (anchorX, anchorY); returns the entry's index.
  int32_t Add(const Canvas& c, int32_t anchorX, int32_t anchorY);
  int32_t Repeat(int32_t entry);
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // The bank image; empty when it would not pass the programs' bank check.
  std::vector<uint8_t> Build() const;

 private:
  std::vector<std::vector<uint8_t>> shapes_;
  std::vector<int32_t> entries_;  // shape number of each entry
};

// Pictures and banks, each written into the game folder.
bool ArtWritePictures(const std::string& gameDir, const std::string& fontDir);
bool ArtWriteBanks(const std::string& gameDir);
// The map markers and the flags, into the game folder's DATA.
bool ArtWriteMapIcons(const std::string& dataDir);
bool ArtWriteFlags(const std::string& dataDir);
// The ship bridge's list and trim dial and flood-bar frame (BRDGSPR.SHP),
// and the bridge picture whose palette is the base of the map colours.
bool ArtWriteBridgeGauges(const std::string& dataDir);
bool ArtWriteBridgePicture(const std::string& gameDir, const std::string& fontDir);
bool ArtWriteModels(const std::string& gameDir);
// The outside view's ship models (3dships.shp and .dat), one a class of the
// navies' source files, into the game folder's DATA.
bool ArtWriteShipModels(const std::string& dataDir, const std::vector<std::string>& navyFiles);
// The torpedo station's and the lookout's pictures, palettes and banks,
// into the game folder's ART and DATA.
bool ArtWriteTorpedoAndLookout(const std::string& gameDir, const std::string& fontDir);
// The ship band: each profile's plan from above (DATA/NNN.shp) with its gun
// mounts' places (DATA/2dships.dat), the mounts, the band's sprites and the
// water under them (ART/2DWATER2.PCX), from the navies' source files.
bool ArtWriteShipBand(const std::string& gameDir, const std::vector<std::string>& navyFiles);
// The outside view's aircraft models (3dair_4.shp), one for each model of
// gAirModelIndex; false when a type of the navies' files has no model.
bool ArtWriteAircraft(const std::string& dataDir, const std::vector<std::string>& navyFiles);
// The outside view's sky pictures, one a weather, into the game folder's ART.
bool ArtWriteSkies(const std::string& gameDir);
// The air operations picture (ART/AIROPS1.PCX) and its sprite bank
// (DATA/AIRSPR.SHP).
bool ArtWriteAirOps(const std::string& gameDir, const std::string& fontDir);
// The damage-control station's picture (ART/DMG2.PCX) and bank (DATA/DAMSPR.SHP).
bool ArtWriteDamage(const std::string& gameDir, const std::string& fontDir);
// The briefing pictures (SBRIEF, ABRIEF, WBRIEF.PCX) into ART and their
// buttons (BRFSPR.SHP) into DATA.
bool ArtWriteBriefings(const std::string& gameDir, const std::string& fontDir);
