// A small world for the simulation tests: ships set up directly in gShips on
// an all-sea theatre, with land and path-grid blocks painted where a test
// wants them, a fixed seed and an empty message ring. The tests compare
// fields of the packed records by value (+s.speed): the assertion macros
// bind their arguments to references, which a packed field cannot take.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/shipinit.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/theatre_write.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/ship.h"

namespace simtest {

inline constexpr int32_t kCentreX = 760000000;
inline constexpr int32_t kCentreY = 720000000;

// World position of the top-left corner of a land cell.
inline int32_t LandWorld(int32_t cell) { return kLandMapOrigin + cell * kLandCellSize; }

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldClear();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    // No ship keeps the grids and mounts, and no nation the weapon tables,
    // of an earlier test's arena.
    for (int32_t slot = 0; slot < kShipArraySlots; ++slot) ShipClearArrays(slot);
    for (int32_t n = 0; n < kNationCount; ++n) {
      gGunTypes[n] = nullptr;
      gGunTypeCount[n] = 0;
      gTorpedoTypes[n] = nullptr;
      gTorpedoTypeCount[n] = 0;
      gAircraftTypes[n] = nullptr;
      gAircraftTypeCount[n] = 0;
    }
    gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
    std::memset(gPathGridBlock, 0, kPathGridBytes);
    land_.assign(size_t(kLandMapColumns) * kLandMapRows, 0);
    ApplyLand();
    RandSeed(12345);
    MsgQueueReset();
    gClock = {0, 0, 10, 1, 0, 1};
    gPassPhase = 1;
    gPlayerSide = 0;
    gHoldFlags = 0;
    gFastMode = 0;
    gGameOptions = {0, 1, 0, 0};
    gWeather = {0, 0, 0.0f, 0};
    for (auto& row : gVisualRange) {
      for (int32_t& v : row) v = 4000000;
    }
    std::memset(gShipAutoFlags, 0, sizeof gShipAutoFlags);
    std::memset(gSightMatrix, 0, sizeof gSightMatrix);
    std::memset(gShipContactFlag, 0, sizeof gShipContactFlag);
    for (auto& t : gTrackHistory) {
      for (TrackPoint& p : t) p = {0, 0, kTrackPointFree};
    }
    for (auto& plot : gShipPlots) {
      for (PlotPoint& p : plot) p = {-1, -1};
    }
  }

  void TearDown() override { gLandMapRuns = nullptr; }

  // Ships 0 .. side0 - 1 for side 0, the next side1 for side 1.
  void SetSides(int16_t side0, int16_t side1) {
    gShipCount = static_cast<int16_t>(side0 + side1);
    gSideShipRange[0] = side0 > 0 ? 0 : -1;
    gSideShipRange[1] = side0 > 0 ? static_cast<int16_t>(side0 - 1) : -1;
    gSideShipRange[2] = side1 > 0 ? side0 : -1;
    gSideShipRange[3] = side1 > 0 ? static_cast<int16_t>(side0 + side1 - 1) : -1;
  }

  // An ACTIVE destroyer at rest on heading 0 with plain rates.
  Ship& MakeShip(int16_t i, int32_t x = kCentreX, int32_t y = kCentreY) {
    Ship& s = gShips[i];
    std::memset(&s, 0, sizeof s);
    ShipPlaced(i);
    std::snprintf(s.name, sizeof s.name, "SHIP %d", i);
    s.type = SHIPTYPE_DD;
    s.taskForce = -1;
    s.status = SHIPSTATUS_ACTIVE;
    s.orderTarget = -1;
    s.x = x;
    s.y = y;
    s.designTurnRate = 150;
    s.turnRate = 150;
    s.acceleration = 1500;
    s.deceleration = 3000;
    s.designMaxSpeed = 30;
    s.maxSpeed = 30;
    s.length = 300;
    s.fuel = 100.0f;
    s.displacement = 2000;
    s.homeBase = 0;
    s.mainTarget = -1;
    s.secondaryTarget = -1;
    s.mainGunType = -1;
    s.secondaryGunType = -1;
    s.torpedoType = -1;
    return s;
  }

  void SetSpeed(Ship& s, int32_t knots) {
    s.speed = knots;
    s.orderedSpeed = knots;
    s.speedAccum = knots * 1000;
  }

  TaskForce& MakeTf(int16_t side, int16_t tf, std::vector<int16_t> ships, int8_t formation,
                    int32_t spacing = 100000) {
    TaskForce& t = gTaskForces[side][tf];
    std::memset(&t, 0, sizeof t);
    std::snprintf(t.name, sizeof t.name, "TF %d", 101 + tf);
    t.flagship = ships.front();
    t.guide = ships.front();
    t.orderTarget = -1;
    t.formation = formation;
    t.spacing = spacing;
    t.acceleration = 1500;
    t.deceleration = 3000;
    t.turnRate = 150;
    t.maxSpeed = 30;
    for (TfRoutePoint& p : t.route) p = {-1, -1};
    for (int16_t k : ships) {
      gShips[k].taskForce = tf;
      gShips[k].order = ORDER_FORMATION;
    }
    return t;
  }

  // Land cells (columns c0..c1, rows r0..r1 inclusive of the land map).
  void PaintLand(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    for (int32_t r = r0; r <= r1; ++r) {
      for (int32_t c = c0; c <= c1; ++c) land_[size_t(r) * kLandMapColumns + c] = 1;
    }
  }

  // Land that fills whole path-grid cells, blocked in the grid as well.
  void PaintBlock(int32_t pc0, int32_t pr0, int32_t pc1, int32_t pr1) {
    PaintLand(pc0 * 16, pr0 * 16, pc1 * 16 + 15, pr1 * 16 + 15);
    for (int32_t r = pr0; r <= pr1; ++r) {
      for (int32_t c = pc0; c <= pc1; ++c) gPathGridBlock[r * kPathGridColumns + c] = 1;
    }
  }

  // Makes the painted land the loaded land map, through the map encoder.
  void ApplyLand() {
    const std::vector<uint8_t> file = TheatreEncodeLandMap(land_);
    ASSERT_FALSE(file.empty());
    int32_t length = 0;
    std::memcpy(&length, file.data(), 4);
    std::memcpy(gLandMapRows, file.data() + 4, kLandMapIndexBytes);
    runs_.assign(size_t(length) / 2 + 1, 0);
    std::memcpy(runs_.data(), file.data() + kLandMapHeaderBytes, size_t(length));
    gLandMapRuns = runs_.data();
  }

  // Codes posted into the message ring since the reset, oldest first.
  std::vector<int16_t> Posted() const {
    std::vector<int16_t> codes;
    for (int16_t k = 0; k < gMsgWritePos; ++k) codes.push_back(gMsgRing[k].code);
    return codes;
  }

  std::vector<uint8_t> land_;
  std::vector<int16_t> runs_;
};

}  // namespace simtest
