// The scenario builder refuses a task force that the computer could only
// sail to the map's corner: a SURFACE ATTACK force needs its route, a force
// that works at a base needs that base.

#include <gtest/gtest.h>

#include <string>

#include <yaml-cpp/yaml.h>

#include "core/world/db.h"
#include "platform/mem.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tools/scenbuild/scenbuild.h"

namespace {

// One Mediterranean battle whose only task force takes the given lines.
std::string Source(const std::string& taskForceLines) {
  // The caller's lines land between the force's position and its ships, so they need six spaces of
  // indent and a closing newline to stay keys of the same task force. An empty string leaves it
  // with no mission, route or target base. BENGHAZI is the only base defined here for a
  // target_base to name.
  return "theatre: MEDITERRANEAN\n"
         "description: [\"A TEST\"]\n"
         "start: \"1940-07-19 07:20\"\n"
         "end: \"1940-07-19 12:00\"\n"
         "weather: {force: 3, cloud: CLEAR, direction: 320, speed: 10}\n"
         "bases:\n"
         "  - {name: BENGHAZI, nation: ITALIAN, troops: 2000, supplies: 4000, fuel: 20000}\n"
         "allies:\n"
         "  task_forces:\n"
         "    - name: \"FORCE\"\n"
         "      speed: 20\n"
         "      heading: 80\n"
         "      at: [23.38, 35.82]\n" +
         taskForceLines +
         "      ships:\n"
         "        - {class: Leander, name: SYDNEY}\n";
}

class ScenbuildTest : public ::testing::Test {
 protected:
  // inGameFolder_ is a member, so it is already constructed when the three loads run here and
  // lasts until after TearDown.
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    DbLoadShips();
    DbLoadAircraft();
    DbLoadWeapons();
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  support::InGameFolder inGameFolder_;
};

TEST_F(ScenbuildTest, ATaskForceMustHaveSomewhereToSail) {
  struct Case {
    const char* what;
    std::string lines;
    const char* refusal;  // nullptr: built
  };
  const std::string route = "      route: [[23.70, 35.90]]\n";
  // Two cases give a mission the wrong kind of destination: a target base does not excuse SURFACE
  // ATTACK from its route, nor a route TRANSPORT from its base.
  const Case cases[] = {
      {"the default mission without a route", "", "needs a route"},
      {"SURFACE ATTACK with only a target base", "      mission: SURFACE ATTACK\n      target_base: BENGHAZI\n",
       "needs a route"},
      {"SURFACE ATTACK with a route", "      mission: SURFACE ATTACK\n" + route, nullptr},
      {"TRANSPORT with only a route", "      mission: TRANSPORT\n" + route, "needs a target_base"},
      {"BOMBARD without a base", "      mission: BOMBARD\n", "needs a target_base"},
      {"DEFEND BASE without a base", "      mission: DEFEND BASE\n", "needs a target_base"},
      {"BOMBARD with its base", "      mission: BOMBARD\n      target_base: BENGHAZI\n", nullptr},
      {"CARRIER OPS, which picks its own areas", "      mission: CARRIER OPS\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const YAML::Node source = YAML::Load(Source(c.lines));
    if (c.refusal == nullptr) {
      EXPECT_NO_THROW(scenbuild::Assemble(source));
      continue;
    }
    try {
      scenbuild::Assemble(source);
      // Reached only when Assemble throws nothing. ADD_FAILURE records the failure and carries on,
      // so the handler below is not entered.
      ADD_FAILURE() << "built";
    } catch (const scenbuild::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
      // The message has to name the force as well, so that the entry can be found in a source with
      // several.
      EXPECT_NE(std::string(e.what()).find("task force FORCE"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
