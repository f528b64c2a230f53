// The layers: what each shows by zoom, side, difficulty and what the side
// knows, the filters that switch them, the plot overlay in place of the
// orders, and the screen copy of a draw without a target.
#include <gtest/gtest.h>

#include "core/world/smoke.h"
#include "sim/shell.h"
#include "sim/torp.h"
#include "platform/font.h"
#include "platform/gui_style.h"
#include "sim/ship.h"
#include "tests/map/map_fixture.h"

namespace {

constexpr uint8_t kGrey = 7, kSide0 = 1, kSide1 = 4, kSunkRed = 12, kContactYellow = 14, kWhite = 15;
constexpr uint8_t kOwnMarker = 227;
constexpr int32_t kX = kMapWorldOffset + 50000000, kY = kMapWorldOffset + 100000000;

// Each test places things around kX, kY, chooses a zoom with View, draws, and looks at pixels by
// world position. At zoom 8 a pixel is 10,000 units, so things 1,000,000 apart lie 100 pixels
// apart, well beyond the 6 that Near searches by default.
class MapDrawTest : public mapfix::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Grid lines are drawn in colour 7, the same as kGrey, so a line near a marker would be
    // counted with it.
    MapFilterPut(&gMapFilters, MAPFILTER_GRID, 0);
    gCurrentShip = -1;
    gCurrentUnit = -1;
  }
  void View(int32_t zoom) {
    MapSetZoom(&gMapView, zoom);
    gMapCentreX = 50000000;
    gMapCentreY = 100000000;
  }
  // The pixel of a world point after the draw's clamp.
  int32_t Px(int32_t x) const { return MapWorldToScreenX(x); }
  int32_t Py(int32_t y) const { return MapWorldToScreenY(y); }
  int32_t Near(int32_t x, int32_t y, uint8_t colour, int32_t r = 6) const {
    return CountNear(Px(x), Py(y), r, colour);
  }
  int16_t TaskForce(int32_t side, int32_t t, int32_t x, int32_t y) {
    const int16_t flagship = AddShip(side, SHIPTYPE_CA, x, y, static_cast<int16_t>(t));
    gTaskForces[side][t].flagship = gTaskForces[side][t].guide = flagship;
    return flagship;
  }
};

TEST_F(MapDrawTest, StrategicZoomShowsTaskForcesAndTheEnemysOnlyAtDifficultyZero) {
  TaskForce(0, 0, kX, kY);
  TaskForce(1, 0, kX + 2000000, kY);
  // The screen is not cleared between the rounds, so difficulty 1 passes only if its draw paints
  // over the grey marker left by difficulty 0.
  for (int32_t difficulty : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    gDifficulty = difficulty;
    View(11);
    MapDraw(nullptr);
    EXPECT_GT(Near(kX, kY, kOwnMarker), 10);
    EXPECT_EQ(Near(kX, kY, kSide0), 0) << "no single ships at strategic zoom";
    EXPECT_EQ(Near(kX + 2000000, kY, kGrey) > 10, difficulty == 0);
  }
}

TEST_F(MapDrawTest, TacticalZoomShowsShipsAsTheSideKnowsThem) {
  const int16_t own = AddShip(0, SHIPTYPE_BB, kX, kY);
  const int16_t enemy = AddShip(1, SHIPTYPE_BB, kX + 1000000, kY);
  struct Case {
    const char* what;
    int32_t difficulty, contact, quiet;
    uint8_t enemyColour;  // 0: not drawn
  };
  const Case cases[] = {
      {"unseen at difficulty 0: grey", 0, 0, 0, kGrey},
      {"unseen above difficulty 0: nothing", 1, 0, 0, 0},
      {"reported: the enemy's colour", 1, 1, 0, kSide1},
      {"both sides quiet for long: gone again", 1, 1, 21, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gDifficulty = c.difficulty;
    gShipContactFlag[enemy] = static_cast<uint8_t>(c.contact);
    gQuietPasses[0] = gQuietPasses[1] = c.quiet;
    std::fill(screen_.begin(), screen_.end(), 0);
    View(8);
    MapDraw(nullptr);
    EXPECT_GT(Near(kX, kY, kSide0), 2);
    // Both colours are counted in every case, so an enemy shown in the wrong one fails too; colour
    // 0 matches neither and demands that both stay absent.
    for (uint8_t colour : {kGrey, kSide1})
      EXPECT_EQ(Near(kX + 1000000, kY, colour) > 2, colour == c.enemyColour) << int(colour);
  }
  // Close in (1,000 units a pixel) a ship that is really seen shows its own
  // colours, the map's shades.
  View(3);
  MapDraw(nullptr);
  int32_t shades = 0;
  // A ship in its own colours spreads over several shades, so 230 to 237 are added up and no
  // single one need pass 20.
  for (uint8_t colour = 230; colour <= 237; ++colour) shades += Near(kX, kY, colour, 12);
  EXPECT_GT(shades, 20);
  EXPECT_EQ(Near(kX, kY, kSide0, 12), 0);
  (void)own;
}

TEST_F(MapDrawTest, FiltersSwitchTheirLayers) {
  const int16_t sinking = AddShip(0, SHIPTYPE_DD, kX, kY);
  // A ship that is still sinking already belongs to the layer MAPFILTER_SUNK switches.
  gShips[sinking].status = SHIPSTATUS_SINKING;
  const int16_t flagged = AddShip(0, SHIPTYPE_DD, kX + 1000000, kY);
  gContacts[1][5].state = 0;
  gContacts[1][5].x = kX - 1000000;
  gContacts[1][5].y = kY;
  struct Case {
    int32_t filter;
    int32_t x;
    uint8_t colour;
    int32_t zoom;
  };
  const Case cases[] = {{MAPFILTER_SUNK, kX, kSunkRed, 8},
                        {MAPFILTER_SHIP_FLAGS, kX + 1000000, kWhite, 8},
                        {MAPFILTER_CONTACTS, kX - 1000000, kContactYellow, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "filter " << c.filter);
    for (int32_t on : {1, 0}) {
      MapFilterPut(&gMapFilters, c.filter, on);
      std::fill(screen_.begin(), screen_.end(), 0);
      View(c.zoom);
      MapDraw(nullptr);
      EXPECT_EQ(Near(c.x, kY, c.colour) > 0, on == 1) << "on " << on;
    }
  }
  (void)flagged;
}

TEST_F(MapDrawTest, ThePlotReplacesTheOrdersWhileItIsEntered) {
  const int16_t ship = AddShip(0, SHIPTYPE_DD, kX, kY);
  gShips[ship].order = ORDER_GO_TO_POSITION;
  for (PlotPoint& p : gShipPlots[ship]) p = PlotPoint{-1, -1};
  gShipPlots[ship][0] = PlotPoint{kX, kY + 1000000};  // due south, 100 pixels at zoom 8
  gCurrentShip = ship;
  gPlotX[0] = kX;
  gPlotY[0] = kY;
  gPlotX[1] = kX + 1000000;  // due east
  gPlotY[1] = kY;
  gPlotCount = 2;
  struct Case {
    int32_t mode;
    bool south, east;
  };
  // The stored plot runs south and the one being entered runs east, so the pixels 50 out from the
  // ship (500,000 units at 10,000 a pixel) tell them apart. Select mode shows only the first, plot
  // mode only the second.
  for (const Case& c : {Case{MAPMODE_SELECT, true, false}, Case{MAPMODE_PLOT, false, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    gMapClickMode = c.mode;
    // The legs are drawn in colour 0, so the ground must start as something else.
    std::fill(screen_.begin(), screen_.end(), 99);
    View(8);
    MapDraw(nullptr);
    EXPECT_EQ(Pixel(Px(kX), Py(kY + 500000)) == 0, c.south);
    EXPECT_EQ(Pixel(Px(kX + 500000), Py(kY)) == 0, c.east);
  }
}

TEST_F(MapDrawTest, BasesShowTheirFlagApproachAndTheCurrentBasesCircles) {
  const int16_t base = AddBase(NATION_GERMAN, kX, kY);
  gBases[base].approachX = kX + 300000;
  gBases[base].landedTroops = 10;
  AddBase(NATION_BRITISH, kX - 20000000, kY);
  // Index 1 is the British base just added, the German one being 0. It lies 20,000,000 west: 2,000
  // pixels at zoom 8, outside the view, but 100 at zoom 13, where its absence is checked.
  gBases[1].state = -1;
  gCurrentUnit = kUnitBaseFirst + base;
  gBases[base].airRadar = 0;
  View(8);
  MapDraw(nullptr);
  EXPECT_GT(Near(kX, kY, kSunkRed, 10), 0) << "the landed troops' X";
  // 300,000 units are 30 pixels at this zoom, so a radius of 2 sees the approach cross without the
  // base's own marks.
  EXPECT_GT(Near(kX + 300000, kY, 9, 2), 0) << "the approach cross of side 0";
  EXPECT_EQ(Pixel(Px(kX) + 9, Py(kY)), kWhite) << "the current base's box";
  // The air radar circle of 12,000,000 units: 1,200 pixels, off the view.
  View(13);  // 200,000 a pixel: 60 pixels
  MapDraw(nullptr);
  EXPECT_EQ(Pixel(Px(kX) + 60, Py(kY)), kWhite);
  EXPECT_EQ(Near(kX - 20000000, kY, kWhite, 12), 0) << "a base not in play is not drawn";
}

TEST_F(MapDrawTest, SmokeIsABoxOfTheZoomsSize) {
  gSmokeClouds[0] = SmokeCloud{kX, kY, 50};
  for (int32_t i = 1; i < kSmokeCloudCount; ++i) gSmokeClouds[i].countdown = -1;
  // The cloud is written straight into the table, so the flag that lets the layer draw is raised
  // by hand, and lowered at the end because it is global.
  gSmokeActive = 1;
  View(8);  // a box of 4 from level 4 on: 2 pixels either side
  MapDraw(nullptr);
  EXPECT_EQ(Pixel(Px(kX) + 2, Py(kY) - 2), 8);
  EXPECT_NE(Pixel(Px(kX) + 3, Py(kY)), 8);
  gSmokeActive = 0;
}

TEST_F(MapDrawTest, ADrawWithoutATargetCopiesTheMapToTheScreenAndOneWithATargetDoesNot) {
  View(8);
  MapDraw(nullptr);
  EXPECT_EQ(mapfix::gScreenUpdates, 1);
  std::vector<uint8_t> other(640 * 400, 0);
  // 639 and 399 are the last column and row of the 640 by 400 buffer, not its size.
  Bitmap bitmap{other.data(), 639, 399, 0, 0};
  MapTarget target{&bitmap, 100, 50};
  MapDraw(&target);
  EXPECT_EQ(mapfix::gScreenUpdates, 1);
  // The target's 100, 50 is the pane's corner; the map itself starts 5 right and 4 down, at 105,
  // 54. The row above must keep its 0.
  EXPECT_EQ(other[static_cast<size_t>(54) * 640 + 105], mapfix::kSea);
  EXPECT_EQ(other[static_cast<size_t>(53) * 640 + 105], 0);
  EXPECT_EQ(gCurView, &gScreenView);
}

TEST_F(MapDrawTest, SelectionsOutsideTheirTablesAreNeverRead) {
  // A ship unit (28 + k), base units past the bases in play and past the
  // table, ship numbers past the ships: the layers, the autocentre and the
  // pick draw and pick what is there and read nothing else.
  TaskForce(0, 0, kX, kY);
  AddBase(NATION_GERMAN, kX + 1000000, kY);
  MapFilterPut(&gMapFilters, MAPFILTER_AUTOCENTER, 1);
  MapFilterPut(&gMapFilters, MAPFILTER_RANGE_CIRCLES, 1);
  // One ship and one base exist, so ship 1 and kUnitBaseFirst + 1 are already the first numbers
  // past those in play.
  const int32_t units[] = {kUnitShipFirst + 199, kUnitBaseFirst + 1, kUnitBaseFirst + 17, kUnitBaseFirst + 40, -5, 9};
  const int16_t ships[] = {-1, 1, 199, 200, 5000, -300};
  for (int32_t unit : units) {
    for (int16_t ship : ships) {
      SCOPED_TRACE(testing::Message() << "unit " << unit << " ship " << ship);
      gCurrentUnit = unit;
      gCurrentShip = ship;
      for (int32_t zoom : {8, 13}) {
        // Set again for each draw, since the autocentre may have moved the centre.
        View(zoom);
        MapDraw(nullptr);
        // Little is compared here: the 72 rounds test mainly by running, since a selection used
        // unchecked would index outside its table.
        EXPECT_GE(gMapCentreX, 0);
        InputEvent e = EventAt(INP_EV_MOVE, kX, kY);
        MapHandleMouse(&e);
      }
    }
  }
  MapFilterPut(&gMapFilters, MAPFILTER_AUTOCENTER, 0);
}

TEST_F(MapDrawTest, LabelsAndTheLegendAreInTheInkColour) {
  // A font whose every glyph is one pixel of the GUI font's ink.
  std::vector<uint8_t> font(FONT_HEADER_BYTES + 5, 0);
  // The font image has its height at byte 8 and 256 glyph offsets of 4 bytes from byte 16, all
  // leading to one glyph: a 4-byte width and a single pixel, hence the 5 bytes past the header.
  const int32_t height = 1, glyph = FONT_HEADER_BYTES, width = 1;
  std::memcpy(font.data() + 8, &height, 4);
  for (int32_t c = 0; c < 256; ++c) std::memcpy(font.data() + 16 + 4 * c, &glyph, 4);
  std::memcpy(font.data() + glyph, &width, 4);
  font[glyph + 4] = static_cast<uint8_t>(gGuiColours.normal[4]);
  const Font* saved = gFont1;
  gFont1 = reinterpret_cast<const Font*>(font.data());
  for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = static_cast<uint8_t>(i);
  gGuiRemap[255] = 255;
  View(8);
  MapDraw(nullptr);
  EXPECT_EQ(Pixel(4, 270), kWhite) << "the legend's H";
  EXPECT_EQ(Pixel(16, 285), kWhite) << "the height in miles";
  // The font lives in a local vector, so the global must not keep pointing at it after the test.
  gFont1 = saved;
}

TEST_F(MapDrawTest, TorpedoesSplashesAndHitsShowAtTacticalZoom) {
  std::vector<uint8_t> sprites = mapfix::ReadFile(std::string(CORVANE_GAME_DIR) + "/DATA/2dsprite.shp");
  ASSERT_FALSE(sprites.empty());
  g2dSpriteShapes = sprites.data();
  for (Torpedo& t : gTorpedoes) t.state = -1;
  for (Splash& sp : gSplashes) sp.age = -1;
  Torpedo& torpedo = gTorpedoes[3];
  torpedo = Torpedo{};
  torpedo.spotted = 1;
  torpedo.x = kX;
  torpedo.y = kY;
  torpedo.heading = 90.0f;  // running east: the wake lies west
  gTorpedoesRunning = 1;
  gSplashes[7] = Splash{kX, kY + 500000, 5, 8};
  gEffectsActive = 1;
  const int16_t hit = AddShip(0, SHIPTYPE_DD, kX + 1000000, kY);
  gShipHitFlash[hit][2] = 15;
  View(8);
  std::fill(screen_.begin(), screen_.end(), 0);
  MapDraw(nullptr);
  EXPECT_GT(Near(kX, kY + 500000, 237, 8) + Near(kX, kY + 500000, 236, 8), 0) << "the splash";
  EXPECT_GT(Near(kX + 1000000, kY, kSunkRed, 4), 0) << "the shell hit's burst";

  // Close in, the wake is 6,400 units long: 6 pixels.
  View(3);
  MapDraw(nullptr);
  EXPECT_EQ(Pixel(Px(kX), Py(kY)), 0) << "the torpedo";
  // 6,400 units at 1,000 a pixel are 6 pixels, so 5 to the west is still wake; 2 to the east must
  // not be, as the torpedo runs that way.
  EXPECT_EQ(Pixel(Px(kX) - 5, Py(kY)), kGrey) << "its wake, astern";
  EXPECT_NE(Pixel(Px(kX) + 2, Py(kY)), kGrey);

  View(8);
  // Each thing is switched off by its own entry while gTorpedoesRunning and gEffectsActive stay 1,
  // so it is the entry and not the layer's flag that hides it. For the burst, a flash of 15 shows
  // and one of 10 does not.
  torpedo.spotted = 0;
  gShipHitFlash[hit][2] = 10;
  gSplashes[7].age = -1;
  // The torpedo is itself colour 0, so after this clear its check also needs the map to have
  // painted the spot with something else.
  std::fill(screen_.begin(), screen_.end(), 0);
  MapDraw(nullptr);
  EXPECT_NE(Pixel(Px(kX), Py(kY)), 0) << "an unseen torpedo";
  EXPECT_EQ(Near(kX, kY + 500000, 237, 8), 0);
  EXPECT_EQ(Near(kX + 1000000, kY, kSunkRed, 4), 0);
  gTorpedoesRunning = gEffectsActive = 0;
  gShipHitFlash[hit][2] = 0;
  g2dSpriteShapes = nullptr;
}

}  // namespace
