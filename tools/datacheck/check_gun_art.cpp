// The gun stations' art: the bank holds every shape the director and turret
// screens draw, the dials and the needle dial about their centres and the
// panels, switches and gauges from their top-left corners; the icon font has every turret icon and
// number lamp with its lit form of the same width; the three pictures are
// full screens; every palette the stations load keeps the GUI's colours
// exactly as the flag bridge has them.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/font.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

constexpr int32_t kGunSprEntries = 50;
constexpr int32_t kGuiEntries[] = {151, 152, 153, 154, 155, 156, 157, 158, 159, 221, 222};

Bytes Read(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The drawing point of the shape relative to its top-left corner.
bool Centred(const ShapeBank* bank, int32_t shape) {
  const int32_t size = GfxShapeSize(bank, shape), spot = GfxShapeHotSpot(bank, shape);
  return static_cast<int16_t>(spot >> 16) == -((size >> 16) / 2) && static_cast<int16_t>(spot & 0xFFFF) == -((size & 0xFFFF) / 2);
}
bool TopLeft(const ShapeBank* bank, int32_t shape) { return GfxShapeHotSpot(bank, shape) == 0; }

void CheckBank(const Bytes& file, Report& report) {
  if (file.size() > INT32_MAX || !GfxBankCheck(file.data(), static_cast<int32_t>(file.size()))) {
    report.Error("GUNSPR.SHP", "missing or damaged shape bank");
    return;
  }
  const auto* bank = reinterpret_cast<const ShapeBank*>(file.data());
  if (GfxBankCount(bank) < kGunSprEntries) {
    report.Error("GUNSPR.SHP", "fewer than 50 entries");
    return;
  }
  // The faces whose overlays (pointers, hubs) are drawn at the same point.
  for (int32_t s : {6, 46})
    if (!Centred(bank, s)) report.Error("GUNSPR.SHP", "shape " + std::to_string(s) + " not drawn about its centre");
  for (int32_t s : {0, 1, 2, 3, 4, 5, 23, 29, 30, 31, 32, 33, 34, 42, 43, 44, 45, 48, 49})
    if (!TopLeft(bank, s)) report.Error("GUNSPR.SHP", "shape " + std::to_string(s) + " not drawn from its corner");
}

void CheckIcons(const Bytes& file, Report& report) {
  if (file.size() > INT32_MAX || !GfxFontCheck(file.data(), static_cast<int32_t>(file.size()))) {
    report.Error("ICONS.FNT", "missing or damaged font");
    return;
  }
  const auto* font = reinterpret_cast<const Font*>(file.data());
  for (int32_t g = 32; g < 48; ++g)
    if (GfxGlyphWidth(font, g) <= 0) report.Error("ICONS.FNT", "turret icon " + std::to_string(g) + " missing");
  for (int32_t k = 0; k < 24; ++k) {
    const int32_t g = k < 8 ? '1' + k : 'A' + (k - 8), lit = k < 8 ? g + 8 : g + 16;
    if (GfxGlyphWidth(font, g) <= 0 || GfxGlyphWidth(font, g) != GfxGlyphWidth(font, lit))
      report.Error("ICONS.FNT", "number lamp " + std::to_string(g) + " or its lit form missing");
  }
}

// The palette in a picture's or palette file's last 768 bytes, 6-bit.
bool GuiColoursMatch(const Bytes& file, const Bytes& reference) {
  if (file.size() < 768 || reference.size() < 768) return false;
  for (int32_t e : kGuiEntries)
    for (int32_t k = 0; k < 3; ++k)
      if ((file[file.size() - 768 + 3 * e + k] >> 2) != (reference[reference.size() - 768 + 3 * e + k] >> 2)) return false;
  return true;
}

}  // namespace

void CheckGunArt(const std::string& gameDir, Report& report) {
  const std::filesystem::path root(gameDir);
  CheckBank(Read(root / "DATA" / "GUNSPR.SHP"), report);
  CheckIcons(Read(root / "DATA" / "ICONS.FNT"), report);
  const Bytes bridge = Read(root / "ART" / "FBRDG0.PCX");
  for (const char* name : {"DIRECTOR.PCX", "TURRET.PCX", "TURRETD.PCX"}) {
    const Bytes picture = Read(root / "ART" / name);
    if (picture.size() > INT32_MAX || GfxPcxSize(picture.data(), static_cast<int32_t>(picture.size())) != (640 << 16 | 480))
      report.Error(name, "missing or not 640 x 480");
    else if (!GuiColoursMatch(picture, bridge))
      report.Error(name, "GUI colours differ from the flag bridge's");
  }
  for (const char* name : {"DIR0.PAL", "DIR1.PAL", "TUR0.PAL", "TUR1.PAL"})
    if (!GuiColoursMatch(Read(root / "ART" / name), bridge)) report.Error(name, "missing, or GUI colours differ from the flag bridge's");
}

}  // namespace datacheck
