// The briefings' art: the sixteen button shapes at the sizes of the buttons'
// hot areas, and the three full-screen pictures, of which the ship and
// aircraft pictures must leave colours 16..63 to the sky's palette.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/world/db_check.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

// Two shapes go to each of the eight buttons.
constexpr int32_t kButtonShapes = 16, kButtonHeight = 16;
// Widths of buttons 0..7: NEXT, PREVIOUS, LIST, the turn and zoom buttons,
// BACKGROUND.
constexpr int32_t kButtonWidths[8] = {59, 59, 59, 17, 17, 17, 17, 91};
constexpr int32_t kSkyColourFirst = 16, kSkyColourLast = 63;

// False means the file could not be opened, and out is then left as it was. An empty file returns
// true, so it is reported as damaged and not as missing.
bool Read(const std::filesystem::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void CheckButtons(const Bytes& file, Report& report) {
  // The length is tested first so that the cast to 32 bits cannot change it.
  if (file.size() > INT32_MAX || !DbShapeBankIntact(file.data(), static_cast<int32_t>(file.size()))) {
    report.Error("BRFSPR.SHP", "damaged shape bank");
    return;
  }
  const auto* bank = reinterpret_cast<const ShapeBank*>(file.data());
  if (GfxBankCount(bank) < kButtonShapes) {
    report.Error("BRFSPR.SHP", "fewer than 16 entries");
    return;
  }
  for (int32_t s = 0; s < kButtonShapes; ++s) {
    const int32_t size = GfxShapeSize(bank, s);
    // Size is packed as width in the high half and height in the low. Shapes 6 and 7 both belong
    // to button 3, so both must be 17 x 16.
    if ((size >> 16) != kButtonWidths[s / 2] || (size & 0xFFFF) != kButtonHeight)
      report.Error("BRFSPR.SHP", "shape " + std::to_string(s) + " is not the size of its button");
  }
}

// Checks the size first, because the decoding below goes into a buffer fixed at 640 x 480.
void CheckPicture(const std::string& name, const Bytes& file, bool leavesSkyColours, Report& report) {
  // A length beyond 32 bits is passed on as 0 instead of a wrapped number.
  const int32_t size = file.size() > INT32_MAX ? 0 : static_cast<int32_t>(file.size());
  if (GfxPcxSize(file.data(), size) != (640 << 16 | 480)) {
    report.Error(name, "not a 640 x 480 picture");
    return;
  }
  if (!leavesSkyColours) return;
  // Zero lies outside 16..63, so pixels the decoder does not write raise no error.
  std::vector<uint8_t> pixels(640 * 480, 0);
  Bitmap bitmap{pixels.data(), 639, 479, 0, 0};
  const View view{&bitmap, 0, 0, 639, 479};
  GfxDecodePcx(&view, file.data(), size);
  for (uint8_t c : pixels) {
    // The first such pixel ends the check, giving one error per picture instead of thousands.
    if (c >= kSkyColourFirst && c <= kSkyColourLast) {
      report.Error(name, "uses colour " + std::to_string(c) + ", which the sky's palette replaces");
      return;
    }
  }
}

}  // namespace

void CheckBriefArt(const std::string& gameDir, Report& report) {
  const std::filesystem::path root(gameDir);
  Bytes file;
  // The buffer is shared by the four files; Read replaces its contents on success, and after a
  // failure it is not looked at.
  if (Read(root / "DATA" / "BRFSPR.SHP", file)) CheckButtons(file, report);
  else report.Error("BRFSPR.SHP", "missing");
  const struct {
    const char* name;
    bool leavesSkyColours;
  } pictures[] = {{"SBRIEF.PCX", true}, {"ABRIEF.PCX", true}, {"WBRIEF.PCX", false}};
  for (const auto& p : pictures) {
    if (Read(root / "ART" / p.name, file)) CheckPicture(p.name, file, p.leavesSkyColours, report);
    else report.Error(p.name, "missing");
  }
}

}  // namespace datacheck
