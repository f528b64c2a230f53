// An air pass over two fleets of 100 ships: 100 air groups in flight (CAP
// over one fleet, strikes with their escorts and searchers from the other)
// and 100 strike aircraft on their attack under the anti-aircraft fire of
// every ship. Each iteration starts from the same tables (the copy is
// timed with it) and runs one game second: the group update, the three
// flight moves and the flak pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/rand.h"
#include "core/world/sight.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_pass.h"

namespace {

constexpr int32_t kX = 760000000;
constexpr int32_t kY = 720000000;
AircraftType gTypes[kNationCount];
AirGroup gSavedGroups[2][kAirGroupsPerSide];
Flight gSavedFlights[kFlightSlots];

void World() {
  for (int32_t n = 0; n < kNationCount; ++n) {
    AircraftType& t = gTypes[n];
    t = AircraftType{};
    std::snprintf(t.name, sizeof t.name, "TYPE %d", n);
    for (AircraftMission& m : t.missions) m = {40000000, 240, 1, 1};
    t.airCombat = 5;
    t.cruiseSpeed = 180;
    t.maxSpeedClean = 250;
    t.maxSpeedLoaded = 200;
    t.ceiling = 25000;
    for (int32_t& v : t.flightModel) v = 500;
    gAircraftTypes[n] = &t;
    gAircraftTypeCount[n] = 1;
  }
  gShipCount = 200;
  gSideShipRange[0] = 0;
  gSideShipRange[1] = 99;
  gSideShipRange[2] = 100;
  gSideShipRange[3] = 199;
  for (int16_t i = 0; i < 200; ++i) {
    Ship& s = gShips[i];
    std::memset(&s, 0, sizeof s);
    s.nation = i < 100 ? NATION_GERMAN : NATION_BRITISH;
    s.type = i % 10 == 0 ? SHIPTYPE_CV : SHIPTYPE_DD;
    s.status = SHIPSTATUS_ACTIVE;
    s.taskForce = -1;
    s.x = kX + (i % 100) * 50000 + (i < 100 ? 0 : 4000000);
    s.y = kY + (i % 10) * 50000;
    s.speed = 20;
    s.hangarCapacity = s.type == SHIPTYPE_CV ? 40 : 0;
    for (int32_t c = 0; c < 4; ++c) s.aaGuns[c] = 8;
    gShipContactFlag[i] = 1;
  }
  gBaseCount = 0;
  for (Base& b : gBases) b.state = -1;
  gClock = {0, 0, 10, 1, 0, 1};
  gDaylight[DAYLIGHT_SUNRISE][0] = 6;
  gDaylight[DAYLIGHT_SUNSET][0] = 20;
  gPlayerSide = 0;
  gFastMode = 0;
  RandSeed(1);
  AirClearTables();
  for (int16_t k = 0; k < 20; ++k) AirLaunchGroup(static_cast<int16_t>(k % 10 * 10), 4, AIRMISSION_FIGHTER, 0, -1, 0, 0, 0);
  for (int16_t k = 0; k < 30; ++k) {
    const int16_t carrier = static_cast<int16_t>(100 + k % 10 * 10);
    const int32_t g = AirLaunchGroup(carrier, 6, AIRMISSION_TORPEDO_BOMB, 0, -2, kX, kY, 0);
    AirLaunchGroup(carrier, 4, AIRMISSION_FIGHTER, 0, -2, 0, 0, static_cast<int16_t>(g));
  }
  AirLaunchGroup(100, 20, AIRMISSION_SEARCH, 0, -1, 0, 0, 0);
  // The first strikes' aircraft are out on their attack over the fleet.
  for (int16_t g = 0; g < 60 && gFlights[kFlightSlots - 1].state == kAirSlotFree; g += 2) {
    AirGroup& group = gAirGroups[1][g];
    group.x = kX + 1000000;
    group.y = kY;
    AirLaunchAttackOnShip(1, g, 0);
  }
  std::memcpy(gSavedGroups, gAirGroups, sizeof gAirGroups);
  std::memcpy(gSavedFlights, gFlights, sizeof gFlights);
}

void BM_AirSecond(benchmark::State& state) {
  World();
  for (auto _ : state) {
    std::memcpy(gAirGroups, gSavedGroups, sizeof gAirGroups);
    std::memcpy(gFlights, gSavedFlights, sizeof gFlights);
    gActivityFlags[ACTIVITY_AIRCRAFT] = 1;
    gPassPhase = 1;
    AirUpdateGroups();
    AirFlakFire();
    for (int32_t phase : {0, 2, 4}) {
      gPassPhase = phase;
      AirFlyAircraft();
    }
    benchmark::DoNotOptimize(gAirGroups);
  }
}
BENCHMARK(BM_AirSecond);

}  // namespace
