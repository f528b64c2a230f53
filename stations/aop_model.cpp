// The side view of an aircraft type in the air-ops picture area, from the
// aircraft model bank.
#include <vector>

#include "core/world/db.h"
#include "platform/shape.h"
#include "stations/aop_parts.h"

// Turns a nation and type number into one frame of g3dAirShapes through a model table and draws it
// at a fixed place, drawing nothing when the bank or the numbers do not fit.
ShapeBank* gAopSprites = nullptr;

namespace {

// Nation rows in kAirModelIndex that list fewer types are filled with 0 by the language, so the
// remaining types select model 0.
constexpr int32_t kTypesPerNation = 45;
constexpr int32_t kFramesPerModel = 5;
constexpr int32_t kSideViewFrame = 2;
constexpr int32_t kModelX = 88, kModelY = 34;
constexpr int32_t kHalveWiderThan = 160;
constexpr int32_t kScaleOne = 0x10000;

// The model of each nation's aircraft types, by type number.
constexpr int8_t kAirModelIndex[kNationCount][kTypesPerNation] = {
    {24, 15, 20, 37, 4, 18, 21, 12, 16, 28, 28, 28, 11, 27, 10, 30, 30, 9, 0, 25, 8, 7, 31, 2, 35},
    {28, 28, 28, 11, 27, 10, 30, 30, 9},
    {17, 19, 32, 32, 32, 14, 29, 34, 1, 13, 35, 36, 36, 3, 5, 33, 26, 0, 25, 8, 7, 31, 2, 35, 22, 23, 35},
    {0, 25, 8, 7, 31, 2, 35},
    {22, 23, 35}};

}  // namespace

void AopDrawAircraftModel(const View* area, int32_t nation, int32_t type) {
  if (g3dAirShapes == nullptr || nation < 0 || nation >= kNationCount || type < 0 || type >= kTypesPerNation)
    return;
  const auto* bank = reinterpret_cast<const ShapeBank*>(g3dAirShapes);
  // Nation 0, type 3 has model 37, giving shape 5 * 37 + 2 = 187.
  const int32_t shape = kFramesPerModel * kAirModelIndex[nation][type] + kSideViewFrame;
  if (shape >= GfxBankCount(bank)) return;
  const int32_t size = GfxShapeSize(bank, shape);
  // Width is in the high 16 bits and height in the low: 0x00C80040 is 200 by 64.
  const int32_t w = (size >> 16) & 0xFFFF, h = size & 0xFFFF;
  if (w <= 0 || h <= 0) return;
  std::vector<uint8_t> work(static_cast<size_t>(w) * static_cast<size_t>(h));
  // A width of 160 keeps full scale; 161 is halved.
  const int32_t scale = w > kHalveWiderThan ? kScaleOne / 2 : kScaleOne;
  GfxDrawShapeXform(area, bank, shape, kModelX, kModelY, work.data(), 0, scale, scale, 0);
}
