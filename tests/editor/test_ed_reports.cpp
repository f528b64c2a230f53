// The REPORTS lists of the side being edited and what a pick selects; the
// hot keys and the option words.
#include <cstring>
#include <string>

#include "core/files.h"
#include "editor/ed_class.h"
#include "editor/ed_input.h"
#include "editor/ed_main.h"
#include "editor/ed_report.h"
#include "editor/ed_screen.h"
#include "tests/editor/ed_fixture.h"

namespace {

class EdReportTest : public edtest::EdTest {
 protected:
  void SetUp() override {
    EdTest::SetUp();
    // The map is chosen before the reset, which fills the base list from it; MALTA can be looked
    // up only afterwards.
    gEdMapId = THEATRE_MEDITERRANEAN;
    EdScenarioReset();
    malta_ = Base("MALTA");
    ASSERT_NE(malta_, -1);
    gEdTail.bases[malta_].state = 0;
    gEdSide = 1;
    AddShip(0, -1, malta_, 3);   // arrives at MALTA after 3 days
    AddShip(1, 2, -1, -1);       // in the task force of slot 2
    AddShip(2, -1, -1, 0);       // in port, but with no base
    AddShip(3, 0, -1, -1);       // flagship of slot 0
    // Slots 0 to 3, both ends included: the four ships added above.
    gEdSideRange[1][0] = 0;
    gEdSideRange[1][1] = 3;
    // Slots 0 and 2 are used and slot 1 stays free, so a row number and a slot number differ from
    // the second row on.
    Flagship(0, "FORCE H", 3);
    Flagship(2, "FORCE K", 1);
    // Request and screen start out equal, so a changed request can only come from the pick under
    // test.
    gEdScreenRequest = gEdScreen = EDSCREEN_BASE;
  }
  // Finds a base by its exact name, or gives -1. The index also serves as the row number in the
  // BASES report.
  static int32_t Base(const char* name) {
    for (int32_t b = 0; b < gEdTail.baseCount; ++b) {
      if (std::strcmp(gEdTail.bases[b].name, name) == 0) return b;
    }
    return -1;
  }
  // Class and name come from the roster entry with the same number as the slot, so Type and Name
  // can work out the expected text from the slot alone.
  void AddShip(int32_t slot, int16_t tf, int32_t base, int16_t delay) {
    const ShipNameEntry& e = gEdShipNames[1][slot];
    ScenarioShip s = gEdShips[1][slot];
    s.shipClass = static_cast<int16_t>(e.shipClass);
    std::memcpy(s.name, e.name, sizeof s.name);
    s.taskForce = tf;
    s.base = static_cast<int8_t>(base);
    s.arrivalDelay = delay;
    gEdShips[1][slot] = s;
  }
  void Flagship(int32_t tf, const char* name, int16_t ship) {
    TaskForce t = gEdTail.taskForces[1][tf];
    std::snprintf(t.name, sizeof t.name, "%s", name);
    t.flagship = ship;
    gEdTail.taskForces[1][tf] = t;
  }
  static std::string Name(int32_t slot) { return gEdShips[1][slot].name; }
  static std::string Type(int32_t slot) { return EdTypeAbbrev(EdClassType(gEdShips[1][slot].shipClass)); }
  int32_t malta_ = -1;
};

TEST_F(EdReportTest, ArrivalsListOnlyTheShipsStillToComeWithTheirDelay) {
  // Only slot 0 has a delay above zero. Slot 2, with 0, has arrived, and the two at sea carry -1.
  ASSERT_EQ(EdReportBuild(EDREPORT_ARRIVALS), 1);
  // This list is read from gFileNames, while the other reports here fill gEdReportRows.
  EXPECT_EQ(std::string(gFileNames[0]), "3     " + Type(0) + " " + Name(0));
}

TEST_F(EdReportTest, ShipRowsSayWhereEachShipIs) {
  ASSERT_EQ(EdReportBuild(EDREPORT_SHIPS), 4);
  const std::string rows[4] = {gEdReportRows[0], gEdReportRows[1], gEdReportRows[2], gEdReportRows[3]};
  EXPECT_EQ(rows[0].find(Type(0) + " " + Name(0)), 0u);
  EXPECT_NE(rows[0].find("MALTA in 3 days"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("in TF FORCE K"), std::string::npos) << rows[1];
  // The ship has no base, so the row ends in the blank that would stand before its name; the tail
  // compared is eight characters with that blank.
  EXPECT_EQ(rows[2].substr(rows[2].size() - 8), "in port ") << rows[2];
  EdReportPick(EDREPORT_SHIPS, 1);
  EXPECT_EQ(gEdShip, 1);
  // Picking a ship also selects its task force, here slot 2.
  EXPECT_EQ(gEdTf, 2);
  EXPECT_EQ(gEdScreenRequest, EDSCREEN_SHIP);
}

TEST_F(EdReportTest, TaskForceRowsSkipFreeSlotsAndAPickSelectsTheSlot) {
  ASSERT_EQ(EdReportBuild(EDREPORT_TASK_FORCES), 2);
  // The name is followed directly by the flagship's type, with no blank between the two columns.
  EXPECT_EQ(std::string(gEdReportRows[1]), "FORCE K" + Type(1) + " " + Name(1));
  EdReportPick(EDREPORT_TASK_FORCES, 1);
  // Row 1 leads to slot 2, since the free slot 1 has no row; the flagship, ship 1, is selected
  // with it.
  EXPECT_EQ(gEdTf, 2);
  EXPECT_EQ(gEdShip, 1);
  EXPECT_EQ(gEdScreenRequest, EDSCREEN_TF);
}

TEST_F(EdReportTest, BaseRowsShowTheirStateAndAPickOfTheOtherSideSwitchesSides) {
  // The list covers the bases of both sides in their stored order, which is why malta_ and naples
  // index the rows directly.
  ASSERT_EQ(EdReportBuild(EDREPORT_BASES), EdBaseCount());
  EXPECT_NE(std::string(gEdReportRows[malta_]).find("MALTAACTIVE:ALLIED"), std::string::npos);
  const int32_t naples = Base("NAPLES");
  ASSERT_NE(naples, -1);
  EXPECT_NE(std::string(gEdReportRows[naples]).find("INACTIVEAXIS"), std::string::npos);
  EdReportPick(EDREPORT_BASES, naples);
  EXPECT_EQ(gEdSide, 0);
  EXPECT_EQ(gEdBase, naples);
  // Ship and task-force numbers count within a side, so the old selection means nothing once side
  // 0 is current.
  EXPECT_EQ(gEdShip, -1);
  EXPECT_EQ(gEdTf, -1);
  // The BASE screen is the one shown: it is built again.
  EXPECT_EQ(gEdScreen, -1);
}

TEST(EdOptions, OnlyTheWholeWordsInAnyCaseSwitch) {
  const struct {
    const char* word;
    uint8_t music, sound;
    int32_t overlay;
  } cases[] = {
      {"nomusic", 0, 1, 0}, {"NoSound", 1, 0, 0}, {"xov", 1, 1, -1},
      {"-NOMUSIC", 1, 1, 0}, {"NOMUSICS", 1, 1, 0}, {"tessmark", 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // The three switches are set afresh for each word, so that an earlier word cannot pass for the
    // effect of this one.
    gEdMusicOn = gEdSoundOn = 1;
    gEdOverlay = 0;
    // The words are passed as writable char pointers, so the literal is copied into a buffer
    // first.
    char word[16];
    std::snprintf(word, sizeof word, "%s", c.word);
    char* words[] = {word};
    EdParseOptions(1, words);
    EXPECT_EQ(gEdMusicOn, c.music);
    EXPECT_EQ(gEdSoundOn, c.sound);
    EXPECT_EQ(gEdOverlay, c.overlay);
  }
}

TEST(EdHotKeys, ScreenKeysOnlyAskAndAPlotPromptPassesEverythingOn) {
  gEdScreenRequest = gEdScreen = EDSCREEN_BASE;
  gEdPlotPrompt = 0;
  // A return of 0 means the key was used up; a key passed on comes back unchanged.
  EXPECT_EQ(EdHotKeys(0x13C), 0);  // F2
  EXPECT_EQ(EdHotKeys(0x13D), 0);  // F3 in the same frame: the last wins
  EXPECT_EQ(gEdScreenRequest, EDSCREEN_SHIP);
  // A key only sets the request; the screen shown stays as it is.
  EXPECT_EQ(gEdScreen, EDSCREEN_BASE);
  EXPECT_EQ(EdHotKeys(0x15E), 0x15E);  // Ctrl-F1 asks and passes on
  EXPECT_EQ(gEdScreenRequest, EDSCREEN_BRIEF_SHIPS);
  EXPECT_EQ(EdHotKeys('q'), 'q');

  // While a plot prompt is open, even screen keys come back unchanged and leave the request alone.
  gEdPlotPrompt = 1;
  gEdScreenRequest = EDSCREEN_TF;
  EXPECT_EQ(EdHotKeys(0x13B), 0x13B);  // F1
  EXPECT_EQ(EdHotKeys(0x11F), 0x11F);  // Alt-S
  EXPECT_EQ(gEdScreenRequest, EDSCREEN_TF);
  gEdPlotPrompt = 0;
}

TEST(EdHotKeys, CtrlF10TogglesTheOverlayAndRebuildsTheScreen) {
  for (const int32_t start : {0, -1}) {
    SCOPED_TRACE(start);
    gEdOverlay = start;
    gEdScreen = EDSCREEN_BASE;
    EXPECT_EQ(EdHotKeys(0x167), 0x167);
    // One press must flip the state from either start: 0 becomes nonzero and -1 becomes 0. The
    // second press must restore the very value, so switching on gives -1.
    EXPECT_EQ(gEdOverlay != 0, start == 0);
    EXPECT_EQ(gEdScreen, -1);
    EdHotKeys(0x167);
    EXPECT_EQ(gEdOverlay, start);
  }
}

}  // namespace

namespace {

TEST(EdTitle, TheSlideshowCyclesItsPicturesWithTheirTimes) {
  const struct {
    const char* picture;
    int32_t seconds;
  } cycle[] = {{".\\ART\\TITLE.PCX", 10},    {".\\ART\\WRAPPER2.PCX", 10}, {".\\ART\\WRAPPER3.PCX", 10},
               {".\\ART\\WRAPPER4.PCX", 10}, {".\\ART\\CREDITS2.PCX", 20}, {".\\ART\\WRAPPER1.PCX", 10}};
  int32_t seconds = 10;
  // A second round shows that asking again for the same pictures gives the same answers.
  for (int32_t round = 0; round < 2; ++round) {
    for (int32_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_STREQ(EdSlidePicture(i), cycle[i].picture);
      // The last time is handed back in, since one picture takes over the time of its predecessor;
      // in this cycle WRAPPER4 gets the 10 of WRAPPER3.
      seconds = EdSlideSeconds(i, seconds);
      EXPECT_EQ(seconds, cycle[i].seconds);
    }
  }
  // WRAPPER4 keeps the time of the picture before it, whatever that was.
  EXPECT_EQ(EdSlideSeconds(3, 20), 20);
  // Past the last picture there is a null, not a wrap to the first; going round is left to the
  // caller.
  EXPECT_EQ(EdSlidePicture(6), nullptr);
}

}  // namespace
