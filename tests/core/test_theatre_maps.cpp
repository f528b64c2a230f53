// The theatre map sets of the game folder, loaded through the game's
// loaders: named places answered right by the land test, sea lines between
// ports clear over open water and blocked across land, and the theatre
// tables' preset routes clear of land on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "data/theatres/theatre_tables.h"
#include "platform/mem.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// A point in degrees, longitude first and west negative, with the answer the land test must give
// there.
struct Place {
  const char* name;
  double lon;
  double lat;
  bool land;
};

struct TheatrePlaces {
  int32_t theatre;
  std::vector<Place> places;
};

// The Baltic has no entry of its own, since another test holds its mapSet equal to the
// Mediterranean's. The three North Atlantic points all expect sea, even where real land would lie.
const TheatrePlaces kPlaces[] = {
    {THEATRE_BRITAIN_FRANCE,
     {{"Isle of Wight, Newport", -1.29, 50.70, true},
      {"the IJsselmeer where Flevoland is drained", 5.55, 52.45, false},
      {"the Solent off Cowes", -1.30, 50.78, false},
      {"Spithead", -1.10, 50.75, false},
      {"London", -0.12, 51.51, true},
      {"Strait of Dover", 1.45, 51.00, false},
      {"Birmingham", -1.90, 52.48, true},
      {"Irish Sea", -5.00, 53.80, false},
      {"Dublin inland", -6.40, 53.35, true},
      {"Dogger Bank", 2.00, 54.80, false},
      {"Jutland, Viborg", 9.40, 56.45, true},
      {"Skagerrak", 9.50, 57.90, false},
      {"Kattegat", 11.50, 56.70, false},
      {"Zealand", 11.80, 55.45, true},
      {"Paris", 2.35, 48.86, true},
      {"Bay of Biscay", -5.00, 46.00, false},
      {"Reykjavik inland", -21.50, 64.00, true},
      {"Faxa Bay", -22.80, 64.30, false},
      {"Mainland, Orkney", -3.25, 59.05, true},
      {"Gotland", 18.50, 57.45, true},
      {"Gulf of Finland", 26.00, 59.90, false},
      {"Oslo inland", 10.90, 60.20, true}}},
    {THEATRE_MEDITERRANEAN,
     {{"Malta", 14.42, 35.89, true},
      {"Strait of Sicily", 11.80, 37.00, false},
      {"Bosporus at Bebek", 29.045, 41.08, false},
      {"Dardanelles at the Narrows", 26.39, 40.14, false},
      {"Strait of Messina", 15.62, 38.22, false},
      {"Strait of Gibraltar", -5.60, 35.96, false},
      {"Sicily, Enna", 14.28, 37.56, true},
      {"Sardinia", 9.00, 40.00, true},
      {"Corsica", 9.10, 42.15, true},
      {"Crete", 24.90, 35.20, true},
      {"Cyprus", 33.20, 35.00, true},
      {"Tyrrhenian Sea", 12.00, 39.50, false},
      {"Ionian Sea", 19.00, 37.00, false},
      {"Gulf of Sirte", 18.00, 31.50, false},
      {"Rome", 12.50, 41.90, true},
      {"Cairo", 31.24, 30.04, true},
      {"Black Sea", 34.00, 43.00, false},
      {"Crimea", 34.10, 45.20, true},
      {"Sea of Marmara", 28.00, 40.75, false},
      {"Anatolia", 32.85, 39.93, true},
      {"Balearic Sea", 3.00, 40.50, false}}},
    {THEATRE_NORTH_CAPE,
     {{"Bear Island", 19.00, 74.43, true},
      {"Barents Sea", 30.00, 73.00, false},
      {"Norwegian Sea", 5.00, 68.00, false},
      {"Spitsbergen, south", 16.50, 77.00, true},
      {"Kola peninsula", 35.00, 68.00, true},
      {"Lofoten, Vestvagoy", 13.80, 68.20, true},
      {"Vestfjord", 14.80, 67.95, false},
      {"Mageroya", 25.75, 71.05, true},
      {"off the North Cape", 25.80, 71.40, false},
      {"Tromso island inland", 19.00, 69.30, true},
      {"Shetland, Mainland", -1.25, 60.30, true},
      {"Fair Isle channel", -1.00, 59.60, false},
      {"Iceland east", -15.00, 65.00, true},
      {"Finland, Lapland", 26.00, 67.00, true},
      {"White Sea", 38.50, 65.80, false},
      {"Trondheim inland", 10.80, 63.00, true},
      {"Faroes, Streymoy", -6.95, 62.15, true},
      {"Jan Mayen sea", -6.00, 70.00, false},
      {"Kola Bay", 33.22, 69.12, false},
      {"Sweden, Kiruna", 20.22, 67.85, true}}},
    {THEATRE_NORTH_ATLANTIC,
     {{"mid-ocean", -30.0, 52.0, false},
      {"where Britain would be", -1.5, 52.5, false},
      {"where Newfoundland would be", -56.0, 48.5, false}}},
};

// Gives each test a fresh arena with no map loaded. A test then calls Load for a theatre and asks
// the Geo functions about that map, so the answers belong to whichever theatre was loaded last.
class TheatreMapsTest : public ::testing::Test {
 protected:
  // The arena must be set up before MemAlloc can take the path grid from it. The run pointers are
  // globals that outlive a test, so they are cleared here rather than left pointing at blocks of
  // the previous test's arena.
  void SetUp() override {
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    gLandMapRuns = nullptr;
    gDisplayMapRuns = nullptr;
    gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  }

  // The loaders take no arguments, so gTheatre has to be set before they run.
  void Load(int32_t theatre) {
    gTheatre = theatre;
    ScenLoadTheatreMaps();
    ScenLoadDisplayMap();
  }

  static TheatrePoint World(int32_t theatre, double lon, double lat) {
    double x, y;
    TheatreProject(kTheatreDefaults[theatre].projection, lon, lat, &x, &y);
    return {int32_t(x), int32_t(y)};
  }

  // Finds a base by its exact name, case included ("Dover" but "TRIPOLI"), and returns its
  // approach point in the coordinates GeoSeaLineClear takes. An unknown name records a failure and
  // returns {0, 0}, so the caller still runs on; a fatal ASSERT cannot be used in a function that
  // returns a value.
  static TheatrePoint Approach(int32_t theatre, const char* base) {
    const TheatreDefault& d = kTheatreDefaults[theatre];
    for (int32_t b = 0; b < d.baseCount; ++b) {
      if (std::string(d.bases[b].name) == base) {
        // The table stores approaches relative to the land map's origin, so the origin is added
        // here.
        return {d.bases[b].approach.x + kLandMapOrigin, d.bases[b].approach.y + kLandMapOrigin};
      }
    }
    ADD_FAILURE() << "no base " << base;
    return {0, 0};
  }

  // As a member it is constructed before SetUp and destroyed after the test body, so it is in
  // place for every Load.
  support::InGameFolder inGameFolder_;
};

TEST_F(TheatreMapsTest, EveryTheatreLoadsItsMapsAndTheBalticTheMediterranean) {
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    SCOPED_TRACE(t);
    Load(t);
    ASSERT_NE(gLandMapRuns, nullptr);
    ASSERT_NE(gDisplayMapRuns, nullptr);
  }
  // Compares the text of the two names, not their pointers.
  EXPECT_STREQ(kTheatreDefaults[THEATRE_BALTIC].mapSet, kTheatreDefaults[THEATRE_MEDITERRANEAN].mapSet);
  // The Black Sea ports of the Baltic theatre lie on the Mediterranean map.
  Load(THEATRE_BALTIC);
  const TheatrePoint odessa = Approach(THEATRE_BALTIC, "ODESSA");
  // Taking the origin off again and dividing by the cell size turns the world point into a column
  // and row. The answer 0 means sea, so the approach must lie on water.
  EXPECT_EQ(GeoIsLand((odessa.x - kLandMapOrigin) / kLandCellSize, (odessa.y - kLandMapOrigin) / kLandCellSize), 0);
}

TEST_F(TheatreMapsTest, NamedPlacesAreLandOrSea) {
  for (const TheatrePlaces& theatre : kPlaces) {
    Load(theatre.theatre);
    for (const Place& p : theatre.places) {
      int32_t c, r;
      TheatreProjectCell(kTheatreDefaults[theatre.theatre].projection, p.lon, p.lat, &c, &r);
      // A place off the map stops the test here, so that an answer for a cell outside the map
      // never counts as a result.
      ASSERT_TRUE(c >= 0 && r >= 0 && c < kLandMapColumns && r < kLandMapRows) << p.name << " lies off the map";
      // The land test answers exactly 255 for land and 0 for sea, not merely non-zero.
      EXPECT_EQ(GeoIsLand(c, r), p.land ? 255 : 0) << p.name << " in theatre " << theatre.theatre;
    }
  }
}

// Small islands that bases and battles need stay on the land map whatever
// specks its run limit drops.
TEST_F(TheatreMapsTest, KeptIslandsStayOnTheLandMap) {
  // Each name must match an entry of kTheatreKeptIslands for the same theatre, letter for letter.
  // Snake Island is looked up under the Baltic although that theatre shares the Mediterranean's
  // map set.
  const struct {
    int32_t theatre;
    std::vector<const char*> islands;
  } kept[] = {
      {THEATRE_BRITAIN_FRANCE, {"Heligoland", "Sylt", "Guernsey", "Alderney", "Jersey", "Ushant", "Scilly Isles",
                                "Belle-Ile", "Kotlin", "Hogland"}},
      {THEATRE_MEDITERRANEAN, {"Pantelleria", "Lampedusa", "Linosa", "Galite", "Zembra", "Ustica", "Gavdos"}},
      {THEATRE_NORTH_CAPE, {"Bear Island"}},
      {THEATRE_BALTIC, {"Snake Island"}},
  };
  for (const auto& theatre : kept) {
    Load(theatre.theatre);
    for (const char* name : theatre.islands) {
      SCOPED_TRACE(name);
      const TheatreKeptIsland* island = nullptr;
      // The loop variable is a reference, so the address kept in island points into the table
      // itself and stays valid after the loop.
      for (const TheatreKeptIsland& k : kTheatreKeptIslands) {
        if (k.theatre == theatre.theatre && std::string(k.name) == name) island = &k;
      }
      // Must be fatal, because the next check reads through the pointer.
      ASSERT_NE(island, nullptr);
      // Unlike a base's approach, the island's point already includes the map origin, which is
      // subtracted before dividing down to a cell.
      EXPECT_EQ(GeoIsLand((island->at.x - kLandMapOrigin) / kLandCellSize, (island->at.y - kLandMapOrigin) / kLandCellSize),
                255);
    }
  }
}

TEST_F(TheatreMapsTest, SeaLinesBetweenPortsOverWaterAreClearAndAcrossLandAreNot) {
  struct Line {
    int32_t theatre;
    const char* from;
    const char* to;
    bool clear;
  };
  // The names are bases, and a line runs between their approach points, not between the harbours,
  // which is why a short hop can still count as blocked.
  const Line lines[] = {
      {THEATRE_BRITAIN_FRANCE, "Dover", "Calais", true},
      {THEATRE_BRITAIN_FRANCE, "Plymouth", "Cherbourg", true},
      {THEATRE_BRITAIN_FRANCE, "Brest", "Le Havre", false},   // across Brittany and the Cotentin
      {THEATRE_BRITAIN_FRANCE, "Kiel", "Kiel Canal", false},  // across Schleswig-Holstein
      {THEATRE_BRITAIN_FRANCE, "Liverpool", "Hull", false},
      {THEATRE_MEDITERRANEAN, "TRIPOLI", "BENGHAZI", true},  // across the Gulf of Sirte
      {THEATRE_MEDITERRANEAN, "GIBRALTAR", "ORAN", true},
      {THEATRE_MEDITERRANEAN, "MALTA", "TRIPOLI", false},  // the approach lies north of Malta
      {THEATRE_MEDITERRANEAN, "TARANTO", "NAPLES", false},  // across the toe of Italy
      {THEATRE_MEDITERRANEAN, "TOULON", "TARANTO", false},
      {THEATRE_NORTH_CAPE, "SCAPA FLOW", "MURMANSK", false},  // across Norway
      {THEATRE_BALTIC, "ODESSA", "SEVASTAPOL", true},
      {THEATRE_BALTIC, "ISTANBUL", "ODESSA", false},  // the Bosporus bends
      {THEATRE_NORTH_ATLANTIC, "CANADA", "NORWAY", true},
  };
  for (const Line& l : lines) {
    Load(l.theatre);
    const TheatrePoint a = Approach(l.theatre, l.from), b = Approach(l.theatre, l.to);
    EXPECT_EQ(GeoSeaLineClear(a.x, a.y, b.x, b.y), l.clear ? 255 : 0) << l.from << " to " << l.to;
    // The reverse line must give the same answer, so the result cannot depend on which end the
    // walk starts from.
    EXPECT_EQ(GeoSeaLineClear(b.x, b.y, a.x, a.y), l.clear ? 255 : 0) << l.to << " to " << l.from;
  }
}

// The rectangle test walks each row's runs once; it must give what testing
// every cell does, along coasts, round islands and off the map's edges. The
// maps are loaded one after another as a player's battles load them, the
// all-sea map among them.
TEST_F(TheatreMapsTest, ASeaRectangleIsOneWithoutALandCell) {
  // A fixed seed gives the same rectangles on every run, so a failure can be repeated. It is not
  // reset between theatres, so the sequence simply continues from one map to the next.
  uint32_t seed = 12345;
  const auto next = [&seed](int32_t below) {
    seed = seed * 1103515245u + 12345u;
    // Drops the low 8 bits, which vary least in a generator of this kind, then reduces the rest to
    // 0 up to below - 1.
    return int32_t((seed >> 8) % uint32_t(below));
  };
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    SCOPED_TRACE(t);
    Load(t);
    int32_t land = 0;
    for (int32_t k = 0; k < 4000; ++k) {
      // The first corner falls from 4 cells before the map to 3 past its last column, so some
      // rectangles straddle an edge or lie wholly outside.
      const int32_t c0 = next(kLandMapColumns + 8) - 4;
      const int32_t r0 = next(kLandMapRows + 8) - 4;
      // Both corners are inclusive: adding 0 to 11 gives 1 to 12 columns, and the rows likewise,
      // so a rectangle holds at most 144 cells.
      const int32_t c1 = c0 + next(12);
      const int32_t r1 = r0 + next(12);
      bool sea = true;
      // The slow reference answer: cells are asked one by one, and both loops stop at the first
      // land cell.
      for (int32_t r = r0; r <= r1 && sea; ++r) {
        for (int32_t c = c0; c <= c1 && sea; ++c) sea = GeoIsLand(c, r) == 0;
      }
      land += sea ? 0 : 1;
      EXPECT_EQ(GeoSeaRect(c0, r0, c1, r1), sea) << c0 << "," << r0 << " to " << c1 << "," << r1;
    }
    // The North Atlantic's map is all sea.
    if (t != THEATRE_NORTH_ATLANTIC) {
      // Without this, a map wrongly loaded as all sea would pass, since both methods would agree
      // on every rectangle.
      EXPECT_GT(land, 0) << "no rectangle held land";
    }
  }
}

// The path grid is coarser than the land map, so a narrow strait could close on it while still
// open in the land cells. Each strait's grid cell must read 0 after its theatre is loaded.
TEST_F(TheatreMapsTest, StraitsStayOpenOnThePathGrid) {
  struct Strait {
    int32_t theatre;
    const char* name;
    double lon, lat;
  };
  const Strait straits[] = {
      {THEATRE_BRITAIN_FRANCE, "Strait of Dover", 1.45, 51.00},
      {THEATRE_BRITAIN_FRANCE, "Oresund", 12.65, 56.00},
      {THEATRE_BRITAIN_FRANCE, "Great Belt", 10.95, 55.30},
      {THEATRE_BRITAIN_FRANCE, "Elbe mouth", 8.55, 53.94},
      {THEATRE_MEDITERRANEAN, "Strait of Gibraltar", -5.60, 35.96},
      {THEATRE_MEDITERRANEAN, "Strait of Messina", 15.60, 38.20},
      {THEATRE_MEDITERRANEAN, "Bosporus", 29.05, 41.085},
      {THEATRE_MEDITERRANEAN, "Dardanelles", 26.40, 40.16},
  };
  for (const Strait& s : straits) {
    Load(s.theatre);
    int32_t c, r;
    TheatreProjectCell(kTheatreDefaults[s.theatre].projection, s.lon, s.lat, &c, &r);
    // One grid cell spans 16 by 16 land cells and the grid is stored row by row. Land cell column
    // 100, row 40 falls in grid column 6, row 2, at index 2 * kPathGridColumns + 6.
    EXPECT_EQ(gPathGridBlock[(r / 16) * kPathGridColumns + c / 16], 0) << s.name;
  }
}

// The preset routes: one for each ordered pair of bases at most, each leg
// from the departure's approach point over its turning points to the
// destination's clear of land, and the routes between the main ports that
// need them present, through the straits and around the peninsulas.
TEST_F(TheatreMapsTest, PresetRoutesRunSeaClearAndJoinTheMainPorts) {
  for (int32_t t = 0; t < kTheatreCount; ++t) {
    SCOPED_TRACE(t);
    Load(t);
    const TheatreDefault& d = kTheatreDefaults[t];
    // Pairs are ordered, so A to B and B to A may both have a route, but neither may appear twice.
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (int32_t i = 0; i < d.routeCount; ++i) {
      const TheatreRouteDefault& r = d.routes[i];
      // Fatal, because the indices are used on the bases table just below.
      ASSERT_TRUE(r.from >= 0 && r.to >= 0 && r.from < d.baseCount && r.to < d.baseCount && r.from != r.to);
      EXPECT_TRUE(pairs.insert({r.from, r.to}).second) << "route " << i << " repeats its pair";
      const TheatrePoint to = {d.bases[r.to].approach.x + kLandMapOrigin, d.bases[r.to].approach.y + kLandMapOrigin};
      // The approaches need the origin added, while the turning points are used as stored. This
      // point moves along the route as each leg is checked.
      TheatrePoint at = {d.bases[r.from].approach.x + kLandMapOrigin, d.bases[r.from].approach.y + kLandMapOrigin};
      EXPECT_NE(r.points[0].x, -1) << "route " << i << " has no turning point";
      const std::string name = std::string(d.bases[r.from].name) + " to " + d.bases[r.to].name;
      int32_t k = 0;
      // An x of -1 ends the list early; a full list has no end mark and stops at
      // kTheatreRoutePoints. With two points set, this loop checks departure to point 0 and point
      // 0 to point 1, leaving k at 2.
      for (; k < kTheatreRoutePoints && r.points[k].x != -1; ++k) {
        EXPECT_EQ(GeoSeaLineClear(at.x, at.y, r.points[k].x, r.points[k].y), 255) << name << " leg " << k;
        at = r.points[k];
      }
      // Runs from the last turning point reached to the destination, a leg the loop above does not
      // cover.
      EXPECT_EQ(GeoSeaLineClear(at.x, at.y, to.x, to.y), 255) << name << " last leg";
      // Carries on from the same k, so every slot after the end mark must be -1 too and no stray
      // point can hide behind it.
      for (; k < kTheatreRoutePoints; ++k) EXPECT_EQ(r.points[k].x, -1) << "a point after the end of route " << i;
    }
  }
  struct Link {
    int32_t theatre;
    const char* from;
    const char* to;
  };
  // Only the presence of these routes is checked here; their legs were tested for land in the loop
  // above.
  const Link links[] = {
      {THEATRE_BRITAIN_FRANCE, "Scapa Flow", "Kiel"},      // the Skagerrak and the Great Belt
      {THEATRE_BRITAIN_FRANCE, "Kiel Canal", "Kiel"},      // round Jutland
      {THEATRE_BRITAIN_FRANCE, "Portsmouth", "Brest"},     // round the Cotentin
      {THEATRE_BRITAIN_FRANCE, "Liverpool", "Plymouth"},   // round Land's End
      {THEATRE_BRITAIN_FRANCE, "Bergen", "Brest"},         // the Strait of Dover
      {THEATRE_BRITAIN_FRANCE, "Leningrad", "Danzig"},     // out of the Gulf of Finland
      {THEATRE_MEDITERRANEAN, "GIBRALTAR", "ALEXANDRIA"},  // past Cape Bon
      {THEATRE_MEDITERRANEAN, "TOULON", "TARANTO"},        // round Sicily or through Messina
      {THEATRE_MEDITERRANEAN, "NAPLES", "TARANTO"},
      {THEATRE_NORTH_CAPE, "SCAPA FLOW", "MURMANSK"},      // round the North Cape
      {THEATRE_NORTH_CAPE, "NARVIK", "NORTH CAPE"},
      {THEATRE_BALTIC, "ISTANBUL", "ODESSA"},              // the Bosporus bends
      {THEATRE_BALTIC, "CONSTANTA", "ISTANBUL"},
  };
  for (const Link& l : links) {
    const TheatreDefault& d = kTheatreDefaults[l.theatre];
    bool found = false;
    for (int32_t i = 0; i < d.routeCount; ++i) {
      const TheatreRouteDefault& r = d.routes[i];
      // Direction matters: a route stored only from Kiel to Scapa Flow would not satisfy the link
      // from Scapa Flow to Kiel.
      found |= std::string(d.bases[r.from].name) == l.from && std::string(d.bases[r.to].name) == l.to;
    }
    EXPECT_TRUE(found) << "no route " << l.from << " to " << l.to;
  }
}

}  // namespace
