// The bases' daily logistics and hourly port job at the largest scenario:
// 18 bases with full aircraft stocks and 200 ships, every one docked and
// ready, so that each computer port counts and forms as much as it can.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/ai.h"
#include "sim/port.h"

namespace {

// Times two port jobs on a synthetic world that needs no game files. SetUpBases clears the global
// state and fills the base, ship and task force tables, giving the first half of each to one
// nation and the second half to the other. Each benchmark then copies the tables it will put back,
// runs its job once per iteration and restores the copies with the timer paused.
constexpr int32_t kCentreX = 760000000;
constexpr int32_t kCentreY = 720000000;

void SetUpBases() {
  WorldClear();
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  // The grid comes from the arena, so it can be allocated only after MemArenaInit. Zeroing it and
  // marking each land row as sea leaves no land anywhere.
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  std::memset(gPathGridBlock, 0, kPathGridBytes);
  for (int16_t& r : gLandMapRows) r = kLandRowAllSea;
  gLandMapRuns = nullptr;
  CustSetDefaults();
  // A fixed seed starts each setup on the same random sequence; the timed loops do not reseed
  // between iterations.
  RandSeed(1);
  gPlayerSide = 0;
  gDifficulty = 3;
  gBaseCount = kMaxBases;
  for (int16_t i = 0; i < kMaxBases; ++i) {
    Base& b = gBases[i];
    b = Base{};
    std::snprintf(b.name, sizeof b.name, "BASE %d", i);
    b.nation = i < kMaxBases / 2 ? NATION_GERMAN : NATION_BRITISH;
    b.portKind = 3;
    b.keyBase = 1;
    b.groundCombat = 1;
    b.airfieldDamage = 1;
    b.troops = 10000;
    b.supplies = 20000;
    b.fuel = 50000;
    b.landedTroops = 500;
    b.landedSupplies = 300;
    b.x = b.approachX = kCentreX + i * 1000000;
    b.y = b.approachY = kCentreY;
    for (AircraftSlot& a : b.aircraft) a = AircraftSlot{0, 30, 2, 2, 5, 0};
  }
  for (auto& route : gBaseRoutes) {
    for (MapPoint& p : route) p = {-1, -1};
  }
  gShipCount = kMaxShips;
  // Pairs of first and last ship, both inclusive: with 200 ships the sides hold 0 to 99 and 100 to
  // 199.
  gSideShipRange[0] = 0;
  gSideShipRange[1] = kMaxShips / 2 - 1;
  gSideShipRange[2] = kMaxShips / 2;
  gSideShipRange[3] = kMaxShips - 1;
  const int8_t types[] = {SHIPTYPE_DD, SHIPTYPE_DD, SHIPTYPE_TR, SHIPTYPE_CA, SHIPTYPE_DD, SHIPTYPE_BB, SHIPTYPE_CL};
  for (int16_t k = 0; k < kMaxShips; ++k) {
    Ship& s = gShips[k];
    s = Ship{};
    std::snprintf(s.name, sizeof s.name, "SHIP %d", k);
    s.nation = k < kMaxShips / 2 ? NATION_GERMAN : NATION_BRITISH;
    s.type = types[k % 7];
    s.taskForce = -1;
    s.status = SHIPSTATUS_DOCKED;
    // Sends each ship to a base of its own nation, spread in rotation. With 18 bases, ship 99 gets
    // base 0 and ship 100 gets 9 + 100 % 9 = 10.
    s.homeBase = static_cast<int16_t>((k < kMaxShips / 2 ? 0 : kMaxBases / 2) + k % (kMaxBases / 2));
    s.fuelCapacity = s.fuel = 1000.0f;
    s.maxSpeed = s.designMaxSpeed = 30;
    s.cruiseSpeed = 15;
    s.cargoCapacity = s.type == SHIPTYPE_TR ? 2000 : 0;
    s.mainTarget = s.secondaryTarget = -1;
    // Zeroed slots would not do: type 0 is what the bases' stocks above use, so empty slots need
    // the explicit free marker.
    for (AircraftSlot& a : s.aircraft) a = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 0};
  }
  for (auto& side : gTaskForces) {
    // Index 0 is a real ship, so a force without a flagship or guide must hold -1.
    for (TaskForce& tf : side) tf.flagship = tf.guide = -1;
  }
}

void BM_PortDailyLogistics(benchmark::State& state) {
  SetUpBases();
  Base bases[kMaxBases];
  std::memcpy(bases, gBases, sizeof bases);
  for (auto _ : state) {
    PortDailyLogistics();
    state.PauseTiming();
    // Puts the stocks back, since the next iteration would otherwise time whatever the last one
    // left.
    std::memcpy(gBases, bases, sizeof bases);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PortDailyLogistics);

// The hourly job with the computer's loading, refuelling, repairs, forming
// and stances at its nine ports.
void BM_PortHourlyWithForming(benchmark::State& state) {
  SetUpBases();
  // Static storage keeps these large copies off the stack.
  static Ship ships[kShipSlots];
  static TaskForce forces[kSideCount][kTaskForcesPerSide];
  static Base bases[kMaxBases];
  std::memcpy(ships, gShips, sizeof ships);
  std::memcpy(forces, gTaskForces, sizeof forces);
  std::memcpy(bases, gBases, sizeof bases);
  for (auto _ : state) {
    PortHourlyUpdate();
    state.PauseTiming();
    // Ships and forces are restored together with the bases, because their cross-references must
    // agree: each iteration starts from docked ships that belong to no force.
    std::memcpy(gShips, ships, sizeof ships);
    std::memcpy(gTaskForces, forces, sizeof forces);
    std::memcpy(gBases, bases, sizeof bases);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PortHourlyWithForming);

}  // namespace
