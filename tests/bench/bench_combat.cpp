// The fight's share of a session pass: two battle lines in contact, 10
// capital ships, 20 cruisers and 40 destroyers a side with every mount
// firing, the shell ring full and 100 torpedoes running, and 30 more
// destroyers a side out of the fight, 200 ships in all. The whole pass, and
// each part of the pipeline on its own, on the same world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/shiparrays.h"
#include "core/world/shipinit.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/ship.h"
#include "sim/torp.h"

namespace {

constexpr int16_t kPerSide = 100;
constexpr int16_t kCapital = 10;
constexpr int16_t kCruisers = 20;
constexpr int16_t kDestroyers = 40;
constexpr int8_t kAllRound = 4;

// Per ship storage of the arrays the ship tables point into.
struct ShipStore {
  std::vector<int16_t> cells, bounds;
  std::vector<CompartmentCell> states;
  std::vector<GunMount> mounts;
  std::vector<GunDirector> directors;
  std::vector<Magazine> magazines;
  std::vector<TorpMount> torps;
  std::vector<uint8_t> lists[SYSLIST_COUNT];
};
ShipStore gStore[kMaxShips];
GunType gGuns[3];
TorpedoType gTorp;

void Types() {
  const int32_t ranges[3] = {3500000, 2500000, 1800000};
  const int16_t reloads[3] = {30, 12, 5};
  const uint8_t classes[3] = {15, 8, 5};
  for (int32_t g = 0; g < 3; ++g) {
    gGuns[g] = GunType{};
    gGuns[g].maxRange = ranges[g];
    gGuns[g].reload = reloads[g];
    gGuns[g].shellSize = classes[g];
    gGuns[g].shellValue = 1100 - g * 300;
    gGuns[g].penetration = 20 - g * 8;
  }
  gTorp = TorpedoType{};
  gTorp.range[0] = 2000000;
  gTorp.range[1] = 1200000;
  gTorp.range[2] = -1;
  gTorp.speed[0] = 30;
  gTorp.speed[1] = 45;
  gTorp.runTime[0] = 4000;
  gTorp.runTime[1] = 1600;
  for (int32_t n = 0; n < kNationCount; ++n) {
    gGunTypes[n] = gGuns;
    gGunTypeCount[n] = 3;
    gTorpedoTypes[n] = &gTorp;
    gTorpedoTypeCount[n] = 1;
  }
}

// A ship of a weight class: 0 capital, 1 cruiser, 2 destroyer.
void Build(int16_t i, int32_t weight, int32_t x, int32_t y, float heading) {
  Ship& s = gShips[i];
  std::memset(&s, 0, sizeof s);
  std::snprintf(s.name, sizeof s.name, "SHIP %d", i);
  s.type = static_cast<int8_t>(weight == 0 ? SHIPTYPE_BB : (weight == 1 ? SHIPTYPE_CA : SHIPTYPE_DD));
  s.nation = static_cast<int8_t>(i < kPerSide ? NATION_GERMAN : NATION_BRITISH);
  s.status = SHIPSTATUS_ACTIVE;
  s.taskForce = -1;
  s.order = ORDER_NONE;
  s.orderTarget = -1;
  s.x = x;
  s.y = y;
  s.heading = s.orderedHeading = heading;
  s.designTurnRate = s.turnRate = 150;
  s.acceleration = 1500;
  s.deceleration = 3000;
  s.designMaxSpeed = s.maxSpeed = 30;
  s.speed = s.orderedSpeed = 15;
  s.speedAccum = 15000;
  s.length = weight == 0 ? 750 : (weight == 1 ? 600 : 350);
  s.fuel = 100000.0f;
  s.displacement = weight == 0 ? 40000 : (weight == 1 ? 10000 : 2000);
  s.aimErrorValue = 5;
  s.mainTarget = s.secondaryTarget = -1;
  s.mainGunType = static_cast<int8_t>(weight);
  s.secondaryGunType = 2;
  s.torpedoType = -1;
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) s.dcTeams[k] = DamageControlTeam{kDcTeamReady, 0, 0};
  for (int32_t k = 0; k < kPumpsPerShip; ++k) s.pumps[k] = PumpAssignment{PUMP_READY, -1};
  std::memset(gShipAutoFlags[i], 1, sizeof gShipAutoFlags[i]);

  ShipStore& st = gStore[i];
  const int16_t decks = weight == 2 ? 2 : 3;
  const int16_t rows = weight == 2 ? 3 : 4;
  const int16_t columns = weight == 2 ? 8 : 12;
  const int32_t cells = decks * rows * columns;
  st.cells.assign(cells, CELL_SUPERSTRUCTURE);
  st.bounds.assign(cells + rows * columns, static_cast<int16_t>(weight == 0 ? 900 : (weight == 1 ? 300 : 20)));
  st.states.assign(cells, CompartmentCell{});
  const int32_t mounts = weight == 0 ? 10 : (weight == 1 ? 6 : 3);
  st.mounts.clear();
  for (int32_t m = 0; m < mounts; ++m) {
    GunMount g{};
    g.control = 1;
    g.director = kNoDirector;
    g.gunType = static_cast<int8_t>(m < 4 ? weight : 2);
    g.guns = 2;
    g.arcKind = kAllRound;
    g.target = -1;
    g.readiness = GUNREADY_TRAINING;
    g.trainRate = 5.0f;
    st.mounts.push_back(g);
    st.cells[cells - 1 - m] = static_cast<int16_t>(CELL_TURRET + m);
  }
  st.directors.assign(weight == 2 ? 1 : 2, GunDirector{});
  for (size_t d = 0; d < st.directors.size(); ++d) {
    GunDirector& g = st.directors[d];
    g.acquisition = 1;
    g.quality = 2;
    g.arcKind = kAllRound;
    g.gunType = static_cast<int8_t>(d == 0 ? weight : 2);
    g.target = -1;
  }
  st.magazines.assign(1, Magazine{0, 0, {30000, 30000, 100}, {30000, 30000, 100}});
  st.torps.clear();
  if (weight == 2) {
    for (int32_t t = 0; t < 2; ++t) {
      st.torps.push_back(TorpMount{1, 0, 0, 0, 0, 4, 4, 4, kAllRound, -1, 0, -1, -1});
    }
    s.torpedoType = 0;
  }
  gShipGridDims[i][0] = decks;
  gShipGridDims[i][1] = rows;
  gShipGridDims[i][2] = columns;
  gShipCells[i] = st.cells.data();
  gShipCellBounds[i] = st.bounds.data();
  gShipCellStates[i] = st.states.data();
  gShipGunMounts[i] = st.mounts.data();
  gShipGunMountCount[i] = static_cast<int16_t>(st.mounts.size());
  gShipDirectors[i] = st.directors.data();
  gShipDirectorCount[i] = static_cast<int16_t>(st.directors.size());
  gShipMagazines[i] = st.magazines.data();
  gShipMagazineCount[i] = 1;
  gShipTorpMounts[i] = st.torps.empty() ? nullptr : st.torps.data();
  gShipTorpMountCount[i] = static_cast<int16_t>(st.torps.size());
  uint8_t** lists[SYSLIST_COUNT] = {gShipBridges, gShipEngines, gShipBoilers, gShipFunnels,
                                    gShipShafts,  gShipScrews,  gShipSteering, gShipRudders};
  for (int32_t l = 0; l < SYSLIST_COUNT; ++l) {
    st.lists[l].assign(4, 0);
    lists[l][i] = st.lists[l].data();
    gShipSystemListLength[i][l] = 4;
  }
  ShipSystemsChanged(i);
}

// Shells and torpedoes in mid-course far from every ship, so that they keep
// running while the passes are measured.
void FillMissiles() {
  for (int32_t k = 0; k < kShellSlots; ++k) {
    gShells[k] = Shell{300, 1 + k * 3, 700000000, 600000000, 2, 0, 0, 100, 0, -1, AMMO_AP, 0, 90.0f, 1500000};
  }
  gShellNext = 0;
  gShellsInFlight = 1;
  for (int32_t k = 0; k < kTorpedoSlots; ++k) {
    gTorpedoes[k] = Torpedo{kTorpedoRunning, {0, 0}, 0, 650000000 + k * 200000, 610000000, 30, 90.0f, 0, 100000,
                            static_cast<int16_t>(k % kDestroyers), 100};
  }
  gTorpedoesRunning = 1;
}

void SetUpBattle() {
  gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
  gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
  WorldClear();
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  std::memset(gPathGridBlock, 0, kPathGridBytes);
  Types();
  CustSetDefaults();
  CombatClearTables();
  RandSeed(12345);
  gClock = {0, 0, 10, 1, 0, 1};
  gEndDate = {6, 11, 31, 23, 59, 0};
  gWeather = {3, 1, 270.0f, 10};
  EnvSetDaylight();
  for (auto& row : gVisualRange) {
    for (int32_t& v : row) v = 4000000;
  }
  for (int16_t side = 0; side < 2; ++side) {
    const int16_t first = static_cast<int16_t>(side * kPerSide);
    gSideShipRange[side * 2] = first;
    gSideShipRange[side * 2 + 1] = static_cast<int16_t>(first + kPerSide - 1);
    // The two lines steam north 1,000,000 units apart; the reserves lie
    // far to the south.
    const int32_t x = side == 0 ? 760000000 : 761000000;
    for (int16_t k = 0; k < kPerSide; ++k) {
      const int32_t weight = k < kCapital ? 0 : (k < kCapital + kCruisers ? 1 : 2);
      const bool reserve = k >= kCapital + kCruisers + kDestroyers;
      Build(static_cast<int16_t>(first + k), weight, x, reserve ? 830000000 : 700000000 + k * 120000, 0.0f);
    }
  }
  gShipCount = 2 * kPerSide;
  for (int32_t a = 0; a < gShipCount; ++a) {
    const bool aReserve = a % kPerSide >= kCapital + kCruisers + kDestroyers;
    for (int32_t b = 0; b < gShipCount; ++b) {
      const bool bReserve = b % kPerSide >= kCapital + kCruisers + kDestroyers;
      gSightMatrix[a * kMaxShips + b] = a != b && !aReserve && !bReserve ? 1 : 0;
    }
  }
  FillMissiles();
  gPlayerSide = 0;
  gCurrentShip = 0;
  gStationRequested = gStationCurrent = STATION_FLAG_BRIDGE;
  gSessionState = SESSION_PLAYING;
  gHoldFlags = 0;
  gFastMode = 0;
  gTimeLevel = kTimeLevelMax;
  gPassPhase = 0;
}

constexpr int64_t kPassesPerBattle = 600;

template <typename Work>
void Measure(benchmark::State& state, Work work, const char* unit) {
  SetUpBattle();
  int64_t n = 0;
  for (auto _ : state) {
    if (++n % kPassesPerBattle == 0) {
      state.PauseTiming();
      SetUpBattle();
      state.ResumeTiming();
    }
    work();
  }
  state.counters[unit] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  // The other benchmarks of this program build their own ships.
  for (int32_t i = 0; i < kShipArraySlots; ++i) ShipClearArrays(i);
  std::memset(gSightMatrix, 0, sizeof gSightMatrix);
  std::memset(gShipAutoFlags, 0, sizeof gShipAutoFlags);
  CombatClearTables();
}

// A whole normal pass of the session, the fight running.
void BM_CombatSessionPass(benchmark::State& state) {
  Measure(state, [] {
    gHoldFlags = 0;
    SessionPass();
  }, "passes/s");
}

// A fast-mode pass of the same 200 ships (the fight is not run in fast mode).
void BM_CombatSessionPassFast(benchmark::State& state) {
  Measure(state, [] {
    gHoldFlags = 0;
    gFastMode = 1;
    SessionPass();
  }, "passes/s");
}

// Once a game second: the director and turret passes, the ships a little
// farther on each second.
void BM_Gunnery(benchmark::State& state) {
  Measure(state, [] {
    for (int16_t i = 0; i < gShipCount; ++i) gShips[i].y -= 1000;
    gPassPhase = 0;
    GunUpdateDirectors();
    GunUpdateTurrets();
  }, "seconds/s");
}

// Every pass: the shell ring counted down, one salvo landing in three passes.
void BM_Shells(benchmark::State& state) {
  Measure(state, [] {
    ShellUpdateAll();
    if (gShellsInFlight == 0) FillMissiles();
  }, "passes/s");
}

// Phase 0 at a 10-second mark, every ship's fire, flooding and damage
// control, with a fire and a flood in every ship.
void BM_DamageSteps(benchmark::State& state) {
  Measure(state, [] {
    gPassPhase = 0;
    gClock.second = 0;
    for (int16_t i = 0; i < gShipCount; ++i) {
      gShipCellStates[i][0].fire = FIRE_MINOR;
      gShipBurning[i] = 1;
      const int32_t bottom = (gShipGridDims[i][0] - 1) * gShipGridDims[i][1] * gShipGridDims[i][2];
      gShipCellStates[i][bottom + 1].holes[0] = 1;
      DmgFloodingStep(i);
      DmgFireStep(i);
      DmgStepFireFlooding(i);
    }
  }, "seconds/s");
}

// Phase 0 torpedo step with its hit test, and the automatic fire.
void BM_Torpedoes(benchmark::State& state) {
  Measure(state, [] {
    gPassPhase = 0;
    TorpRunAll();
    AiTorpedoFire();
  }, "seconds/s");
}

BENCHMARK(BM_CombatSessionPass);
BENCHMARK(BM_CombatSessionPassFast);
BENCHMARK(BM_Gunnery);
BENCHMARK(BM_Shells);
BENCHMARK(BM_DamageSteps);
BENCHMARK(BM_Torpedoes);

}  // namespace
