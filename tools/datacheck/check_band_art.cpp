// The ship band's art: every class's profile picture there and fitting the
// band in the silhouette colours, every used slot of its profile on the hull
// with a gun kind the mount bank draws, the mount bank and the band's
// sprites holding every entry the band reads with their drawing points where
// the band puts them, and the water picture the band's size.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/world/db.h"
#include "platform/gfx.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "tools/datacheck/check.h"

namespace datacheck {

namespace {

// A slot's position is two 16-bit numbers, x then y, so 24 slots take 96 bytes.
constexpr int32_t kSlots = 24, kPositionBytes = 96;
constexpr int32_t kBandWidth = 640, kBandHeight = 108, kBandMiddle = 53;
constexpr int32_t kGunEntries = kGunKindGroups * 5, kBandSpriteEntries = 61;

// A file that cannot be opened comes back empty, so callers find it missing by its size.
Bytes Read(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The shape's pixels over its own rectangle, 255 where it draws nothing.
struct Pixels {
  // The rectangle's corner is measured from the drawing point, which therefore lies at (-x0, -y0)
  // in these pixels.
  int32_t x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<uint8_t> p;
  // Does no range check; the caller must test x and y against w and h first.
  uint8_t At(int32_t x, int32_t y) const { return p[static_cast<size_t>(y) * w + x]; }
};
// Draws the shape into a buffer of exactly its own size, so that the checks can look at single
// pixels. An empty shape returns with no pixels at all.
Pixels Decode(const ShapeBank* bank, int32_t shape) {
  Pixels s;
  const int32_t size = GfxShapeSize(bank, shape), hot = GfxShapeHotSpot(bank, shape);
  s.w = size >> 16;
  s.h = size & 0xFFFF;
  // Each half is a signed 16-bit number; without the cast a corner at -10 would read as 65526.
  s.x0 = static_cast<int16_t>(hot >> 16);
  s.y0 = static_cast<int16_t>(hot & 0xFFFF);
  if (s.w <= 0 || s.h <= 0) return s;
  // The fill of 255 stands for undrawn, so a pixel drawn in colour 255 cannot be told from a gap.
  s.p.assign(static_cast<size_t>(s.w) * s.h, 255);
  Bitmap bitmap{s.p.data(), s.w - 1, s.h - 1, 0, 0};
  const View view{&bitmap, 0, 0, s.w - 1, s.h - 1};
  // Moving the drawing point by the negated corner puts the rectangle's top left at 0, 0: a corner
  // at -10 is drawn from 10.
  GfxDrawShape(&view, bank, shape, -s.x0, -s.y0);
  return s;
}

// A colour passes if it lies in either range; a caller with one range gives it twice. Undrawn
// pixels are passed over.
bool ColoursWithin(const Pixels& s, int32_t lo, int32_t hi, int32_t lo2, int32_t hi2) {
  for (uint8_t c : s.p)
    if (c != 255 && (c < lo || c > hi) && (c < lo2 || c > hi2)) return false;
  return true;
}

// The drawing point well inside the shape (its middle half both ways), as
// the band's centred draws need.
bool Centred(const Pixels& s) {
  // A shape 20 wide with x0 = -10 spans -10..9 and passes, as it reaches both -5 and 5; with x0 =
  // -4 it fails. An empty shape fails too.
  return s.x0 <= -s.w / 4 && s.x0 + s.w - 1 >= s.w / 4 && s.y0 <= -s.h / 4 && s.y0 + s.h - 1 >= s.h / 4;
}

// Needs p within 0..kProfileCount - 1 and a position file of full length, since the offsets below
// are not checked again; CheckBandArt makes sure of both.
void CheckProfile(const std::filesystem::path& data, int32_t p, const Bytes& positions, Report& report) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.shp", p);
  const Bytes file = Read(data / name);
  const ShapeBank* bank = CheckedBank(name, file, 1, report);
  // CheckedBank has already reported the fault.
  if (bank == nullptr) return;
  const Pixels s = Decode(bank, 0);
  if (s.w < 1 || s.w > kBandWidth || s.h < 1 || s.h > kBandHeight) {
    report.Error(name, "the silhouette does not fit the 640 x 108 band");
    return;
  }
  if (!ColoursWithin(s, 16, 47, 16, 47)) report.Error(name, "silhouette colours outside 16..47 (the band's shades)");
  for (int32_t q = 0; q < kSlots; ++q) {
    int16_t x, y;
    // Copied out bytewise because the file's bytes promise no alignment. Profile 2, slot 3 has its
    // x at 2 * 96 + 12 = 204 and its y at 206.
    std::memcpy(&x, positions.data() + static_cast<size_t>(p) * kPositionBytes + 4 * q, 2);
    std::memcpy(&y, positions.data() + static_cast<size_t>(p) * kPositionBytes + 4 * q + 2, 2);
    // An x of -1 marks an unused slot, whose y and gun kind mean nothing.
    if (x == -1) continue;
    // The gun kinds follow the position blocks of all the profiles, 24 bytes to a profile. Read as
    // signed, a byte of 0xFF becomes -1 and is reported below.
    const int8_t kind = static_cast<int8_t>(positions[static_cast<size_t>(kProfileCount) * kPositionBytes + p * kSlots + q]);
    const std::string where = "profile " + std::to_string(p) + " slot " + std::to_string(q);
    // The range tests must come before At, which would otherwise read outside the pixels.
    if (x < 0 || x >= s.w || y < 0 || y >= s.h || s.At(x, y) == 255) report.Error("2dships.dat", where + " lies off the hull");
    if (kind < 0 || kind > 15) report.Error("2dships.dat", where + " names gun kind " + std::to_string(kind) + " outside 0..15");
  }
}

}  // namespace

void CheckBandArt(const std::string& gameDir, const std::vector<ArtEntry>& art, Report& report) {
  const std::filesystem::path root(gameDir), data = root / "DATA";
  const Bytes positions = Read(data / "2dships.dat");
  // The exact length is what lets the reads below go unchecked, here and in CheckProfile.
  if (positions.size() != static_cast<size_t>(kProfileFileBytes)) {
    report.Error("2dships.dat", "missing or not " + std::to_string(kProfileFileBytes) + " bytes");
  } else {
    // Several classes may share a profile; its picture and slots are examined once, so a fault is
    // not reported again for each sister.
    std::vector<bool> checked(kProfileCount, false);
    for (size_t k = 0; k < art.size(); ++k) {
      const ArtEntry& a = art[k];
      // Such a number would index past the position file.
      if (a.profile < 0 || a.profile >= kProfileCount) continue;
      // The band draws a class's mounts at its profile's slots in turn: a
      // class sharing a sister's picture must have her arrangement.
      int32_t used = 0;
      for (int32_t q = 0; q < kSlots; ++q) {
        int16_t x;
        std::memcpy(&x, positions.data() + static_cast<size_t>(a.profile) * kPositionBytes + 4 * q, 2);
        used += x != -1 ? 1 : 0;
      }
      // Mounts beyond the 24 slots are not held against the profile: a class with 30 needs 24 used
      // slots. A count of -1 means the record was not read, so there is nothing to compare.
      if (a.mounts >= 0 && used != std::min(a.mounts, kSlots)) {
        report.Error("2dships.dat", "class " + std::to_string(k) + " has " + std::to_string(a.mounts) + " gun mounts, profile " +
                                        std::to_string(a.profile) + " " + std::to_string(used) + " slots");
      }
      if (checked[static_cast<size_t>(a.profile)]) continue;
      checked[static_cast<size_t>(a.profile)] = true;
      CheckProfile(data, a.profile, positions, report);
    }
  }
  const Bytes guns = Read(data / "2dguns.shp"), sprites = Read(data / "2dsprite.shp");
  if (const ShapeBank* bank = CheckedBank("2dguns.shp", guns, kGunEntries, report)) {
    for (int32_t k = 0; k < kGunEntries; ++k) {
      const Pixels s = Decode(bank, k);
      if (!ColoursWithin(s, 224, 249, 96, 127)) report.Error("2dguns.shp", "entry " + std::to_string(k) + " not in the map's or the fire colours");
      // The pivot is at 0, 0, so the rectangle must span it: 12 wide from -3 passes, from 1 does
      // not.
      if (s.x0 > 0 || s.y0 > 0 || s.x0 + s.w <= 0 || s.y0 + s.h <= 0) {
        report.Error("2dguns.shp", "entry " + std::to_string(k) + ": the drawing point (the pivot) is outside the mount");
      }
    }
  }
  if (const ShapeBank* bank = CheckedBank("2dsprite.shp", sprites, kBandSpriteEntries, report)) {
    // Entries 10 to 12 are left out, so their centring is not checked.
    for (int32_t k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20}) {
      if (!Centred(Decode(bank, k))) report.Error("2dsprite.shp", "hit flash or fire " + std::to_string(k) + " not drawn about its centre");
    }
    for (int32_t k = 41; k < kBandSpriteEntries; ++k) {
      const Pixels s = Decode(bank, k);
      // The top row must be at the drawing point, and the height may be at most 2 * 53 = 106 rows.
      if (s.y0 != 0 || s.h > 2 * kBandMiddle) report.Error("2dsprite.shp", "bow wave " + std::to_string(k) + " not hung from its top row");
    }
  }
  const Bytes water = Read(root / "ART" / "2DWATER2.PCX");
  // This empty window measures 0 by 0, so a missing or short file fails the size test below
  // without a case of its own.
  int16_t box[4] = {0, 0, -1, -1};
  // 128 bytes of header and 769 of palette with its marker are the least a 256-colour PCX can
  // have; the window's four corners start at byte 4.
  if (water.size() >= 128 + 769) std::memcpy(box, water.data() + 4, sizeof box);
  if (box[2] - box[0] + 1 != kBandWidth || box[3] - box[1] + 1 != kBandHeight) {
    report.Error("2DWATER2.PCX", "missing or not 640 x 108");
    return;
  }
  // Zero is outside 224..249, so a pixel the decoder leaves unwritten is reported as well.
  std::vector<uint8_t> pixels(static_cast<size_t>(kBandWidth) * kBandHeight, 0);
  Bitmap bitmap{pixels.data(), kBandWidth - 1, kBandHeight - 1, 0, 0};
  const View view{&bitmap, 0, 0, kBandWidth - 1, kBandHeight - 1};
  GfxDecodePcx(&view, water.data(), static_cast<int32_t>(water.size()));
  for (uint8_t c : pixels) {
    if (c < 224 || c > 249) {
      report.Error("2DWATER2.PCX", "colours outside the map's 224..249, which the night dims");
      break;
    }
  }
}

}  // namespace datacheck
