// The outside view's art: every frame point of 3dships.dat inside its
// picture in 3dships.shp, the effects bank holding every sprite the view
// draws, and the seven sky pictures within their size.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/world/db.h"
#include "core/world/db_check.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

constexpr int32_t kFrames = 7;
constexpr int32_t kPointsPerFrame = 14;  // six main, six secondary, A and B
constexpr int32_t kSpriteEntries = 119;
constexpr int64_t kSkyPictureLimit = 34500;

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

void CheckViewArt(const std::string& gameDir, Report& report) {
  const std::filesystem::path root(gameDir);
  Bytes shapes, frames, sprites;
  if (Read(root / "DATA" / "3dships.shp", shapes) && Read(root / "DATA" / "3dships.dat", frames))
    CheckShipFrames(shapes, frames, report);
  if (Read(root / "DATA" / "3dsprite.shp", sprites)) {
    const bool intact =
        sprites.size() <= INT32_MAX && DbShapeBankIntact(sprites.data(), static_cast<int32_t>(sprites.size()));
    if (!intact) report.Error("3dsprite.shp", "damaged shape bank");
    else if (DbShapeBankCount(sprites.data()) < kSpriteEntries) report.Error("3dsprite.shp", "fewer than 119 entries");
  }
  for (int32_t digit = 1; digit <= 7; ++digit) {
    const std::string name = "SKY-" + std::to_string(digit) + ".PCX";
    std::error_code error;
    const auto size = std::filesystem::file_size(root / "ART" / name, error);
    if (error) continue;
    if (static_cast<int64_t>(size) > kSkyPictureLimit) report.Error(name, "larger than 34,500 bytes");
  }
}

}  // namespace datacheck
