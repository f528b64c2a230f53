#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cmd.h"
#include "core/game.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/ui_common.h"
#include "platform/vid.h"
#include "sim/air.h"
#include "sim/dmg.h"
#include "stations/rev.h"
#include "tests/support/dlg_fixture.h"

namespace {

// A font of 6-pixel characters with the two fillers: glyph 27 of 4 pixels
// and glyph 1 of 1, so that every column can be reached exactly.
fixture::Bytes PadFont() {
  std::vector<fixture::Glyph> glyphs;
  auto add = [&](int32_t c, int32_t width) {
    glyphs.push_back({static_cast<uint8_t>(c), width, fixture::Bytes(static_cast<size_t>(width) * 8, 0)});
  };
  for (int32_t c = 32; c < 127; ++c) add(c, 6);
  add(27, 4);
  add(1, 1);
  return fixture::Font(8, 0, glyphs);
}

int32_t Width(const char* text) {
  int32_t w = 0;
  for (; *text != '\0'; ++text) w += GfxGlyphWidth(gFontS, static_cast<uint8_t>(*text));
  return w;
}

// Side 0: ships 0..2, side 1: ships 3..5.
class RevTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    gVidTable.waitFrame = [] { return int32_t{0}; };
    gVidTable.getColour = [](int32_t, uint8_t* rgb) {
      rgb[0] = rgb[1] = rgb[2] = 0;
      return int32_t{0};
    };
    gVidTable.setColour = [](int32_t, const uint8_t*) { return int32_t{0}; };
    gSoundOn = 0;
    gMusicOn = 0;
    WorldClear();
    gShipCount = 6;
    gSideShipRange[0] = 0;
    gSideShipRange[1] = 2;
    gSideShipRange[2] = 3;
    gSideShipRange[3] = 5;
    const int8_t types[6] = {SHIPTYPE_BB, SHIPTYPE_DD, SHIPTYPE_CV, SHIPTYPE_CA, SHIPTYPE_DD, SHIPTYPE_TR};
    for (int16_t i = 0; i < 6; ++i) {
      std::snprintf(gShips[i].name, sizeof gShips[i].name, "Ship%d", i);
      gShips[i].type = types[i];
      gShips[i].status = SHIPSTATUS_ACTIVE;
      gShips[i].displacement = 100;
    }
    gPlayerSide = 1;
    gSessionState = SESSION_PLAYING;
    gAircraftLost[0] = gAircraftLost[1] = 0;
  }
  void TearDown() override {
    for (int16_t i = 0; i < 6; ++i) {
      gShipCells[i] = gShipCellBounds[i] = nullptr;
      gShipCellStates[i] = nullptr;
      gShipGridDims[i][0] = gShipGridDims[i][1] = gShipGridDims[i][2] = 0;
    }
    gAircraftLost[0] = gAircraftLost[1] = 0;
    gSessionState = SESSION_PLAYING;
    gSoundOn = 1;
    DlgFixture::TearDown();
  }

  // A one-deck grid of ten cells, the first `destroyed` DESTROYED; cell 9
  // lies outside the hull. A fire in cell `fire` (-1 none).
  void Grid(int16_t ship, int32_t destroyed, int32_t fire) {
    contents_[ship].assign(10, CODE_EMPTY);
    contents_[ship][9] = CODE_VOID;
    bounds_[ship].assign(20, 0);
    states_[ship].assign(10, CompartmentCell{});
    for (int32_t c = 0; c < destroyed; ++c) states_[ship][c].state = CELLSTATE_DESTROYED;
    if (fire >= 0) states_[ship][fire].fire = 2;
    gShipGridDims[ship][0] = 1;
    gShipGridDims[ship][1] = 2;
    gShipGridDims[ship][2] = 5;
    gShipCells[ship] = contents_[ship].data();
    gShipCellBounds[ship] = bounds_[ship].data();
    gShipCellStates[ship] = states_[ship].data();
  }
  std::vector<int16_t> contents_[6], bounds_[6];
  std::vector<CompartmentCell> states_[6];

  // The rows of the shown side, each run of padding glyphs as one '|'. The
  // columns start at 215 and 323 pixels.
  std::vector<std::string> Rows() {
    const fixture::Bytes font = PadFont();
    const Font* saved = gFontS;
    gFontS = reinterpret_cast<const Font*>(font.data());
    std::vector<char> buffer(static_cast<size_t>(gShipCount + 2) * kRevRowBytes);
    gRevRows = buffer.data();
    RevBuildShipList();
    std::vector<std::string> rows;
    for (int32_t r = 0; r < gRevRowCount; ++r) {
      std::string row;
      const char* text = gRevRows + r * kRevRowBytes;
      const char* second = nullptr;
      for (const char* p = text; *p != '\0'; ++p)
        if (*p == 27 || *p == 1) second = p;
      EXPECT_NE(second, nullptr);
      if (second != nullptr) {
        const std::string head(text, static_cast<size_t>(second - text + 1));
        EXPECT_EQ(Width(head.c_str()), 323) << r;
      }
      for (const char* p = text; *p != '\0'; ++p)
        row += (*p == 27 || *p == 1) ? '|' : *p;
      while (row.find("||") != std::string::npos) row.erase(row.find("||"), 1);
      rows.push_back(row);
    }
    gRevRows = nullptr;
    gFontS = saved;
    return rows;
  }
};

TEST_F(RevTest, VictoryLevelFollowsTheRatioOfTheTotals) {
  const struct {
    int32_t axis, allies;
    const char* level;
  } cases[] = {
      {0, 0, "DRAW"},
      {19, 10, "DRAW"},
      {20, 10, "AXIS MINOR VICTORY"},
      {49, 10, "AXIS MINOR VICTORY"},
      {50, 10, "AXIS VICTORY"},
      {100, 10, "AXIS MAJOR VICTORY"},
      {0, 9, "ALLIED VICTORY"},
      {0, 10, "ALLIED MAJOR VICTORY"},
      {10, 25, "ALLIED MINOR VICTORY"},
      {40, 40, "DRAW"},
  };
  gRevTotalsComputed = 1;
  for (const auto& c : cases) {
    gRevTotals[0] = c.axis;
    gRevTotals[1] = c.allies;
    EXPECT_STREQ(RevVictoryText(nullptr), c.level) << c.axis << " " << c.allies;
  }
  gRevTotalsComputed = 0;
  EXPECT_STREQ(RevVictoryText(nullptr), "");
  EXPECT_STREQ(RevAxisPoints(nullptr), "");
  // Once computed, a total of -1 is shown as one.
  gRevTotalsComputed = 1;
  gRevTotals[0] = -1;
  gRevTotals[1] = 3;
  EXPECT_STREQ(RevAxisPoints(nullptr), "-1");
  EXPECT_STRNE(RevVictoryText(nullptr), "");
  gRevTotals[0] = 120;
  gRevTotals[1] = 7;
  EXPECT_STREQ(RevAxisPoints(nullptr), "120");
  EXPECT_STREQ(RevAlliesPoints(nullptr), "7");
}

TEST_F(RevTest, ShipPointsDoubleForDestroyersAndCarriersAndWaitForTheEnd) {
  gShips[1].status = SHIPSTATUS_SUNK;     // DD
  gShips[2].status = SHIPSTATUS_SINKING;  // CV
  EXPECT_EQ(RevShipDamagePoints(1), 200);
  EXPECT_EQ(RevShipDamagePoints(2), 200);
  EXPECT_EQ(RevShipDamagePoints(0), 0);  // a BB afloat during play
  gShips[3].status = SHIPSTATUS_SUNK;    // CA
  EXPECT_EQ(RevShipDamagePoints(3), 100);
}

TEST_F(RevTest, TotalsCountEnemyLossesAircraftAndOwnBases) {
  gShips[1].status = SHIPSTATUS_SUNK;  // side 0's DD: 200 to ALLIES
  gShips[5].status = SHIPSTATUS_SUNK;  // side 1's TR: 100 to AXIS
  gAircraftLost[0] = 3;                // 30 to ALLIES
  gAircraftLost[1] = 1;                // 10 to AXIS
  gBaseCount = 3;
  gBases[0].state = 0;
  gBases[0].nation = 1;  // AXIS
  gBases[0].victoryPoints = 50;
  gBases[1].state = 0;
  gBases[1].nation = 3;  // ALLIES
  gBases[1].victoryPoints = 40;
  gBases[2].state = -1;  // not in play
  gBases[2].nation = 0;
  gBases[2].victoryPoints = 1000;
  RevComputePoints();
  EXPECT_EQ(gRevTotals[0], 100 + 10 + 50);
  EXPECT_EQ(gRevTotals[1], 200 + 30 + 40);
  EXPECT_STREQ(RevVictoryText(nullptr), "DRAW");

  gSideShipRange[2] = gSideShipRange[3] = -1;  // side 1 without ships
  RevComputePoints();
  EXPECT_EQ(gRevTotals[0], 10 + 50);
}

TEST_F(RevTest, DuringPlayTheEnemyListShowsOnlyItsLosses) {
  gShips[1].status = SHIPSTATUS_SUNK;
  gShips[0].totalFlooding = 5;
  gAircraftLost[0] = 2;
  gRevHideOthers = -1;
  gRevShownSide = 0;  // the player is on side 1
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DD SHIP1|SUNK|200", "AIRCRAFT|20", "BASES|0"}));

  gRevHideOthers = 0;  // after game over every ship shows, CV first
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CV SHIP2|ACTIVE|0", "BB SHIP0|FLOODING|0",
                                              "DD SHIP1|SUNK|200", "AIRCRAFT|20", "BASES|0"}));
}

TEST_F(RevTest, AShipNotYetInPlayShowsOperationalAndStaysSo) {
  gShips[4].status = SHIPSTATUS_NONE;
  gShips[3].status = SHIPSTATUS_DOCKED;
  gRevHideOthers = -1;
  gRevShownSide = 1;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CA SHIP3|DOCKED|0", "DD SHIP4|OPERATIONAL|0",
                                              "TR SHIP5|ACTIVE|0", "AIRCRAFT|0", "BASES|0"}));
  EXPECT_EQ(gShips[4].status, SHIPSTATUS_NONE);
}

// A battle that the end test closes: the Axis side (0) has lost every ship,
// the Allies (the player, side 1) have a cruiser and a destroyer damaged.
TEST_F(RevTest, AFinishedBattleScoresSinkingsDamageAircraftAndBases) {
  const struct {
    int16_t ship;
    int8_t status;
    int32_t hull, destroyed, fire, flooding;
  } fleet[] = {
      {0, SHIPSTATUS_SUNK, 1000, 0, -1, 0},    // BB: 1000
      {1, SHIPSTATUS_SUNK, 100, 0, -1, 0},     // DD: doubled, 200
      {2, SHIPSTATUS_SUNK, 500, 0, -1, 0},     // CV: doubled, 1000
      {3, SHIPSTATUS_ACTIVE, 800, 3, 9, 40},   // CA: 30 % of 800; the fire is outside the hull
      {4, SHIPSTATUS_ACTIVE, 100, 1, 4, 0},    // DD: 10 % of 100, doubled
      {5, SHIPSTATUS_DOCKED, 100, 0, -1, 0},   // TR: whole
  };
  for (const auto& f : fleet) {
    gShips[f.ship].status = f.status;
    gShips[f.ship].displacement = f.hull;
    gShips[f.ship].totalFlooding = f.flooding;
    Grid(f.ship, f.destroyed, f.fire);
  }
  gAircraftLost[0] = 4;  // 40 to the Allies
  gAircraftLost[1] = 7;  // 70 to the Axis
  gBaseCount = 3;
  gBases[0] = Base{};
  gBases[0].nation = NATION_ITALIAN;
  gBases[0].victoryPoints = 25;
  gBases[1] = Base{};
  gBases[1].nation = NATION_BRITISH;
  gBases[1].victoryPoints = 60;
  gBases[2] = Base{};
  gBases[2].state = 1;  // out of use
  gBases[2].nation = NATION_FRENCH;
  gBases[2].victoryPoints = 900;

  // During play the damaged ships are worth nothing yet.
  RevComputePoints();
  EXPECT_EQ(gRevTotals[0], 70 + 25);
  EXPECT_EQ(gRevTotals[1], 40 + 1000 + 200 + 1000 + 60);
  EXPECT_STREQ(RevVictoryText(nullptr), "ALLIED MAJOR VICTORY");

  // The end test ends the battle (its notice waits for CONTINUE); the
  // review then counts the destroyed share of every damaged ship.
  script().Click(gMsgBoxDialog.x + 131 + 33, gMsgBoxDialog.y + 105 + 7);
  GameEndTestSunk();
  ASSERT_EQ(gSessionState, SESSION_GAME_OVER);
  EXPECT_TRUE(script().steps.empty()) << "the notice was shown and closed";
  gStationRequested = STATION_REVIEW;
  gStationPrevious = STATION_FLAG_BRIDGE;
  RevEnter();
  EXPECT_STREQ(RevAxisPoints(nullptr), "355");  // 70 + 240 + 20 + 25
  EXPECT_STREQ(RevAlliesPoints(nullptr), "2300");
  EXPECT_STREQ(RevVictoryText(nullptr), "ALLIED VICTORY");  // 2300 / 355 = 6
  EXPECT_EQ(gRevRowCount, 5);
  RevLeave();

  gRevHideOthers = 0;
  gRevShownSide = 1;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CA SHIP3|FLOODING|240", "DD SHIP4|ON FIRE|20", "TR SHIP5|DOCKED|0",
                                              "AIRCRAFT|70", "BASES|60"}));
  gRevShownSide = 0;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CV SHIP2|SUNK|1000", "BB SHIP0|SUNK|1000", "DD SHIP1|SUNK|200",
                                              "AIRCRAFT|40", "BASES|25"}));
}

// CONTINUE on the screen: the middle of the button at (214, 237) of the
// dialog at (60, 100).
constexpr int32_t kContinueX = 60 + 214 + 34;
constexpr int32_t kContinueY = 100 + 237 + 7;

void ClickContinue() {
  const InputEvent press = dlgtest::Press(kContinueX, kContinueY);
  const InputEvent release = dlgtest::Release(kContinueX, kContinueY);
  RevMouse(&press);
  RevMouse(&release);
  for (int32_t pass = 0; pass < 20 && gStationRequested != gStationPrevious; ++pass) RevUpdate();
}

TEST_F(RevTest, ContinueAfterGameOverEndsTheSession) {
  gSessionState = SESSION_GAME_OVER;
  gStationRequested = STATION_REVIEW;
  gStationPrevious = STATION_FLAG_BRIDGE;
  RevEnter();
  EXPECT_EQ(gRevHideOthers, 0);
  EXPECT_EQ(gRevShownSide, 1);
  for (int32_t pass = 0; pass < 4; ++pass) RevUpdate();
  EXPECT_EQ(gSessionState, SESSION_GAME_OVER);
  ClickContinue();
  EXPECT_EQ(gSessionState, SESSION_LEAVE_REVIEW);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  RevLeave();
  EXPECT_EQ(gRevRows, nullptr);
}

TEST_F(RevTest, ContinueDuringPlayOnlyReturnsToThePreviousStation) {
  gStationRequested = STATION_REVIEW;
  gStationPrevious = STATION_FLAG_BRIDGE;
  RevEnter();
  EXPECT_EQ(gRevHideOthers, -1);
  ClickContinue();
  EXPECT_EQ(gSessionState, SESSION_PLAYING);
  EXPECT_EQ(gStationRequested, STATION_FLAG_BRIDGE);
  RevLeave();
}

}  // namespace
