// The drawing of one object of the outside view's draw list: ships with
// their muzzle flashes, fire, hit flashes, torpedo columns and bow waves,
// splashes, smoke, land and shells, each scaled by its depth.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/look.h"

// Draws one entry of gOutsideDrawList into gCurView, so both must be set up before LookDrawObject
// is called. LookDrawObject copies the entry, rejects depths below 1 because the drawing code
// divides by depth, and passes it to the routine for its kind. Sizes come from a scale that
// shrinks with depth and is capped close up, and sprites stand on the base line that
// LookEntryBaseLine gives for that depth. A ship is built in layers, with far-side muzzle flashes
// before the hull and near-side ones last.
const int8_t gAspectFrame[360] = {
#define R15(v) v, v, v, v, v, v, v, v, v, v, v, v, v, v, v
#define R30(v) R15(v), R15(v)
    R15(6), R30(5), R30(4), R30(3), R30(2), R30(1), R30(0), R30(1), R30(2), R30(3), R30(4), R30(5), R15(6)
#undef R30
#undef R15
};

namespace {

// Shape numbers in the effects bank. Fire uses 40 to 59 and muzzle flashes 60 to 79, since 80
// minus a countdown of 20 to 1 gives that range. Splashes and torpedo columns share the shapes
// from 80 upwards, picked by age.
constexpr int32_t kHitFlashLast = 39, kFireLast = 59, kFireFrames = 20, kMuzzleBase = 80;
constexpr int32_t kColumnFirst = 80, kLandShape = 111, kSideWave = 112, kHeadOnWave = 115, kSmokeShape = 118;
constexpr int32_t kSinkingFrame = 5, kHeadOnFrame = 0;
constexpr int32_t kGunSlots = 6, kMountListMax = 16;
// Divided by depth this gives a scale in percent: 100 at depth 80000, 50 at 160000, and the ships'
// cap of 400 from 20000 inwards.
constexpr double kNearScale = 8000000.0;

const ShapeBank* Bank(const uint8_t* image) { return reinterpret_cast<const ShapeBank*>(image); }

// GfxShapeSize packs the width in the upper 16 bits and the height in the lower 16.
int32_t ShapeW(const ShapeBank* bank, int32_t shape) { return GfxShapeSize(bank, shape) >> 16; }
int32_t ShapeH(const ShapeBank* bank, int32_t shape) { return GfxShapeSize(bank, shape) & 0xFFFF; }

void DrawSprite(const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle, int32_t xScale,
                int32_t yScale, int32_t flags) {
  LookDrawSprite(bank, shape, x, y, angle, xScale, yScale, flags);
}

// A sprite of the effects bank at scale s / 100 with its size; nothing when
// that size is 0.
struct Scaled {
  int32_t w, h, scale;
};
// Sizes are cut to whole pixels while the scale is 16.16 fixed point. At s = 50 a 30 by 20 shape
// gives 15 by 10 and scale 32768. A shape number outside the bank gives zeros, which callers take
// as nothing to draw.
Scaled ScaledEffect(int32_t shape, double s) {
  const ShapeBank* bank = Bank(g3dSpriteShapes);
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return {0, 0, 0};
  return {static_cast<int32_t>(ShapeW(bank, shape) * s / 100), static_cast<int32_t>(ShapeH(bank, shape) * s / 100),
          static_cast<int32_t>(s * 65536 / 100)};
}
void DrawEffect(int32_t shape, int32_t x, int32_t y, int32_t xScale, int32_t yScale) {
  DrawSprite(Bank(g3dSpriteShapes), shape, x, y, 0, xScale, yScale, 0);
}

// Where a ship's picture lands and how its frame points map onto it.
struct ShipPlace {
  double s;
  // The ship's own scale, also in percent. That is why products of s and k are divided by 10000: s
  // = 50 with k = 200 comes to full size.
  int32_t k;
  int32_t x, y;  // the picture's corner (the right edge when mirrored)
  int32_t w, h;  // drawn size; w negative when mirrored
  bool mirrored;
  // Frame points are in unscaled picture pixels. With x = 100, s = 50 and k = 100, a point at 40
  // lands on 120, or on 80 when mirrored, because x is then the right edge and the picture runs
  // leftwards.
  int32_t MapX(int32_t px) const {
    const double d = px * s * k / 10000;
    return x + static_cast<int32_t>(mirrored ? -d : d);
  }
  int32_t MapY(int32_t py) const { return y + static_cast<int32_t>(py * s * k / 10000); }
};

// Copied out byte by byte because the table is raw bytes with no promise of alignment. The model
// must be below ModelCount, or the read passes the table's end.
ShipFrameEntry FrameEntry(int32_t model, int32_t frame) {
  ShipFrameEntry e;
  std::memcpy(&e, g3dShipFrames + model * kShipModelBytes + frame * static_cast<int32_t>(sizeof e), sizeof e);
  return e;
}

// The smaller of what the picture bank and the frame table hold, so that a model below it has
// both. Zero while either is not loaded, which makes DrawShip draw nothing.
int32_t ModelCount() {
  if (g3dShipShapes == nullptr || g3dShipFrames == nullptr) return 0;
  return std::min(GfxBankCount(Bank(g3dShipShapes)) / kShipFramesPerModel, g3dShipFrameBytes / kShipModelBytes);
}

struct Flash {
  int32_t slot;       // frame point slot 0..5
  int32_t countdown;  // firing countdown 1..20
  int32_t octant;
  bool secondary;
};

// Turns a training angle into one of eight 45-degree sectors centred on 0, 45, 90 and so on. The
// added 22 does the centring: 10 gives 32 / 45 = 0, 100 gives 122 / 45 = 2, and 350 wraps round to
// 0. Negative angles are first brought into 0 to 359.
int32_t TrainingOctant(float train) {
  auto t = static_cast<int32_t>(train);
  t = ((t % 360) + 360) % 360;
  if (t >= 316 && t <= 329) t = 315;
  if (t >= 31 && t <= 44) t = 45;
  return ((t + 22) % 360) / 45;
}

// Tells whether the hull should cover the flash. Bow-on these are the guns trained aft; in the
// other frames they are those trained to the far side, which changes over when the picture is
// mirrored.
bool FlashBehind(int32_t octant, int32_t frame, bool mirrored) {
  if (frame == kHeadOnFrame) return octant >= 3 && octant <= 5;
  if (mirrored) return octant >= 1 && octant <= 3;
  return octant == 0 || octant >= 4;
}

// The mounts that show a muzzle flash, with the frame point each stands at.
int32_t CollectFlashes(int16_t ship, const ShipFrameEntry& e, Flash* out) {
  int32_t count = 0, places[2] = {0, 0};
  const Ship& s = gShips[ship];
  for (int32_t m = 0; m < gShipGunMountCount[ship] && gShipGunMounts[ship] != nullptr; ++m) {
    const GunMount& g = gShipGunMounts[ship][m];
    int32_t group = -1;
    if (g.gunType == s.mainGunType) group = 0;
    else if (g.gunType == s.secondaryGunType) group = 1;
    // At most 16 mounts of each group are taken, which keeps the count within the caller's array
    // of twice that.
    if (group < 0 || places[group] >= kMountListMax) continue;
    // The place is counted before the damage and firing tests, so that a wrecked or silent mount
    // keeps its place and those after it do not move to a wrong point.
    const int32_t t = places[group]++;
    if (g.damage != 0 || g.firingFlash < 1) continue;
    const ShipFramePoint* points = group == 0 ? e.main : e.secondary;
    // A point with x of -1 is absent, and the search goes on to the next one. If slot 1 is absent,
    // mounts 1 and 2 both flash at slot 2. From the seventh mount of a group on, the loop is not
    // entered and no flash shows.
    for (int32_t u = t; u < kGunSlots; ++u) {
      if (points[u].x == -1) continue;
      out[count++] = {u, g.firingFlash, TrainingOctant(g.train), group == 1};
      break;
    }
  }
  return count;
}

void DrawFlashes(const ShipPlace& p, const ShipFrameEntry& e, const Flash* flashes, int32_t n, int32_t frame,
                 bool behind) {
  // Secondary guns go first, so that main gun flashes lie on top where they overlap.
  for (bool secondary : {true, false}) {
    for (int32_t i = 0; i < n; ++i) {
      const Flash& f = flashes[i];
      if (f.secondary != secondary || FlashBehind(f.octant, frame, p.mirrored) != behind) continue;
      const ShipFramePoint pt = secondary ? e.secondary[f.slot] : e.main[f.slot];
      // As the countdown falls from 20 to 1 the shape runs from 60 to 79.
      const int32_t shape = kMuzzleBase - f.countdown;
      const Scaled z = ScaledEffect(shape, p.s);
      if (z.w == 0 || z.h == 0) continue;
      DrawEffect(shape, p.MapX(pt.x) - z.w / 2, p.MapY(pt.y) - z.h / 2, z.scale, z.scale);
    }
  }
}

// Fire and hit flashes: half the shape's width wide, standing a tenth above
// the point.
void DrawBlaze(int32_t shape, int32_t x, int32_t y, double s) {
  const ShapeBank* bank = Bank(g3dSpriteShapes);
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return;
  const auto w = static_cast<int32_t>(ShapeW(bank, shape) / 2 * s / 100);
  const auto h = static_cast<int32_t>(ShapeH(bank, shape) * s / 100);
  if (w == 0 || h == 0) return;
  const auto scale = static_cast<int32_t>(s * 65536 / 100);
  DrawEffect(shape, x - w / 2, y - h * 110 / 100, scale, scale);
}

void DrawSinking(int16_t ship, const ShipPlace& p, int32_t shape, int32_t scale) {
  View* view = gCurView;
  // The view is shared by the objects drawn after this one, so its bottom edge has to be put back
  // before returning.
  const int32_t savedBottom = view->y1;
  // Cut at the hull's bottom row, so that the ship is gone as the countdown
  // ends.
  view->y1 = std::min(savedBottom, view->y0 + p.y + p.h - 1);
  const int32_t c = gShips[ship].statusCountdown;
  int32_t x = p.x, y = p.y, angle = 0;
  // Ships with an odd index heel over as they go down; the others sink level.
  if (ship % 2 == 1) {
    x += p.w / 2;
    y -= p.h / 2;
    const int8_t type = gShips[ship].type;
    // The angle grows as the countdown runs out. For a battleship or carrier 300 gives 150 and 0
    // gives 450; for other types the same counts give 250 and 750.
    angle = type == SHIPTYPE_BB || type == SHIPTYPE_CV ? std::min((45 - c / 10) * 10, 450)
                                                       : std::min((75 - c / 6) * 10, 750);
  }
  // Lowers the hull by the share of its height already lost. A countdown of 300 gives no drop, 150
  // half the height, and 0 the full height, which puts it wholly below the cut.
  y += p.h - (c / 3) * p.h / 100;
  DrawSprite(Bank(g3dShipShapes), shape, x, y, angle, scale, std::abs(scale), 0);
  view->y1 = savedBottom;
}

void DrawBowWave(const OutsideViewEntry& entry, const ShipPlace& p, const ShipFrameEntry& e,
                 int32_t frame, int32_t column) {
  const bool headOn = frame == kHeadOnFrame;
  // One of three wave shapes is picked at random on each drawing, which makes the water move.
  // While held, the first is used so that the picture stands still.
  const int32_t shape = (headOn ? kHeadOnWave : kSideWave) + (gHoldFlags != 0 ? 0 : RandBelow(3));
  Scaled z = ScaledEffect(shape, p.s);
  if (z.w == 0 || z.h == 0) return;
  const int32_t y = LookEntryBaseLine(entry) - z.h / 2;
  const int32_t cx = (gCurView->x1 - gCurView->x0) / 2;
  int32_t x;
  int32_t xScale = z.scale;
  // The bow-on wave is centred on the ship's column. A mirrored sprite is placed by its right
  // edge, hence the plus sign there.
  if (headOn) {
    x = p.mirrored ? column + z.w / 2 : column - z.w / 2;
    if (p.mirrored) xScale = -xScale;
  } else {
    const auto pa = static_cast<int32_t>(e.a.x * p.s * p.k / 10000);
    const auto lat = static_cast<int32_t>(int64_t{entry.lateral} * kOutsideFocal / entry.depth);
    const int32_t half = std::abs(p.w) / 2;
    // The wave ends at the mapped point and lies inboard of it. With the ship centred on 200, half
    // = 50, pa = 90 and a wave 30 wide, it spans 210 to 240; mirrored, it starts from 190 and runs
    // left to 160.
    if (p.mirrored) {
      xScale = -xScale;
      x = lat + half - pa + z.w + cx;
    } else {
      x = lat - half + pa - z.w + cx;
    }
  }
  DrawEffect(shape, x, y, xScale, z.scale);
}

// A ship whose model is not in the loaded tables is left out. The order of the calls below is the
// order of the layers, so moving one changes what covers what.
void DrawShip(const OutsideViewEntry& entry, int32_t cameraX, int32_t cameraY) {
  const int16_t ship = entry.id;
  if (ship < 0 || ship >= gShipCount) return;
  const int32_t model = gShip3dModel[ship];
  if (model >= ModelCount()) return;
  const Ship& s = gShips[ship];
  const bool sinking = s.status == SHIPSTATUS_SINKING;
  int32_t frame = kSinkingFrame;
  bool mirrored = false;
  if (!sinking) {
    const float bearing = GeoBearing(s.x - cameraX, s.y - cameraY);
    const float aspect = GeoAngleSub(s.heading, bearing);
    // An aspect of 180 means the ship is heading straight at the camera. Heading 270 seen on
    // bearing 90 gives 180 and frame 0; heading 270 on bearing 0 gives 270, which is frame 3
    // mirrored.
    mirrored = aspect >= 180.0f;
    frame = gAspectFrame[static_cast<int32_t>(aspect) % 360];
  }
  const int32_t shape = model * kShipFramesPerModel + frame;
  const ShapeBank* bank = Bank(g3dShipShapes);
  const int32_t w = ShapeW(bank, shape), h = ShapeH(bank, shape);
  ShipPlace p;
  p.s = std::min(kNearScale / entry.depth, 400.0);
  p.k = gShip3dScale[ship];
  p.mirrored = mirrored;
  int32_t scale = static_cast<int32_t>(p.s * 65536 * p.k / 10000);
  p.w = static_cast<int32_t>(p.k * w * p.s / 10000);
  p.h = static_cast<int32_t>(p.k * h * p.s / 10000);
  // Too far off to fill a single pixel. The test must come before mirroring makes the width and
  // scale negative.
  if (p.w <= 0 || p.h <= 0 || scale <= 0) return;
  if (mirrored) {
    scale = -scale;
    p.w = -p.w;
  }
  const int32_t column = LookEntryColumn(entry);
  // With a negative width this gives the right edge: column 200 and width -100 give 250.
  p.x = column - p.w / 2;
  p.y = LookEntryBaseLine(entry) - p.h;
  // A sinking ship shows its hull alone, without flashes, fire, columns or bow wave.
  if (sinking) {
    DrawSinking(ship, p, shape, scale);
    return;
  }
  const ShipFrameEntry e = FrameEntry(model, frame);
  Flash flashes[2 * kMountListMax];
  const int32_t n = CollectFlashes(ship, e, flashes);
  DrawFlashes(p, e, flashes, n, frame, true);
  const bool lit = gShipIlluminated[ship] != 0;
  // The remap table is global state, so the usual one is put back straight after the hull.
  if (lit) GfxSetShapeRemap(gViewRemap);
  DrawSprite(bank, shape, p.x, p.y, 0, scale, std::abs(scale), lit ? SHAPE_XFORM_REMAP : 0);
  if (lit) GfxSetShapeRemap(gShapeRemap);
  // Adding the ship's index to the pass count keeps several burning ships out of step. Ship 3 at
  // pass 20 gives 23 % 20 = 3 and so shape 56.
  if (gShipBurning[ship] > 0) {
    DrawBlaze(kFireLast - (ship + gPassCount) % kFireFrames, p.MapX(e.b.x + (e.a.x - e.b.x) / 2), p.MapY(e.a.y),
              p.s);
  }
  for (int32_t i = 0; i < kHitFlashSlots; ++i) {
    const int32_t v = gShipHitFlash[ship][i];
    // The 10 added out of 120 shifts positions away from the start: position 0 maps to a twelfth
    // of e.a.x and 50 to half of it. A slot value of 0 means no flash.
    if (v > 0) DrawBlaze(kHitFlashLast - v, p.MapX(e.a.x * (gShipHitFlashPos[ship][i] + 10) / 120), p.MapY(e.a.y), p.s);
  }
  // Torpedo columns are drawn half as large again as the ship's depth scale, with twice its cap.
  const double s2 = std::min(1.5 * kNearScale / entry.depth, 800.0);
  for (int32_t i = 0; i < kHitFlashSlots; ++i) {
    const int32_t age = gShipTorpHitAge[ship][i];
    // A negative age marks an empty slot.
    if (age < 0) continue;
    const Scaled z = ScaledEffect(kColumnFirst + age, s2);
    if (z.w == 0 || z.h == 0) continue;
    const int32_t x = p.MapX(e.a.x * (gShipTorpHitPos[ship][i] + 10) / 120), y = p.MapY(e.a.y);
    // The added 1 puts the last row on the point itself: y = 100 and a height of 40 cover rows 61
    // to 100.
    DrawEffect(kColumnFirst + age, x - z.w / 2, y - z.h + 1, z.scale, z.scale);
  }
  // Waves are left out beyond depth 160000, where the scale falls below 50. The test is on ordered
  // speed, so a ship ordered to stop loses its wave at once.
  if (s.orderedSpeed > 0 && p.s >= 50) DrawBowWave(entry, p, e, frame, column);
  DrawFlashes(p, e, flashes, n, frame, false);
}

// Centres the sprite on the entry's column with its foot at the base line. Rows count downwards,
// so a positive lift moves it down.
void DrawStanding(int32_t shape, const Scaled& z, const OutsideViewEntry& entry, int32_t lift) {
  if (z.w == 0 || z.h == 0) return;
  DrawEffect(shape, LookEntryColumn(entry) - z.w / 2, LookEntryBaseLine(entry) - z.h + lift, z.scale, z.scale);
}

void DrawSplash(const OutsideViewEntry& entry) {
  if (entry.id < 0 || entry.id >= kSplashSlots) return;
  const Splash& splash = gSplashes[entry.id];
  double s = kNearScale / entry.depth;
  if (splash.size == 3) s *= 1.5;
  if (splash.size == 1) s *= 0.75;
  // The cap comes after the size factors, so that a large splash close by cannot exceed it. At
  // depth 40000 the scale is 200, or 300 for size 3 and 150 for size 1.
  s = std::min(s, 800.0);
  const int32_t shape = kColumnFirst + splash.age;
  DrawStanding(shape, ScaledEffect(shape, s), entry, 1);
}

void DrawLand(const OutsideViewEntry& entry) {
  const ShapeBank* bank = Bank(g3dSpriteShapes);
  if (bank == nullptr || kLandShape >= GfxBankCount(bank)) return;
  // Here s is a plain factor and not a percentage, which is why ScaledEffect is not used: depth
  // 400000 gives the shape's own size and 100000 four times that.
  const double s = std::min(400000.0 / entry.depth, 400.0);
  const Scaled z{static_cast<int32_t>(ShapeW(bank, kLandShape) * s), static_cast<int32_t>(ShapeH(bank, kLandShape) * s),
                 static_cast<int32_t>(s * 65536)};
  DrawStanding(kLandShape, z, entry, 0);
}

void DrawShell(const OutsideViewEntry& entry) {
  const int32_t x = LookEntryColumn(entry);
  // For shells the id carries the height in rows, and its sign the side that fired. Depth 50000
  // with id -30 gives 10 - 30, that is 20 rows above the horizon.
  const int32_t y = 500000 / entry.depth - std::abs(static_cast<int32_t>(entry.id)) + kOutsideHorizonRow;
  int32_t colour = 8;
  if (entry.kind == VIEWOBJ_SHELL_NIGHT) colour = entry.id < 0 ? 12 : 14;
  GfxSetPixel(gCurView, x, y, colour);
}

}  // namespace

void LookDrawSprite(const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle, int32_t xScale,
                    int32_t yScale, int32_t flags) {
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return;
  // The transform needs a work buffer as large as the unscaled shape; it lives for this one call
  // only.
  const int32_t bytes = ShapeW(bank, shape) * ShapeH(bank, shape);
  if (bytes <= 0 || xScale == 0 || yScale == 0) return;
  auto* work = static_cast<uint8_t*>(MemAlloc(bytes));
  GfxDrawShapeXform(gCurView, bank, shape, x, y, work, angle, xScale, yScale, flags);
  MemFree(work);
}

int32_t LookEntryColumn(const OutsideViewEntry& e) {
  const int32_t cx = (gCurView->x1 - gCurView->x0) / 2;
  // Widened to 64 bits because lateral times the focal length can pass 32. An object straight
  // ahead lands on the middle column.
  return static_cast<int32_t>(int64_t{e.lateral} * kOutsideFocal / e.depth) + cx;
}

int32_t LookEntryBaseLine(const OutsideViewEntry& e) {
  // Nearer objects stand lower: depth 50000 is 10 rows below the horizon, anything beyond 500000
  // is on it, and from 10000 inwards the drop stays at 50.
  return std::min(500000 / e.depth, 50) + kOutsideHorizonRow;
}

void LookDrawObject(int32_t index, int32_t cameraX, int32_t cameraY) {
  if (index < 0 || index >= gOutsideDrawCount) return;
  const OutsideViewEntry entry = gOutsideDrawList[index];
  // Also turns away entries that LookDrawList has marked as drawn with a depth of -1.
  if (entry.depth < 1) return;
  switch (entry.kind) {
    case VIEWOBJ_SHIP: DrawShip(entry, cameraX, cameraY); break;
    case VIEWOBJ_SPLASH: DrawSplash(entry); break;
    case VIEWOBJ_SMOKE: DrawStanding(kSmokeShape, ScaledEffect(kSmokeShape, std::min(kNearScale / entry.depth, 400.0)), entry, 0); break;
    case VIEWOBJ_AIRCRAFT: LookDrawAircraft(entry, cameraX, cameraY); break;
    case VIEWOBJ_LAND: DrawLand(entry); break;
    case VIEWOBJ_SHELL_DAY:
    case VIEWOBJ_SHELL_NIGHT: DrawShell(entry); break;
    default: break;  // kinds 2, 4, 6 and above 9 draw nothing
  }
}
