// The daily upkeep of every base at midnight: airfield repair by chance,
// food for the garrison and a landed force, production, and aircraft
// replacements.
#include "core/msg.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "sim/port.h"

namespace {

constexpr int32_t kAirfield = 2;
constexpr int32_t kPortAirfield = 3;

// Chances in 100 by difficulty, for the player's bases and the computer's.
constexpr int32_t kAirfieldRepair[2][4] = {{100, 40, 20, 10}, {10, 20, 40, 80}};
constexpr int32_t kSecondAircraft[2][4] = {{100, 50, 25, 0}, {0, 25, 50, 100}};

int32_t ByDifficulty(const int32_t (&table)[2][4], bool players) {
  const int32_t d = gDifficulty >= 0 && gDifficulty < 4 ? gDifficulty : 0;
  return table[players ? 0 : 1][d];
}

// Troops eat a tenth of their number in supplies; those without food are
// lost, one in ten of the shortfall. Returns the starving.
int32_t Feed(int32_t& troops, int32_t& supplies) {
  int32_t need = troops / 10;
  int32_t starving = 0;
  if (supplies < need) {
    starving = (need - supplies) / 10;
    need = supplies;
  }
  supplies -= need;
  if (starving > 0) troops -= starving;
  return starving;
}

void ReplaceAircraft(Base& b, bool players) {
  for (AircraftSlot& slot : b.aircraft) {
    if (slot.type == kAircraftSlotFree) continue;
    int32_t total = slot.inHangar + slot.readying + slot.onDeck;
    if (total >= slot.assigned) continue;
    slot.inHangar = static_cast<int16_t>(slot.inHangar + 1);
    ++total;
    if (total < slot.assigned && RandBelow(100) < ByDifficulty(kSecondAircraft, players)) {
      slot.inHangar = static_cast<int16_t>(slot.inHangar + 1);
    }
  }
}

void DailyUpkeep(int16_t base) {
  Base b = gBases[base];
  const bool players = gNationSide[b.nation] == gPlayerSide;
  if ((b.portKind == kAirfield || b.portKind == kPortAirfield) && b.airfieldDamage != 0 &&
      RandBelow(100) < ByDifficulty(kAirfieldRepair, players)) {
    b.airfieldDamage = 0;
  }
  int32_t troops = b.troops;
  int32_t supplies = b.supplies;
  const int32_t starving = Feed(troops, supplies);
  b.troops = troops;
  b.supplies = supplies;
  int32_t landed = b.landedTroops;
  int32_t landedSupplies = b.landedSupplies;
  const int32_t landedStarving = Feed(landed, landedSupplies);
  b.landedTroops = landed;
  b.landedSupplies = landedSupplies;
  b.troops += b.dailyTroops;
  b.supplies += b.dailySupplies;
  b.fuel += b.dailyFuel;
  ReplaceAircraft(b, players);
  gBases[base] = b;
  // The player hears of the garrison starving at its own bases, and of its
  // landed force starving at the computer's.
  if (starving > 0 && players) MsgShowPopup(MSG_OUT_OF_SUPPLIES, base, static_cast<int16_t>(starving), -1);
  if (landedStarving > 0 && !players) MsgShowPopup(MSG_OUT_OF_SUPPLIES, base, static_cast<int16_t>(landedStarving), -1);
}

}  // namespace

void PortDailyLogistics() {
  for (int16_t base = 0; base < kMaxBases; ++base) {
    const Base& b = gBases[base];
    if (b.state == -1 || b.nation < 0 || b.nation >= kNationCount) continue;
    DailyUpkeep(base);
  }
}
