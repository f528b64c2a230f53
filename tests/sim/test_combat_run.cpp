// A battle run through the session's own passes: two squadrons of the data
// set's classes (a battleship and two destroyers a side) on parallel courses
// 1,000,000 units apart in daylight, with the host log recorded; the ships
// are on automatic, so the computer's decisions steer both sides. The log
// must show the sinking of the current ship; the
// world, salvoes, hits, fires and floods; and two runs with one seed must
// give the same world and the same log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/db.h"
#include "core/world/shipinit.h"
#include "platform/host/host.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"
#include "tests/support/no_stations.h"
#include "tests/sim/combat_fixture.h"

namespace simtest {
namespace {

constexpr uint32_t kSeed = 1941;
constexpr int32_t kMaxSeconds = 3600;

std::vector<std::string>* gLog = nullptr;

struct RunResult {
  std::vector<std::string> log;
  std::vector<uint8_t> world;
  bool burned = false;
  bool flooded = false;
  int32_t fired = 0;
  int32_t hits = 0;
  int32_t sunk = 0;
};

class CombatRunTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    dbfix::ArmExitGuard();
    session_.host.table.logEvent = [](const char* kind, const char* text) {
      if (gLog != nullptr) gLog->push_back(std::string(kind) + " " + text);
    };
    HostBind(&session_.host.table);
    gSoundOn = 1;
  }

  void TearDown() override {
    gLog = nullptr;
    dbfix::DisarmExitGuard();
    for (int32_t i = 0; i < kShipArraySlots; ++i) ShipClearArrays(i);
    SimTest::TearDown();
  }

  // Builds the ship of the named class into the slot.
  static bool Build(int16_t slot, const char* cls, const char* name, int32_t x, int32_t y) {
    const size_t length = std::strlen(cls);
    for (int32_t c = 0; c < gShipClassCount; ++c) {
      ShipClearArrays(slot);
      if (!ShipInitFromClass(slot, c)) continue;
      Ship& s = gShips[slot];
      if (std::strncmp(s.name, cls, length) != 0 || s.name[length] != ' ') {
        ShipFreeArrays(slot);
        continue;
      }
      std::snprintf(s.name, sizeof s.name, "%s", name);
      s.status = SHIPSTATUS_ACTIVE;
      s.taskForce = -1;
      s.order = ORDER_NONE;
      s.orderTarget = -1;
      s.x = x;
      s.y = y;
      s.heading = s.orderedHeading = 0.0f;
      s.orderedSpeed = s.speed = 12;
      s.speedAccum = 12000;
      s.fuel = s.fuelCapacity;
      s.mainTarget = s.secondaryTarget = -1;
      std::memset(gShipAutoFlags[slot], 1, sizeof gShipAutoFlags[slot]);
      for (auto& plot : gShipPlots[slot]) plot = {-1, -1};
      ShipPlaced(slot);
      return true;
    }
    return false;
  }

  RunResult Run() {
    // The battle runs without the ship bridge's screen, which needs a host.
    const support::NoStationScreens noScreens;
    RunResult r;
    gLog = &r.log;
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    DbLoadAll();
    WorldClear();
    CustSetDefaults();
    CombatClearTables();
    SetSides(3, 3);
    const int32_t west = kCentreX - 500000;
    const int32_t east = kCentreX + 500000;
    EXPECT_TRUE(Build(0, "Littorio", "LITTORIO", west, kCentreY));
    EXPECT_TRUE(Build(1, "Soldati", "ALPINO", west, kCentreY - 150000));
    EXPECT_TRUE(Build(2, "Soldati", "FUCILIERE", west, kCentreY + 150000));
    EXPECT_TRUE(Build(3, "Queen Elizabeth", "WARSPITE", east, kCentreY));
    EXPECT_TRUE(Build(4, "J, K and N", "JERVIS", east, kCentreY - 150000));
    EXPECT_TRUE(Build(5, "J, K and N", "JANUS", east, kCentreY + 150000));
    gPlayerSide = 0;
    gDifficulty = 1;
    gCurrentShip = 0;
    gCurrentUnit = kUnitShipFirst;
    gOwnShipRange[0] = 0;
    gOwnShipRange[1] = 2;
    gEnemyShipRange[0] = 3;
    gEnemyShipRange[1] = 5;
    gClock = {0, 0, 10, 1, 3, 2};
    gWeather = {2, 0, 90.0f, 8};
    EnvSetDaylight();
    RandSeed(kSeed);
    gSessionState = SESSION_PLAYING;
    SessionBeginNew();
    gFirstSalvoPending = 1;

    const int32_t cells = [] {
      int32_t n = 0;
      for (int16_t i = 0; i < gShipCount; ++i)
        n += gShipGridDims[i][0] * gShipGridDims[i][1] * gShipGridDims[i][2];
      return n;
    }();
    EXPECT_GT(cells, 0);
    int32_t passes = 0;
    while (gSessionState == SESSION_PLAYING && passes < kMaxSeconds * kPassPhases) {
      gHoldFlags = 0;
      SessionPass();
      ++passes;
      for (int16_t i = 0; i < gShipCount; ++i) {
        const int32_t all = gShipGridDims[i][0] * gShipGridDims[i][1] * gShipGridDims[i][2];
        for (int32_t c = 0; c < all; ++c) {
          r.burned = r.burned || gShipCellStates[i][c].fire > 0;
          r.flooded = r.flooded || gShipCellStates[i][c].flooding > 0;
        }
      }
      r.sunk = static_cast<int32_t>(std::count_if(gShips, gShips + gShipCount, [](const Ship& s) {
        return s.status == SHIPSTATUS_SUNK;
      }));
      if (r.sunk > 0 && r.burned && r.flooded && passes % 600 == 0) break;
    }
    for (int16_t i = 0; i < gShipCount; ++i)
      for (const WeaponGroupStats& g : gShipWeaponStats[i]) {
        r.fired += g.fired;
        r.hits += g.hits;
      }
    const auto* p = reinterpret_cast<const uint8_t*>(gShips);
    r.world.assign(p, p + sizeof(Ship) * gShipCount);
    for (int16_t i = 0; i < gShipCount; ++i) {
      const auto* c = reinterpret_cast<const uint8_t*>(gShipCellStates[i]);
      r.world.insert(r.world.end(), c,
                     c + sizeof(CompartmentCell) * gShipGridDims[i][0] * gShipGridDims[i][1] * gShipGridDims[i][2]);
    }
    gLog = nullptr;
    ShipFreeAllArrays();
    return r;
  }

  static bool Logged(const RunResult& r, const std::string& line) {
    return std::find(r.log.begin(), r.log.end(), line) != r.log.end();
  }
  static bool LoggedEnding(const RunResult& r, const std::string& prefix, const std::string& end) {
    return std::any_of(r.log.begin(), r.log.end(), [&](const std::string& l) {
      return l.rfind(prefix, 0) == 0 && l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0;
    });
  }

  support::InGameFolder folder_;
  support::HeadlessSession session_;
};

TEST_F(CombatRunTest, TwoSquadronsFightTheSameBattleTwice) {
  const RunResult first = Run();
  // The player sees the enemy, and with one seed the enemy's battleship is
  // the first to go down. The sound library is not started here, so its effects are not
  // in the log, and the salvoes and hits are read from the statistics.
  EXPECT_TRUE(Logged(first, "notice ENEMY SPOTTED. |  | "));
  EXPECT_TRUE(LoggedEnding(first, "message ", " WARSPITE  HAS SUNK."));
  EXPECT_GT(first.fired, 0);
  EXPECT_GT(first.hits, 0);
  EXPECT_TRUE(first.burned);
  EXPECT_TRUE(first.flooded);
  EXPECT_GT(first.sunk, 0);

  const RunResult second = Run();
  EXPECT_TRUE(first.world == second.world);
  EXPECT_TRUE(first.log == second.log);
}

}  // namespace
}  // namespace simtest
