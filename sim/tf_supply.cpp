// A task force at sea: its fuel, and the troops, supplies and shells it
// delivers once it has reached its target base.
#include "core/msg.h"
#include "core/world/calendar.h"
#include "core/world/shiparrays.h"
#include "sim/dmg.h"
#include "sim/tf.h"
#include "sim/tf_util.h"

using tfutil::Afloat;
using tfutil::SideBlock;
using tfutil::ValidShip;

int32_t gTfFuelNoticeDelay[kSideCount][kTaskForcesPerSide];

namespace {

// Counted in calls of TfCheckFuel, not in game time.
constexpr int32_t kFuelNoticePasses = 3600;
constexpr int32_t kTroopsPerHour = 100;
constexpr int32_t kSuppliesPerHour = 1000;
constexpr int32_t kBombardMinutes = 20;
constexpr int32_t kShotsPerGun = 10;

bool ValidTf(int16_t side, int16_t tf) {
  return side >= 0 && side < kSideCount && tf >= 0 && tf < kTaskForcesPerSide;
}

// The range check guards the table lookup; a base with a nation outside it counts as not the
// side's own.
bool OwnBase(int16_t side, const Base& b) {
  return b.nation >= 0 && b.nation < kNationCount && gNationSide[b.nation] == side;
}

// Nothing was left to deliver: the player hears of it, and a task force run
// by the computer goes home.
void Finished(int16_t side, int16_t tf, int16_t code) {
  if (side == gPlayerSide) {
    MsgPost(code, side, tf, -1);
    if (gTaskForces[side][tf].computer != 0) TfSendHome(side, tf);
  } else {
    TfSendHome(side, tf);
  }
}

// Rounds the mount fires from its magazine: only from a magazine above half
// full, of the kind it holds more of.
int32_t MountVolley(const GunMount& mount, Magazine* mags, int16_t magCount) {
  const int8_t m = mount.magazine;
  if (mags == nullptr || m < 0 || m >= magCount) return 0;
  Magazine mag = mags[m];
  const int32_t kind = mag.rounds[0] > mag.rounds[1] ? 0 : 1;
  // Only the fuller kind is tested, and a tie picks kind 1. With capacity 120, 100 rounds and 3
  // guns, volleys of 30 leave 70, then 40, and the mount then holds its fire because 40 is not
  // above 60.
  if (mag.rounds[kind] <= mag.capacity[kind] / 2) return 0;
  const int32_t rounds = kShotsPerGun * mount.guns;
  mag.rounds[kind] = static_cast<int16_t>(mag.rounds[kind] - rounds);
  mags[m] = mag;
  return rounds;
}

}  // namespace

void TfClearWaypoints(int16_t side, int16_t tf) {
  if (!ValidTf(side, tf)) return;
  // An x of -1 is what RouteSet reads as unused, so TfFollowRoute treats a cleared route as
  // already at its end.
  for (TfRoutePoint& p : gTaskForces[side][tf].route) p = {-1, -1};
}

void TfCheckFuel(int16_t side, int16_t tf) {
  if (!ValidTf(side, tf)) return;
  int32_t& delay = gTfFuelNoticeDelay[side][tf];
  // Counted down before the order test, so the delay also runs off while the task force is
  // returning to base.
  if (delay > 0) --delay;
  const TaskForce& t = gTaskForces[side][tf];
  if (t.order == ORDER_RETURN_TO_BASE) return;
  int16_t first = 0;
  int16_t last = -1;
  if (!SideBlock(side, &first, &last)) return;
  for (int16_t k = first; k <= last; ++k) {
    const Ship& s = gShips[k];
    if (!Afloat(k) || s.taskForce != tf) continue;
    // Strictly below a third: with a capacity of 900, fuel of 300 passes and 299 does not.
    if (!(s.fuelCapacity / 3.0f > s.fuel)) continue;
    if (side != gPlayerSide) {
      TfSendHome(side, tf);
    } else if (t.computer != 0) {
      TfSendHome(side, tf);
      MsgPost(MSG_TF_FUEL_RETURNING, side, tf, -1);
    } else if (delay == 0) {
      MsgPost(MSG_TF_FUEL_LOW, side, tf, -1);
      // The delay belongs to the task force, so a second ship low on fuel in the same pass adds no
      // further notice.
      delay = kFuelNoticePasses;
    }
  }
}

void TfUnloadStep(int16_t side, int16_t tf) {
  // Acts only on the full game hour; nothing records that an hour was served, so the step relies
  // on one call per game second.
  if (!ValidTf(side, tf) || gClock.minute != 0 || gClock.second != 0) return;
  const TaskForce& t = gTaskForces[side][tf];
  if (t.order != ORDER_UNLOADING) return;
  const int16_t b = t.missionBase;
  if (b < 0 || b >= kMaxBases) return;
  Base& base = gBases[b];
  const bool own = OwnBase(side, base);
  // Stays true when no ship afloat had anything aboard. A ship with 250 troops lands 100, 100 and
  // 50, and the unloading is finished an hour after that last delivery.
  bool nothingLeft = true;
  int16_t first = 0;
  int16_t last = -1;
  if (SideBlock(side, &first, &last)) {
    for (int16_t k = first; k <= last; ++k) {
      Ship& s = gShips[k];
      if (!Afloat(k) || s.taskForce != tf) continue;
      const int32_t troops = s.troops;
      const int32_t supplies = s.supplies;
      if (troops > 0) {
        // The hourly limit applies to each ship, and troops and supplies are landed side by side.
        const int32_t n = troops < kTroopsPerHour ? troops : kTroopsPerHour;
        s.troops -= n;
        if (own) {
          base.troops += n;
        } else {
          base.landedTroops += n;
        }
        nothingLeft = false;
      }
      if (supplies > 0) {
        const int32_t n = supplies < kSuppliesPerHour ? supplies : kSuppliesPerHour;
        s.supplies -= n;
        if (own) {
          base.supplies += n;
        } else {
          base.landedSupplies += n;
        }
        nothingLeft = false;
      }
    }
  }
  if (nothingLeft) Finished(side, tf, MSG_UNLOADING_COMPLETED);
}

void TfBombardStep(int16_t side, int16_t tf) {
  if (!ValidTf(side, tf) || gClock.minute % kBombardMinutes != 0 || gClock.second != 0) return;
  const TaskForce& t = gTaskForces[side][tf];
  if (t.order != ORDER_BOMBARDING) return;
  const int16_t b = t.missionBase;
  if (b < 0 || b >= kMaxBases) return;
  bool noneFired = true;
  int16_t first = 0;
  int16_t last = -1;
  if (SideBlock(side, &first, &last)) {
    for (int16_t k = first; k <= last; ++k) {
      if (!Afloat(k) || gShips[k].taskForce != tf) continue;
      const GunMount* mounts = gShipGunMounts[k];
      int32_t shots = 0;
      for (int16_t i = 0; mounts != nullptr && i < gShipGunMountCount[k]; ++i) {
        // Mounts sharing a magazine draw on it in turn, so an earlier mount may bring it down to
        // half and silence the later ones.
        shots += MountVolley(mounts[i], gShipMagazines[k], gShipMagazineCount[k]);
      }
      if (shots <= 0) continue;
      // Doubles the effect on the base only; the magazines have already been charged for the
      // single count.
      if (gShips[k].type == SHIPTYPE_BB) shots *= 2;
      DmgBombardBase(b, shots);
      noneFired = false;
    }
  }
  // Also reached when no ship afloat has a mount able to fire, so such a task force finishes at
  // its first step.
  if (noneFired) Finished(side, tf, MSG_BOMBARDMENT_COMPLETED);
}
