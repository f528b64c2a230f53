// Simulation runs on the shipped scenarios of the built game folder: each
// battle is started as the main menu starts a new one, un-held at the top
// time level, and run pass by pass for one game hour with a fixed seed and
// no display. Two runs give the same world; both sides' ships move, the
// members of every task force keep their formation stations on the guide,
// and no ship ends up on land or off the playing area.
//
// Until the sighting pass exists nobody is ever in contact, so the ships
// stay in strategic movement; a second run of each battle puts every ship
// at sea into tactical movement first, so that the per-pass steering and
// the land look-ahead are run as well. The stations are measured in the
// strategic runs only: in tactical movement a slow ship's step (under 200
// units) is rounded to the 64-unit grid of its float position, so its
// course over the ground snaps to a few directions and a wing ship that
// must sail a slightly different course from its guide can hold a steady
// offset from its station for a long time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/scen_load.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"

namespace {

constexpr uint32_t kSeed = 20261;
constexpr int32_t kRunSeconds = 3600;
// Members are given this long to reach their stations from where the
// scenario put them before they are measured.
constexpr int32_t kSettleSeconds = 600;

// What one run leaves behind: the world records and what was measured.
struct RunResult {
  std::vector<uint8_t> ships, taskForces, clock, tracks;
  std::vector<Ship> start;
  int32_t stationChecks = 0;
  std::vector<std::string> offStation;
  int32_t worstStation = 0;
  std::string worstWhere;
  std::vector<std::string> onLand;
  std::vector<std::string> leftArea;
};

template <typename T>
std::vector<uint8_t> Bytes(const T& table) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&table);
  return {p, p + sizeof table};
}

int32_t GameSeconds(const GameClock& start) {
  const int32_t now = gClock.hour * 3600 + gClock.minute * 60 + gClock.second;
  int32_t then = start.hour * 3600 + start.minute * 60 + start.second;
  if (gClock.day != start.day) then -= 24 * 3600;
  return now - then;
}

bool AtSea(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }

bool OnLand(const Ship& s) {
  return GeoIsLand((s.x - kLandMapOrigin) / kLandCellSize, (s.y - kLandMapOrigin) / kLandCellSize) != 0;
}

// The point a member keeps station on: its offset from the guide, as the
// formation step places it, turned to the guide's heading.
void StationPoint(const TaskForce& tf, int16_t k, int32_t* x, int32_t* y) {
  const Ship& guide = gShips[tf.guide];
  const int32_t ox = gShips[k].stationX + gShips[tf.flagship].stationX - guide.stationX;
  const int32_t oy = gShips[k].stationY + gShips[tf.flagship].stationY - guide.stationY;
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(guide.heading, ox, oy, &dx, &dy);
  *x = guide.x + dx;
  *y = guide.y + dy;
}

// Seconds after which a task force's members are measured again once its
// guide holds a course: a line ahead follows the guide's wake, so the whole
// line must have passed the last turning point; then a minute to close up.
int32_t SettleAfterTurn(int16_t side, int16_t t) {
  const TaskForce& tf = gTaskForces[side][t];
  if (tf.formation != FORMATION_LINE_AHEAD) return 60;
  const int32_t step = std::max<int32_t>(ShipStepUnits(gShips[tf.guide].speed), 1);
  return TfCountActiveShips(side, t) * tf.spacing / (step * 3) + 60;
}


class ShippedRunTest : public ::testing::Test {
 protected:
  void SetUp() override { dbfix::ArmExitGuard(); }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  static std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("SCENARIO")) {
      if (entry.path().extension() == ".SCN") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Once a game minute, while its guide has held its course long enough,
  // every member in FORMATION must lie within its arrival radius (the
  // distance at which the order step counts a point as reached: 20 steps
  // at design speed in tactical movement, 180 in strategic) of its station.
  static void MeasureStations(int32_t second, int32_t* steadyFor, float* lastHeading, RunResult& r) {
    for (int16_t side = 0; side < kSideCount; ++side) {
      for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
        const TaskForce& tf = gTaskForces[side][t];
        const int16_t g = tf.guide;
        if (tf.flagship < 0 || tf.flagship >= kMaxShips || g < 0 || g >= kMaxShips) continue;
        const float h = gShips[g].heading;
        steadyFor[g] = h == lastHeading[g] ? steadyFor[g] + 1 : 0;
        lastHeading[g] = h;
        // Members of a guide on land are put on the flagship by the Part.
        if (second < kSettleSeconds || second % 60 != 0 || !AtSea(gShips[g]) || OnLand(gShips[g])) continue;
        if (steadyFor[g] < SettleAfterTurn(side, t)) continue;
        for (int16_t k = 0; k < gShipCount; ++k) {
          const Ship& s = gShips[k];
          if (k == g || ShipSide(k) != side || s.taskForce != t || !AtSea(s) || s.order != ORDER_FORMATION)
            continue;
          int32_t x = 0;
          int32_t y = 0;
          StationPoint(tf, k, &x, &y);
          const int32_t d = GeoDistApprox(x - s.x, y - s.y);
          ++r.stationChecks;
          const std::string where = std::string(s.name) + " of " + tf.name + " at second " + std::to_string(second);
          if (d > ShipArrivalRadius(k)) r.offStation.push_back(where + ": " + std::to_string(d));
          if (d > r.worstStation) {
            r.worstStation = d;
            r.worstWhere = where;
          }
        }
      }
    }
  }

  // Loads the battle as a new game of the main menu (side 0, intermediate)
  // and runs it one game hour.
  static RunResult Run(const std::string& name, bool tactical) {
    RunResult r;
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    DbLoadAll();
    gPlayerSide = 0;
    gDifficulty = 1;
    gUseScenarioSettings = 1;
    // The options and automation switches of a freshly started program;
    // the other tests of this executable change them.
    gGameOptions = {0, 1, 0, 0};
    std::memset(gShipAutoFlags, 0, sizeof gShipAutoFlags);
    // Loading a scenario should free every turning point of the track
    // history, but does not yet (LoadingAScenarioFreesTheTrackHistory):
    // without this the previous battle's points steer this one's ships.
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", name.c_str());
    if (ScenLoad() != 0) {
      ADD_FAILURE() << name << " did not load";
      return r;
    }
    RandSeed(kSeed);
    gSessionState = SESSION_PLAYING;
    SessionBeginNew();
    if (tactical) {
      for (int16_t k = 0; k < gShipCount; ++k) {
        if (gShips[k].status == SHIPSTATUS_OPERATIONAL) gShips[k].status = SHIPSTATUS_ACTIVE;
      }
    }
    r.start.assign(gShips, gShips + gShipCount);
    gTimeLevel = kTimeLevelMax;

    const GameClock start = gClock;
    float lastHeading[kMaxShips] = {};
    int32_t steadyFor[kMaxShips] = {};
    int32_t second = 0;
    while (gSessionState == SESSION_PLAYING && second < kRunSeconds) {
      // A notice or a message pause would hold the game for a player.
      gHoldFlags = 0;
      SessionPass();
      const int32_t now = GameSeconds(start);
      if (now == second) continue;
      second = now;
      if (!tactical) MeasureStations(second, steadyFor, lastHeading, r);
    }
    EXPECT_EQ(second, kRunSeconds) << "the session ended early";

    for (int16_t k = 0; k < gShipCount; ++k) {
      const Ship& s = gShips[k];
      if (!AtSea(s)) continue;
      if (OnLand(s)) r.onLand.push_back(s.name);
      if (s.x < kAreaMinX || s.x >= kAreaMaxX || s.y < kAreaMinY || s.y >= kAreaMaxY) r.leftArea.push_back(s.name);
    }
    r.ships = Bytes(gShips);
    r.taskForces = Bytes(gTaskForces);
    r.clock = Bytes(gClock);
    r.tracks = Bytes(gTrackHistory);
    ShipFreeAllArrays();
    return r;
  }

  // The message bar draws once a pass; the screen is nowhere.
  support::InGameFolder inGameFolder_;
  support::HeadlessSession session_;
};

TEST_F(ShippedRunTest, AnHourOfEveryScenarioRunsTheSameTwiceWithTaskForcesInFormation) {
  const std::vector<std::string> names = Scenarios();
  ASSERT_FALSE(names.empty());
  for (const bool tactical : {false, true}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name + (tactical ? " in tactical movement" : " in strategic movement"));
      const RunResult first = Run(name, tactical);
      if (first.ships.empty()) continue;
      const RunResult second = Run(name, tactical);
      EXPECT_TRUE(first.ships == second.ships);
      EXPECT_TRUE(first.taskForces == second.taskForces);
      EXPECT_TRUE(first.clock == second.clock);
      EXPECT_TRUE(first.tracks == second.tracks);

      // Both sides move, and so does every ship at sea that was ordered
      // under way.
      bool moved[kSideCount] = {};
      const auto* after = reinterpret_cast<const Ship*>(first.ships.data());
      for (size_t k = 0; k < first.start.size(); ++k) {
        const Ship& before = first.start[k];
        const int32_t d = GeoDistApprox(after[k].x - before.x, after[k].y - before.y);
        if (d > 0) moved[ShipSide(int16_t(k))] = true;
        if (AtSea(before) && before.orderedSpeed > 0) {
          EXPECT_GT(d, 0) << before.name << " never moved";
        }
      }
      EXPECT_TRUE(moved[0]);
      EXPECT_TRUE(moved[1]);

      if (!tactical) {
        EXPECT_GT(first.stationChecks, 0);
      }
      EXPECT_TRUE(first.offStation.empty()) << first.offStation.size() << " checks off station, first "
                                            << first.offStation.front();
      EXPECT_TRUE(first.onLand.empty()) << first.onLand.front() << " ashore";
      EXPECT_TRUE(first.leftArea.empty()) << first.leftArea.front();
      std::printf("%s%s: %d station checks, worst %d (%s)\n", name.c_str(), tactical ? " tactical" : "",
                  first.stationChecks, first.worstStation, first.worstWhere.c_str());
    }
  }
}

// The track history holds the guide's turning points for its formation; a
// scenario load leaves every point free, so that nothing of an earlier
// battle steers the new one's ships.
TEST_F(ShippedRunTest, LoadingAScenarioFreesTheTrackHistory) {
  const std::vector<std::string> names = Scenarios();
  ASSERT_FALSE(names.empty());
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  DbLoadAll();
  for (auto& ship : gTrackHistory) {
    for (TrackPoint& p : ship) p = {1, 1, kTrackPointSet};
  }
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", names.front().c_str());
  ASSERT_EQ(ScenLoad(), 0);
  for (const auto& ship : gTrackHistory) {
    for (const TrackPoint& p : ship) EXPECT_EQ(int32_t{p.state}, int32_t{kTrackPointFree});
  }
  ShipFreeAllArrays();
}

}  // namespace
