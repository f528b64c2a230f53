// The outside view's art: every frame point of 3dships.dat inside its
// picture in 3dships.shp, the effects bank holding every sprite the view
// draws, the seven sky pictures within their size, and the banks of the
// stations that show the view large (the lookout's, the torpedo station's)
// and the damage-control station's holding every shape those draw, the
// torpedo dial's disc large enough to hold the arcs the dial's hot area
// answers for.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/world/air_models.h"
#include "core/world/db.h"
#include "core/world/db_check.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

constexpr int32_t kFrames = 7;
constexpr int32_t kPointsPerFrame = 14;  // six main, six secondary, A and B
constexpr int32_t kSpriteEntries = 119;
// The damage-control station draws turret shapes up to 133.
constexpr int32_t kDamageSpriteEntries = 134;
constexpr int64_t kSkyPictureLimit = 34500;
constexpr int32_t kTorpedoEntries = 66, kLookoutEntries = 6;
constexpr int32_t kArcDisc = 41, kArcDiscMin = 89;

bool Read(const std::filesystem::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int16_t Int16At(const Bytes& b, size_t at) {
  int16_t v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}

// The bank when it is whole and holds at least `entries`; empty otherwise,
// with the fault reported.
Bytes Bank(const std::filesystem::path& path, const std::string& name, int32_t entries, Report& report) {
  Bytes bank;
  if (!Read(path, bank)) return {};
  if (bank.size() > INT32_MAX || !DbShapeBankIntact(bank.data(), static_cast<int32_t>(bank.size()))) {
    report.Error(name, "damaged shape bank");
    return {};
  }
  if (DbShapeBankCount(bank.data()) < entries) {
    report.Error(name, "fewer than " + std::to_string(entries) + " entries");
    return {};
  }
  return bank;
}

}  // namespace

void CheckShipFrames(const Bytes& shapes, const Bytes& frames, Report& report) {
  if (shapes.size() > INT32_MAX || !DbShapeBankIntact(shapes.data(), static_cast<int32_t>(shapes.size()))) return;
  const auto* bank = reinterpret_cast<const ShapeBank*>(shapes.data());
  const int64_t models = std::min<int64_t>(GfxBankCount(bank) / kFrames,
                                           static_cast<int64_t>(frames.size()) / kShipFrameModelBytes);
  for (int32_t m = 0; m < models; ++m) {
    for (int32_t f = 0; f < kFrames; ++f) {
      const int32_t size = GfxShapeSize(bank, m * kFrames + f);
      const int32_t w = size >> 16, h = size & 0xFFFF;
      const size_t entry = static_cast<size_t>(m) * kShipFrameModelBytes + static_cast<size_t>(f) * 56;
      for (int32_t p = 0; p < kPointsPerFrame; ++p) {
        const int16_t x = Int16At(frames, entry + 4 * static_cast<size_t>(p));
        const int16_t y = Int16At(frames, entry + 4 * static_cast<size_t>(p) + 2);
        const bool mount = p < 12;
        if (mount && x == -1) continue;
        if (x < 0 || x >= w || y < 0 || y >= h) {
          report.Error("3dships.dat", "point " + std::to_string(p) + " of model " + std::to_string(m) + " frame " +
                                          std::to_string(f) + " lies outside its picture (" + std::to_string(x) + ", " + std::to_string(y) +
                                          " in " + std::to_string(w) + " x " + std::to_string(h) + ")");
          return;
        }
      }
    }
  }
}

void CheckAircraftModels(const Bytes& file, Report& report) {
  const ShapeBank* bank = CheckedBank("3dair_4.shp", file, kAirModelCount * kAirFramesPerModel, report);
  if (bank == nullptr) return;
  for (const auto& row : gAirModelIndex) {
    for (int32_t m : row) {
      if (m < 0 || m >= kAirModelCount) report.Error("3dair_4.shp", "a type names model " + std::to_string(m) + ", past the models");
    }
  }
  for (int32_t k = 0; k < kAirModelCount * kAirFramesPerModel; ++k) {
    const int32_t size = GfxShapeSize(bank, k), hot = GfxShapeHotSpot(bank, k);
    const int32_t w = size >> 16, h = size & 0xFFFF, x0 = static_cast<int16_t>(hot >> 16), y0 = static_cast<int16_t>(hot & 0xFFFF);
    // The banks and rolls turn the picture about its drawing point.
    if (x0 > -w / 4 || x0 + w - 1 < w / 4 || y0 > -h / 4 || y0 + h - 1 < h / 4) {
      report.Error("3dair_4.shp", "model " + std::to_string(k / kAirFramesPerModel) + " frame " +
                                      std::to_string(k % kAirFramesPerModel) + " is not drawn about its centre");
    }
  }
}

void CheckViewArt(const std::string& gameDir, Report& report) {
  const std::filesystem::path root(gameDir);
  Bytes shapes, frames;
  if (Read(root / "DATA" / "3dships.shp", shapes) && Read(root / "DATA" / "3dships.dat", frames))
    CheckShipFrames(shapes, frames, report);
  Bank(root / "DATA" / "DAMSPR.SHP", "DAMSPR.SHP", kDamageSpriteEntries, report);
  Bank(root / "DATA" / "3dsprite.shp", "3dsprite.shp", kSpriteEntries, report);
  Bank(root / "DATA" / "OUTSPR.SHP", "OUTSPR.SHP", kLookoutEntries, report);
  const Bytes torpedo = Bank(root / "DATA" / "TORPSPR.SHP", "TORPSPR.SHP", kTorpedoEntries, report);
  if (!torpedo.empty()) {
    const int32_t size = GfxShapeSize(reinterpret_cast<const ShapeBank*>(torpedo.data()), kArcDisc);
    if ((size >> 16) < kArcDiscMin || (size & 0xFFFF) < kArcDiscMin)
      report.Error("TORPSPR.SHP", "the dial's disc (41) is smaller than 89 x 89");
  }
  Bytes air;
  if (Read(root / "DATA" / "3dair_4.shp", air)) CheckAircraftModels(air, report);
  for (int32_t digit = 1; digit <= 7; ++digit) {
    const std::string name = "SKY-" + std::to_string(digit) + ".PCX";
    std::error_code error;
    const auto size = std::filesystem::file_size(root / "ART" / name, error);
    if (error) continue;
    if (static_cast<int64_t>(size) > kSkyPictureLimit) report.Error(name, "larger than 34,500 bytes");
  }
}

}  // namespace datacheck
