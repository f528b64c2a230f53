// Ground combat at the bases marked for it: every six hours the landed force
// and the garrison fight a round until one of them is gone, and a garrison
// wiped out loses the base.
#include "core/msg.h"
#include "core/snd.h"
#include "core/world/cust.h"
#include "core/world/rand.h"
#include "core/world/world.h"
#include "sim/port.h"

namespace {

// By stance (GROUNDORDER_ DEFEND, PROBE, ATTACK, OFFENSIVE): the combat
// factor per 100 troops and the protection factor per 400 troops.
constexpr int32_t kCombatFactor[4] = {4, 3, 4, 6};
constexpr int32_t kProtectionFactor[4] = {6, 2, 1, 1};
constexpr int32_t kGroundSound = 49;

// Keeps the index within the factor tables; anything out of range counts as DEFEND.
int32_t Stance(int8_t stance) { return stance >= 0 && stance < 4 ? stance : 0; }

// The combat value of `troops` at a stance, changed by the side's setting.
int32_t CombatValue(int32_t troops, int32_t stance, int32_t side) {
  // A setting of 2 changes nothing, and a step either way is 10 percent: 1000 troops at ATTACK are
  // worth 40, and 48 at a setting of 4.
  const int32_t value = troops * kCombatFactor[stance] / 100;
  return value + value * (CustGet(CUST_GROUND_COMBAT, side) * 10 - 20) / 100;
}

// A value varied by the draw: v + RandBelow(v / 2) - v / 4.
int32_t Varied(int32_t v) { return v + RandBelow(v / 2) - v / 4; }

// Supplies a side uses in a round, never leaving less than 0.
void UseSupplies(int32_t& supplies, int32_t stance, int32_t troops) {
  int32_t u = (stance + 1) * troops / 5;
  if (u > 0) u = Varied(u);
  supplies = supplies - u < 0 ? 0 : supplies - u;
}

// Protection comes off after the draw, so a well protected force may lose nobody. A value of 40
// against a garrison of 1000 at DEFEND, which protects 15, costs about 25.
int32_t Losses(int32_t value, int32_t protection) {
  if (value <= 0) return 0;
  const int32_t losses = Varied(value) - protection;
  return losses < 0 ? 0 : losses;
}

int16_t FirstActiveBaseOfSide(int32_t side) {
  for (int16_t b = 0; b < kMaxBases; ++b) {
    // The nation is range-checked before it indexes gNationSide. The lowest base index wins, and
    // -1 means the side has no base left.
    const int8_t nation = gBases[b].nation;
    if (gBases[b].state != -1 && nation >= 0 && nation < kNationCount && gNationSide[nation] == side) return b;
  }
  return -1;
}

// The landed force becomes the garrison and its supplies join the base's stock, while the base's
// fuel stays as it is. Aircraft slots are freed and the daily amounts cleared.
void LoseBase(int16_t base) {
  Base b = gBases[base];
  for (AircraftSlot& slot : b.aircraft) slot = AircraftSlot{kAircraftSlotFree, 0, 0, 0, 0, 0};
  b.troops = b.landedTroops;
  b.supplies += b.landedSupplies;
  b.landedTroops = 0;
  b.landedSupplies = 0;
  b.dailyTroops = b.dailySupplies = b.dailyFuel = 0;
  if (b.nation == NATION_BRITISH) {
    b.nation = NATION_GERMAN;
  } else if (b.nation == NATION_GERMAN) {
    b.nation = NATION_BRITISH;
  }
  // Stored before the ships are rehomed: FirstActiveBaseOfSide reads gBases and could otherwise
  // hand the loser the base just lost.
  gBases[base] = b;
  for (int16_t k = 0; k < gShipCount; ++k) {
    Ship& s = gShips[k];
    if (s.homeBase != base) continue;
    switch (s.status) {
      case SHIPSTATUS_DOCKED:
      case SHIPSTATUS_LOADING:
      case SHIPSTATUS_UNLOADING:
      case SHIPSTATUS_FUELING:
      case SHIPSTATUS_REPAIRING:
        s.status = SHIPSTATUS_SUNK;
        break;
      case SHIPSTATUS_ACTIVE:
      case SHIPSTATUS_OPERATIONAL:
        s.homeBase = FirstActiveBaseOfSide(gNationSide[s.nation]);
        break;
      default:
        break;
    }
  }
}

// Works on a copy of the base, which has to be written back on each way out.
void FightRound(int16_t base) {
  Base b = gBases[base];
  // A force without troops or supplies can only defend. When both sides defend there is no fight,
  // but the changed stances are still stored.
  if (b.supplies < 1 || b.troops < 1) b.defenderStance = 0;
  if (b.landedSupplies < 1 || b.landedTroops < 1) b.landedOrder = 0;
  if (b.defenderStance <= 0 && b.landedOrder <= 0) {
    gBases[base] = b;
    return;
  }
  if (b.landedTroops == 0) {
    b.supplies += b.landedSupplies;
    b.landedSupplies = 0;
    gBases[base] = b;
    return;
  }
  const int32_t holder = gNationSide[b.nation];
  const int32_t attackers = 1 - holder;
  const int32_t landed = Stance(b.landedOrder);
  const int32_t defenders = Stance(b.defenderStance);
  const int32_t a = b.landedTroops;
  const int32_t d = b.troops;
  // Both values come from the strengths at the start of the round, so the garrison's losses do not
  // weaken its own reply.
  const int32_t attack = CombatValue(a, landed, attackers);
  const int32_t defence = CombatValue(d, defenders, holder);
  const int32_t attackersProtection = a * kProtectionFactor[landed] / 400;
  const int32_t defendersProtection = d * kProtectionFactor[defenders] / 400;

  int32_t garrisonLosses = Losses(attack, defendersProtection);
  // Tested before UseSupplies, so a force that runs out during this round still fights it at full
  // effect.
  if (b.landedSupplies < 1) garrisonLosses /= 2;
  int32_t landedSupplies = b.landedSupplies;
  UseSupplies(landedSupplies, landed, a);
  b.landedSupplies = landedSupplies;
  b.troops -= garrisonLosses;

  int32_t landedLosses = 0;
  // An empty garrison does not shoot back, so the base falls in this round without loss to the
  // landed force.
  if (d > 0) {
    landedLosses = Losses(defence, attackersProtection);
    if (b.supplies < 1) landedLosses /= 4;
    int32_t supplies = b.supplies;
    UseSupplies(supplies, defenders, d);
    b.supplies = supplies;
    b.landedTroops -= landedLosses;
  }
  if (b.landedTroops < 1 && b.troops > 0) {
    b.landedSupplies = 0;
    b.landedOrder = 0;
  }
  gBases[base] = b;
  // Must follow the store, as LoseBase starts from gBases again. If both forces are gone, the base
  // stays with its holder.
  if (b.troops < 1 && b.landedTroops > 0) LoseBase(base);

  SndPlayEffect(kGroundSound, 64, 64);
  const int32_t allied = holder == SIDE_ALLIES ? garrisonLosses : landedLosses;
  const int32_t axis = holder == SIDE_AXIS ? garrisonLosses : landedLosses;
  MsgShowPopup(MSG_GROUND_FIGHTING, static_cast<int16_t>(allied), static_cast<int16_t>(axis), base);
}

}  // namespace

void PortGroundCombat() {
  for (int16_t base = 0; base < kMaxBases; ++base) {
    const Base& b = gBases[base];
    if (b.state == -1 || b.groundCombat != 1 || b.nation < 0 || b.nation >= kNationCount) continue;
    FightRound(base);
  }
}

void PortContestLevel(int16_t base) {
  Base b = gBases[base];
  // A contested base starts again from DEFEND each time. The stance is raised only while the
  // garrison is at least as strong as the landed force, by supplies per head: 500 troops with 1200
  // supplies have more than 2 each and get ATTACK.
  if (b.contest != 0) b.defenderStance = 0;
  if (b.landedTroops > 0 && b.troops >= b.landedTroops) {
    if (b.supplies > 4 * b.troops) {
      b.defenderStance = 3;
    } else if (b.supplies > 2 * b.troops) {
      b.defenderStance = 2;
    } else if (b.supplies > b.troops) {
      b.defenderStance = 1;
    }
  }
  gBases[base] = b;
}
