// datacheck on the built game folder, and on copies of its files broken in
// the ways the checker exists to catch.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/world/air_models.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "tests/support/game_folder.h"
#include "tests/support/temp_dir.h"
#include "tools/datacheck/check.h"

namespace {

using datacheck::Bytes;

// Runs datacheck's checks over the built game files and over copies with something broken, and
// looks for the expected words in the report. Load reads a file into bytes, Put overwrites a field
// in them, and Mentions searches the errors that come back. DatacheckTest holds the ship, aircraft
// and weapons files and checks them in memory; the map and band tests write their copies to a
// temporary folder, because those checks take a folder. The art tables include an unbroken case
// that must pass, so a refusal in the others can be put down to the break.
Bytes Load(const char* name) {
  std::ifstream in(support::GameFile(std::string("DATA/") + name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Mentions(const datacheck::Report& r, const std::string& fragment) {
  for (const std::string& e : r.errors) {
    if (e.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// T is given at each call because it sets how many bytes are overwritten: Put<int8_t> with 120
// changes one byte, where a deduced int would change four. memcpy is used because a field may lie
// at an unaligned offset. The caller must keep at + sizeof value within the file.
template <typename T>
void Put(Bytes& file, size_t at, T value) {
  std::memcpy(file.data() + at, &value, sizeof value);
}

// The offset of entry k's shape in a shape bank.
int32_t EntryOffset(const Bytes& bank, int32_t k) {
  // A bank opens with 8 bytes, then has 8 for each entry, the first four of them the shape's
  // offset: entry 7 is read at 8 + 56 = 64.
  int32_t offset;
  std::memcpy(&offset, bank.data() + 8 + 8 * k, 4);
  return offset;
}

// The fixture's files are public: the cases below break them from outside.
class DatacheckTest : public ::testing::Test {
 public:
  void SetUp() override {
    ship_ = Load("SHIP.DAT");
    aircraft_ = Load("AIRCRAFT.DAT");
    weapons_ = Load("WEAPONS.DAT");
    ASSERT_GT(ship_.size(), 2u);
    int16_t n = 0;
    std::memcpy(&n, ship_.data(), 2);
    // The file is a 2-byte class count, an index entry for each class, then the records, so class
    // 0's record starts just past the index.
    first_ = 2 + sizeof(ShipClassIndexEntry) * static_cast<size_t>(n);
    ShipClassIndexEntry e;
    std::memcpy(&e, ship_.data() + 2, sizeof e);
    ASSERT_TRUE(DbParseClass(ship_.data() + first_, e.length, layout_));
  }

  // Checks the three files as they stand now.
  datacheck::Report Check() {
    datacheck::Report report;
    datacheck::TypeCounts counts;
    // The ship check comes last because it is handed the type counts after the aircraft and
    // weapons checks have had them: a mount's gun type can be judged only against the size of its
    // table.
    datacheck::CheckAircraft(aircraft_, counts, report);
    datacheck::CheckWeapons(weapons_, counts, report);
    std::vector<datacheck::ArtEntry> art;
    datacheck::ShipBudget budget;
    datacheck::CheckShips(ship_, counts, art, budget, report);
    return report;
  }

  // Layout offsets count from the start of the class record, hence first_; field is a byte offset
  // inside mount k.
  size_t GunMountAt(int32_t k, size_t field) const { return first_ + layout_.gunMountsAt + sizeof(GunMount) * k + field; }

  Bytes ship_, aircraft_, weapons_;
  size_t first_ = 0;  // offset of class 0's record
  ShipClassLayout layout_{};
};

TEST_F(DatacheckTest, TheBuiltGameFolderPasses) {
  const datacheck::Report r =
      datacheck::CheckGameFolder(CORVANE_GAME_DIR, std::string(CORVANE_SOURCE_DIR) + "/data/MANIFEST");
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
  // The fixture's own checks must also pass on unbroken files, or the refusals in the next test
  // would prove nothing.
  EXPECT_TRUE(Check().Ok());
}

TEST_F(DatacheckTest, BrokenFilesAreRefused) {
  ASSERT_GT(layout_.gunMounts, 0);
  const struct {
    const char* what;
    std::function<void(DatacheckTest&)> breakIt;
    const char* expected;
  } cases[] = {
      {"gun type past its table", [](DatacheckTest& t) { Put<int8_t>(t.ship_, t.GunMountAt(0, offsetof(GunMount, gunType)), 120); },
       "gun type past"},
      {"bad arc kind", [](DatacheckTest& t) { Put<int8_t>(t.ship_, t.GunMountAt(0, offsetof(GunMount, arcKind)), 14); },
       "arc kind outside"},
      {"five guns in a mount", [](DatacheckTest& t) { Put<int8_t>(t.ship_, t.GunMountAt(0, offsetof(GunMount, guns)), 5); },
       "guns outside"},
      {"record length one too long",
       [](DatacheckTest& t) {
         // The length is the first field of the index entry at byte 2. One more than the true
         // value leaves the record with a byte that none of its parts account for.
         ShipClassIndexEntry e;
         std::memcpy(&e, t.ship_.data() + 2, sizeof e);
         Put<int32_t>(t.ship_, 2, e.length + 1);
       },
       "does not fill its length"},
      {"truncated ship file", [](DatacheckTest& t) { t.ship_.resize(t.ship_.size() - 1); }, "runs past the end"},
      {"cell naming a missing mount",
       [](DatacheckTest& t) { Put<int16_t>(t.ship_, t.first_ + t.layout_.cellsAt, static_cast<int16_t>(5 + 29)); },
       "the class does not have"},
      {"a third director for the main battery",
       [](DatacheckTest& t) {
         ASSERT_GT(t.layout_.directors, 2);
         // Director index 2 is given the gun type of director 0, so one director more serves the
         // main battery.
         const size_t at = t.first_ + t.layout_.directorsAt + sizeof(GunDirector) * 2 + offsetof(GunDirector, gunType);
         Put<int8_t>(t.ship_, at, t.ship_[t.first_ + t.layout_.directorsAt + offsetof(GunDirector, gunType)]);
       },
       "more than two directors"},
      {"aircraft block not whole records", [](DatacheckTest& t) { Put<int16_t>(t.aircraft_, 0, 175); },
       "not a whole number of records"},
      {"an aircraft turning under a degree an update",
       [](DatacheckTest& t) { Put<int32_t>(t.aircraft_, 2 + offsetof(AircraftType, flightModel), 4); },
       "turn rate under a degree"},
      {"weapons file with bytes after its blocks", [](DatacheckTest& t) { t.weapons_.push_back(0); }, "bytes after"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // googletest calls SetUp once for the whole test. Calling it again reloads the three files;
    // without that, each break would be added to those before it.
    SetUp();
    c.breakIt(*this);
    const datacheck::Report r = Check();
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(Mentions(r, c.expected)) << (r.errors.empty() ? std::string("no error") : r.errors.front());
  }
}

TEST_F(DatacheckTest, ModelFramesOnceTheyExistCoverEveryClass) {
  namespace fs = std::filesystem;
  const support::TempDir temp("datacheck-test");
  const fs::path& dir = temp.Path();
  fs::create_directories(dir / "DATA");
  for (const char* name : {"SHIP.DAT", "AIRCRAFT.DAT", "WEAPONS.DAT"}) {
    fs::copy_file(support::GameFile(std::string("DATA/") + name), dir / "DATA" / name);
  }
  // Without a frame file the folder passes: frames are demanded only once the file exists.
  EXPECT_TRUE(datacheck::CheckGameFolder(dir.string(), "").Ok());
  // One model's worth of bytes covers model 0 and leaves class 1 as the first without frames. The
  // stream is a temporary, closed at the end of the statement, so the file is complete when it is
  // checked.
  std::ofstream(dir / "DATA" / "3dships.dat", std::ios::binary) << std::string(kShipFrameModelBytes, '\0');
  EXPECT_TRUE(Mentions(datacheck::CheckGameFolder(dir.string(), ""), "no frame data for the model of class 1"));
}

TEST_F(DatacheckTest, TheManifestMustHoldEveryClassWithItsNumbers) {
  // The numbers are model, scale, profile and layout, and the first entry is class 0: {1, 50, 1,
  // 0} matches the line for class 1 with model 1, scale 50, profile 1 and layout 0.
  const std::vector<datacheck::ArtEntry> art = {{0, 100, 0, 0}, {1, 50, 1, 0}};
  datacheck::Report good, wrong, missing;
  const std::string line0 = "  class 0 nation 0 \"A\" model 0 scale 100 profile 0 layout 0\n";
  datacheck::CheckManifest(line0 + "  class 1 nation 2 \"B, C\" model 1 scale 50 profile 1 layout 0\n", art, good);
  datacheck::CheckManifest(line0 + "  class 1 nation 2 \"B\" model 1 scale 50 profile 7 layout 0\n", art, wrong);
  datacheck::CheckManifest(line0, art, missing);
  EXPECT_TRUE(good.Ok());
  EXPECT_TRUE(Mentions(wrong, "art numbers differ"));
  EXPECT_TRUE(Mentions(missing, "not listed"));
}

}  // namespace

TEST(DatacheckManifest, EveryFileItListsByNameIsInTheFolder) {
  datacheck::Report present, absent;
  // Two names share the first column, parted by a space; the comment and the indented class line
  // must not be taken for files.
  const std::string listed = "# a comment\nART/TITLE.PCX DATA/SHIP.DAT | tools/art | real | title\n  class 0\n";
  datacheck::CheckManifestFiles(listed + "SCENARIO/*.SCN | scenbuild | real | battles\n", CORVANE_GAME_DIR, present);
  EXPECT_TRUE(present.Ok());
  datacheck::CheckManifestFiles(listed + "ART/NOPE.PCX | tools/art | real | none\n", CORVANE_GAME_DIR, absent);
  // Exactly one, as the entries that do exist add none. An ASSERT, because errors[0] is read next.
  ASSERT_EQ(absent.errors.size(), 1u);
  EXPECT_NE(absent.errors[0].find("ART/NOPE.PCX"), std::string::npos);
}

TEST(DatacheckViewArt, EveryShipFramePointLiesInsideItsPicture) {
  const Bytes shapes = Load("3dships.shp"), built = Load("3dships.dat");
  ASSERT_FALSE(shapes.empty());
  ASSERT_FALSE(built.empty());
  struct Case {
    const char* what;
    size_t at;  // byte of the frame data changed; SIZE_MAX none
    int16_t value;
  };
  // A frame is 56 bytes of points, each an int16 x then an int16 y. The cases reach a main mount
  // at 0, a secondary mount at 24, the bow point at 48 and the fire point at 52.
  const size_t frame3 = 3 * 56, model2 = 2 * kShipFrameModelBytes;
  const Case cases[] = {
      {"the built models", SIZE_MAX, 0},
      {"a main mount right of its picture", frame3 + 0, 30000},
      {"a secondary mount below its picture", model2 + 24 + 2, 30000},
      {"the bow point left of its picture", model2 + 48, -2},
      {"no fire point", frame3 + 52, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes frames = built;
    // Points begin at multiples of 4, so at - at % 4 is the x and two bytes further the y: an
    // offset of 26 goes back to 24 for x and 26 for y.
    if (c.at != SIZE_MAX) {
      // The slot changed must be a used one: give it a point first.
      Put<int16_t>(frames, c.at - c.at % 4, 0);
      Put<int16_t>(frames, c.at - c.at % 4 + 2, 0);
      Put<int16_t>(frames, c.at, c.value);
    }
    datacheck::Report r;
    datacheck::CheckShipFrames(shapes, frames, r);
    EXPECT_EQ(r.Ok(), c.at == SIZE_MAX) << (r.errors.empty() ? std::string("no error") : r.errors.front());
    if (c.at != SIZE_MAX) {
      EXPECT_TRUE(Mentions(r, "outside its picture"));
    }
  }
}

TEST(DatacheckMapArt, TheMapsBanksMustHoldWhatTheMapDraws) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "datacheck_map_art";
  struct Case {
    const char* what;
    const char* file;
    std::function<void(Bytes&)> breakIt;  // null: the file is left out
    const char* expected;
  };
  // Byte 4 of a bank holds its shape count, so writing 4 there leaves FLAGS.SHP one short of the
  // five needed without touching its pictures.
  const Case cases[] = {
      {"the built banks", "FLAGS.SHP", [](Bytes&) {}, nullptr},
      {"no flags", "FLAGS.SHP", nullptr, "FLAGS.SHP: missing"},
      {"four flags", "FLAGS.SHP", [](Bytes& b) { Put<int32_t>(b, 4, 4); }, "fewer than 5"},
      {"a cut marker bank", "MAPICON.SHP", [](Bytes& b) { b.resize(b.size() / 2); }, "damaged shape bank"},
      {"no splash frames", "2dsprite.shp", [](Bytes& b) { Put<int32_t>(b, 4, 40); }, "fewer than 61"},
      {"no gauges", "BRDGSPR.SHP", nullptr, "BRDGSPR.SHP: missing"},
      {"no air ops picture", "AIRSPR.SHP", nullptr, "AIRSPR.SHP: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder name is fixed, so files from the case before, or from a run that stopped early,
    // would otherwise stand in for one this case leaves out.
    fs::remove_all(dir);
    fs::create_directories(dir / "DATA");
    for (const char* name : {"MAPICON.SHP", "FLAGS.SHP", "2dsprite.shp", "BRDGSPR.SHP", "AIRSPR.SHP"}) {
      Bytes file = Load(name);
      ASSERT_FALSE(file.empty()) << name;
      if (std::strcmp(name, c.file) == 0) {
        // An empty std::function is false; skipping the rest of the loop body means the file is
        // not written.
        if (!c.breakIt) continue;
        c.breakIt(file);
      }
      std::ofstream(dir / "DATA" / name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                                 static_cast<std::streamsize>(file.size()));
    }
    datacheck::Report r;
    datacheck::CheckMapArt(dir.string(), r);
    if (c.expected == nullptr) {
      for (const std::string& e : r.errors) ADD_FAILURE() << e;
    } else {
      EXPECT_TRUE(Mentions(r, c.expected)) << (r.errors.empty() ? std::string("no error") : r.errors.front());
    }
  }
  fs::remove_all(dir);
}

TEST(DatacheckBandArt, TheBandsArtMustHoldWhatTheBandDraws) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "datacheck_band_art";
  struct Case {
    const char* what;
    const char* file;  // under the game folder
    std::function<void(Bytes&)> breakIt;  // null: the file is left out
    const char* expected;
  };
  // In 2dships.dat a slot is an int16 x and y. 0x00050005 puts 5 in both halves of slot 23, which
  // then counts as used: 11 slots against the class's 10 mounts. The gun kinds begin at byte 9504,
  // so a file cut to 9504 bytes has none. The two sprite cases point one entry at another's
  // picture, 13 at 41's and 41 at 0's. In a PCX header bytes 8 and 9 are the last column, so 319
  // gives a width of 320 when the first column is 0.
  const Case cases[] = {
      {"the built art", "DATA/2dships.dat", [](Bytes&) {}, nullptr},
      {"a mount below the hull", "DATA/2dships.dat", [](Bytes& b) { Put<int16_t>(b, 2, 300); }, "slot 0 lies off the hull"},
      {"a mount ahead of the bow", "DATA/2dships.dat", [](Bytes& b) { Put<int16_t>(b, 0, 639); }, "slot 0 lies off the hull"},
      {"a gun kind past the table", "DATA/2dships.dat", [](Bytes& b) { b[9504] = 16; }, "gun kind 16 outside 0..15"},
      {"a slot more than the class's mounts", "DATA/2dships.dat", [](Bytes& b) { Put<int32_t>(b, 4 * 23, 0x00050005); },
       "class 0 has 10 gun mounts, profile 0 11 slots"},
      {"a short profile file", "DATA/2dships.dat", [](Bytes& b) { b.resize(9504); }, "not 11880 bytes"},
      {"no profile picture", "DATA/000.shp", nullptr, "000.shp: missing"},
      {"a gun group short", "DATA/2dguns.shp", [](Bytes& b) { Put<int32_t>(b, 4, 69); }, "fewer than 70"},
      {"a fire hung from its corner", "DATA/2dsprite.shp", [](Bytes& b) { Put<int32_t>(b, 8 + 8 * 13, EntryOffset(b, 41)); },
       "fire 13 not drawn about its centre"},
      {"a bow wave drawn about its centre", "DATA/2dsprite.shp", [](Bytes& b) { Put<int32_t>(b, 8 + 8 * 41, EntryOffset(b, 0)); },
       "bow wave 41 not hung"},
      {"a narrow water band", "ART/2DWATER2.PCX", [](Bytes& b) { Put<int16_t>(b, 8, 319); }, "not 640 x 108"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "DATA");
    fs::create_directories(dir / "ART");
    for (const char* name : {"DATA/2dships.dat", "DATA/000.shp", "DATA/2dguns.shp", "DATA/2dsprite.shp", "ART/2DWATER2.PCX"}) {
      // Opened here and not through Load, which would put DATA/ in front of the ART file as well.
      std::ifstream in(support::GameFile(name), std::ios::binary);
      // The extra parentheses make this a variable; without them C++ would read it as a function
      // declaration.
      Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_FALSE(file.empty()) << name;
      if (std::strcmp(name, c.file) == 0) {
        if (!c.breakIt) continue;
        c.breakIt(file);
      }
      std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                        static_cast<std::streamsize>(file.size()));
    }
    datacheck::Report r;
    // One class stands for the ship file's list: model 0, scale 100, profile 0, layout 0 and 10
    // gun mounts, the number its profile's slots are held against.
    datacheck::CheckBandArt(dir.string(), {{0, 100, 0, 0, 10}}, r);
    if (c.expected == nullptr) {
      for (const std::string& e : r.errors) ADD_FAILURE() << e;
    } else {
      EXPECT_TRUE(Mentions(r, c.expected)) << (r.errors.empty() ? std::string("no error") : r.errors.front());
    }
  }
  fs::remove_all(dir);
}

TEST(DatacheckViewArt, EveryAircraftModelHasItsFramesDrawnAboutTheCentre) {
  const Bytes built = Load("3dair_4.shp");
  ASSERT_FALSE(built.empty());
  struct Case {
    const char* what;
    std::function<void(Bytes&)> breakIt;
    const char* expected;
  };
  // Entries run five frames to a model, so entry 7 is 5 * 1 + 2, model 1 frame 2, and a count five
  // below the full number loses the last model.
  const Case cases[] = {
      {"the built models", [](Bytes&) {}, nullptr},
      {"the last model missing", [](Bytes& b) { Put<int32_t>(b, 4, 5 * kAirModelCount - 5); }, "fewer than"},
      {"a frame hung from its corner",
       [](Bytes& b) {
         // The picture's rectangle moved so that its top-left corner is the
         // drawing point.
         const int32_t at = EntryOffset(b, 7);
         // The shape holds its rectangle as four int32s from byte 8: left, top, right and bottom,
         // measured from the drawing point. Subtracting the old corner keeps the size: a picture
         // from -20 to 20 becomes 0 to 40.
         int32_t x0, y0, x1, y1;
         std::memcpy(&x0, b.data() + at + 8, 4);
         std::memcpy(&y0, b.data() + at + 12, 4);
         std::memcpy(&x1, b.data() + at + 16, 4);
         std::memcpy(&y1, b.data() + at + 20, 4);
         Put<int32_t>(b, at + 8, 0);
         Put<int32_t>(b, at + 12, 0);
         Put<int32_t>(b, at + 16, x1 - x0);
         Put<int32_t>(b, at + 20, y1 - y0);
       },
       "model 1 frame 2 is not drawn about its centre"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = built;
    c.breakIt(file);
    datacheck::Report r;
    datacheck::CheckAircraftModels(file, r);
    if (c.expected == nullptr) {
      for (const std::string& e : r.errors) ADD_FAILURE() << e;
    } else {
      EXPECT_TRUE(Mentions(r, c.expected)) << (r.errors.empty() ? std::string("no error") : r.errors.front());
    }
  }
}
