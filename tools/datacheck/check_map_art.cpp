// The map's shape banks: every entry the map layers draw is there, the ship
// markers fit the work frame of entry 23, and the markers and flags use only
// the basic colours (which stay bright) and the map's (which dim with the
// map at night); the map splash frames and the band's sprites of
// 2dsprite.shp are all there, and the air ops picture background has the
// size of the picture area it fills.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gfx.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

constexpr int32_t kMapIconEntries = 25, kFlagEntries = 5, kBandSpriteEntries = 61, kBridgeEntries = 17;
constexpr int32_t kAirOpsPictureSize = (188 << 16) | 80;
constexpr int32_t kWorkFrame = 23, kShipFirst = 11, kShipLast = 15;

Bytes Read(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every colour a shape draws lies in 0..15 or 224..249.
bool MapColoursOnly(const ShapeBank* bank, int32_t shape) {
  const int32_t size = GfxShapeSize(bank, shape), hot = GfxShapeHotSpot(bank, shape);
  const int32_t w = size >> 16, h = size & 0xFFFF;
  if (w <= 0 || h <= 0) return true;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, 255);
  Bitmap bitmap{pixels.data(), w - 1, h - 1, 0, 0};
  const View view{&bitmap, 0, 0, w - 1, h - 1};
  GfxDrawShape(&view, bank, shape, -static_cast<int16_t>(hot >> 16), -static_cast<int16_t>(hot & 0xFFFF));
  for (uint8_t c : pixels)
    if (c != 255 && c >= 16 && (c < 224 || c > 249)) return false;
  return true;
}

}  // namespace

// The bank when it is sound and holds at least `entries`; null otherwise,
// with the fault reported.
const ShapeBank* CheckedBank(const std::string& name, const Bytes& file, int32_t entries, Report& report) {
  if (file.empty()) {
    report.Error(name, "missing");
    return nullptr;
  }
  if (file.size() > INT32_MAX || !GfxBankCheck(file.data(), static_cast<int32_t>(file.size()))) {
    report.Error(name, "damaged shape bank");
    return nullptr;
  }
  const auto* bank = reinterpret_cast<const ShapeBank*>(file.data());
  if (GfxBankCount(bank) < entries) {
    report.Error(name, "fewer than " + std::to_string(entries) + " entries");
    return nullptr;
  }
  return bank;
}

void CheckMapArt(const std::string& gameDir, Report& report) {
  const std::filesystem::path data = std::filesystem::path(gameDir) / "DATA";
  const Bytes icons = Read(data / "MAPICON.SHP"), flags = Read(data / "FLAGS.SHP"), band = Read(data / "2dsprite.shp");
  const Bytes bridge = Read(data / "BRDGSPR.SHP");
  if (const ShapeBank* bank = CheckedBank("MAPICON.SHP", icons, kMapIconEntries, report)) {
    const int32_t frame = GfxShapeSize(bank, kWorkFrame);
    for (int32_t s = kShipFirst; s <= kShipLast; ++s) {
      const int32_t size = GfxShapeSize(bank, s);
      if ((size >> 16) > (frame >> 16) || (size & 0xFFFF) > (frame & 0xFFFF))
        report.Error("MAPICON.SHP", "ship marker " + std::to_string(s) + " larger than entry 23");
    }
    for (int32_t s : {8, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 24})
      if (!MapColoursOnly(bank, s)) report.Error("MAPICON.SHP", "entry " + std::to_string(s) + " not in map colours");
  }
  if (const ShapeBank* bank = CheckedBank("FLAGS.SHP", flags, kFlagEntries, report)) {
    for (int32_t s = 0; s < kFlagEntries; ++s) {
      if (GfxShapeSize(bank, s) != GfxShapeSize(bank, 0))
        report.Error("FLAGS.SHP", "flag " + std::to_string(s) + " not the size of flag 0");
      if (!MapColoursOnly(bank, s)) report.Error("FLAGS.SHP", "flag " + std::to_string(s) + " not in map colours");
    }
  }
  CheckedBank("2dsprite.shp", band, kBandSpriteEntries, report);
  CheckedBank("BRDGSPR.SHP", bridge, kBridgeEntries, report);
  const Bytes airOps = Read(data / "AIRSPR.SHP");
  if (const ShapeBank* bank = CheckedBank("AIRSPR.SHP", airOps, 1, report))
    if (GfxShapeSize(bank, 0) != kAirOpsPictureSize) report.Error("AIRSPR.SHP", "entry 0 is not 188x80");
}

}  // namespace datacheck
