// Session passes per second at time level 3 (no pacing wait), in fast mode
// and in normal mode, on a fixture battle of 200 ships: two sides of ten
// task forces of ten destroyers each, steaming in line ahead on open sea:
// far apart for fast mode, abreast in sight of each other (and long since
// reported) for normal mode; and the sighting pass alone on the second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/sighting.h"
#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sim/ship.h"
#include "tests/bench/bench_reset.h"

namespace {

constexpr int32_t kSides = 2;
constexpr int32_t kForces = 10;
constexpr int32_t kShipsPerForce = 10;

void MakeShip(int16_t i, int16_t tf, int32_t x, int32_t y, float heading) {
  Ship& s = gShips[i];
  std::memset(&s, 0, sizeof s);
  std::snprintf(s.name, sizeof s.name, "SHIP %d", i);
  s.type = SHIPTYPE_DD;
  s.status = SHIPSTATUS_ACTIVE;
  s.taskForce = tf;
  s.order = ORDER_FORMATION;
  s.orderTarget = -1;
  s.x = x;
  s.y = y;
  s.heading = s.orderedHeading = heading;
  s.designTurnRate = s.turnRate = 150;
  s.acceleration = 1500;
  s.deceleration = 3000;
  s.designMaxSpeed = s.maxSpeed = 30;
  s.speed = s.orderedSpeed = 20;
  s.speedAccum = 20000;
  s.length = 300;
  s.fuel = 100000.0f;
  s.displacement = 2000;
  s.mainTarget = s.secondaryTarget = -1;
  s.mainGunType = s.secondaryGunType = s.torpedoType = -1;
}

void MakeTaskForce(int16_t side, int16_t tf, int16_t first) {
  TaskForce& t = gTaskForces[side][tf];
  std::memset(&t, 0, sizeof t);
  std::snprintf(t.name, sizeof t.name, "TF %d", 101 + tf);
  t.flagship = t.guide = first;
  t.orderTarget = -1;
  t.formation = FORMATION_LINE_AHEAD;
  t.spacing = 100000;
  t.acceleration = 1500;
  t.deceleration = 3000;
  t.turnRate = 150;
  t.maxSpeed = 30;
  for (TfRoutePoint& p : t.route) p = {-1, -1};
}

// The battle, paused at its start, with the session running unheld at the
// fastest level, on no host and an open sea: a benchmark of a loaded battle
// run before leaves its host, ship arrays and land map behind.
void SetUpBattle(uint8_t fast) {
  BenchResetWorld();
  // The message bar draws once a pass; the screen is nowhere.
  gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
  gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
  WorldClear();
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  std::memset(gPathGridBlock, 0, kPathGridBytes);
  RandSeed(12345);
  gClock = {0, 0, 10, 1, 0, 1};
  gEndDate = {6, 11, 31, 23, 59, 0};
  gWeather = {3, 1, 270.0f, 10};
  EnvSetDaylight();
  for (auto& row : gVisualRange) {
    for (int32_t& v : row) v = 4000000;
  }
  int16_t ship = 0;
  for (int16_t side = 0; side < kSides; ++side) {
    gSideShipRange[side * 2] = ship;
    for (int16_t tf = 0; tf < kForces; ++tf) {
      MakeTaskForce(side, tf, ship);
      for (int32_t k = 0; k < kShipsPerForce; ++k, ++ship) {
        // Fast mode: side 0 in the west heading east, side 1 in the east
        // heading west.
        // In normal mode the sides steam abreast, 300,000 apart: always in
        // sight, whatever the weather does to the visual range.
        const int32_t y = 660000000 + tf * 15000000;
        if (fast != 0) {
          const int32_t x = side == 0 ? 700000000 - k * 100000 : 820000000 + k * 100000;
          MakeShip(ship, tf, x, y, side == 0 ? 90.0f : 270.0f);
        } else {
          MakeShip(ship, tf, 700000000 - k * 100000, y + side * 300000, 90.0f);
        }
      }
    }
    gSideShipRange[side * 2 + 1] = static_cast<int16_t>(ship - 1);
  }
  gShipCount = ship;
  // Every task force long reported, and no side quiet: no alarm holds the game.
  for (int32_t side = 0; side < kSides; ++side) {
    gQuietPasses[side] = 0;
    for (int32_t tf = 0; tf < kForces; ++tf) gContacts[side][tf].state = 0;
  }
  gPlayerSide = 0;
  gCurrentShip = 0;
  gStationRequested = gStationCurrent = STATION_FLAG_BRIDGE;
  gSessionState = SESSION_PLAYING;
  gHoldFlags = 0;
  gFastMode = fast;
  gTimeLevel = kTimeLevelMax;
  gPassPhase = 0;
}

// Passes between fresh starts of the battle: few enough that no ship in
// fast mode reaches the edge of the area, which would hold the game.
constexpr int64_t kPassesPerBattle = 600;

void RunPasses(benchmark::State& state, uint8_t fast) {
  SetUpBattle(fast);
  int64_t passes = 0;
  for (auto _ : state) {
    if (++passes % kPassesPerBattle == 0) {
      state.PauseTiming();
      SetUpBattle(fast);
      state.ResumeTiming();
    }
    SessionPass();
    // A pass that held or ended the game or switched fast mode off would
    // measure something else.
    if (gHoldFlags != 0 || gSessionState != SESSION_PLAYING || gFastMode != fast) {
      state.SkipWithError("the battle did not keep running");
      break;
    }
  }
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SessionPassFast(benchmark::State& state) { RunPasses(state, 1); }
void BM_SessionPassNormal(benchmark::State& state) { RunPasses(state, 0); }

// The sighting pass of the battle in contact: every pair of the 200 ships
// within the outer cut, half of them across the sides.
void BM_SightingPass(benchmark::State& state) {
  SetUpBattle(0);
  for (auto _ : state) EnvSightingPass();
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SessionPassFast);
BENCHMARK(BM_SessionPassNormal);
BENCHMARK(BM_SightingPass);

}  // namespace
