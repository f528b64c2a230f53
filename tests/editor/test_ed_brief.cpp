// The editor's briefing screens over the shipped data set: the class shown
// on entry, the title with " CLASS", the files read on entry and given back
// on leaving, the aircraft screen's rows
// and heading, and the weapon pages of the side being edited.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/world/db.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "editor/ed_brief.h"
#include "editor/ed_class.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "platform/mem.h"
#include "stations/brief_page.h"
#include "tests/support/brief_fixture.h"
#include "tests/support/db_fixture.h"
#include "tests/support/headless_session.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A folder of links to the game folder's files, one link a file, so that a
// test can take one away; the briefing files the data set lacks are written.
class EdBriefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sub : {"DATA", "ART"}) {
      fs::create_directory(dir_.Path() / sub);
      for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CORVANE_GAME_DIR) / sub))
        fs::create_symlink(e.path(), dir_.Path() / sub / e.path().filename());
    }
    // Without the pictures the pages are drawn on black, where their texts
    // read back.
    for (const char* picture : {"ART/SBRIEF.PCX", "ART/ABRIEF.PCX", "ART/WBRIEF.PCX"}) fs::remove(dir_.Path() / picture);
    support::WriteBriefingFiles(dir_.Path());
    fs::current_path(dir_.Path());
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_EDITOR_BLOCKS, MEM_EDITOR_REQUIRED_TEXT);
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
    // Blocks of an earlier test's arena went with it.
    gLandMapRuns = nullptr;
    gPathGridBlock = nullptr;
    gDisplayMapRuns = nullptr;
    gEdClass = EdClassCopy{};
    gEdSide = 0;
    gEdMapId = 0;
    EdScenarioReset();
    gEdShip = -1;
    gEdSoundOn = 0;
    gEdBriefingBuffer = static_cast<uint8_t*>(MemAlloc(kEdBriefingBytes));
    support::FadeableVideo();
  }
  void TearDown() override {
    dbfix::DisarmExitGuard();
    fs::current_path(previous_);
  }

  std::string Title() const {
    for (int32_t x = 246; x < 400; ++x)
      if (screen_.Pixel(x, 127) != 0) return screen_.TextAt(x, 127);
    return "";
  }

  fs::path previous_ = fs::current_path();
  support::TempDir dir_{"tessmark-brief"};
  support::HeadlessSession session_;
  support::TextScreen screen_;
};

TEST_F(EdBriefTest, TheShipScreenOpensOnTheCurrentShipsClassOfTheEditedSide) {
  ASSERT_GT(gShipClassCount, 5);
  const std::string first = std::string(EdClassName(0)) + " CLASS";
  std::string upper;
  for (char c : first) upper.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
  EdBriefShipsEnter();
  EXPECT_EQ(Title(), upper);
  EdBriefShipsLeave(0);

  gEdShips[0][0].shipClass = 5;
  gEdSideRange[0][0] = gEdSideRange[0][1] = 0;
  gEdShip = 0;
  screen_.Clear();
  EdBriefShipsEnter();
  std::string fifth;
  for (const char* c = EdClassName(5); *c != '\0'; ++c)
    fifth.push_back(static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c));
  EXPECT_EQ(Title(), fifth + " CLASS");
  EdBriefShipsKey('p', nullptr);  // the keys of the game's briefing
  screen_.Clear();
  EdBriefShipsUpdate();
  EXPECT_NE(Title(), fifth + " CLASS");
  EdBriefShipsLeave(0);
}

TEST_F(EdBriefTest, TheShipScreenReadsItsFilesOnEveryEntryAndGivesThemBack) {
  EdBriefShipsEnter();
  EXPECT_NE(gEdBriefFiles.shipShapes.image, nullptr);
  EXPECT_NE(gEdBriefFiles.water.image, nullptr);
  EXPECT_NE(gEdBriefFiles.buttons, nullptr);
  EdBriefShipsLeave(0);
  for (const EdBriefFile* f : {&gEdBriefFiles.shipFrames, &gEdBriefFiles.shipShapes, &gEdBriefFiles.effects,
                               &gEdBriefFiles.profiles, &gEdBriefFiles.guns, &gEdBriefFiles.bandSprites,
                               &gEdBriefFiles.water})
    EXPECT_EQ(f->image, nullptr);
  EXPECT_EQ(gEdBriefFiles.buttons, nullptr);
  EdBriefShipsEnter();  // and reads them again
  EXPECT_NE(gEdBriefFiles.guns.image, nullptr);
  EdBriefShipsLeave(0);
}

TEST_F(EdBriefTest, TheAircraftScreenStartsAtRowZeroAndHeadsItsRangesInCapitals) {
  EdBriefAircraftEnter();
  const std::string first = BriefListRow(0, 22);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Title(), first);
  EXPECT_EQ(screen_.TextAt(274, 213), "RANGE");
  EdBriefAircraftKey('n', nullptr);
  EdBriefAircraftUpdate();
  EdBriefAircraftLeave(0);
  EXPECT_EQ(gEdBriefFiles.aircraftShapes.image, nullptr);
  screen_.Clear();
  EdBriefAircraftEnter();  // row 0 again
  EXPECT_EQ(Title(), first);
  EdBriefAircraftLeave(0);
}

TEST_F(EdBriefTest, TheWeaponPagesShowTheNationsOfTheEditedSide) {
  const struct {
    uint8_t side;
    bool torpedoes;
    const char* firstNation;
    bool third;
  } cases[] = {{0, false, "GERMAN", false}, {1, false, "BRITISH", true}, {1, true, "BRITISH", true},
               {0, true, "GERMAN", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.side} << c.torpedoes);
    gEdSide = c.side;
    screen_.Clear();
    if (c.torpedoes) {
      EdBriefTorpedoesEnter();
    } else {
      EdBriefGunsEnter();
    }
    bool found = false;
    for (int32_t x = 57; x < 153 && !found; ++x) found = screen_.TextAt(x, 130) == c.firstNation;
    EXPECT_TRUE(found);
    EXPECT_EQ(screen_.TextAt(439, 145), c.third ? "TYPE" : "");
  }
}

// The editor's own band: each mount of the class at the position its
// profile gives it, by the layout row; a mount past the eighth position
// numbered by the positions drawn before it; destroyed mounts in their
// destroyed look. Gun shapes are one pixel each, in the colour of their
// index + 1, so every mount shows where and how it was drawn.
TEST_F(EdBriefTest, TheBandDrawsEveryMountAtItsProfilePosition) {
  constexpr int32_t kProfile = 4, kBandTop = 352, kMiddle = 53, kLeft = 320;  // no side picture: width 0
  struct Position {
    int32_t q;
    int16_t x, y;
    uint8_t kind;
  };
  struct Pixel {
    int32_t x, y, colour;
  };
  struct Case {
    const char* what;
    int32_t layout;
    std::vector<Position> positions;
    std::vector<Pixel> expected;
  };
  // Kind 0 draws group 0 (shape 1 whole, 0 destroyed); kind 1 group 11.
  const Case cases[] = {
      {"positions 0 and 1 are mounts 0 and 1", 3, {{0, 10, -5, 0}, {1, -20, 7, 1}},
       {{kLeft + 10, kMiddle - 5, 2}, {kLeft - 20, kMiddle + 7, 5 * 11 + 1}}},
      {"a mount past the eighth position counts the positions drawn", 3, {{8, 30, 0, 0}, {9, 40, 2, 0}},
       {{kLeft + 30, kMiddle, 2}, {kLeft + 40, kMiddle + 2, 1}}},
      {"a position without a mount of the class draws nothing", 3, {{5, 12, 3, 0}}, {{kLeft + 12, kMiddle + 3, 0}}},
      {"layout row 2 numbers the later positions from the last", 2, {{8, 30, 0, 0}, {9, 40, 2, 0}},
       {{kLeft + 40, kMiddle + 2, 2}, {kLeft + 30, kMiddle, 1}}},
      {"a layout row below 0 reads as row 0", -1, {{8, 30, 0, 0}, {9, 40, 2, 0}},
       {{kLeft + 30, kMiddle, 2}, {kLeft + 40, kMiddle + 2, 1}}},
  };
  std::vector<uint8_t> guns = support::OnePixelBank(70);
  GunMount mounts[2] = {};
  mounts[1].damage = 2;  // destroyed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> profiles(kProfileFileBytes, 0);
    for (int32_t q = 0; q < 24; ++q) {
      const int16_t none = -1;
      std::memcpy(profiles.data() + kProfile * 96 + 4 * q, &none, 2);
    }
    for (const Position& p : c.positions) {
      std::memcpy(profiles.data() + kProfile * 96 + 4 * p.q, &p.x, 2);
      std::memcpy(profiles.data() + kProfile * 96 + 4 * p.q + 2, &p.y, 2);
      profiles[kProfileCount * 96 + kProfile * 24 + p.q] = p.kind;
    }
    gEdBriefFiles.profiles = {profiles.data(), static_cast<int32_t>(profiles.size())};
    gEdBriefFiles.guns = {guns.data(), static_cast<int32_t>(guns.size())};
    gEdClass.profilePicture = kProfile;
    screen_.Clear();
    EdBriefDrawBand(mounts, 2, c.layout, false);
    for (const Pixel& px : c.expected)
      EXPECT_EQ(screen_.Pixel(px.x, kBandTop + px.y), px.colour) << px.x << "," << px.y;
  }
  gEdBriefFiles.profiles = {};
  gEdBriefFiles.guns = {};
}

}  // namespace
