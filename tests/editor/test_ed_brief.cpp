// The editor's briefing screens over the shipped data set: the class shown
// on entry, the title with " CLASS", the files read on entry and given back
// on leaving, the aircraft screen's rows
// and heading, and the weapon pages of the side being edited.
#include <gtest/gtest.h>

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

}  // namespace
