// Loading and saving scenarios in the editor: a shipped scenario saved
// under a new name is taken by the game's reader and equals the original
// but for the values the editor's load sets; hostile files are refused and
// leave the scenario being edited as it was; the save checks give their
// notices; a file the game would refuse is never written.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/world/scen.h"
#include "core/world/scen_validate.h"
#include "core/world/scenfile.h"
#include "data/theatres/theatre_tables.h"
#include "editor/ed_file.h"
#include "tests/editor/ed_fixture.h"

namespace {

// Runs the editor's load, check and save against files in a test directory and reads the results
// back with the game's own decoder. A round trip goes from a copied scenario through
// EdScenarioLoad into the global editor records, then through EdScenarioCheck, EdScenarioSetHeader
// and EdScenarioWrite to a new file. The header is set before writing or building an image, since
// it carries the side ranges of the current ships. A derived fixture skips the files and arranges
// a small valid scenario in memory, which its test breaks one rule at a time.
class EdFileTest : public edtest::EdTest {
 protected:
  ScenarioImage Decode(const std::string& relative) const {
    const std::vector<uint8_t> bytes = Read(relative);
    ScenarioImage image;
    // EXPECT is used because ASSERT can't return from a function with a result; after a failed
    // decode the caller still gets an image.
    EXPECT_EQ(ScenFileDecode(bytes.data(), bytes.size(), image), SCENFAULT_NONE) << relative;
    return image;
  }

  static std::vector<std::string> Shipped() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(CORVANE_GAME_DIR) / "SCENARIO")) {
      if (e.path().extension() == ".SCN") names.push_back(e.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps the runs and their traces alike.
    std::sort(names.begin(), names.end());
    return names;
  }

  static int32_t DefinedRoutes() {
    int32_t n = 0;
    for (const auto& route : gEdTail.routes) n += route[0].x != -1 ? 1 : 0;
    return n;
  }
};

TEST_F(EdFileTest, ShippedScenariosSavedUnderANewNameAreTheGamesFilesAgain) {
  const std::vector<std::string> names = Shipped();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    CopyShipped(name);
    ASSERT_EQ(EdScenarioLoad(("SCENARIO\\" + name).c_str()), 0);
    for (int32_t s = 0; s < kSideCount; ++s) {
      for (int32_t k = 0; k < EdSideShipCount(s); ++k) {
        const ScenarioShip ship = gEdShips[s][k];
        // gEdClass holds one class at a time, so the ship's class must be loaded before its
        // capacity is read.
        EdClassLoad(ship.shipClass);
        EXPECT_EQ(+ship.fuel, static_cast<int32_t>(gEdClass.tmpl.fuelCapacity)) << ship.name;
        // The name is the roster's and taken, so ADD SHIP never offers it.
        bool claimed = false;
        for (const ShipNameEntry& e : gEdShipNames[s]) {
          // A class of -1 ends the roster; in its entries a freeMark of 0 means taken and -1 free.
          if (e.shipClass == -1) break;
          if (std::strncmp(e.name, ship.name, sizeof e.name) == 0) claimed = e.freeMark == 0;
        }
        EXPECT_TRUE(claimed) << ship.name;
      }
    }
    ASSERT_TRUE(EdScenarioCheck().ok);
    EdScenarioSetHeader();
    ASSERT_TRUE(EdScenarioWrite("SCENARIO\\COPY.SCU"));

    const ScenarioImage original = Decode("SCENARIO/" + name);
    ScenarioImage copy = Decode("SCENARIO/COPY.SCU");
    EXPECT_EQ(ScenCheckImage(copy), SCENFAULT_NONE);
    EXPECT_TRUE(ScenValidateImage(copy).ok);
    EXPECT_EQ(std::memcmp(&copy.header, &original.header, sizeof copy.header), 0);
    // The tail holds the task forces, so this passes only if the index changes made by the load
    // are undone exactly by the save.
    EXPECT_EQ(std::memcmp(&copy.tail, &original.tail, sizeof copy.tail), 0);
    ASSERT_EQ(copy.ships.size(), original.ships.size());
    for (size_t i = 0; i < copy.ships.size(); ++i) {
      // The load gives every ship full fuel and the editor's cargo.
      copy.ships[i].fuel = original.ships[i].fuel;
      copy.ships[i].troops = original.ships[i].troops;
      copy.ships[i].supplies = original.ships[i].supplies;
      EXPECT_EQ(std::memcmp(&copy.ships[i], &original.ships[i], sizeof copy.ships[i]), 0) << i;
    }
  }
}

TEST_F(EdFileTest, ALoadedScenarioGetsItsTheatresBuiltInTables) {
  CopyShipped("NORTHCAP.SCN");
  std::vector<uint8_t> bytes = Read("SCENARIO/NORTHCAP.SCN");
  ScenarioImage image;
  ASSERT_EQ(ScenFileDecode(bytes.data(), bytes.size(), image), SCENFAULT_NONE);
  ASSERT_EQ(+image.header.theatre, THEATRE_NORTH_CAPE);
  // Routes of another theatre in the file are not what the editor keeps.
  for (auto& route : image.tail.routes) route[0] = MapPoint{700000000, 700000000};
  // The file is header, then ship records, then tail, so the place of the routes shifts with the
  // number of ships.
  const size_t at = kScenarioHeaderBytes + image.ships.size() * kScenarioShipBytes + offsetof(ScenarioTail, routes);
  std::memcpy(bytes.data() + at, image.tail.routes, sizeof image.tail.routes);
  Write("SCENARIO/NORTHCAP.SCN", bytes);

  ASSERT_EQ(EdScenarioLoad("SCENARIO\\NORTHCAP.SCN"), 0);
  EXPECT_EQ(gEdMapId, THEATRE_NORTH_CAPE);
  // Each patched route has a defined first point, so keeping the file's table would count all of
  // its routes.
  EXPECT_EQ(DefinedRoutes(), kTheatreDefaults[THEATRE_NORTH_CAPE].routeCount);
}

TEST_F(EdFileTest, HostileFilesAreRefusedLeavingTheScenarioAsItWas) {
  CopyShipped("BISMARCK.SCN");
  const std::vector<uint8_t> good = Read("SCENARIO/BISMARCK.SCN");
  // Starts from an empty scenario of another theatre with a marked description, so a refused file
  // that changed map, text or ship count would show.
  gEdMapId = THEATRE_MEDITERRANEAN;
  EdScenarioReset();
  std::memcpy(gEdDescription[0], "KEEP ME", 8);

  // Overwrites bytes in place and keeps the length, so these cases are refused for a value and not
  // for the file's size.
  auto with = [&](size_t offset, const std::vector<uint8_t>& patch) {
    std::vector<uint8_t> b = good;
    std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
  };
  // Patches are little-endian: {0xFF, 0x7F} at the first ship record is class 32767, and {12, 0}
  // two bytes into the start date is a month one past December, as months count from 0.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + kScenarioHeaderBytes)},
      {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"one byte long", [&] { auto b = good; b.push_back(0); return b; }()},
      {"a text file", std::vector<uint8_t>(40000, 'A')},
      {"201 ships", with(offsetof(ScenarioHeader, shipCount), {201, 0})},
      {"theatre 7", with(offsetof(ScenarioHeader, theatre), {7, 0, 0, 0})},
      {"class past the database", with(kScenarioHeaderBytes, {0xFF, 0x7F})},
      {"month 12", with(offsetof(ScenarioHeader, start) + 2, {12, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("SCENARIO/BAD.SCN", c.bytes);
    EXPECT_EQ(EdScenarioLoad("SCENARIO\\BAD.SCN"), -3);
    EXPECT_EQ(gEdMapId, THEATRE_MEDITERRANEAN);
    EXPECT_STREQ(gEdDescription[0], "KEEP ME");
    EXPECT_EQ(EdSideShipCount(0), 0);
  }
  EXPECT_EQ(EdScenarioLoad("SCENARIO\\NONE.SCN"), -3);
  EXPECT_STREQ(gEdDescription[0], "KEEP ME");
}

TEST_F(EdFileTest, LoadsOneAfterAnotherKeepTheArenaFlat) {
  CopyShipped("BISMARCK.SCN");
  CopyShipped("MATAPAN.SCN");
  ASSERT_EQ(EdScenarioLoad("SCENARIO\\BISMARCK.SCN"), 0);
  // The base figure is taken after a first load, and the last pass (i = 19, odd) loads BISMARCK
  // again, so both readings are for the same scenario.
  const uint32_t first = MemGetStats().bytesInUse;
  for (int32_t i = 0; i < 20; ++i) {
    ASSERT_EQ(EdScenarioLoad(i % 2 == 0 ? "SCENARIO\\MATAPAN.SCN" : "SCENARIO\\BISMARCK.SCN"), 0);
  }
  EXPECT_EQ(MemGetStats().bytesInUse, first);
}

TEST_F(EdFileTest, TheSaveConvertsTaskForcesForTheFileAndLeavesTheRecords) {
  CopyShipped("BISMARCK.SCN");
  ASSERT_EQ(EdScenarioLoad("SCENARIO\\BISMARCK.SCN"), 0);
  EdScenarioSetHeader();
  const int32_t side0 = EdSideShipCount(0);
  ASSERT_GT(side0, 0);
  const int16_t flagship = gEdTail.taskForces[1][0].flagship;
  ASSERT_NE(flagship, -1);
  ScenarioImage image;
  EdScenarioImage(image);
  // The records keep a flagship as a slot within its side, the file as an index over both sides:
  // slot 2 of side 1 behind 5 ships of side 0 becomes 7.
  EXPECT_EQ(+image.tail.taskForces[1][0].flagship, flagship + side0);
  EXPECT_EQ(+gEdTail.taskForces[1][0].flagship, flagship);
  EXPECT_EQ(+image.header.sideRange[2], side0);
}

TEST_F(EdFileTest, AScenarioTheGameWouldRefuseIsNeverWritten) {
  CopyShipped("BISMARCK.SCN");
  ASSERT_EQ(EdScenarioLoad("SCENARIO\\BISMARCK.SCN"), 0);
  ScenarioShip ship = gEdShips[0][0];
  // The count itself is one past the last valid class index.
  ship.shipClass = static_cast<int16_t>(gShipClassCount);
  gEdShips[0][0] = ship;
  EdScenarioSetHeader();
  EXPECT_FALSE(EdScenarioWrite("SCENARIO\\BROKEN.SCU"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "SCENARIO" / "BROKEN.SCU"));
}

// Two active bases and one ship a side, each in a task force.
class EdCheckTest : public EdFileTest {
 public:
  // Members are public because the case lambdas reach them through an EdCheckTest reference, which
  // protected access from the derived test class would not allow.
  void SetUp() override {
    EdFileTest::SetUp();
    Arrange();
  }
  // Rebuilds the valid state from nothing, so it can run again before each case; the theatre is
  // set first because EdScenarioReset builds the scenario for gEdMapId.
  void Arrange() {
    axisBase_ = alliedBase_ = -1;
    gEdMapId = THEATRE_MEDITERRANEAN;
    EdScenarioReset();
    for (int32_t b = 0; b < gEdTail.baseCount; ++b) {
      const int32_t side = gNationSide[gEdTail.bases[b].nation];
      if (axisBase_ == -1 && side == 0) axisBase_ = b;
      if (alliedBase_ == -1 && side == 1) alliedBase_ = b;
    }
    ASSERT_NE(axisBase_, -1);
    ASSERT_NE(alliedBase_, -1);
    gEdTail.bases[axisBase_].state = 0;
    gEdTail.bases[alliedBase_].state = 0;
    for (int32_t s = 0; s < kSideCount; ++s) {
      for (int32_t k = 0; k < 2; ++k) {
        // The first two roster names of each side fill slots 0 and 1, which the side range below
        // names as first and last.
        const ShipNameEntry& e = gEdShipNames[s][k];
        ScenarioShip ship = gEdShips[s][k];
        ship.shipClass = static_cast<int16_t>(e.shipClass);
        std::memcpy(ship.name, e.name, sizeof ship.name);
        ship.taskForce = 0;
        EdClassLoad(e.shipClass);
        ship.fuel = static_cast<int32_t>(gEdClass.tmpl.fuelCapacity);
        gEdShips[s][k] = ship;
      }
      gEdSideRange[s][0] = 0;
      gEdSideRange[s][1] = 1;
    }
  }
  // The breaks go to the last ship, so a check that stopped short of the range's end would miss
  // them.
  ScenarioShip& Last(int32_t side) { return gEdShips[side][1]; }
  int8_t InactiveBase() const {
    for (int32_t b = 0; b < gEdTail.baseCount; ++b) {
      if (gEdTail.bases[b].state != 0) return static_cast<int8_t>(b);
    }
    return -1;
  }
  int32_t axisBase_ = -1;
  int32_t alliedBase_ = -1;
};

TEST_F(EdCheckTest, EachBrokenRuleGivesItsNotice) {
  EXPECT_TRUE(EdScenarioCheck().ok);
  EdClassLoad(Last(1).shipClass);
  const float capacity = gEdClass.tmpl.fuelCapacity;
  // Rounding up gives the lowest whole fuel that is still a third: a capacity of 100 gives 34, so
  // 33 fails and 34 passes.
  const int32_t third = static_cast<int32_t>(std::ceil(capacity / 3.0f));
  const struct {
    const char* name;
    void (*breakIt)(EdCheckTest&, int32_t third);
    bool ok;
    const char* lines[3];
  } cases[] = {
      {"no active allied base", [](EdCheckTest& t, int32_t) { gEdTail.bases[t.alliedBase_].state = -1; }, false,
       {"AT LEAST ONE BASE MUST BE ACTIVATED", "FOR EACH SIDE", ""}},
      {"no allied ships", [](EdCheckTest&, int32_t) { gEdSideRange[1][0] = gEdSideRange[1][1] = -1; }, false,
       {"YOU MUST HAVE SHIPS ON BOTH SIDES", "", ""}},
      {"fuel a unit below a third", [](EdCheckTest& t, int32_t third) { t.Last(1).fuel = third - 1; }, false,
       {nullptr, "LOW FUEL ERROR.", ""}},
      {"fuel a third", [](EdCheckTest& t, int32_t third) { t.Last(1).fuel = third; }, true, {}},
      {"at sea without a task force", [](EdCheckTest& t, int32_t) { t.Last(1).taskForce = -1; }, false,
       {nullptr, "NOT ASSIGNED TO A VALID TASK FORCE.", "CHECK ALL ASSIGNMENTS."}},
      {"last ship at an inactive base",
       [](EdCheckTest& t, int32_t) { t.Last(1).base = t.InactiveBase(); }, false,
       {nullptr, "ASSIGNED TO AN INACTIVE BASE.", "CHECK ALL ASSIGNMENTS."}},
      {"in a task force and at an active base",
       [](EdCheckTest& t, int32_t) { t.Last(1).base = static_cast<int8_t>(t.alliedBase_); }, true, {}},
      {"arriving later at sea",
       [](EdCheckTest& t, int32_t) { t.Last(1).arrivalDelay = 3; }, false,
       {nullptr, "ASSIGNED TO AN INACTIVE BASE.", "CHECK ALL ASSIGNMENTS."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case, so each notice comes from a single broken rule.
    Arrange();
    c.breakIt(*this, third);
    const ScenValidation v = EdScenarioCheck();
    EXPECT_EQ(v.ok, c.ok);
    if (c.ok) continue;
    // A null first line in the table stands for the name of the ship that was changed.
    EXPECT_STREQ(v.lines[0], c.lines[0] != nullptr ? c.lines[0] : Last(1).name);
    EXPECT_STREQ(v.lines[1], c.lines[1]);
    EXPECT_STREQ(v.lines[2], c.lines[2]);
  }
}

}  // namespace
