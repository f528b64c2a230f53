// The torpedo table and the launches that fill it: a ship's fan from one
// mount, and an aircraft's single torpedo.
#include <cmath>

#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/snd.h"
#include "sim/gun.h"
#include "sim/torp.h"

// Keeps a fixed table in which a slot's state says whether it is in use. Launches take the first
// free slot, fill it and raise gTorpedoesRunning, without which TorpRunAll skips the table. Static
// storage starts zeroed, and zero is the running state, so slots must first be marked free, as
// TorpClearAll does.
Torpedo gTorpedoes[kTorpedoSlots];
int32_t gTorpTubes[kTorpTubesPerMount][kTorpMountsPerShip][kMaxShips];

namespace {

constexpr int32_t kShipArming = 180;
constexpr int32_t kAirArming = 10;
constexpr int32_t kAirRun = 1000;
constexpr int32_t kAirSpeed = 35;
constexpr int8_t kLaunchFlash = 20;
constexpr int32_t kSfxLaunch = 45;

Torpedo* FirstFree() {
  for (Torpedo& t : gTorpedoes) {
    if (t.state == kTorpedoFree) return &t;
  }
  return nullptr;
}

}  // namespace

void TorpLaunchSpread(int16_t ship, int32_t n, int32_t spread, int32_t setting, float aim, TorpMount* mount,
                      const TorpedoType* type, int32_t mountNumber) {
  gTorpedoesRunning = 1;
  if (type == nullptr || setting < 0 || setting > 2) return;
  const int32_t w = spread == 1 ? 1 : (spread == 2 ? 6 : 3);
  // Centres the fan in whole degrees: 4 torpedoes 3 apart give -9 / 2 = -4, so they run at -4, -1,
  // 2 and 5 degrees from the aim.
  float offset = static_cast<float>(-((n - 1) * w) / 2);
  const Ship& s = gShips[ship];
  for (int32_t k = 0; k < n; ++k) {
    Torpedo* t = FirstFree();
    if (t == nullptr) return;
    mount->loaded = static_cast<int8_t>(mount->loaded - 1);
    t->state = kTorpedoRunning;
    t->reserved[0] = t->reserved[1] = 0;
    t->spotted = ShipSide(ship) == gPlayerSide ? 1 : 0;
    t->x = s.x;
    t->y = s.y;
    t->speed = type->speed[setting];
    t->heading = GeoAngleAdd(aim, offset);
    t->arming = kShipArming;
    t->run = type->runTime[setting];
    t->firer = ship;
    // Read from the mount, so a caller must clear the target after the launch, not before.
    t->aim = mount->target;
    offset = std::trunc(GeoAngleAdd(offset, static_cast<float>(w)));
    WeaponGroupStats& stats = gShipWeaponStats[ship][kWeaponGroupTorpedoes];
    ++stats.fired;
    if (mountNumber >= 0 && mountNumber < kTorpMountsPerShip) {
      for (int32_t tube = 0; tube < mount->tubes && tube < kTorpTubesPerMount; ++tube) {
        int32_t& state = gTorpTubes[tube][mountNumber][ship];
        // Empties the first tube that is both loaded and selected: 3 becomes 2, still selected.
        if ((state & 3) == 3) {
          state &= ~1;
          break;
        }
      }
    }
  }
  mount->reloadCountdown = -1;
  mount->launchFlash = kLaunchFlash;
  if (ship == gCurrentShip) SndPlayEffect(kSfxLaunch, -1, 0);
}

// The group is stored as its complement, so group 0 becomes -1 and a negative firer marks an air
// drop; ~ gives the group back.
void TorpAirDrop(int32_t x, int32_t y, float heading, int16_t side, int16_t group) {
  gTorpedoesRunning = 1;
  Torpedo* t = FirstFree();
  if (t == nullptr) return;
  *t = Torpedo{kTorpedoRunning, {0, 0}, 1, x, y, kAirSpeed, heading, kAirArming, kAirRun,
               static_cast<int16_t>(~group), side};
}

void TorpClearAll() {
  for (Torpedo& t : gTorpedoes) t.state = kTorpedoFree;
  gTorpedoesRunning = 0;
}
