// The gun mounts of a class on its profile band, shared by the game's ship
// band and the editor's: it needs only the records and the platform, so the
// editor links it without the game's stations.
#include <cstring>

#include "platform/mem.h"
#include "stations/ins.h"

// Draws a ship profile's gun mounts, each turned to its train and showing its damage and firing
// state. A row of this table gives the order in which the 24 position slots are visited, so later
// mounts paint over earlier ones. The profile block holds the positions of all profiles first, 96
// bytes each, then 24 kind bytes for each. Position and kind are looked up by the table's entry,
// live state by a mount number worked out during the walk.
const int8_t gMountOrderTable[4][24] = {
    {0, 1, 3, 2, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {0, 2, 1, 3, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {7, 6, 5, 4, 3, 2, 0, 1, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}};

namespace {

constexpr int32_t kSlots = 24;
constexpr int32_t kPositionBytes = 96;
constexpr int32_t kKindsAt = kProfileCount * kPositionBytes;
constexpr int32_t kGunGroupShapes = 5;
constexpr int8_t kMountDestroyed = 2;
constexpr int8_t kFlashFirstFrame = 20;  // the firing countdown on the pass the mount fires

// Copies the bytes because a pointer into the raw block need not be aligned for a 16-bit read.
int16_t ReadInt16(const uint8_t* at) {
  int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

}  // namespace

void InsDrawTurned(const View* view, const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle,
                   int32_t flags) {
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return;
  const int32_t size = GfxShapeSize(bank, shape);
  // The size packs two dimensions into 16-bit halves; their product is the scratch space the
  // transform needs, held only for this one call.
  const int32_t bytes = (size >> 16) * (size & 0xFFFF);
  if (bytes <= 0) return;
  auto* work = static_cast<uint8_t*>(MemAlloc(bytes));
  GfxDrawShapeXform(view, bank, shape, x, y, work, angle, 65536, 65536, flags);
  MemFree(work);
}

void InsDrawBandMounts(const View* band, const uint8_t* profiles, int32_t profile, int32_t row,
                       const GunMount* mounts, int32_t mountCount, const ShapeBank* guns, int32_t left, int32_t top) {
  if (row < 0) row = 0;
  if (row > 3) row = 3;
  const uint8_t* positions = profiles + profile * kPositionBytes;
  const uint8_t* kinds = profiles + kKindsAt + profile * kSlots;
  int32_t drawn = 0;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const int32_t q = gMountOrderTable[row][slot];
    const int16_t x = ReadInt16(positions + 4 * q), y = ReadInt16(positions + 4 * q + 2);
    if (x == -1) continue;
    // The first eight visits use the table entry itself as mount number; later ones use the count
    // of occupied slots passed so far. With five occupied among the first eight, the next occupied
    // slot is mount 5. The count must therefore rise before the skip below.
    const int32_t mount = slot < 8 ? q : drawn;
    ++drawn;
    if (mounts == nullptr || mount >= mountCount) continue;
    const GunMount m = mounts[mount];
    int32_t shape = kGunGroupShapes * gGunKindShape[kinds[q] & 15] + (m.damage == kMountDestroyed ? 0 : 1);
    // Flash counts 20, 19 and 18 add 0, 1 and 2 frames; lower counts leave the resting shape. An
    // intact mount of group 2 at 19 gives 10 + 1 + 1 = 12.
    if (m.firingFlash > kFlashFirstFrame - 3) shape += kFlashFirstFrame - m.firingFlash;
    InsDrawTurned(band, guns, shape, left + x, top + y, static_cast<int32_t>(m.train * 10.0f), 0);
  }
}
