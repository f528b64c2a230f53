// The shipped scenarios and random-battle halves of the built game folder:
// each loads through the game's reader with its ships in their side blocks
// and at sea, each passes the editor's save checks, the halves of one
// random-battle kind merge with one another, and the save checks refuse
// broken scenarios with the notice the editor shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/scen_load.h"
#include "core/world/db.h"
#include "core/world/geo_land.h"
#include "core/world/scen.h"
#include "core/world/scen_validate.h"
#include "core/world/scenfile_write.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "data/theatres/theatre_tables.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"

namespace {

// Whole scenarios end in .SCN; the other three endings are the kinds of random-battle halves.
const std::set<std::string> kKinds = {".SCN", ".RCA", ".RSS", ".RSL"};

// Each test gets a fresh arena, the real databases and an empty world. Image reads a file without
// touching the world, while Load runs one of the game's readers and fills the global tables, so a
// test can hold one against the other. Ships built by Load own arena blocks and must be freed
// before the next file is loaded.
class ShippedScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    // Blocks of an earlier test's arena are gone with it.
    gLandMapRuns = nullptr;
    gPathGridBlock = nullptr;
    WorldClear();
    gPlayerSide = 0;
    gUseScenarioSettings = 1;
  }
  void TearDown() override {
    // This also covers a test that stopped at a failed assertion before it freed its ships.
    ShipFreeAllArrays();
    dbfix::DisarmExitGuard();
  }

  // The shipped files of the given kinds, sorted by name.
  static std::vector<std::string> Files(const std::set<std::string>& kinds) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("SCENARIO")) {
      if (kinds.count(entry.path().extension().string()) != 0) names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order. Sorting makes failures repeatable and fixes which
    // file counts as the first.
    std::sort(names.begin(), names.end());
    return names;
  }

  static ScenarioImage Image(const std::string& name) {
    std::ifstream f("SCENARIO/" + name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    ScenarioImage image;
    // A decoding fault is reported with the file's name, but the test goes on with whatever image
    // there is.
    EXPECT_EQ(ScenFileDecode(bytes.data(), bytes.size(), image), SCENFAULT_NONE) << name;
    return image;
  }

  static int32_t Load(const std::string& name, const std::function<int32_t()>& reader) {
    // The readers take no argument: they expect the path in gScratchText, written with a backslash
    // as the game does.
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", name.c_str());
    return reader();
  }

  // Ships of each side block belong to a navy of that side, and every ship
  // not docked lies on a sea cell.
  static void ExpectShipsPlaced() {
    for (int32_t i = 0; i < gShipCount; ++i) {
      const Ship& s = gShips[i];
      // Side 1 begins at gSideShipRange[2] and runs to the end of the ships. If that entry is -1,
      // side 1 is empty and each ship counts as side 0.
      const int32_t side = gSideShipRange[2] != -1 && i >= gSideShipRange[2] ? 1 : 0;
      const int32_t nation = s.nation;
      ASSERT_TRUE(nation >= 0 && nation < kNationCount) << s.name;
      EXPECT_EQ(gNationSide[nation], side) << s.name;
      const int8_t status = s.status;
      EXPECT_TRUE(status == SHIPSTATUS_OPERATIONAL || status == SHIPSTATUS_DOCKED) << s.name;
      const int32_t x = s.x;
      const int32_t y = s.y;
      // Positions are world units, so the map's origin is taken off and the rest divided by the
      // cell size to get the column and row of the land map.
      EXPECT_EQ(GeoIsLand((x - kLandMapOrigin) / kLandCellSize, (y - kLandMapOrigin) / kLandCellSize), 0) << s.name;
    }
  }

  support::InGameFolder inGameFolder_;
};

TEST_F(ShippedScenarioTest, EveryTheatreHasAHistoricalScenario) {
  std::set<int32_t> theatres;
  // The set keeps each theatre once, so several scenarios in one theatre count as one and a
  // theatre without a scenario leaves the set too small.
  for (const std::string& name : Files({".SCN"})) theatres.insert(Image(name).header.theatre);
  EXPECT_EQ(theatres.size(), size_t(kTheatreCount));
}

TEST_F(ShippedScenarioTest, EveryFileLoadsWithItsShipsInTheirSidesAndAtSea) {
  const std::vector<std::string> names = Files(kKinds);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ScenarioImage image = Image(name);
    // The save checks run on the decoded image, before the file is loaded into the world.
    const ScenValidation v = ScenValidateImage(image);
    EXPECT_TRUE(v.ok) << v.lines[0] << " " << v.lines[1];

    ASSERT_EQ(Load(name, ScenLoad), 0);
    EXPECT_EQ(gShipCount, int16_t(image.ships.size()));
    EXPECT_NE(gSideShipRange[0], -1);
    EXPECT_NE(gSideShipRange[2], -1);
    EXPECT_EQ(gTheatre, image.header.theatre);
    ExpectShipsPlaced();
    for (const auto& side : gTaskForces) {
      for (const TaskForce& tf : side) {
        const int16_t flagship = tf.flagship;
        if (flagship == -1) continue;
        // A task force's number is its place in its side's array, here found by pointer
        // difference. The flagship must carry that same number, or ship and task force would
        // disagree about who belongs where. Entries without a flagship are unused.
        EXPECT_EQ(int16_t{gShips[flagship].taskForce}, int16_t(&tf - side));
      }
    }
    // The next file builds into the same slots, so these ships' blocks have to go back first.
    ShipFreeAllArrays();
  }
}

// The computer sails a task force's route straight, leg by leg, from where
// its flagship starts: no leg may cross land.
TEST_F(ShippedScenarioTest, EveryRouteLegFromTheStartIsAtSea) {
  for (const std::string& name : Files(kKinds)) {
    SCOPED_TRACE(name);
    const ScenarioImage image = Image(name);
    // The theatre must be set before its maps are loaded. The land map is all that the line check
    // needs, so no ships are built here.
    gTheatre = image.header.theatre;
    ScenLoadTheatreMaps();
    for (const auto& side : image.tail.taskForces) {
      for (const TaskForce& tf : side) {
        if (tf.flagship == -1) continue;
        // The name may fill its field without a terminator, so its length is bounded by the
        // field's size.
        SCOPED_TRACE(std::string(tf.name, strnlen(tf.name, sizeof tf.name)));
        ASSERT_LT(size_t(tf.flagship), image.ships.size());
        int32_t x = image.ships[size_t(tf.flagship)].x;
        int32_t y = image.ships[size_t(tf.flagship)].y;
        // A route ends at the first point with x of -1, or after kTfRoutePoints points when all
        // are in use.
        for (int32_t p = 0; p < kTfRoutePoints && tf.route[p].x != -1; ++p) {
          EXPECT_NE(GeoSeaLineClear(x, y, tf.route[p].x, tf.route[p].y), 0) << "leg " << p + 1 << " crosses land";
          // Each leg starts where the last one ended; only the first starts at the flagship's own
          // position.
          x = tf.route[p].x;
          y = tf.route[p].y;
        }
      }
    }
  }
}

// Any two halves of one kind make a battle: the second's side 1 merges over
// the first of the same theatre.
TEST_F(ShippedScenarioTest, RandomHalvesOfAKindMerge) {
  for (const std::string kind : {".RCA", ".RSS", ".RSL"}) {
    const std::vector<std::string> halves = Files({kind});
    EXPECT_FALSE(halves.empty()) << kind;
    for (const std::string& first : halves) {
      // Each ordered pair is tried, a half with itself included, so three halves of a kind make
      // nine battles. Order matters because the first half supplies the world and the second only
      // its side 1.
      for (const std::string& second : halves) {
        SCOPED_TRACE(first + " + " + second);
        // Loaded again for each partner, since the merge before it changed the world.
        ASSERT_EQ(Load(first, ScenLoad), 0);
        ASSERT_EQ(Load(second, ScenMergeSide), 0);
        EXPECT_NE(gSideShipRange[2], -1);
        ExpectShipsPlaced();
        ShipFreeAllArrays();
      }
    }
  }
}

// Ships stand in the scenarios as the classes they were, and the forces
// that decided each battle are in it, where they were.
TEST_F(ShippedScenarioTest, ShipsFightAsTheirOwnClasses) {
  const struct {
    const char* file;
    const char* ship;
    const char* cls;
  } table[] = {
      {"CALABRIA.SCN", "MALAYA", "Malaya and Barham"},
      {"CALABRIA.SCN", "WARSPITE", "Warspite"},
      {"CALABRIA.SCN", "EUGENIO DI SAVOIA", "Duca d'Aosta"},
      {"CALABRIA.SCN", "MUZIO ATTENDOLO", "Montecuccoli"},
      {"CALABRIA.SCN", "ALFREDO ORIANI", "Oriani"},
      {"BISMARCK.SCN", "REPULSE", "Repulse"},
      {"BISMARCK.SCN", "RODNEY", "Nelson"},
      {"BISMARCK.SCN", "PIORUN", "J, K and N"},
      {"BISMARCK.SCN", "RAMILLIES", "Revenge"},
      {"BISMARCK.SCN", "DORSETSHIRE", "County"},
      {"BISMARCK.SCN", "FAULKNOR", "A to I"},
      {"CHANDASH.SCN", "CAMPBELL", "Scott"},
      {"CHANDASH.SCN", "WORCESTER", "V and W"},
      {"CHANDASH.SCN", "T 13", "Type 1937"},
      {"MATAPAN.SCN", "BARHAM", "Malaya and Barham"},
      {"MATAPAN.SCN", "STUART", "Scott"},
      {"MATAPAN.SCN", "VENDETTA", "V and W"},
      {"BARENTS.SCN", "ONSLOW", "O and P"},
      {"BARENTS.SCN", "BRAMBLE", "Halcyon"},
      {"NORTHCAP.SCN", "SAUMAREZ", "Q to Z"},
      {"NARVIK.SCN", "WARSPITE", "Warspite"},
      {"NARVIK.SCN", "GEORG THIELE", "Type 1934"},
      {"PEDESTAL.SCN", "CAIRO", "C Class AA"},
      {"PEDESTAL.SCN", "LAFOREY", "L and M"},
      {"SIRTE2.SCN", "GRECALE", "Maestrale"},
      {"SIRTE2.SCN", "LEGION", "L and M"},
  };
  for (const auto& e : table) {
    SCOPED_TRACE(std::string(e.file) + " " + e.ship);
    const ScenarioImage image = Image(e.file);
    // Names in the file are matched in full. The loaded ships are not used, as building adds a
    // blank to their names.
    const auto ship = std::find_if(image.ships.begin(), image.ships.end(),
                                   [&](const ScenarioShip& s) { return std::strcmp(s.name, e.ship) == 0; });
    ASSERT_NE(ship, image.ships.end());
    ShipClassLayout layout;
    ASSERT_TRUE(DbClassLayout(ship->shipClass, layout));
    Ship tmpl;
    std::memcpy(&tmpl, DbClassRecord(ship->shipClass) + layout.templateAt, sizeof tmpl);
    // The scenario stores a class number. Comparing the name found under that number catches a
    // file built against a differently ordered ship database.
    EXPECT_STREQ(tmpl.name, e.cls);
  }
}

TEST_F(ShippedScenarioTest, BismarcksShadowersAreTwelveToFifteenMilesOff) {
  ASSERT_EQ(Load("BISMARCK.SCN", ScenLoad), 0);
  const auto find = [](const char* name) {
    for (int32_t i = 0; i < gShipCount; ++i) {
      // Only the start of the name is compared, because a loaded ship's name has a blank after it.
      // The first match wins.
      if (std::strncmp(gShips[i].name, name, std::strlen(name)) == 0) return i;
    }
    return -1;
  };
  const int32_t bismarck = find("BISMARCK");
  ASSERT_GE(bismarck, 0);
  for (const char* shadower : {"NORFOLK", "SUFFOLK"}) {
    const int32_t k = find(shadower);
    ASSERT_GE(k, 0) << shadower;
    // True distance: the theatre's map is shrunk and, away from its centre,
    // stretched across the radius.
    const TheatreProjection& projection = kTheatreDefaults[gTheatre].projection;
    // Index 0 holds Bismarck and index 1 the shadower, both turned back from map units into
    // degrees.
    double lon[2], lat[2];
    int32_t i = 0;
    for (const int32_t ship : {bismarck, k}) {
      TheatreUnproject(projection, gShips[ship].x, gShips[ship].y, &lon[i], &lat[i]);
      ++i;
    }
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    // The spherical law of cosines gives the cosine of the arc between the two ships.
    const double cosArc = std::sin(lat[0] * kRad) * std::sin(lat[1] * kRad) +
                          std::cos(lat[0] * kRad) * std::cos(lat[1] * kRad) * std::cos((lon[1] - lon[0]) * kRad);
    // Rounding can lift the cosine a hair above 1, where acos gives no number, so it is capped. A
    // degree of arc is 60 nautical miles, so the wanted 12 to 15 miles are 0.2 to 0.25 degrees.
    const double nm = std::acos(std::fmin(1.0, cosArc)) / kRad * 60.0;
    EXPECT_GE(nm, 12.0) << shadower;
    EXPECT_LE(nm, 15.0) << shadower;
  }
  ShipFreeAllArrays();
}

// The scenario builder stations the air forces that fought at the bases,
// and the game's reader keeps them there, all in the hangar.
TEST_F(ShippedScenarioTest, BasesHoldTheAirForcesOfTheBattle) {
  const struct {
    const char* file;
    const char* base;
    const char* type;
    int16_t count;
  } table[] = {
      {"CHANDASH.SCN", "Calais", "Fw 190 A-2", 30},
      {"CHANDASH.SCN", "Dover", "Swordfish I", 6},
      {"CALABRIA.SCN", "PALERMO", "SM.79 Sparviero", 50},
      {"CALABRIA.SCN", "MALTA", "Swordfish I", 12},
      {"CONSTNTA.SCN", "SEVASTAPOL", "Ilyushin DB-3F", 20},
      {"CONSTNTA.SCN", "CONSTANTA", "Bf 109 E", 16},
      {"PEDESTAL.SCN", "MALTA", "Spitfire VB", 80},
      {"PEDESTAL.SCN", "PALERMO", "SM.79 Sparviero", 60},
      {"SIRTE2.SCN", "CRETE", "Ju 88 A-4", 40},
  };
  for (const auto& e : table) {
    SCOPED_TRACE(std::string(e.file) + " " + e.base + " " + e.type);
    ASSERT_EQ(Load(e.file, ScenLoad), 0);
    const Base* base = nullptr;
    for (int32_t b = 0; b < gBaseCount; ++b) {
      // The name must match exactly, capitals included: some theatres spell their bases in
      // capitals and others do not.
      if (std::strcmp(gBases[b].name, e.base) == 0) base = &gBases[b];
    }
    ASSERT_NE(base, nullptr);
    // State 0 is an active base.
    EXPECT_EQ(int8_t{base->state}, 0);
    EXPECT_NE(base->aircraft[0].type, kAircraftSlotFree);
    // Starts at -1, which no expected count equals, so a type that is not stationed at the base
    // fails the comparison below.
    int16_t found = -1;
    for (const AircraftSlot& slot : base->aircraft) {
      if (slot.type == kAircraftSlotFree) continue;
      // Aircraft type numbers count within a nation, so the base's own nation is used for the
      // lookup.
      const AircraftType* type = DbAircraftType(base->nation, slot.type);
      ASSERT_NE(type, nullptr);
      if (std::strcmp(type->name, e.type) == 0) {
        found = slot.assigned;
        EXPECT_EQ(int16_t{slot.inHangar}, int16_t{slot.assigned});
      }
    }
    EXPECT_EQ(found, e.count);
    ShipFreeAllArrays();
  }
}

// One change to a good scenario and the notice it must cause. The first line has three forms: a
// text must match exactly, null stands for a ship's name that depends on the file, and an empty
// text means that the scenario must still pass.
struct BrokenCase {
  const char* what;
  std::function<void(ScenarioImage&)> breakIt;
  const char* line1;  // null: the ship's name
  const char* line2;
};

TEST_F(ShippedScenarioTest, SaveChecksRefuseBrokenScenarios) {
  const std::vector<std::string> names = Files({".SCN"});
  ASSERT_FALSE(names.empty());
  const ScenarioImage good = Image(names.front());
  // The starting scenario has to pass by itself, or a refusal further down would prove nothing
  // about the change that was made.
  ASSERT_TRUE(ScenValidateImage(good).ok);
  // The range holds first and last ship of side 0, then first and last ship of side 1. The cases
  // mostly change the last ship of a block, so a check that stopped one ship early would be
  // caught.
  const int32_t last0 = good.header.sideRange[1];
  const int32_t last1 = good.header.sideRange[3];
  // Fuel capacity is not kept in the scenario's ship entry, so it comes from the template of the
  // ship's class.
  const auto capacity = [](const ScenarioShip& e) {
    ShipClassLayout layout;
    EXPECT_TRUE(DbClassLayout(e.shipClass, layout));
    Ship tmpl;
    std::memcpy(&tmpl, DbClassRecord(e.shipClass) + layout.templateAt, sizeof tmpl);
    return float{tmpl.fuelCapacity};
  };
  // Gives the first active base whose nation fights on the given side, or -1 if there is none.
  // Only bases within the base count are looked at.
  const auto firstActive = [](const ScenarioImage& img, int32_t side) {
    for (int32_t b = 0; b < img.tail.baseCount; ++b) {
      if (img.tail.bases[b].state == 0 && gNationSide[img.tail.bases[b].nation] == side) return b;
    }
    return -1;
  };
  const std::vector<BrokenCase> cases = {
      {"no active base of side 1",
       [&](ScenarioImage& img) {
         // This goes through the whole array, also past the base count, so no active base of side
         // 1 is left anywhere.
         for (Base& b : img.tail.bases) {
           if (gNationSide[b.nation] == 1) b.state = -1;
         }
       },
       "AT LEAST ONE BASE MUST BE ACTIVATED", "FOR EACH SIDE"},
      {"active bases only past the base count",
       [&](ScenarioImage& img) { img.tail.baseCount = 0; }, "AT LEAST ONE BASE MUST BE ACTIVATED", "FOR EACH SIDE"},
      {"side 1 without ships",
       [&](ScenarioImage& img) {
         // The ships of side 0 are kept and the header is changed to match, with last0 + 1 ships
         // for side 0 and none for side 1. Cutting the list alone would leave the ranges pointing
         // past its end.
         img.ships.resize(size_t(last0) + 1);
         ScenFileSetSides(img.header, last0 + 1, 0);
       },
       "YOU MUST HAVE SHIPS ON BOTH SIDES", ""},
      {"fuel one unit under a third",
       [&](ScenarioImage& img) {
         ScenarioShip& e = img.ships[size_t(last1)];
         // Rounding up gives the smallest whole amount that is not under a third. With a capacity
         // of 1000 that is 334, so 333 must be refused here while the later case passes with 334.
         e.fuel = int32_t(std::ceil(capacity(e) / 3.0f)) - 1;
       },
       nullptr, "LOW FUEL ERROR."},
      {"a ship at sea outside any task force",
       [&](ScenarioImage& img) { img.ships[0].taskForce = -1; }, nullptr, "NOT ASSIGNED TO A VALID TASK FORCE."},
      {"the last ship of a side at an inactive base",
       [&](ScenarioImage& img) {
         // The ship is sent to the last base in the list, and that base is then shut, so the
         // refusal has to come from the base's state and not from a bad base number.
         img.ships[size_t(last0)].base = int8_t(img.tail.baseCount - 1);
         img.tail.bases[img.tail.baseCount - 1].state = -1;
       },
       nullptr, "ASSIGNED TO AN INACTIVE BASE."},
      {"a later arrival without a base",
       [&](ScenarioImage& img) {
         // The delay makes the ship a later arrival, which needs an active base to arrive at; -1
         // names none.
         img.ships[size_t(last1)].arrivalDelay = 2;
         img.ships[size_t(last1)].base = -1;
       },
       nullptr, "ASSIGNED TO AN INACTIVE BASE."},
      {"fuel exactly a third passes",
       [&](ScenarioImage& img) {
         ScenarioShip& e = img.ships[size_t(last1)];
         e.fuel = int32_t(std::ceil(capacity(e) / 3.0f));
       },
       "", ""},
      {"a ship in no task force at an active base passes",
       [&](ScenarioImage& img) {
         img.ships[0].taskForce = -1;
         // The same missing task force is refused further up for a ship at sea. An active base is
         // what makes it acceptable.
         img.ships[0].base = int8_t(firstActive(img, 0));
       },
       "", ""},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on its own copy, so the changes do not add up.
    ScenarioImage img = good;
    c.breakIt(img);
    const ScenValidation v = ScenValidateImage(img);
    const bool passes = c.line1 != nullptr && c.line1[0] == '\0';
    EXPECT_EQ(v.ok, passes);
    if (passes) continue;
    if (c.line1 != nullptr) {
      EXPECT_STREQ(v.lines[0], c.line1);
    } else {
      // Which ship is named depends on the scenario file, so it is enough that the first line is
      // not empty.
      EXPECT_GT(std::strlen(v.lines[0]), 0u);
    }
    EXPECT_STREQ(v.lines[1], c.line2);
  }
}

}  // namespace
