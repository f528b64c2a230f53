// The outside view: the projection and culling against known positions, the
// far-to-near order, the scales and their caps per object kind, the aspect
// frames, shells in flight, damaged data, the sea's wave marks, the sky
// picture's choice, the VIEW panel's controls and the event camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/session.h"
#include "core/startup.h"
#include "core/world/air_models.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/sight.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/mem.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "sim/shell.h"
#include "stations/look.h"

namespace {

void Put32(std::vector<uint8_t>& out, size_t at, int32_t v) { std::memcpy(out.data() + at, &v, 4); }

// A solid w x h rectangle, top-left drawing point; with a marker colour its
// left column is drawn in it, so that a mirrored draw shows it on the right.
struct Rect {
  int32_t w, h;
  uint8_t colour, marker;
};

std::vector<uint8_t> RectBank(const std::vector<Rect>& shapes) {
  std::vector<uint8_t> b(8 + 8 * shapes.size(), 0);
  Put32(b, 4, static_cast<int32_t>(shapes.size()));
  for (size_t k = 0; k < shapes.size(); ++k) {
    const Rect& r = shapes[k];
    Put32(b, 8 + 8 * k, static_cast<int32_t>(b.size()));
    const size_t at = b.size();
    b.resize(at + SHAPE_HEADER_BYTES);
    Put32(b, at + 8, 0);
    Put32(b, at + 12, 0);
    Put32(b, at + 16, r.w - 1);
    Put32(b, at + 20, r.h - 1);
    for (int32_t y = 0; y < r.h; ++y) {
      if (r.marker != 0) {
        b.insert(b.end(), {2, r.marker, static_cast<uint8_t>(2 * (r.w - 1)), r.colour, 0});
      } else {
        b.insert(b.end(), {static_cast<uint8_t>(2 * r.w), r.colour, 0});
      }
    }
  }
  return b;
}

constexpr int32_t kStripX = 4, kStripY = 354;  // the outside strip's corner on the screen
constexpr int32_t kCentre = 189;               // its centre column

class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    screen_.assign(640 * 480, 0);
    gBackBuffer = {screen_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    for (int32_t i = 0; i < 256; ++i) gShapeRemap[i] = gViewRemap[i] = static_cast<uint8_t>(i);
    // Ship frames f of model m: 10 x 5 in colour 16 + f with a marker column
    // 40 + f; effects: shape k 10 x 10 in colour 100 + k % 100, land 10 x 4.
    std::vector<Rect> frames;
    for (int32_t m = 0; m < 2; ++m)
      for (int32_t f = 0; f < 7; ++f) frames.push_back({10, 5, static_cast<uint8_t>(16 + f), static_cast<uint8_t>(40 + f)});
    ships_ = RectBank(frames);
    std::vector<Rect> effects;
    for (int32_t k = 0; k < 119; ++k) effects.push_back({10, k == 111 ? 4 : 10, static_cast<uint8_t>(100 + k % 100), 0});
    sprites_ = RectBank(effects);
    frameData_.assign(2 * kShipModelBytes, 0xFF);  // every slot x = -1
    g3dShipShapes = ships_.data();
    g3dSpriteShapes = sprites_.data();
    g3dShipFrames = frameData_.data();
    g3dShipFrameBytes = static_cast<int32_t>(frameData_.size());

    gShipCount = 0;
    gCurrentShip = -1;
    gStationRequested = 0;
    gViewZoom = 0;
    gViewBearing = 0.0f;
    gHoldFlags = 1;  // the bow waves and sea keep still
    gTimeLevel = 0;
    gEventCameraOn = gTrackTargetOn = 0;
    gEventCamState = EVCAM_FOLLOW;
    for (auto& row : gVisualRange)
      for (int32_t& r : row) r = 4000000;
    for (Splash& s : gSplashes) s.age = -1;
    for (SmokeCloud& c : gSmokeClouds) c.countdown = -1;
    for (Shell& s : gShells) s.countdown = 0;
    for (Flight& f : gFlights) f.state = kAirSlotFree;
    std::memset(gSightMatrix, 0, sizeof gSightMatrix);
    std::memset(gShipContactFlag, 0, sizeof gShipContactFlag);
    std::memset(gShipIlluminated, 0, sizeof gShipIlluminated);
    std::memset(gShipBurning, 0, sizeof gShipBurning);
    std::memset(gShipHitFlash, 0, sizeof gShipHitFlash);
    std::memset(gShipTorpHitAge, -1, sizeof gShipTorpHitAge);
    gClock.hour = 12;
    gClock.minute = 0;
    const int16_t light[4][2] = {{5, 0}, {6, 0}, {18, 0}, {19, 0}};
    std::memcpy(gDaylight, light, sizeof light);
    gWeather.windDirection = 0.0f;
  }
  void TearDown() override {
    g3dShipShapes = g3dSpriteShapes = g3dShipFrames = g3dAirShapes = nullptr;
    g3dShipFrameBytes = 0;
    gShipCount = 0;
    gCurView = &gScreenView;
  }

  // A ship of model 0 at (x, y), active, stopped, with no mounts.
  int16_t AddShip(int32_t x, int32_t y, float heading, int32_t scale = 100) {
    const int16_t i = gShipCount++;
    gShips[i] = Ship{};
    gShips[i].x = x;
    gShips[i].y = y;
    gShips[i].heading = heading;
    gShips[i].status = SHIPSTATUS_ACTIVE;
    gShips[i].type = SHIPTYPE_BB;
    gShips[i].mainTarget = gShips[i].secondaryTarget = -1;
    gShip3dModel[i] = 0;
    gShip3dScale[i] = scale;
    gShipGunMounts[i] = nullptr;
    gShipGunMountCount[i] = 0;
    return i;
  }

  // A draw list of its own for tests that project without a frame.
  void OpenList() {
    list_.assign(kOutsideDrawListMax, OutsideViewEntry{});
    gOutsideDrawList = list_.data();
    gOutsideDrawCount = 0;
  }
  void CloseList() { gOutsideDrawList = nullptr; }

  uint8_t Strip(int32_t x, int32_t y) const {
    return screen_[static_cast<size_t>(kStripY + y) * 640 + kStripX + x];
  }
  // The box of the strip's pixels of one colour: left, top, right, bottom,
  // all -1 when there is none.
  std::array<int32_t, 4> BoxOf(uint8_t colour) const {
    std::array<int32_t, 4> box{-1, -1, -1, -1};
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 380; ++x) {
        if (Strip(x, y) != colour) continue;
        if (box[0] < 0 || x < box[0]) box[0] = x;
        if (box[1] < 0) box[1] = y;
        box[2] = std::max(box[2], x);
        box[3] = y;
      }
    return box;
  }
  int32_t CountOf(uint8_t colour) const {
    int32_t n = 0;
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 380; ++x) n += Strip(x, y) == colour;
    return n;
  }
  // A frame from a camera ship at the origin.
  void DrawFrom(float bearing) {
    std::fill(screen_.begin(), screen_.end(), 0);
    LookDrawOutsideView(bearing);
  }

  std::vector<uint8_t> screen_, ships_, sprites_, frameData_;
  std::vector<OutsideViewEntry> list_;
};

TEST_F(LookTest, ObjectsProjectToTheirColumnAndRowOrAreDropped) {
  struct Case {
    float bearing;
    int16_t zoom;
    int32_t x, y;
    bool kept;
    int32_t lateral, depth, column, baseLine;
  };
  const Case cases[] = {
      {0, 0, 0, -10000, true, 0, 10000, kCentre, 115},       // near: the base line stops 50 below the horizon
      {0, 0, 1000, -100000, true, 1000, 100000, 193, 70},
      {90, 0, 200000, 0, true, 0, 200000, kCentre, 67},
      {90, 0, 200000, 20000, true, 20000, 200000, 231, 67},   // south is right when looking east
      {180, 0, -20000, 200000, true, 20000, 200000, 231, 67}, // west is right when looking south
      {270, 0, -200000, -20000, true, 20000, 200000, 231, 67},
      {0, 0, 0, -2, true, 0, 2, kCentre, 115},
      {0, 0, 0, -1, false, 0, 0, 0, 0},                       // nearer than 2
      {0, 0, 0, 0, false, 0, 0, 0, 0},                        // on the camera
      {0, 0, 0, 5000, false, 0, 0, 0, 0},                     // behind
      {0, 0, 1000, -1000, true, 1000, 1000, 615, 115},        // 45 degrees off is still in view
      {0, 0, 1001, -1000, false, 0, 0, 0, 0},
      {0, 0, 0, -4000000, true, 0, 4000000, kCentre, 65},     // the longest visual range
      {0, 0, 0, -4000001, false, 0, 0, 0, 0},
      {0, 1, 500, -1000, true, 500, 500, 615, 115},           // zoom 1 halves the field
      {0, 1, 501, -1000, false, 0, 0, 0, 0},
      {0, 1, 1000, -200000, true, 1000, 100000, 193, 70},     // and magnifies twice
      {0, 3, 0, -12, true, 0, 2, kCentre, 115},               // zoom 3 divides the depth by 6
      {0, 3, 0, -11, false, 0, 0, 0, 0},
  };
  LookSetOutsideWindow(0);
  gCurView = &gOutsideView;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bearing << " zoom " << c.zoom << " at " << c.x << "," << c.y);
    OpenList();
    gViewZoom = c.zoom;
    LookAddToDrawList(VIEWOBJ_SHIP, 0, 0, c.x, c.y, c.bearing, 7);
    ASSERT_EQ(gOutsideDrawCount, c.kept ? 1 : 0);
    if (c.kept) {
      const OutsideViewEntry e = gOutsideDrawList[0];
      EXPECT_EQ(e.kind, VIEWOBJ_SHIP);
      EXPECT_EQ(static_cast<int32_t>(e.id), 7);
      EXPECT_EQ(static_cast<int32_t>(e.lateral), c.lateral);
      EXPECT_EQ(static_cast<int32_t>(e.depth), c.depth);
      EXPECT_EQ(LookEntryColumn(e), c.column);
      EXPECT_EQ(LookEntryBaseLine(e), c.baseLine);
    }
    CloseList();
  }
}

TEST_F(LookTest, TheListHoldsTwoHundredObjects) {
  OpenList();
  for (int32_t i = 0; i < 205; ++i) LookAddToDrawList(VIEWOBJ_LAND, 0, 0, 0, -1000 - i, 0.0f, 0);
  EXPECT_EQ(gOutsideDrawCount, kOutsideDrawListMax);
  EXPECT_EQ(static_cast<int32_t>(gOutsideDrawList[199].depth), 1199);
  CloseList();
}

TEST_F(LookTest, NearerObjectsAreDrawnOverFartherOnesWhateverTheOfferOrder) {
  // Splash 0 (shape 81) is near and 20 px wide, splash 1 (shape 82) far and
  // 10 px wide, both on the centre column.
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst);
    gSplashes[0] = {0, -40000, 1, 0};
    gSplashes[1] = {0, -80000, 2, 0};
    LookSetOutsideWindow(0);
    gCurView = &gOutsideView;
    OpenList();
    const int16_t order[2] = {static_cast<int16_t>(nearFirst ? 0 : 1), static_cast<int16_t>(nearFirst ? 1 : 0)};
    for (int16_t id : order) LookAddToDrawList(VIEWOBJ_SPLASH, 0, 0, gSplashes[id].x, gSplashes[id].y, 0.0f, id);
    std::fill(screen_.begin(), screen_.end(), 0);
    LookDrawList(0, 0);
    EXPECT_EQ(static_cast<int32_t>(gOutsideDrawList[0].depth), -1);
    EXPECT_EQ(static_cast<int32_t>(gOutsideDrawList[1].depth), -1);
    EXPECT_EQ(CountOf(182), 0) << "the far splash is wholly behind the near one";
    EXPECT_EQ(BoxOf(181), (std::array<int32_t, 4>{kCentre - 10, 77 - 19, kCentre + 8, 76}));
    CloseList();
  }
}

TEST_F(LookTest, EachKindIsScaledByDepthUpToItsCap) {
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t depth;
    int32_t k;     // ship scale
    int8_t size;   // splash kind
    uint8_t colour;
    int32_t scaled;  // the scaled size, which places the sprite
    int32_t width;  // pixels drawn; 0: nothing
  };
  // The transformed draw maps the picture's corner pixels, so a 10-pixel
  // shape at scale f covers 9 f + 1 pixels.
  const Case cases[] = {
      {"ship at 200 yd", VIEWOBJ_SHIP, 20000, 100, 0, 19, 40, 37},
      {"ship nearer: capped at 400", VIEWOBJ_SHIP, 14000, 100, 0, 19, 40, 37},
      {"ship at 1 nm", VIEWOBJ_SHIP, 80000, 100, 0, 19, 10, 10},
      {"ship of scale 50", VIEWOBJ_SHIP, 80000, 50, 0, 19, 5, 5},
      {"ship of scale 0", VIEWOBJ_SHIP, 80000, 0, 0, 19, 0, 0},
      {"splash", VIEWOBJ_SPLASH, 80000, 0, 0, 181, 10, 10},
      {"heavy splash x1.5", VIEWOBJ_SPLASH, 80000, 0, 3, 181, 15, 14},
      {"light splash x0.75", VIEWOBJ_SPLASH, 80000, 0, 1, 181, 7, 7},
      {"splash near: capped at 800", VIEWOBJ_SPLASH, 8000, 0, 0, 181, 80, 73},
      {"splash too far to show", VIEWOBJ_SPLASH, 4000000, 0, 0, 181, 0, 0},
      {"smoke near: capped at 400", VIEWOBJ_SMOKE, 12000, 0, 0, 118, 40, 37},
      {"land", VIEWOBJ_LAND, 100000, 0, 0, 111, 40, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gShipCount = 0;
    const int16_t ship = AddShip(0, -c.depth, 90.0f, c.k);  // broadside: frame 3, unmirrored
    gSplashes[0] = {0, -c.depth, 1, c.size};
    LookSetOutsideWindow(4);  // 100 rows: near objects still show their top
    gCurView = &gOutsideView;
    OpenList();
    const int16_t id = c.kind == VIEWOBJ_SHIP ? ship : 0;
    LookAddToDrawList(c.kind, 0, 0, 0, -c.depth, 0.0f, id);
    ASSERT_EQ(gOutsideDrawCount, 1);
    std::fill(screen_.begin(), screen_.end(), 0);
    LookDrawList(0, 0);
    int32_t left = -1, right = -1;
    for (int32_t y = 142; y <= 241; ++y)
      for (int32_t x = 160; x <= 479; ++x) {
        const uint8_t p = screen_[static_cast<size_t>(y) * 640 + x];
        if (p != c.colour && !(c.kind == VIEWOBJ_SHIP && p == 43)) continue;
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
    const int32_t width = left < 0 ? 0 : right - left + 1;
    EXPECT_EQ(width, c.width);
    if (c.width > 0) {
      EXPECT_EQ(left - 160, 159 - c.scaled / 2) << "centred on the centre column";
    }
    CloseList();
  }
}

TEST_F(LookTest, TheAspectChoosesTheFrameAndMirrorsTheFarSide) {
  // The camera at the origin looks north at a ship 1 nm ahead (bearing 0).
  struct Case {
    float heading;
    int32_t frame;
    bool mirrored;
  };
  const Case cases[] = {{0, 6, false},   {14, 6, false}, {15, 5, false},  {90, 3, false}, {164, 1, false},
                        {165, 0, false}, {179, 0, false}, {180, 0, true}, {200, 1, true}, {270, 3, true},
                        {345, 6, true},  {359, 6, true}};
  gCurrentShip = AddShip(0, 0, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    gShipCount = 1;
    const int16_t ship = AddShip(0, -80000, c.heading);
    gSightMatrix[gCurrentShip * kMaxShips + ship] = 1;
    DrawFrom(0.0f);
    const auto body = BoxOf(static_cast<uint8_t>(16 + c.frame));
    const auto marker = BoxOf(static_cast<uint8_t>(40 + c.frame));
    ASSERT_NE(marker[0], -1);
    EXPECT_EQ(std::max(body[2], marker[0]) - std::min(body[0], marker[0]) + 1, 10);
    EXPECT_EQ(marker[0] > body[0], c.mirrored) << "the picture's left column lands on the right when mirrored";
  }
}

TEST_F(LookTest, OnlyShipsTheViewingShipSeesAreDrawnUnlessTheEventCameraWatches) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  const int16_t seen = AddShip(-20000, -80000, 90.0f);
  AddShip(20000, -80000, 90.0f);  // not seen
  const int16_t sinking = AddShip(0, -160000, 90.0f);
  gShips[sinking].status = SHIPSTATUS_SINKING;
  gShips[sinking].statusCountdown = 300;
  gSightMatrix[gCurrentShip * kMaxShips + seen] = 1;
  DrawFrom(0.0f);
  const int32_t seenColumn = -20000 * 426 / 80000 + kCentre, unseenColumn = 20000 * 426 / 80000 + kCentre;
  EXPECT_EQ(Strip(seenColumn, 69), 19);
  EXPECT_EQ(Strip(unseenColumn, 69), 0);
  EXPECT_NE(BoxOf(21)[0], -1) << "a sinking ship is always drawn, in frame 5";

  // Watching an event from the camera's own place, every ship shows.
  gEventCameraOn = 1;
  gEventCamState = EVCAM_SHELL_HIT;
  gCameraX = 0;
  gCameraY = 0;
  DrawFrom(0.0f);
  EXPECT_EQ(Strip(seenColumn, 69), 19);
  EXPECT_EQ(Strip(unseenColumn, 69), 19);
}

TEST_F(LookTest, ASinkingShipSlipsBelowItsWaterline) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  AddShip(0, 0, 0.0f);  // index 1 is odd and would roll; index 2 stays upright
  const int16_t ship = AddShip(0, -80000, 90.0f);
  gShips[ship].status = SHIPSTATUS_SINKING;
  struct Case {
    int32_t countdown, rows;
  };
  for (const Case c : {Case{300, 5}, Case{150, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.countdown);
    gShips[ship].statusCountdown = c.countdown;
    DrawFrom(0.0f);
    const auto box = BoxOf(21);
    EXPECT_EQ(box[1] < 0 ? 0 : box[3] - box[1] + 1, c.rows);
    if (c.rows > 0) {
      EXPECT_EQ(box[3], 71 - 1) << "cut at the waterline";
    }
  }
}

TEST_F(LookTest, ShellsFlyOnTheirArcAndOnlyDirectorSalvoesShowAtNight) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  // Fired north at a point 100,000 ahead with range 80,000, flight 40 passes,
  // 30 to go: t = 75, 60,000 back from the aim point, height 50.
  Shell& s = gShells[0];
  s = Shell{};
  s.flightPasses = 40;
  s.countdown = 30;
  s.aimX = 0;
  s.aimY = -100000;
  s.bearing = 0.0f;
  s.range = 80000;
  s.side = 1;
  s.director = 0;
  s.mount = -1;
  const int32_t row = 500000 / 40000 - 50 + 65;
  DrawFrom(0.0f);
  EXPECT_EQ(Strip(kCentre, row), 8);
  gClock.hour = 23;
  DrawFrom(0.0f);
  EXPECT_EQ(Strip(kCentre, row), 14);
  s.side = 0;
  DrawFrom(0.0f);
  EXPECT_EQ(Strip(kCentre, row), 12) << "side 0's director salvo by night";
  s.director = -1;
  s.mount = 2;
  DrawFrom(0.0f);
  EXPECT_EQ(Strip(kCentre, row), 0) << "a turret's local salvo is dark at night";
}

// Aircraft models m, frame f: 40 x 20 in colour 100 + (5m + f) % 150, the
// left column in the marker colour 9; a flight of nation 0 type `type` ahead
// of the camera ship at the origin, which looks north.
class LookAirTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    std::vector<Rect> models;
    for (int32_t k = 0; k < 5 * kAirModelCount; ++k) models.push_back({40, 20, static_cast<uint8_t>(100 + k % 150), 9});
    air_ = RectBank(models);
    g3dAirShapes = air_.data();
    gCurrentShip = AddShip(0, 0, 0.0f);
  }
  Flight& Fly(int32_t depth, float heading, int32_t altitude, int8_t type = 0) {
    Flight& f = gFlights[7];
    f = Flight{};
    f.state = 0;
    f.nation = 0;
    f.type = type;
    f.x = 0;
    f.y = -depth;
    f.heading = heading;
    f.altitude = altitude;
    return f;
  }
  static uint8_t Colour(int32_t type, int32_t frame) { return static_cast<uint8_t>(100 + (5 * gAirModelIndex[0][type] + frame) % 150); }
  std::vector<uint8_t> air_;
};

TEST_F(LookAirTest, TheHeadingAgainstTheLineOfSightChoosesTheFrameAndMirror) {
  struct Case {
    float heading;
    int32_t frame;
    bool mirrored;
  };
  // Going away (0), crossing to the right (90) and to the left (270),
  // coming on (180), and the quarters between.
  const Case cases[] = {{0, 0, false},   {22.5f, 0, false}, {23, 1, true},   {90, 2, true},  {135, 3, true},
                        {180, 4, false}, {200, 4, false},   {225, 3, false}, {270, 2, false}, {315, 1, false},
                        {337, 1, false}, {338, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Fly(20000, c.heading, 500);
    DrawFrom(0.0f);
    const auto body = BoxOf(Colour(0, c.frame));
    const auto marker = BoxOf(9);
    ASSERT_NE(body[0], -1) << "frame " << c.frame << " is drawn";
    ASSERT_NE(marker[0], -1);
    EXPECT_EQ(marker[0] > body[0], c.mirrored) << "the picture's left column lands on the right when mirrored";
  }
}

TEST_F(LookAirTest, AnAircraftIsScaledByDepthAndLiftedByItsAltitude) {
  // At 20,000 units the scale is 40: 40 x 20 shows 16 x 8; the base line is
  // row 90 and 500 ft lift it 500 x 1200 / 20,000 + 10 = 40 rows more.
  Fly(20000, 270.0f, 500);
  DrawFrom(0.0f);
  const auto body = BoxOf(Colour(0, 2)), marker = BoxOf(9);
  EXPECT_EQ(marker[0], kCentre - 8);
  EXPECT_EQ(body[2] - marker[0] + 1, 16);
  EXPECT_EQ(body[1], 90 - 8 - 40);
  EXPECT_EQ(body[3] - body[1] + 1, 8);

  // Nearer than 5,333 units the scale stays at 150.
  Fly(4000, 270.0f, 100);
  DrawFrom(0.0f);
  EXPECT_EQ(BoxOf(9)[3] - BoxOf(9)[1] + 1, 29) << "20 rows at 1.5";
}

TEST_F(LookAirTest, AFarAircraftIsADotAndANearCrossingOneIsNot) {
  // At 500,000 units 40 x 20 shrinks to 0 x 0: one pixel of colour 8.
  Fly(500000, 270.0f, 0);
  DrawFrom(0.0f);
  EXPECT_EQ(CountOf(8), 1);
  EXPECT_EQ(CountOf(9), 0);
  // Mirrored, its width is negative, but it is drawn whole.
  Fly(20000, 90.0f, 500);
  DrawFrom(0.0f);
  EXPECT_EQ(CountOf(8), 0);
  EXPECT_GT(CountOf(Colour(0, 2)), 0);
}

TEST_F(LookAirTest, OnlyFlightsInTheAirOfKnownTypesAreDrawnAndADiverKeepsItsModel) {
  Flight& f = Fly(20000, 270.0f, 500);
  f.climbOrder = -4;  // the steepest dive
  DrawFrom(0.0f);
  EXPECT_GT(CountOf(Colour(0, 2)), 0) << "its own side view, banked";
  EXPECT_EQ(CountOf(Colour(1, 0)), 0) << "not the next model's first frame";
  f.climbOrder = 0;
  f.state = 1;  // falling: no longer flying
  DrawFrom(0.0f);
  EXPECT_EQ(CountOf(9), 0);
  Fly(20000, 270.0f, 500, -3);  // a type number outside the table
  DrawFrom(0.0f);
  EXPECT_EQ(CountOf(9), 0);
}

TEST_F(LookTest, DamagedModelDataDrawsNothing) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  const int16_t ship = AddShip(0, -80000, 90.0f);
  gSightMatrix[gCurrentShip * kMaxShips + ship] = 1;
  gSplashes[0] = {0, -60000, 50, 0};  // shape 130: beyond the effects bank
  struct Case {
    const char* what;
    uint8_t model;
    int32_t frameBytes;
  };
  const Case cases[] = {
      {"model beyond the bank", 2, 2 * kShipModelBytes},
      {"frame data shorter than the models", 1, kShipModelBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gShip3dModel[ship] = c.model;
    g3dShipFrameBytes = c.frameBytes;
    DrawFrom(0.0f);
    int32_t drawn = 0;
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 0; x < 380; ++x) drawn += Strip(x, y) != 0 && (Strip(x, y) < 48 || Strip(x, y) > 60);
    EXPECT_EQ(drawn, 0);
  }
}

TEST_F(LookTest, WaveMarksSwellAndShrinkInTheirRowColours) {
  LookSetOutsideWindow(4);  // the turret's view: 100 rows, all six rows of marks
  gCurView = &gOutsideView;
  LookAllocWaves();
  struct Case {
    int32_t row, timer, length;
    uint8_t colour;
  };
  const Case cases[] = {{6, 20, 5, 60}, {6, 10, 2, 54}, {6, 11, 9, 60}, {1, 20, 2, 55}, {1, 4, 0, 49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " timer " << c.timer);
    std::fill(screen_.begin(), screen_.end(), 0);
    gWaveX[c.row][0] = 100;
    gWaveTimer[c.row][0] = static_cast<int16_t>(c.timer);
    LookDrawWave(c.row, 0);
    const int32_t y = 65 + gWaveRowY[c.row];
    for (int32_t x = 99; x <= 100 + c.length + 1; ++x)
      EXPECT_EQ(screen_[static_cast<size_t>(142 + y) * 640 + 160 + x], x >= 100 && x <= 100 + c.length ? c.colour : 0) << x;
  }
  LookFreeWaves();
  EXPECT_EQ(gWaveX[0], nullptr);
}

TEST_F(LookTest, TheWindDriftsTheMarksAcrossTheView) {
  LookSetOutsideWindow(0);
  gCurView = &gOutsideView;
  gHoldFlags = 0;
  gWeather.windSpeed = 20;
  struct Case {
    float wind;
    int16_t level;
    int32_t move;  // per mark of row 5; 0 means either way
  };
  // step = (20 x 4 + 20) x 5 / 100 = 5
  const Case cases[] = {{90, 0, 5}, {90, 1, 5}, {90, 3, 15}, {270, 0, -5}, {30, 0, 0}, {150, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wind " << c.wind << " level " << c.level);
    LookAllocWaves();
    gWeather.windDirection = c.wind;
    gTimeLevel = c.level;
    for (int32_t j = 0; j < 80; ++j) gWaveX[5][j] = 200;
    LookDrawSea(0.0f);
    for (int32_t j = 0; j < 80; ++j) {
      if (c.move != 0) {
        EXPECT_EQ(gWaveX[5][j], 200 + c.move);
      } else {
        EXPECT_TRUE(gWaveX[5][j] == 195 || gWaveX[5][j] == 205);
      }
    }
    LookFreeWaves();
  }
}

TEST_F(LookTest, TheSkyPictureFollowsTheWindForce) {
  const int32_t digits[14] = {5, 5, 5, 2, 3, 1, 4, 7, 6, 6, 6, 6, 6, 1};
  for (int32_t force = 0; force < 14; ++force) EXPECT_EQ(LookSkyDigit(force), digits[force]) << force;
  EXPECT_EQ(LookSkyDigit(200), 1);
}

TEST_F(LookTest, ThePanelTurnsAndZoomsTheView) {
  struct Turn {
    float from;
    int16_t by;
    float to;
  };
  for (const Turn t : {Turn{5, -10, 355}, Turn{355, 10, 5}, Turn{358.5f, 1, 359.5f}, Turn{350.5f, 10, 0.5f}}) {
    gViewBearing = t.from;
    LookRotateBearing(t.by);
    EXPECT_FLOAT_EQ(gViewBearing, t.to) << t.from << " by " << t.by;
  }
  gViewBearing = 355.7f;
  EXPECT_STREQ(LookBarBearingText(nullptr), "355");
  gViewBearing = 5.0f;
  gViewPanel.redraw = 0;
  LookBarLeft10(nullptr);
  EXPECT_FLOAT_EQ(gViewBearing, 355.0f);
  EXPECT_NE(gViewPanel.redraw, 0);
  LookBarRight10(nullptr);
  EXPECT_FLOAT_EQ(gViewBearing, 5.0f);
  gViewZoom = 0;
  LookBarZoomOut(nullptr);
  EXPECT_EQ(gViewZoom, 0);
  EXPECT_STREQ(LookBarZoomText(nullptr), "1");
  for (int32_t i = 0; i < 5; ++i) LookBarZoomIn(nullptr);
  EXPECT_EQ(gViewZoom, 3);
  EXPECT_STREQ(LookBarZoomText(nullptr), "4");
}

TEST_F(LookTest, TheEventCameraCutsToAHitAndBack) {
  gCurrentShip = AddShip(1000, 2000, 0.0f);
  const int16_t hit = AddShip(500000, 600000, 0.0f);
  gViewBearing = 33.0f;
  UiViewEventsValue(1, nullptr, 1);
  LookUpdateEventCamera();
  EXPECT_EQ(gEventCamShip, gCurrentShip);
  EXPECT_EQ(gCameraX, 1000);
  EXPECT_FLOAT_EQ(gCameraBearing, 33.0f);

  // A torpedo hit at time-compression level 2: the timer falls by 3 and the
  // view ends on its 14th pass.
  gEventCamState = EVCAM_TORPEDO_HIT;
  gEventCamShip = hit;
  gEventCamTicks = 40;
  gTimeLevel = 2;
  for (int32_t pass = 1; pass <= 13; ++pass) {
    LookUpdateEventCamera();
    ASSERT_EQ(gEventCamState, EVCAM_TORPEDO_HIT) << pass;
  }
  EXPECT_EQ(gCameraX, 500000 - 50000);
  EXPECT_EQ(gCameraY, 600000);
  EXPECT_FLOAT_EQ(gCameraBearing, 90.0f);
  LookUpdateEventCamera();
  EXPECT_EQ(gEventCamState, EVCAM_FOLLOW);
  EXPECT_EQ(gEventCamTicks, 0);

  // A sinking is watched until the ship has sunk.
  gTimeLevel = 0;
  gShips[hit].status = SHIPSTATUS_SINKING;
  gEventCamState = EVCAM_SINKING;
  for (int32_t pass = 0; pass < 500; ++pass) LookUpdateEventCamera();
  EXPECT_EQ(gEventCamState, EVCAM_SINKING);
  gShips[hit].status = SHIPSTATUS_SUNK;
  LookUpdateEventCamera();
  EXPECT_EQ(gEventCamState, EVCAM_FOLLOW);

  // Switching "Events" during a hit view returns to following; off, the
  // camera stays put.
  gEventCamState = EVCAM_SHELL_HIT;
  EXPECT_EQ(UiViewEventsValue(1, nullptr, 0), 0);
  EXPECT_EQ(gEventCamState, EVCAM_FOLLOW);
  gEventCamState = EVCAM_SHELL_HIT;
  gEventCamTicks = 50;
  LookUpdateEventCamera();
  EXPECT_EQ(gEventCamTicks, 50);
  EXPECT_EQ(UiViewEventsValue(0, nullptr, 1), 0) << "a query changes nothing";
}

TEST_F(LookTest, TargetTrackingTurnsTheStripToTheTarget) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  const int16_t target = AddShip(100000, 0, 0.0f);
  gViewBearing = 10.0f;
  gCameraBearing = 123.0f;
  EXPECT_EQ(UiViewTargetValue(1, nullptr, 1), 1);
  EXPECT_FLOAT_EQ(gCameraBearing, 0.0f);
  LookRefreshStationView(0);
  EXPECT_FLOAT_EQ(gCameraBearing, 10.0f) << "no target: the view bearing";
  gShips[gCurrentShip].secondaryTarget = target;
  LookRefreshStationView(0);
  EXPECT_NEAR(gCameraBearing, 90.0f, 0.5f);
  LookRefreshStationView(0);
  EXPECT_NEAR(gViewBearing, 90.0f, 0.5f) << "the strip looks along the tracked bearing";
}

}  // namespace

namespace {

TEST_F(LookTest, TheLookoutsViewDrawsIntoItsOwnPictureOnlyWhileItExists) {
  gCurrentShip = AddShip(0, 0, 0.0f);
  const int16_t ship = AddShip(0, -80000, 90.0f);
  gShipContactFlag[ship] = 1;
  gStationRequested = 9;
  gLookoutShip = gCurrentShip;
  gLookoutBitmap = Bitmap{};
  LookDrawOutsideView(0.0f);
  EXPECT_EQ(std::count(screen_.begin(), screen_.end(), 0), static_cast<long>(screen_.size()));
  std::vector<uint8_t> picture(320 * 100, 0);
  gLookoutBitmap = {picture.data(), 319, 99, 0, 0};
  LookDrawOutsideView(0.0f);
  EXPECT_EQ(picture[static_cast<size_t>(69) * 320 + 159], 19) << "a ship reported to the player is drawn";
  EXPECT_EQ(std::count(screen_.begin(), screen_.end(), 0), static_cast<long>(screen_.size()));
  gLookoutBitmap = Bitmap{};
}

}  // namespace
