// The editor's records over the built game folder's data set: a fresh
// folder with the databases, maps and pictures linked in and an empty
// SCENARIO folder that the test fills, the editor's arena, its roster, and
// a new scenario on the first theatre.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/theatre.h"
#include "editor/ed_class.h"
#include "editor/ed_roster.h"
#include "editor/ed_scen.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"

namespace edtest {

class EdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    char templ[] = "/tmp/tessmark-test-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir_ = templ;
    const std::filesystem::path game(CORVANE_GAME_DIR);
    std::filesystem::create_directory_symlink(game / "DATA", dir_ / "DATA");
    std::filesystem::create_directory_symlink(game / "ART", dir_ / "ART");
    std::filesystem::create_directory(dir_ / "SCENARIO");
    std::filesystem::current_path(dir_);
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
    EdRosterBuild();
    CustSetDefaults();
    gEdSide = 0;
    gEdMapId = 0;
    EdScenarioReset();
  }
  void TearDown() override {
    dbfix::DisarmExitGuard();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  void CopyShipped(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(CORVANE_GAME_DIR) / "SCENARIO" / name,
                               dir_ / "SCENARIO" / name);
  }
  std::vector<uint8_t> Read(const std::string& relative) const {
    std::ifstream in(dir_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(dir_ / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

}  // namespace edtest
