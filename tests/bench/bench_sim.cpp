// The simulation's per-pass drivers on a full ship table: 200 ships in 20
// task forces patrolling in line ahead, and the path search across a map
// with a long peninsula in the way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/game.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"

namespace {

// Times ship movement, task force updates and route finding on a world built in memory. SetUpWorld
// runs first in each benchmark and resets the shared globals to open sea, then fills in ships and
// the task forces that refer to them. The movement and task force loops let the world evolve from
// one iteration to the next, while the route benchmark adds land and repeats one search.
constexpr int32_t kCentreX = 760000000;
constexpr int32_t kCentreY = 720000000;

// Backing store for gLandMapRuns, which holds only a raw pointer into it. Resizing the vector
// while that pointer is set would leave it dangling.
std::vector<int16_t> gBenchRuns;

void SetUpWorld() {
  WorldClear();
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  std::memset(gPathGridBlock, 0, kPathGridBytes);
  for (int16_t& r : gLandMapRows) r = kLandRowAllSea;
  gLandMapRuns = nullptr;
  RandSeed(1);
  gClock = {0, 0, 10, 1, 0, 1};
  gWeather = {0, 0, 0.0f, 0};
  gPlayerSide = 0;
  gGameOptions = {0, 1, 0, 0};

  gShipCount = kMaxShips;
  gSideShipRange[0] = 0;
  // These bounds are written out for 200 ships, as are the divisions by 100 below; a different
  // kMaxShips would need all of them changed together.
  gSideShipRange[1] = 99;
  gSideShipRange[2] = 100;
  gSideShipRange[3] = 199;
  for (int16_t i = 0; i < kMaxShips; ++i) {
    Ship& s = gShips[i];
    std::memset(&s, 0, sizeof s);
    std::snprintf(s.name, sizeof s.name, "SHIP %d", i);
    const int16_t side = i < 100 ? 0 : 1;
    // Ten consecutive ships make a force: ship 137 is on side 1, in force 3, as its eighth ship.
    const int16_t tf = static_cast<int16_t>((i % 100) / 10);
    s.type = SHIPTYPE_DD;
    s.status = SHIPSTATUS_ACTIVE;
    s.taskForce = tf;
    s.order = ORDER_FORMATION;
    s.orderTarget = -1;
    s.x = kCentreX + (side == 0 ? -20000000 : 20000000) + tf * 2000000;
    // The 60,000 step equals the formation spacing set below, so each force starts already strung
    // out at its ordered distance.
    s.y = kCentreY + (i % 10) * 60000;
    s.designTurnRate = s.turnRate = 150;
    s.acceleration = 1500;
    s.deceleration = 3000;
    s.designMaxSpeed = s.maxSpeed = 30;
    s.speed = s.orderedSpeed = 20;
    s.speedAccum = 20000;
    s.length = 300;
    s.fuel = 100.0f;
    s.displacement = 2000;
    // The memset left zeros, and 0 is a valid index, so having no target or gun type must be
    // stated as -1.
    s.mainTarget = s.secondaryTarget = -1;
    s.mainGunType = s.secondaryGunType = s.torpedoType = -1;
    gShipAutoFlags[i][kShipAutoNavigation] = 1;
    for (TrackPoint& p : gTrackHistory[i]) p.state = kTrackPointFree;
  }
  for (int16_t side = 0; side < kSideCount; ++side) {
    for (int16_t tf = 0; tf < kTaskForcesPerSide; ++tf) {
      TaskForce& t = gTaskForces[side][tf];
      std::memset(&t, 0, sizeof t);
      // Must match the grouping of the ships above: side 1, force 3 starts at ship 130.
      const int16_t first = static_cast<int16_t>(side * 100 + tf * 10);
      t.computer = 1;
      t.flagship = t.guide = first;
      t.orderTarget = -1;
      t.order = ORDER_PATROL_BOX;
      t.mission = TFMISSION_DEFEND_BASE;
      t.formation = FORMATION_LINE_AHEAD;
      t.spacing = 60000;
      t.orderedSpeed = 20;
      const int32_t x = gShips[first].x;
      const int32_t y = gShips[first].y;
      // A square of 5,000,000 a side whose fourth point is the flagship's starting position; the
      // remaining points are marked unused with -1.
      t.route[0] = {x + 5000000, y};
      t.route[1] = {x + 5000000, y + 5000000};
      t.route[2] = {x, y + 5000000};
      t.route[3] = {x, y};
      for (int32_t k = 4; k < kTfRoutePoints; ++k) t.route[k] = {-1, -1};
      TfSetupFormation(side, tf);
    }
  }
  // Runs one update before timing begins, so BM_ShipMoveAll does not start from forces that were
  // never updated.
  TfUpdateAll();
}

void BM_ShipMoveAll(benchmark::State& state) {
  SetUpWorld();
  int32_t pass = 0;
  for (auto _ : state) {
    // Three passes make one clock second, at phases 0, 2 and 4. Pass 7 has phase 2 in second 2,
    // and the seconds wrap to 0 after 180 passes.
    gPassPhase = (pass % 3) * 2;
    gClock.second = static_cast<int16_t>(pass / 3 % 60);
    ShipMoveAll();
    ++pass;
  }
  state.SetItemsProcessed(state.iterations() * kMaxShips);
}
BENCHMARK(BM_ShipMoveAll);

void BM_TfUpdateAll(benchmark::State& state) {
  SetUpWorld();
  int32_t second = 0;
  for (auto _ : state) {
    // Unlike the ship loop, each iteration here is a new second at phase 0.
    gPassPhase = 0;
    gClock.second = static_cast<int16_t>(second % 60);
    TfUpdateAll();
    ++second;
  }
  state.SetItemsProcessed(state.iterations() * 2 * kTaskForcesPerSide);
}
BENCHMARK(BM_TfUpdateAll);

// From the west edge to the east edge round a peninsula that reaches from
// the north edge to two thirds of the way down.
void BM_NavFindPathAcrossTheMap(benchmark::State& state) {
  SetUpWorld();
  std::vector<uint8_t> land(size_t(kLandMapColumns) * kLandMapRows, 0);
  // One path cell covers 16 x 16 land cells, so land rows 0 to 1599 and columns 1600 to 1631 are
  // path rows 0 to 99 and columns 100 and 101. The loop below marks those same cells; the two maps
  // must agree.
  for (int32_t r = 0; r < 100 * 16; ++r) {
    for (int32_t c = 100 * 16; c < 102 * 16; ++c) land[size_t(r) * kLandMapColumns + c] = 1;
  }
  for (int32_t r = 0; r < 100; ++r) {
    gPathGridBlock[r * kPathGridColumns + 100] = 1;
    gPathGridBlock[r * kPathGridColumns + 101] = 1;
  }
  const std::vector<uint8_t> file = TheatreEncodeLandMap(land);
  // The encoded map opens with the byte length of its runs, then the row index; the runs start at
  // kLandMapHeaderBytes.
  int32_t length = 0;
  std::memcpy(&length, file.data(), 4);
  std::memcpy(gLandMapRows, file.data() + 4, kLandMapIndexBytes);
  // The length is in bytes and the elements are two bytes wide; the extra one leaves room for an
  // odd length, so 7 bytes get 4 elements.
  gBenchRuns.assign(size_t(length) / 2 + 1, 0);
  std::memcpy(gBenchRuns.data(), file.data() + kLandMapHeaderBytes, size_t(length));
  gLandMapRuns = gBenchRuns.data();

  // Half a cell is added to land on the centre of column 5, row 20. The target is column 195 in
  // the same row, so the straight line is blocked at columns 100 and 101 and the route must pass
  // below row 99.
  gShips[0].x = kLandMapOrigin + 5 * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  gShips[0].y = kLandMapOrigin + 20 * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  const int32_t tx = kLandMapOrigin + 195 * kGeoPathCellUnits + kGeoPathCellUnits / 2;
  const int32_t ty = gShips[0].y;
  int32_t found = 0;
  for (auto _ : state) {
    found += NavFindPath(-1, 0, 0, tx, ty) == 0 ? 1 : 0;
  }
  // A result of 0 counts as a route found, so a single failed search marks the whole run as an
  // error.
  if (found != static_cast<int32_t>(state.iterations())) state.SkipWithError("no route found");
  gLandMapRuns = nullptr;
}
BENCHMARK(BM_NavFindPathAcrossTheMap)->Unit(benchmark::kMillisecond);

}  // namespace
