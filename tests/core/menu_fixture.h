// The world of the menu and new-game tests: the dialog tests' scripted host
// (input events fed to the queue as the program waits, virtual time) with a
// palette and a frame wait for the fades, in a fresh game folder that the
// test fills with the files the menus list. Game data (databases, theatre
// maps) come from the built game folder when a test links it in.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/snd.h"
#include "core/world/db.h"
#include "core/world/geo_land.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "tests/support/db_fixture.h"
#include "tests/support/dlg_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/temp_dir.h"

namespace menutest {

inline uint8_t* Palette() {
  static uint8_t palette[768];
  return palette;
}

// Where a control lies on the screen: the middle of a rectangle of the
// dialog, a button or item (15 pixels high) from its top-left corner.
inline int32_t ScreenX(const Dialog& d, int32_t x, int32_t width) { return d.x + x + width / 2; }
inline int32_t ScreenY(const Dialog& d, int32_t y) { return d.y + y + 7; }

class MenuTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    gVidTable.waitFrame = [] { return int32_t{0}; };
    gVidTable.getColour = [](int32_t i, uint8_t* rgb) {
      for (int k = 0; k < 3; ++k) rgb[k] = Palette()[3 * i + k];
      return int32_t{0};
    };
    gVidTable.setColour = [](int32_t i, const uint8_t* rgb) {
      for (int k = 0; k < 3; ++k) Palette()[3 * i + k] = rgb[k];
      return int32_t{0};
    };
    host_.table.consoleWrite = [](const char* text, int32_t n) { std::fwrite(text, 1, n, stdout); };
    host_.table.exitProcess = [](int32_t status) { std::exit(status); };
    gSoundOn = 0;
    previous_ = std::filesystem::current_path();
    temp_.emplace("corvane-menu");
    ASSERT_FALSE(temp_->Path().empty());
    dir_ = temp_->Path();
    std::filesystem::create_directory(dir_ / "SAVE");
    std::filesystem::create_directory(dir_ / "SCENARIO");
    std::filesystem::create_directory(dir_ / "ART");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    if (dataLoaded_) {
      ShipFreeAllArrays();
      dbfix::DisarmExitGuard();
    }
    std::filesystem::current_path(previous_);
    temp_.reset();
    gSoundOn = 1;
    DlgFixture::TearDown();
  }

  void Touch(const std::string& relative, const std::vector<uint8_t>& bytes = {}) {
    std::ofstream out(dir_ / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A shipped scenario of the built game folder, copied under its name.
  void CopyShipped(const std::string& name) {
    std::filesystem::copy_file(support::GameFile("SCENARIO/" + name), dir_ / "SCENARIO" / name);
  }
  // A one-pixel picture of colour `colour` whose palette entry 1 is grey.
  void Picture(const std::string& name, uint8_t colour) {
    std::vector<uint8_t> bytes(PCX_HEADER_BYTES, 0);
    bytes[0] = 10;
    bytes[3] = 8;
    bytes[65] = 1;
    bytes[66] = 1;
    bytes.push_back(colour);
    std::vector<uint8_t> palette(PCX_PALETTE_BYTES, 0);
    palette[3] = palette[4] = palette[5] = 128;
    bytes.insert(bytes.end(), palette.begin(), palette.end());
    Touch("ART/" + name, bytes);
  }
  // The databases and theatre maps of the built game folder, for loading
  // scenarios.
  void LinkGameData() {
    std::filesystem::create_directory_symlink(support::GameFile("DATA"), dir_ / "DATA");
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    gLandMapRuns = nullptr;
    gPathGridBlock = nullptr;
    WorldClear();
    dataLoaded_ = true;
  }

  // Scripted clicks on a dialog's controls.
  void ClickAt(const Dialog& d, int32_t x, int32_t y, int32_t width) {
    script().Click(ScreenX(d, x, width), ScreenY(d, y));
  }

  std::optional<support::TempDir> temp_;
  std::filesystem::path previous_;
  std::filesystem::path dir_;
  bool dataLoaded_ = false;
};

}  // namespace menutest
