// Fighters against enemy groups within reach, and the endurance clock.
#include <algorithm>
#include <cstdint>

#include "core/msg.h"
#include "core/world/activity.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "sim/air_util.h"

using namespace airutil;

// Works out combat between fighters and enemy groups in the air, and runs the endurance clocks
// that free spent groups and flights. AirInterceptStep measures one group against each enemy slot
// in turn; a fight draws both strengths from AirGroupStrength, rolls them into kills and writes
// the losses back to gAirGroups and gAircraftLost. The step uses side and group as indexes
// unchecked, so both must be valid. The two endurance ticks work apart from the fighting and count
// down once per call.
void AirInterceptStep(int16_t side, int16_t group);

namespace {

constexpr int32_t kInterceptRadius[CUST_VALUE_COUNT] = {4000000, 5000000, 6000000,
                                                        8000000, 9000000};

// Losses of one side of a fight: the strength wears down a quarter at a time,
// each step a chance of a kill.
int32_t Kills(int32_t strength, int32_t divisor, int32_t roll) {
  // Strength 8 with divisor 4 goes 8, 6, 5, 4, 3, 2 and so gets six rolls; with divisor 2 it goes
  // 8, 4, 2 and gets three. Strength 0 or 1 gets none.
  int32_t a = strength;
  int32_t kills = 0;
  while (a > 1) {
    if (RandBelow(roll) < a) ++kills;
    a -= std::max(a / divisor, 1);
    a = std::max(a, 1);
  }
  return kills;
}

int32_t TakeLosses(int16_t side, AirGroup& g, int32_t losses) {
  // Losses are capped at the aircraft present, so gAircraftLost is not charged for more than the
  // group had.
  losses = std::clamp(losses, 0, std::max(+g.count, 0));
  g.count = std::max(g.count - losses, 0);
  gAircraftLost[side] += losses;
  return losses;
}

void Fight(int16_t s, int16_t j, int16_t k, int32_t ownRoll, int16_t ownCode,
           int16_t otherCode) {
  const int16_t o = static_cast<int16_t>(1 - s);
  // Both rolls come before either loss is taken, so a group shot to nothing still fires back at
  // full strength.
  const int32_t kLoss = Kills(AirGroupStrength(s, j), 4, 100);
  const int32_t jLoss = Kills(AirGroupStrength(o, k), 2, ownRoll);
  const int32_t kTaken = TakeLosses(o, gAirGroups[o][k], kLoss);
  const int32_t jTaken = TakeLosses(s, gAirGroups[s][j], jLoss);
  gAirGroups[o][k].sighted = 1;
  if (s == gPlayerSide)
    MsgShowPopup(ownCode, j, static_cast<int16_t>(kTaken), static_cast<int16_t>(jTaken));
  else
    MsgShowPopup(otherCode, k, static_cast<int16_t>(kTaken), static_cast<int16_t>(jTaken));
}

}  // namespace

int32_t AirGroupStrength(int16_t side, int16_t group) {
  if (!ValidSide(side) || !ValidGroup(group)) return 0;
  const AirGroup& g = gAirGroups[side][group];
  const AircraftType* t = GroupType(g);
  const int32_t value = t ? t->airCombat : 0;
  // Ten aircraft with airCombat 3 give 60 or 120, drawn anew at each call; the 64-bit product is
  // clamped before it is narrowed.
  const int64_t strength = int64_t{std::max(+g.count, 0)} * 2 * value * (1 + RandBelow(2));
  return static_cast<int32_t>(std::clamp<int64_t>(strength, 0, INT32_MAX));
}

void AirInterceptStep(int16_t s, int16_t j) {
  const int16_t o = static_cast<int16_t>(1 - s);
  const int32_t range = kInterceptRadius[std::clamp(gCustomizer[CUST_CAP_RANGE][s], 0, 4)];
  const int32_t cap = std::clamp(gCustomizer[CUST_CAP][s], 0, 4);
  const int32_t d = std::clamp(gDifficulty, 0, 3);
  static constexpr int32_t kPlayerPick[4] = {90, 70, 50, 30};
  static constexpr int32_t kComputerPick[4] = {30, 50, 70, 90};
  for (int16_t k = 0; k < kAirGroupsPerSide; ++k) {
    // Return fire earlier in the loop can wipe out the group, which must then stop fighting.
    if (gAirGroups[s][j].count <= 0) return;
    AirGroup& e = gAirGroups[o][k];
    if (e.state == kAirSlotFree || e.count <= 0 || e.flightState == AIRSTATE_TACTICAL)
      continue;
    const AirGroup& own = gAirGroups[s][j];
    if (GeoDistApprox(e.x - own.x, e.y - own.y) >= range) continue;
    switch (e.mission) {
      case AIRMISSION_TRANSFER:
      case AIRMISSION_SEARCH:
      case AIRMISSION_SHADOW: {
        const int32_t c = o == gPlayerSide ? kPlayerPick[d] : kComputerPick[d];
        if (RandBelow(100) <= c && RandBelow(1000) < 2) {
          TakeLosses(o, e, 1);
          MsgPost(MSG_PLANE_SHOT_DOWN, o, k, -1);
        }
        break;
      }
      case AIRMISSION_FIGHTER:
        // The test is inclusive: cap 0 gives 11 chances in 100, cap 4 gives 91.
        if (RandBelow(100) <= cap * 20 + 10)
          Fight(s, j, k, 100, MSG_CAP_ATTACK_REPORT, MSG_ESCORT_ATTACK_REPORT);
        break;
      case AIRMISSION_LEVEL_BOMB_LAND:
      case AIRMISSION_LEVEL_BOMB_SHIP:
      case AIRMISSION_DIVE_BOMB_LAND:
      case AIRMISSION_DIVE_BOMB_SHIP:
      case AIRMISSION_TORPEDO_BOMB:
        Fight(s, j, k, 200, MSG_CAP_DEFENSE_REPORT, MSG_BOMBER_DEFENSE_REPORT);
        break;
      default:
        break;
    }
  }
}

void AirTickEndurance() {
  for (int16_t side = 0; side < kSideCount; ++side) {
    for (int16_t i = 0; i < kAirGroupsPerSide; ++i) {
      AirGroup& g = gAirGroups[side][i];
      if (g.state == kAirSlotFree) continue;
      g.endurance = g.endurance - 1;
      if (g.endurance >= 0) continue;
      const uint8_t m = g.mission;
      if (m == AIRMISSION_TRANSFER || m == AIRMISSION_FIGHTER || m == AIRMISSION_SEARCH ||
          m == AIRMISSION_SHADOW) {
        // From -1 this goes back to 1, so these missions do not run dry; other groups are lost
        // with all their aircraft.
        g.endurance = g.endurance + 2;
        continue;
      }
      gAircraftLost[side] += std::max(+g.count, 0);
      g.state = kAirSlotFree;
      g.count = 0;
      MsgPost(MSG_GROUP_OUT_OF_FUEL, side, i, -1);
    }
  }
}

void AirTickFlightEndurance() {
  if (!gActivityFlags[ACTIVITY_AIRCRAFT]) return;
  for (Flight& f : gFlights) {
    if (f.state == kAirSlotFree) continue;
    f.endurance = f.endurance - 1;
    if (f.endurance >= 0) continue;
    f.state = kAirSlotFree;
    MsgPost(MSG_GROUP_OUT_OF_FUEL, f.side, f.group, -1);
  }
}
