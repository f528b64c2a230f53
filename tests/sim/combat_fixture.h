// Ships that can fight, for the gunnery, shell, damage and torpedo tests:
// the small world of sim_fixture.h, a gun and torpedo table of our own for
// the nations in play, and per-ship grids, mounts, directors, magazines and
// system lists held by the fixture and hung on the ship tables as the ship
// builder hangs them.
#pragma once

#include <deque>
#include <vector>

#include "core/world/cust.h"
#include "core/world/db.h"
#include "core/world/shipinit.h"
#include "core/snd.h"
#include "sim/dmg.h"
#include "sim/port.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/torp.h"
#include "stations/look.h"
#include "tests/sim/sim_fixture.h"

namespace simtest {

// Gun types of every nation: a battleship's heavy gun and a destroyer's.
inline constexpr int8_t kHeavyGun = 0;
inline constexpr int8_t kLightGun = 1;
inline constexpr int8_t kTorpedo = 0;

class CombatTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    savedSound_ = gSoundOn;
    gSoundOn = 0;
    guns_[kHeavyGun] = GunType{};
    guns_[kHeavyGun].maxRange = 3000000;
    guns_[kHeavyGun].reload = 30;
    guns_[kHeavyGun].shellSize = 15;
    guns_[kHeavyGun].shellValue = 1100;  // belt
    guns_[kHeavyGun].penetration = 20;   // deck
    guns_[kLightGun] = GunType{};
    guns_[kLightGun].maxRange = 1800000;
    guns_[kLightGun].reload = 5;
    guns_[kLightGun].shellSize = 5;
    guns_[kLightGun].shellValue = 400;
    guns_[kLightGun].penetration = 0;
    torps_[kTorpedo] = TorpedoType{};
    torps_[kTorpedo].range[0] = 1600000;
    torps_[kTorpedo].range[1] = 1000000;
    torps_[kTorpedo].range[2] = -1;
    torps_[kTorpedo].speed[0] = 30;
    torps_[kTorpedo].speed[1] = 45;
    torps_[kTorpedo].runTime[0] = 3000;
    torps_[kTorpedo].runTime[1] = 1200;
    for (int32_t n = 0; n < kNationCount; ++n) {
      gGunTypes[n] = guns_;
      gGunTypeCount[n] = 2;
      gTorpedoTypes[n] = torps_;
      gTorpedoTypeCount[n] = 1;
    }
    CustSetDefaults();
    CombatClearTables();
    gFirstSalvoPending = 0;
    gDifficulty = 2;
    gCurrentShip = -1;
    gTimeLevel = 3;
    gEventCameraOn = 0;
    gEventCamState = 0;
    // Daylight from 06:00 to 18:00; the tests start at 10:00.
    gDaylight[DAYLIGHT_FIRST_LIGHT][0] = 5;
    gDaylight[DAYLIGHT_SUNRISE][0] = 6;
    gDaylight[DAYLIGHT_SUNSET][0] = 18;
    gDaylight[DAYLIGHT_LAST_LIGHT][0] = 19;
    for (auto& d : gDaylight) d[1] = 0;
  }

  void TearDown() override {
    for (int32_t i = 0; i < kShipArraySlots; ++i) ShipClearArrays(i);
    for (int32_t n = 0; n < kNationCount; ++n) {
      gGunTypes[n] = nullptr;
      gGunTypeCount[n] = 0;
      gTorpedoTypes[n] = nullptr;
      gTorpedoTypeCount[n] = 0;
    }
    gSoundOn = savedSound_;
    SimTest::TearDown();
  }

  // A D x A x B grid of one content code and one armour value (the bottom
  // plating layer too), every cell NORMAL and dry.
  void Grid(int16_t ship, int16_t decks, int16_t rows, int16_t columns, int16_t contents = CELL_SUPERSTRUCTURE,
            int16_t armour = 0) {
    const size_t cells = size_t(decks) * rows * columns;
    contents_.emplace_back(cells, contents);
    armour_.emplace_back(cells + size_t(rows) * columns, armour);
    states_.emplace_back(cells, CompartmentCell{});
    gShipGridDims[ship][0] = decks;
    gShipGridDims[ship][1] = rows;
    gShipGridDims[ship][2] = columns;
    gShipCells[ship] = contents_.back().data();
    gShipCellBounds[ship] = armour_.back().data();
    gShipCellStates[ship] = states_.back().data();
  }

  int16_t& Contents(int16_t ship, int32_t layer, int32_t cell) {
    return gShipCells[ship][layer * gShipGridDims[ship][1] * gShipGridDims[ship][2] + cell];
  }
  int16_t& Armour(int16_t ship, int32_t layer, int32_t cell) {
    return gShipCellBounds[ship][layer * gShipGridDims[ship][1] * gShipGridDims[ship][2] + cell];
  }
  CompartmentCell& Cell(int16_t ship, int32_t layer, int32_t cell) {
    return gShipCellStates[ship][layer * gShipGridDims[ship][1] * gShipGridDims[ship][2] + cell];
  }

  // Eight system lists of the given lengths, every entry intact.
  void Systems(int16_t ship, int16_t length = 2) {
    uint8_t** lists[SYSLIST_COUNT] = {gShipBridges, gShipEngines, gShipBoilers, gShipFunnels,
                                      gShipShafts,  gShipScrews,  gShipSteering, gShipRudders};
    for (int32_t l = 0; l < SYSLIST_COUNT; ++l) {
      bytes_.emplace_back(size_t(length), 0);
      lists[l][ship] = bytes_.back().data();
      gShipSystemListLength[ship][l] = length;
    }
    ShipSystemsChanged(ship);
  }

  // A mount of `guns` guns of the gun type on magazine 0, trained ahead,
  // under director control, any arc (kind 0 must be a full circle).
  GunMount& Mount(int16_t ship, int8_t gunType, int8_t guns = 2) {
    auto& list = mounts_[ship];
    list.reserve(16);  // references handed out stay valid
    GunMount m{};
    m.control = 1;
    m.director = kNoDirector;
    m.gunType = gunType;
    m.guns = guns;
    m.magazine = 0;
    m.arcKind = kAllRound;
    m.target = -1;
    m.readiness = GUNREADY_TRAINING;
    m.trainRate = 360.0f;
    list.push_back(m);
    gShipGunMounts[ship] = list.data();
    gShipGunMountCount[ship] = static_cast<int16_t>(list.size());
    return list.back();
  }

  GunDirector& Director(int16_t ship, int8_t gunType) {
    auto& list = directors_[ship];
    list.reserve(16);  // references handed out stay valid
    GunDirector d{};
    d.acquisition = 1;
    d.quality = 2;
    d.arcKind = kAllRound;
    d.gunType = gunType;
    d.target = -1;
    list.push_back(d);
    gShipDirectors[ship] = list.data();
    gShipDirectorCount[ship] = static_cast<int16_t>(list.size());
    return list.back();
  }

  Magazine& Magazines(int16_t ship, int16_t he, int16_t ap, int16_t star) {
    auto& list = magazines_[ship];
    list.reserve(16);  // references handed out stay valid
    Magazine m{};
    m.rounds[0] = he;
    m.rounds[1] = ap;
    m.rounds[2] = star;
    list.push_back(m);
    gShipMagazines[ship] = list.data();
    gShipMagazineCount[ship] = static_cast<int16_t>(list.size());
    return list.back();
  }

  TorpMount& TorpMounts(int16_t ship, int8_t tubes, int8_t reloads = 0) {
    auto& list = torpMounts_[ship];
    list.reserve(16);  // references handed out stay valid
    TorpMount t{};
    t.torpedoType = kTorpedo;
    t.tubes = tubes;
    t.loaded = tubes;
    t.reloads = reloads;
    t.arcKind = kAllRound;
    t.target = -1;
    t.reloadCountdown = -1;
    t.launchFlash = -1;
    list.push_back(t);
    gShipTorpMounts[ship] = list.data();
    gShipTorpMountCount[ship] = static_cast<int16_t>(list.size());
    gShips[ship].torpedoType = kTorpedo;
    return list.back();
  }

  // A battleship of side `side` that fights with heavy guns.
  Ship& Battleship(int16_t i, int32_t x, int32_t y) {
    Ship& s = MakeShip(i, x, y);
    s.type = SHIPTYPE_BB;
    s.length = 750;
    s.displacement = 40000;
    s.aimErrorValue = 5;
    s.mainGunType = kHeavyGun;
    s.secondaryGunType = kLightGun;
    return s;
  }

  void SeeEachOther() {
    for (int32_t a = 0; a < gShipCount; ++a)
      for (int32_t b = 0; b < gShipCount; ++b) gSightMatrix[a * kMaxShips + b] = a != b ? 1 : 0;
  }

  // Game seconds of the director and turret passes, and the passes between.
  void RunSeconds(int32_t seconds) {
    for (int32_t s = 0; s < seconds * kPassPhases; ++s) {
      ShellUpdateAll();
      if (gPassPhase == 0) {
        GunUpdateDirectors();
        GunUpdateTurrets();
      }
      gPassPhase = (gPassPhase + 1) % kPassPhases;
      if (gPassPhase == 0) gClock.second = static_cast<int16_t>((gClock.second + 1) % 60);
    }
  }

  int32_t ShellsInFlight() const {
    int32_t n = 0;
    for (const Shell& s : gShells) n += s.countdown != 0 ? 1 : 0;
    return n;
  }

  // The arc kind whose first range covers the whole circle.
  static int8_t FindAllRound() {
    for (int8_t k = 0; k < GEO_ARC_KIND_COUNT; ++k) {
      if (gMountArcs[k].start1 <= 0.0f && gMountArcs[k].end1 >= 359.0f) return k;
    }
    return 0;
  }
  const int8_t kAllRound = FindAllRound();

  uint8_t savedSound_ = 0;
  GunType guns_[2];
  TorpedoType torps_[1];
  std::deque<std::vector<int16_t>> contents_, armour_;
  std::deque<std::vector<CompartmentCell>> states_;
  std::deque<std::vector<uint8_t>> bytes_;
  std::vector<GunMount> mounts_[kMaxShips];
  std::vector<GunDirector> directors_[kMaxShips];
  std::vector<Magazine> magazines_[kMaxShips];
  std::vector<TorpMount> torpMounts_[kMaxShips];
};

}  // namespace simtest
