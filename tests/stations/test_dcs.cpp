// The damage-control screen: the grid of three classes of different grids
// at exact pixels, the cell under the pointer, and the station's buttons and
// keys with its windows.
#include <string>
#include <vector>

#include "platform/dlg.h"
#include "tests/stations/test_dcs_fixture.h"

namespace {

using dcstest::DcsTest;

constexpr uint8_t kWell = 193;  // the picture's grid well
constexpr uint8_t kDeck = 202, kLowerDeck = 197, kDamaged = 179, kEdge = 25, kHullEdge = 203;
constexpr uint8_t kHole = 221, kHoleAft = 211, kTick = 14;

std::vector<std::string> Rows(int32_t rows, const std::string& first, const std::string& other) {
  std::vector<std::string> deck(static_cast<size_t>(rows), other);
  deck[0] = first;
  return deck;
}

struct GridCase {
  const char* name;
  int8_t type;
  int32_t decks, rows, columns;
  std::string firstRow, otherRows;
  int32_t x0, hullStart;  // the first column after the hull cells of row 0
};

const GridCase kGrids[] = {
    {"battleship 3 x 5 x 20", SHIPTYPE_BB, 3, 5, 20, "##..................", "....................", 9, 2},
    {"cruiser 3 x 3 x 16", SHIPTYPE_CA, 3, 3, 16, "................", "................", 71, 0},
    {"destroyer 2 x 3 x 12", SHIPTYPE_DD, 2, 3, 12, "#..........#", "............", 133, 1},
};

TEST_F(DcsTest, TheGridOfEachClassIsDrawnDeckByDeckAtItsPlace) {
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.name);
    if (entered_) DcsLeave();
    gShips[0].type = g.type;
    std::vector<std::vector<std::string>> decks;
    for (int32_t d = 0; d < g.decks; ++d) decks.push_back(Rows(g.rows, g.firstRow, g.otherRows));
    Lay(decks);
    const int32_t lastRow = g.rows - 1, mid = g.columns / 2;
    const int32_t damaged = Cell(0, lastRow, mid), holed = Cell(g.decks - 1, 1, mid), picked = Cell(0, 1, 3);
    At(damaged).state = CELLSTATE_DAMAGED;
    At(holed).holes[0] = At(holed).holes[2] = 1;
    gDcsSelectedCell[0] = picked + 1;
    const int32_t hull = Cell(0, lastRow, g.hullStart);
    contents_[static_cast<size_t>(hull)] = CELL_VOID;
    Enter();

    int32_t x = 0, y = 0;
    Corner(Cell(0, 1, 1), &x, &y);
    EXPECT_EQ(x, g.x0 + 31);
    EXPECT_EQ(Pixel(x + 2, y + 2), kDeck);
    EXPECT_EQ(Pixel(x, y + 8), kEdge);
    EXPECT_EQ(Pixel(x + 30, y + 8), kEdge);
    Corner(Cell(1, 1, 1), &x, &y);
    EXPECT_EQ(Pixel(x + 2, y + 2), kLowerDeck);
    Corner(damaged, &x, &y);
    EXPECT_EQ(Pixel(x + 2, y + 2), kDamaged);

    // The hull outline spans the first row's cells, with its edges above and
    // below; hull cells show the outline's colour; the gap is left alone.
    const int32_t left = g.x0 + 31 * g.hullStart - 1;
    EXPECT_EQ(Pixel(left + 6, 19), kHullEdge);
    EXPECT_EQ(Pixel(left + 6, 20 + 17 * g.rows), kHullEdge);
    Corner(hull, &x, &y);
    EXPECT_EQ(Pixel(x + 10, y + 5), kEdge);
    EXPECT_EQ(Pixel(g.x0 + 31 * mid + 10, 20 + 17 * g.rows + 6), kWell);

    // A hole shortens its wall by 4 pixels at each end.
    Corner(holed, &x, &y);
    EXPECT_EQ(Pixel(x, y + 6), kHole);
    EXPECT_NE(Pixel(x, y + 2), kEdge);
    EXPECT_EQ(Pixel(x + 30, y + 6), kHoleAft);
    EXPECT_EQ(Pixel(x + 8, y), kEdge);

    // The selected cell's corner ticks, four pixels along each edge.
    Corner(picked, &x, &y);
    EXPECT_EQ(Pixel(x + 3, y), kTick);
    EXPECT_EQ(Pixel(x + 4, y), kEdge);
    EXPECT_EQ(Pixel(x + 30, y + 13), kTick);
    EXPECT_EQ(Pixel(x + 30, y + 12), kEdge);
  }
}

TEST_F(DcsTest, ThePointerFindsACellOnlyOverACompartment) {
  Lay({{"#...", "...."}, {"....", "...#"}});  // x0 = (639 - 124) / 2 = 257
  Enter();
  const struct {
    const char* name;
    int32_t x, y, cell;
  } cases[] = {
      {"first compartment", 257 + 31 + 5, 22, 1},
      {"top deck, second row", 257 + 5, 20 + 17 + 2, 4},
      {"lower deck", 257 + 31 * 2 + 30, 20 + 34 + 13 + 16, Cell(1, 0, 2)},
      {"a hull cell", 257 + 5, 22, -1},
      {"a hull cell of the lower deck", 257 + 31 * 3 + 4, 20 + 34 + 13 + 20, -1},
      {"the gap between the decks", 257 + 40, 20 + 34 + 5, -1},
      {"below the last deck", 257 + 40, 20 + 2 * 47 + 3, -1},
      {"left of the grid", 256, 30, -1},
      {"right of the grid", 257 + 124, 30, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DcsCellAt(c.x, c.y), c.cell);
  }
  // Clicking the hull or outside the grid keeps the selection.
  Select(Cell(0, 1, 2));
  ASSERT_EQ(gDcsSelectedCell[0], Cell(0, 1, 2) + 1);
  for (const auto& c : cases) {
    if (c.cell != -1) continue;
    InputEvent press = dlgtest::Press(c.x, c.y);
    DcsMouse(&press);
  }
  EXPECT_EQ(gDcsSelectedCell[0], Cell(0, 1, 2) + 1);
}

TEST_F(DcsTest, SelectingOpensTheReportAndTheLowerLeftWindowsShareTheirPlace) {
  Lay({{"....", "...."}, {"....", "...."}});
  Enter();
  EXPECT_EQ(DcsWindowDialog(DCSWIN_REPORT), nullptr);
  Select(Cell(0, 0, 1));
  ASSERT_NE(DcsWindowDialog(DCSWIN_REPORT), nullptr);
  EXPECT_STREQ(DcsLocationText(Cell(0, 0, 1)), "EMPTY");
  Select(Cell(1, 1, 3));  // another cell: the report stays and shows it
  EXPECT_NE(DcsWindowDialog(DCSWIN_REPORT), nullptr);
  EXPECT_EQ(gDcsSelectedCell[0], Cell(1, 1, 3) + 1);

  const InputEvent none{};
  DcsKey('f', &none);
  EXPECT_NE(DcsWindowDialog(DCSWIN_FLOODING), nullptr);
  EXPECT_EQ(gDcsFloodingOpen, 1);
  InputEvent structure = dlgtest::Press(130, 448);  // STRUCTURE
  DcsMouse(&structure);
  EXPECT_EQ(DcsWindowDialog(DCSWIN_FLOODING), nullptr);
  EXPECT_NE(DcsWindowDialog(DCSWIN_STRUCTURAL), nullptr);
  EXPECT_EQ(gDcsFloodingOpen, 0);
  EXPECT_EQ(gDcsStructuralOpen, 1);

  // The windows and the selection come back at the next visit; a new
  // session forgets them.
  DcsLeave();
  entered_ = false;
  Enter();
  EXPECT_NE(DcsWindowDialog(DCSWIN_STRUCTURAL), nullptr);
  EXPECT_NE(DcsWindowDialog(DCSWIN_REPORT), nullptr);
  DcsLeave();
  entered_ = false;
  DcsSessionStart();
  Enter();
  EXPECT_EQ(DcsWindowDialog(DCSWIN_STRUCTURAL), nullptr);
  EXPECT_EQ(DcsWindowDialog(DCSWIN_REPORT), nullptr);
}

TEST_F(DcsTest, AutoAndManualSwitchTheShipsDamageControl) {
  Lay({{"....", "...."}, {"....", "...."}});
  Enter();
  const InputEvent none{};
  const struct {
    const char* name;
    uint16_t key;
    int32_t buttonX;  // 0: by key
    uint8_t after;
  } steps[] = {{"A", 'A', 0, 1},        {"a again changes nothing", 'a', 0, 1}, {"MANUAL", 0, 230, 0},
               {"m again", 'm', 0, 0}, {"AUTO button", 0, 300, 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.buttonX == 0) {
      DcsKey(s.key, &none);
    } else {
      InputEvent press = dlgtest::Press(s.buttonX, 448);
      DcsMouse(&press);
    }
    EXPECT_EQ(gShipAutoFlags[0][kShipAutoDamageControl], s.after);
  }
}

TEST_F(DcsTest, TheFloodingDialsLeanWithListAndTrimAndStopAtNinetyDegrees) {
  Lay({{"....", "...."}, {"....", "...."}});  // 8 cells a deck
  gDcsFloodingOpen = 1;
  const struct {
    const char* name;
    int32_t list;
    int32_t x, y;  // a needle pixel, window-relative
  } cases[] = {
      {"upright at 0", 0, 56, 86 - 44},
      {"too much list lies flat", 8 * 40, 56 - 44, 86},
      {"the other way", -8 * 40, 56 + 44, 86},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (entered_) DcsLeave();
    gShips[0].floodMomentRows = c.list;
    Enter();
    EXPECT_EQ(Pixel(c.x, 325 + c.y), 151);
  }
}

}  // namespace
