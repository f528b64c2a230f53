// The station tests' world: the built game folder as the working directory,
// the MATAPAN scenario loaded afresh for each test with the instruments'
// fonts and sprites, a
// headless host whose clock moves at every poll and whose left button the
// test holds, and the screen drawn into a back buffer nobody presents.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/scen_load.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/world/shiparrays.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "core/world/db.h"
#include "core/world/scen.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"

class StationWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.assign(640 * 480, 0);
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    gBackBuffer = {screen_.data(), 639, 479, 0, 0};
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    gFontTiny = ResLoadFont(".\\DATA\\TINY.FNT");
    gFontDigits = ResLoadFont(".\\DATA\\DIGITS.FNT");
    gFontHeading = ResLoadFont(".\\DATA\\HEADING.FNT");
    gSprites = ResLoadShapeBank(".\\DATA\\SPRITES.SHP");
    ASSERT_EQ(UiLoadGuiResources(), -1);
    GameBuildColourTables(255);
    DbLoadAll();
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\MATAPAN.SCN");
    gPlayerSide = 0;
    ASSERT_EQ(ScenLoad(), 0);
    session_.host.table.mouseButtons = [] { return LeftHeld() ? int32_t{1} : int32_t{0}; };
    LeftHeld() = false;
    gMouse.screen = nullptr;  // the cursor measures the 640 x 480 screen
    gHoldFlags = 1;
    gPassPhase = 1;
    gStationCurrent = -1;  // entering without the fades of a station change
  }

  // The ships' arrays live in this fixture's arena: later tests must not
  // find them.
  void TearDown() override {
    ShipFreeAllArrays();
    WorldClear();
    for (const Font** f : {&gFontTiny, &gFontDigits, &gFontHeading, &gFontS, &gFontL, &gFontM, &gFont1}) {
      KitFree(const_cast<Font*>(*f));
      *f = nullptr;
    }
    for (const ShapeBank** b : {&gSprites, &gGuiSprites}) {
      KitFree(const_cast<ShapeBank*>(*b));
      *b = nullptr;
    }
  }

  static bool& LeftHeld() {
    static bool held = false;
    return held;
  }

  // The first ship of the player's side with at least `mounts` torpedo mounts.
  static int16_t ShipWithMounts(int32_t mounts) {
    for (int16_t i = gOwnShipRange[0]; i >= 0 && i <= gOwnShipRange[1]; ++i) {
      const int8_t status = gShips[i].status;
    if ((status == SHIPSTATUS_ACTIVE || status == SHIPSTATUS_OPERATIONAL) && gShipTorpMounts[i] != nullptr && gShipTorpMountCount[i] >= mounts)
        return i;
    }
    return -1;
  }

  // The pointer where a real mouse would hold it (the repeats post there).
  static void PointerAt(int32_t x, int32_t y) {
    gMouse.x = static_cast<int16_t>(x);
    gMouse.y = static_cast<int16_t>(y);
  }

  static InputEvent Mouse(int32_t kind, int32_t x, int32_t y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  }

  support::InGameFolder folder_;
  support::HeadlessSession session_;
  std::vector<uint8_t> screen_;
};
