// The damage-control tests' world: the GUI fixture with the game folder's
// station picture and bank, and one ship of the player's side whose grid the
// test lays out in rows of characters, one row of cells a string:
//   '#' hull (never drawn), '.' empty, 'E' engine room, 'B' boiler room,
//   'S' screw, 'T' turret (the next gun mount), 'M' magazine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "sim/dmg.h"
#include "stations/dcs.h"
#include "tests/support/gui_fixture.h"

namespace dcstest {

class DcsTest : public guitest::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    gScreenView = {&gBackBuffer, 0, 0, 639, 479};
    gCurView = &gScreenView;
    WorldClear();
    gShipCount = 1;
    gSideShipRange[0] = gSideShipRange[1] = 0;
    gPlayerSide = 0;
    gCurrentShip = 0;
    gStationCurrent = -1;
    gStationRequested = STATION_DAMAGE;
    gPassPhase = 0;
    gHoldFlags = 0;
    for (int32_t side = 0; side < CUST_SIDES; ++side) gCustomizer[CUST_DAMAGE_CONTROL][side] = 2;
    DcsSessionStart();
    Ship& s = gShips[0];
    s.type = SHIPTYPE_CA;
    s.status = SHIPSTATUS_ACTIVE;
    s.displacement = 10000;
    s.mainGunType = 0;
    for (auto& t : s.dcTeams) t = {kDcTeamReady, 0, 0};
    for (auto& p : s.pumps) p = {PUMP_READY, -1};
    gShipAutoFlags[0][kShipAutoDamageControl] = 0;
  }
  void TearDown() override {
    if (entered_) DcsLeave();
    for (int16_t* p : {&gShipGridDims[0][0], &gShipGridDims[0][1], &gShipGridDims[0][2]}) *p = 0;
    gShipCells[0] = gShipCellBounds[0] = nullptr;
    gShipCellStates[0] = nullptr;
    gShipGunMounts[0] = nullptr;
    gShipGunMountCount[0] = 0;
    GuiFixture::TearDown();
  }

  // Decks top first, each a list of rows (row 0 starboard, column 0 the bow).
  void Lay(const std::vector<std::vector<std::string>>& decks) {
    const int32_t d = static_cast<int32_t>(decks.size()), r = static_cast<int32_t>(decks[0].size());
    const int32_t c = static_cast<int32_t>(decks[0][0].size());
    contents_.clear();
    mounts_.clear();
    for (const auto& deck : decks) {
      for (const std::string& row : deck) {
        for (char ch : row) contents_.push_back(Code(ch));
      }
    }
    bounds_.assign(static_cast<size_t>((d + 1) * r * c), 0);
    cells_.assign(contents_.size(), CompartmentCell{});
    gShipGridDims[0][0] = static_cast<int16_t>(d);
    gShipGridDims[0][1] = static_cast<int16_t>(r);
    gShipGridDims[0][2] = static_cast<int16_t>(c);
    gShipCells[0] = contents_.data();
    gShipCellBounds[0] = bounds_.data();
    gShipCellStates[0] = cells_.data();
    gShipGunMounts[0] = mounts_.data();
    gShipGunMountCount[0] = static_cast<int16_t>(mounts_.size());
  }
  int32_t Cell(int32_t deck, int32_t row, int32_t column) const {
    return column + gShipGridDims[0][2] * (row + gShipGridDims[0][1] * deck);
  }
  CompartmentCell& At(int32_t cell) { return cells_[static_cast<size_t>(cell)]; }

  void Enter() {
    DcsEnter();
    entered_ = true;
  }
  uint8_t Pixel(int32_t x, int32_t y) const { return gBackBuffer.pixels[y * 640 + x]; }
  // The corner of a cell on the screen, as the grid lays the cells out.
  void Corner(int32_t cell, int32_t* x, int32_t* y) const {
    const int32_t r = gShipGridDims[0][1], c = gShipGridDims[0][2];
    const int32_t x0 = (639 - 31 * c) / 2;
    *x = x0 + 31 * (cell % c);
    *y = 20 + (cell / (r * c)) * (17 * r + 13) + 17 * (cell % (r * c) / c);
  }
  void Select(int32_t cell) {
    int32_t x = 0, y = 0;
    Corner(cell, &x, &y);
    InputEvent press = dlgtest::Press(x + 15, y + 8);
    DcsMouse(&press);
  }

  std::vector<int16_t> contents_, bounds_;
  std::vector<CompartmentCell> cells_;
  std::vector<GunMount> mounts_;
  bool entered_ = false;

 private:
  int16_t Code(char ch) {
    switch (ch) {
      case '#': return CELL_VOID;
      case 'E': return CELL_ENGINE;
      case 'B': return CELL_BOILER;
      case 'S': return CELL_SCREW;
      case 'M': return CELL_MAGAZINE;
      case 'T': {
        mounts_.push_back(GunMount{});
        mounts_.back().guns = 2;
        return static_cast<int16_t>(CELL_TURRET + mounts_.size() - 1);
      }
      default: return CELL_EMPTY;
    }
  }
};

}  // namespace dcstest
