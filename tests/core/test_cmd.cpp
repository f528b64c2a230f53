// The menu commands: the layout of every dialog, the station commands'
// tests and notices, and commands driven through the event queue as a
// player would use them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cmd.h"
#include "core/game.h"
#include "core/msg.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/ui_common.h"
#include "tests/support/dialog_layout.h"
#include "tests/support/gui_fixture.h"

namespace {

// The logEvent hook is a lambda without captures and cannot reach the fixture, so the log is a
// function's static. It outlives each test, which is why SetUp clears it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A click in the middle of a button or radio item at (x, y) of the dialog.
struct At {
  // Held by reference, so the dialog's position is read when the click is queued. The default
  // width of 20 suits radio items; buttons give their own.
  const Dialog& d;
  int32_t x, y, width = 20;
};

// Commands run their dialogs to the end before they return, so a test queues its clicks and keys
// first and calls the command afterwards. Sound, music and voice start switched off, and the
// ship's bridge is the requested station.
class CmdTest : public guitest::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    host_.table.logEvent = [](const char* kind, const char* text) { Log().push_back(std::string(kind) + " " + text); };
    host_.table.consoleWrite = [](const char*, int32_t) {};
    // Really ends the process, so that the exit test can see the status in its child process.
    host_.table.exitProcess = [](int32_t status) { std::exit(status); };
    Log().clear();
    WorldClear();
    gSoundOn = 0;  // effects would go to a sound library that is not started
    gMusicOn = 0;
    gVoiceOn = 0;
    gHoldFlags = 0;
    gStationRequested = gStationCurrent = STATION_SHIP_BRIDGE;
    gSessionState = SESSION_PLAYING;
    PaintScreen(7);
  }
  // Half the width and 7 rows down is the middle of a control 15 pixels high. CONTINUE, at x 131
  // and 66 wide, is clicked at x 164 of its box.
  void Click(const At& a) { script().Click(a.d.x + a.x + a.width / 2, a.d.y + a.y + 7); }
  // The notice box's CONTINUE.
  void ClickContinue() { Click({gMsgBoxDialog, 131, 105, 66}); }
};

TEST_F(CmdTest, EveryDialogFitsTheScreenAndItsFrames) {
  const struct {
    Dialog* dialog;
    const char* name;
  } dialogs[] = {{&gCreditsDialog, "CREDITS"},      {&gExitDialog, "EXIT TO DOS"},
                 {&gQuitDialog, "QUIT SCENARIO ?"}, {&gSoundDialog, "SOUND CONTROL"},
                 {&gMessagesDialog, "MESSAGES"},    {&gGameSpeedDialog, "GAME SPEED"},
                 {&gMemoryDialog, "MEMORY"},        {&gOptionsDialog, "GAME OPTIONS"},
                 {&gViewControlDialog, "VIEW CONTROL"}, {&gSideTextDialog, "DESCRIPTION"}};
  for (const auto& d : dialogs) layouttest::CheckDialogLayout(d.dialog, d.name);
}

TEST_F(CmdTest, RefusedStationCommandsShowTheirNoticeAndChangeNothing) {
  // A type of -1 marks a missing weapon and 255 an empty aircraft slot, so ship 0 and base 1 have
  // nothing to offer any command.
  gShips[0].mainGunType = -1;
  gShips[0].secondaryGunType = -1;
  gShips[0].torpedoType = -1;
  gShips[0].aircraft[0].type = 255;
  gBases[1].aircraft[0].type = 255;
  const struct {
    void (*command)();
    int16_t ship;
    int32_t unit;
    const char* notice;
  } cases[] = {
      {CmdFlagBridge, 0, -1, "Current ship is not part of a Task Force."},
      {CmdMainGuns, 0, 0, "Current ship has no Main Guns"},
      {CmdMainGuns, -1, 0, "Current ship has no Main Guns"},
      {CmdSecGuns, 0, 0, "Current ship has no Secondary Guns"},
      {CmdTorpedo, 0, 0, "Current ship has no Torpedoes"},
      {CmdAirOps, 0, 0, "Current Base/Ship has no aircraft."},
      {CmdAirOps, 0, kUnitBaseFirst + 1, "Current Base/Ship has no aircraft."},
      {CmdAirOps, -1, kUnitShipFirst, "Current Base/Ship has no aircraft."},
  };
  // Each command has to leave the requested station alone and log exactly one notice. The cases
  // with ship -1 show that having no current ship is refused with the same words as having no such
  // weapon.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    Log().clear();
    gCurrentShip = c.ship;
    gCurrentUnit = c.unit;
    // Queued before the command, because the notice box waits for it inside the call.
    ClickContinue();
    c.command();
    EXPECT_EQ(gStationRequested, STATION_SHIP_BRIDGE);
    // The notice fills only the middle one of three lines. The empty first line gives the two
    // spaces before the bar, the empty last one the trailing bar.
    EXPECT_EQ(Log(), std::vector<std::string>{std::string("notice  | ") + c.notice + " | "});
  }
}

TEST_F(CmdTest, StationCommandsRequestTheirStation) {
  gShips[0].mainGunType = 0;
  gShips[0].secondaryGunType = 1;
  gShips[0].torpedoType = 0;
  // The ship has no aircraft and base 2 has some, so the air operations case passes only if the
  // base is the one looked at.
  gShips[0].aircraft[0].type = 255;
  gBases[2].aircraft[0].type = 3;
  gCurrentShip = 0;
  gCurrentUnit = 0;
  const struct {
    void (*command)();
    int32_t unit;
    int8_t station;
  } cases[] = {
      {CmdFlagBridge, 0, STATION_FLAG_BRIDGE}, {CmdShipBridge, -1, STATION_SHIP_BRIDGE},
      {CmdMainGuns, 0, STATION_MAIN_GUNS},     {CmdSecGuns, 0, STATION_SEC_GUNS},
      {CmdTorpedo, 0, STATION_TORPEDO},        {CmdDamage, 0, STATION_DAMAGE},
      {CmdLookout, 0, STATION_LOOKOUT},
      // A base unit tests the base's aircraft, not the current ship's.
      {CmdAirOps, kUnitBaseFirst + 2, STATION_AIR_OPS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.station));
    // Set back each time, so a request left by the case before cannot pass for this one's.
    gStationRequested = STATION_SHIP_BRIDGE;
    gCurrentUnit = c.unit;
    c.command();
    EXPECT_EQ(gStationRequested, c.station);
  }
  // Air operations already requested: a refusal shows nothing.
  gCurrentUnit = 0;
  gStationRequested = STATION_AIR_OPS;
  CmdAirOps();
  EXPECT_TRUE(Log().empty());
  // VICTORY remembers where the review returns to.
  gStationRequested = STATION_DAMAGE;
  CmdVictory();
  EXPECT_EQ(gStationPrevious, STATION_DAMAGE);
  EXPECT_EQ(gStationRequested, STATION_REVIEW);
}

TEST_F(CmdTest, PauseTogglesThePauseAndEndsTheOtherHolds) {
  const struct {
    // The lowest bit is the pause and the higher ones are other holds, which are dropped in every
    // case. An even value therefore becomes 1 and an odd one 0: 2 gives 1, 3 gives 0.
    int8_t before, after;
  } cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {7, 0}};
  for (const auto& c : cases) {
    gHoldFlags = c.before;
    // Set again for each case, since every call is expected to clear it.
    gContactPause = 1;
    CmdPause();
    EXPECT_EQ(gHoldFlags, c.after) << int(c.before);
    EXPECT_EQ(gContactPause, 0);
  }
  // Not while a briefing is requested.
  for (int8_t s = STATION_BRIEF_SHIPS; s <= STATION_BRIEF_TORPS; ++s) {
    gStationRequested = s;
    gHoldFlags = 0;
    CmdPause();
    EXPECT_EQ(gHoldFlags, 0);
  }
}

TEST_F(CmdTest, QuitEndsTheGameOrLeavesTheReview) {
  // The same dialog serves both stages: YES ends a game in play, and once the game is over it
  // leaves the review.
  const At yes{gQuitDialog, 60, 40, 80}, no{gQuitDialog, 170, 40, 80};
  Click(no);
  CmdQuit();
  EXPECT_EQ(gSessionState, SESSION_PLAYING);
  Click(yes);
  CmdQuit();
  EXPECT_EQ(gSessionState, SESSION_GAME_OVER);
  // The low byte of the key code is the character, 0x79 for y.
  script().Key(0x1579);  // y
  CmdQuit();
  EXPECT_EQ(gSessionState, SESSION_LEAVE_REVIEW);
}

TEST_F(CmdTest, ExitToDosEndsTheProgramOnYesOnly) {
  // Answered with no, the command has to return; if it ended the process here, the whole test run
  // would stop.
  script().Key(0x316E);  // n
  CmdExitToDos();
  // The statement runs in a child process. The Y key is queued inside it, so the parent's script
  // is left without an unused step.
  EXPECT_EXIT(
      {
        script().Key(0x1559);  // Y
        CmdExitToDos();
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(CmdTest, SoundOffTurnsSpokenReportsOff) {
  gSoundOn = 1;
  gVoiceOn = 1;
  Click({gSoundDialog, 28, 75});  // SOUND: OFF
  Click({gSoundDialog, 101, 100, 58});
  CmdSound();
  EXPECT_EQ(gSoundOn, 0);
  // Nobody clicked the voice setting: switching the sound off has to clear it as well.
  EXPECT_EQ(gVoiceOn, 0);
  EXPECT_EQ(gMusicOn, 0);
}

TEST_F(CmdTest, GameSpeedSetsTheTimeLevel) {
  // Starts from a level other than the expected 3, so the click has to make the change.
  gTimeLevel = 0;
  Click({gGameSpeedDialog, 38, 70});  // A
  Click({gGameSpeedDialog, 26, 102, 58});
  CmdTime();
  EXPECT_EQ(gTimeLevel, 3);
}

TEST_F(CmdTest, MessagesKeepOnOkAndComeBackOnCancel) {
  gMsgOptions = {0, -1, 4};
  Click({gMessagesDialog, 26, 76});   // PAUSE: ON
  Click({gMessagesDialog, 111, 61});  // SOUND: OFF
  Click({gMessagesDialog, 24, 137, 58});
  CmdMessages();
  EXPECT_EQ(gMsgOptions.pause, 0);
  EXPECT_EQ(gMsgOptions.sound, -1);
  EXPECT_EQ(gMsgOptions.delay, 4);
  Click({gMessagesDialog, 26, 76});
  Click({gMessagesDialog, 111, 61});
  Click({gMessagesDialog, 105, 137, 58});
  CmdMessages();
  EXPECT_EQ(gMsgOptions.pause, -1);
  EXPECT_EQ(gMsgOptions.sound, 0);
  EXPECT_EQ(gMsgOptions.delay, 4);
}

TEST_F(CmdTest, DelayStepsStayWithinOneToNine) {
  // The ends hold, with 9 + 1 staying 9 and 1 - 1 staying 1. An empty field counts as below the
  // range, so even a step of 0 turns it into 1.
  const struct {
    const char* text;
    int32_t step;
    const char* after;
  } cases[] = {{"4", 1, "5"}, {"9", 1, "9"}, {"1", -1, "1"}, {"", 0, "1"}, {"7", 0, "7"}};
  for (const auto& c : cases) {
    std::strcpy(gCmdMsgDelayText, c.text);
    CmdMsgDelay(nullptr, c.step);
    EXPECT_STREQ(gCmdMsgDelayText, c.after) << c.text << " " << c.step;
  }
}

TEST_F(CmdTest, AutoCombatPutsEveryForceUnderTheComputer) {
  // Ship 0 gets only torpedo tubes, ship 1 only guns and a director, so each kind of control is
  // reached through a different ship.
  gShipCount = 2;
  GunMount mounts[2]{};
  GunDirector director{};
  TorpMount tubes{};
  // The global tables now point at locals of this test, which have to be taken out again before it
  // returns.
  gShipGunMounts[1] = mounts;
  gShipGunMountCount[1] = 2;
  gShipDirectors[1] = &director;
  gShipDirectorCount[1] = 1;
  gShipTorpMounts[0] = &tubes;
  gShipTorpMountCount[0] = 1;
  gGameOptions = {0, 1, 0, 0};
  gMsgOptions = {-1, -1, 5};
  std::memset(gShipAutoFlags, 0, sizeof gShipAutoFlags);
  Click({gOptionsDialog, 21, 115});  // AUTO COMBAT: ON
  Click({gOptionsDialog, 111, 45});  // COLLISION: ON
  Click({gOptionsDialog, 66, 155, 58});
  CmdOptions();
  EXPECT_EQ(gGameOptions.autoCombat, 1);
  EXPECT_EQ(gGameOptions.collision, 1);
  EXPECT_EQ(gGameOptions.aground, 1);
  EXPECT_EQ(gGameOptions.baseSearch, 0);
  // Nothing was clicked for the messages: turning auto combat on changes the pause from -1 to 0
  // and the delay from 5 to 1 by itself.
  EXPECT_EQ(gMsgOptions.pause, 0);
  EXPECT_EQ(gMsgOptions.delay, 1);
  EXPECT_EQ(gShipAutoFlags[0][0], 1);
  EXPECT_EQ(gShipAutoFlags[1][0], 1);
  // Ship 2 lies past the count of 2 and has to stay untouched.
  EXPECT_EQ(gShipAutoFlags[2][0], 0);
  EXPECT_EQ(mounts[0].control, 1);
  EXPECT_EQ(mounts[1].control, 1);
  EXPECT_EQ(director.acquisition, 1);
  EXPECT_EQ(tubes.control, 1);
  for (int32_t side = 0; side < kSideCount; ++side)
    for (int32_t tf = 0; tf < kTaskForcesPerSide; ++tf) EXPECT_EQ(gTaskForces[side][tf].computer, 1);
  EXPECT_EQ(gStationCurrent, -1);
  WorldClear();
  // Drops the pointers to the locals above, so that nothing later follows them once the stack
  // frame is gone.
  gShipGunMounts[1] = nullptr;
  gShipGunMountCount[1] = 0;
  gShipDirectors[1] = nullptr;
  gShipDirectorCount[1] = 0;
  gShipTorpMounts[0] = nullptr;
  gShipTorpMountCount[0] = 0;
  // The fixture's own SetUp does not set these options, so the test puts them back itself.
  gGameOptions = {0, 1, 0, 0};
}

TEST_F(CmdTest, MemoryShowsTheArenaAndTheMachine) {
  // The dialog's pixels as they are drawn, put on a screen to look at.
  static std::vector<uint8_t> shot;
  // Static, because the hook below has no captures and can reach only statics and globals.
  shot.assign(640 * 480, 7);
  gMemoryDialog.hook = [](View* view, Control*, int32_t, InputEvent*) {
    const Bitmap& b = *view->bitmap;
    // The bitmap stores its width and height less one, hence the inclusive bounds and the + 1 in
    // the row length.
    for (int32_t y = 0; y <= b.heightMinus1; ++y)
      for (int32_t x = 0; x <= b.widthMinus1; ++x)
        shot[(gMemoryDialog.y + y) * 640 + gMemoryDialog.x + x] = b.pixels[y * (b.widthMinus1 + 1) + x];
  };
  void* block = MemAlloc(1000);
  // Taken while the block is held and before the dialog runs, so the expected figures include this
  // allocation.
  const MemStats stats = MemGetStats();
  Click({gMemoryDialog, 66, 160, 78});
  CmdMemoryUse();
  // The dialog is a global, so a hook left in place would run for later tests too.
  gMemoryDialog.hook = nullptr;
  MemFree(block);
  const std::string expected[8] = {std::to_string(MemQueryFreeBytes()),
                                   std::to_string(stats.freeAtStart),
                                   std::to_string(stats.peakBytes),
                                   std::to_string(stats.bytesInUse),
                                   std::to_string(stats.peakBlocks),
                                   std::to_string(stats.blockCount),
                                   "0",
                                   "0"};
  // The text area is read as rows of 20 characters, each ending in its own terminator.
  for (int32_t row = 0; row < 8; ++row) EXPECT_EQ(std::string(gUiTextArea + 20 * row), expected[row]) << row;
  EXPECT_EQ(gDlgScratch[2], -1);
  guitest::WritePng("/tmp/h21_memory.png", shot);
}

TEST_F(CmdTest, NoticeBoxLogsItsThreeLinesAndWaitsForContinue) {
  ClickContinue();
  UiNoticeBox("GAME OVER", nullptr, "ONLY ONE SIDE HAS ACTIVE SHIPS.");
  // A null line is logged as an empty one between its bars.
  EXPECT_EQ(Log(), std::vector<std::string>{"notice GAME OVER |  | ONLY ONE SIDE HAS ACTIVE SHIPS."});
  // An empty script proves that the box took the click and did not return without waiting.
  EXPECT_TRUE(script().steps.empty());
  EXPECT_EQ(guitest::Sounds(), std::vector<int32_t>{7});
}

}  // namespace
