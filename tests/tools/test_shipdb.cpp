// The navy source reader and the compartment generator: a small class laid
// out in full, the arcs a mount gets from where it stands, and the sources
// the builder refuses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/shipdb/hull.h"
#include "tools/shipdb/layout.h"
#include "tools/shipdb/source.h"

namespace {

using shipdb::ClassSource;
using shipdb::MountSource;
using shipdb::NationSource;
using shipdb::Side;

// Lays out a small destroyer, checks the arcs that mounts get by default, and gives the class
// builder and the source reader input they must refuse. SmallNavy supplies the gun and the torpedo
// that SmallDestroyer names by key, so the two must be kept in step. The refused arrangements
// start from this pair and alter one feature; a refusal comes as a std::runtime_error and is known
// by words in its message.
NationSource SmallNavy() {
  NationSource n;
  n.nation = NATION_BRITISH;
  n.guns.push_back({"4.7in", "4.7in", 120, 16970, 5, -1, -1, -1, 1.0, 10.0, 200, 10});
  n.torpedoes.push_back({"21in", "21in", {{45, 9600}}});
  return n;
}

ClassSource SmallDestroyer() {
  ClassSource c;
  c.name = "Test Destroyer";
  c.type = SHIPTYPE_DD;
  c.displacement = 1700;
  c.length = 356;
  c.beam = 36;
  c.draught = 13;
  c.speed = 36;
  c.cruise = 15;
  c.enduranceNm = 5500;
  c.fuel = 490;
  c.complement = 180;
  c.main.gun = "4.7in";
  // Each mount is its gun count and its place along the hull, from 0 at the bow to 1 at the stern.
  // Two mounts forward and one aft give three turrets but two magazines in the layout test.
  c.main.mounts = {{2, 0.10}, {2, 0.18}, {2, 0.86}};
  c.torpedo = "21in";
  c.tubes = {{5, 0.50}, {5, 0.66}};
  c.machineryFrom = 0.26;
  c.machineryTo = 0.62;
  c.boilerRooms = 2;
  c.engineRooms = 2;
  c.shafts = 2;
  c.funnels = 1;
  c.bridges = {0.22};
  return c;
}

int32_t CountCode(const shipdb::Layout& l, int16_t code) {
  return static_cast<int32_t>(std::count(l.cells.begin(), l.cells.end(), code));
}

TEST(ShipdbLayout, ADestroyerGetsEveryPartOnceOrMore) {
  const shipdb::Layout l = shipdb::LayOut(SmallDestroyer());
  // An ASSERT, since cell() indexes decks 0 and 1 below.
  ASSERT_EQ(l.decks, 2);
  const int32_t R = l.rows, C = l.columns;
  EXPECT_EQ(l.guns.size(), 3u);
  EXPECT_EQ(l.torps.size(), 2u);
  EXPECT_EQ(l.magazines.size(), 2u);  // forward and aft
  // Codes are a base plus the item's index, so CODE_TURRET + 2 is the third mount. The test asks
  // for at least one cell, as a part may fill several.
  for (int32_t k = 0; k < 3; ++k) EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_TURRET + k)), 1);
  for (int32_t k = 0; k < 2; ++k) {
    EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_TORP_MOUNT + k)), 1);
    EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_BOILER + k)), 1);
    EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_ENGINE + k)), 1);
    EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_SHAFT + k)), 1);
    EXPECT_GE(CountCode(l, static_cast<int16_t>(CODE_SCREW + k)), 1);
  }
  // The forward turret stands over its magazine; the rudder is at the stern.
  const int32_t centre = R / 2;
  // Cells run deck by deck, then row by row: with 5 rows of 20 columns, deck 1, row 2, column 19
  // is (1 * 5 + 2) * 20 + 19 = 159.
  auto cell = [&](int32_t d, int32_t r, int32_t c) { return l.cells[static_cast<size_t>((d * R + r) * C + c)]; };
  int32_t turretColumn = -1;
  for (int32_t c = 0; c < C; ++c) {
    if (cell(0, centre, c) == CODE_TURRET) turretColumn = c;
  }
  // Keeps a turret missing from the centre row of deck 0 from becoming column -1 below.
  ASSERT_GE(turretColumn, 0);
  EXPECT_EQ(cell(1, centre, turretColumn), CODE_MAGAZINE);
  EXPECT_EQ(cell(1, centre, C - 1), CODE_RUDDER);
  // Bow and stern corners lie outside the hull in every layer.
  for (int32_t d = 0; d < l.decks; ++d) {
    EXPECT_EQ(cell(d, 0, 0), CODE_VOID);
    EXPECT_EQ(cell(d, R - 1, C - 1), CODE_VOID);
  }
  EXPECT_EQ(l.listLength, (std::array<int32_t, kShipSystemListCount>{1, 2, 2, 1, 2, 2, 1, 1}));
}

TEST(ShipdbLayout, MountsTrainOverTheArcsOfWhereTheyStand) {
  const struct {
    double at;
    Side side;
    int32_t arc;
  } table[] = {
      {0.20, Side::Centre, 0},    {0.80, Side::Centre, 1},    {0.50, Side::Centre, 11},
      {0.30, Side::Starboard, 5}, {0.30, Side::Port, 6},      {0.50, Side::Starboard, 2},
      {0.50, Side::Port, 3},      {0.70, Side::Starboard, 7}, {0.70, Side::Port, 8},
  };
  // The side counts as well as the place: at 0.50 centre, starboard and port give arcs 11, 2 and
  // 3.
  for (const auto& e : table) EXPECT_EQ(shipdb::DefaultGunArc(e.at, e.side), e.arc) << e.at;
  EXPECT_EQ(shipdb::DefaultTorpArc(Side::Centre), 11);
}

TEST(ShipdbLayout, ArrangementsThatDoNotFitAreRefused) {
  const NationSource n = SmallNavy();
  // The values lie past the builder's limits: 31 mounts against 30, 9 tubes against 8, 3 directors
  // against 2, and a name of 22 characters against 20.
  const struct {
    const char* what;
    void (*change)(ClassSource&);
    const char* expected;
  } cases[] = {
      {"31 gun mounts", [](ClassSource& c) { c.main.mounts.assign(31, MountSource{1, 0.5, Side::Centre, -1}); }, "more than 30"},
      {"machinery in one column", [](ClassSource& c) { c.machineryTo = c.machineryFrom; c.boilerRooms = 4; }, "machinery span"},
      {"nine tubes", [](ClassSource& c) { c.tubes = {{9, 0.5}}; }, "more than 8 tubes"},
      {"three directors", [](ClassSource& c) { c.main.directors = 3; }, "more than two directors"},
      {"unknown gun", [](ClassSource& c) { c.main.gun = "5in"; }, "unknown gun"},
      {"long name", [](ClassSource& c) { c.name = "A Name Of Twenty-One C"; }, "longer than 20"},
  };
  for (const auto& e : cases) {
    ClassSource c = SmallDestroyer();
    e.change(c);
    try {
      // The nation is passed in because its gun list decides whether the class's gun key is known.
      shipdb::BuildClass(n, c, shipdb::ArtNumbers{});
      ADD_FAILURE() << e.what << " was accepted";
    } catch (const std::runtime_error& err) {
      EXPECT_NE(std::string(err.what()).find(e.expected), std::string::npos) << e.what << ": " << err.what();
    }
  }
}

TEST(ShipdbSource, AMisspeltWordStopsTheBuildAtItsEntry) {
  // The process id keeps test runs going on at the same time from sharing the file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("shipdb-test-navy-" + std::to_string(getpid()) + ".yaml");
  {
    // The enclosing block closes the stream, so the whole text is written out before ReadNation
    // opens the file.
    std::ofstream out(path);
    out << "nation: 2\nfire_control: 5\ndirector: 8\nguns: []\ntorpedoes: []\n"
           "aircraft:\n  - {key: X, name: X, role: FIGHTR, ceiling: 1, combat: 1, speed: 1, cruise: 1, missions: {}}\n";
  }
  try {
    shipdb::ReadNation(path.string());
    ADD_FAILURE() << "an unknown role was accepted";
  } catch (const std::runtime_error& err) {
    const std::string what = err.what();
    // Both the entry and the misspelt word must be in the message, so that the place in the source
    // can be found from it.
    EXPECT_NE(what.find("aircraft X"), std::string::npos) << what;
    EXPECT_NE(what.find("FIGHTR"), std::string::npos) << what;
  }
  std::filesystem::remove(path);
}

}  // namespace
