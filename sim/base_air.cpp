// Airfields fly their own air operations: the readying countdown, combat
// air patrol over the base, search fans, and the computer's strikes at
// reported task forces and enemy bases.
#include <algorithm>

#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/air_pass.h"
#include "sim/air_util.h"

using namespace airutil;

// Takes each base's aircraft through a cycle of hangar, readying, deck and launch. AirUpdateBases
// steps the readying countdown, and every fifth minute of daylight AirBaseOperations tallies the
// stocks and the groups aloft, then runs searches, air patrol and, for the computer, strikes, in
// that order. These steps share one readyMode and countdown per base, so once one of them starts a
// readying the later ones start none. The strike target waits in gBaseStrikeTarget, one entry a
// base, from the readying until LaunchStrikes reads it; it is a contact index or a base index
// according to the stock's mission.
int16_t gBaseStrikeTarget[kMaxBases];

namespace {

constexpr int32_t kReadyStepSeconds = 10;
constexpr int16_t kComputerStowHour = 20;
constexpr int32_t kLaunchSound = 47;
constexpr int32_t kSearchFanStep = 15;
constexpr int32_t kEnoughShadowers = 2;
constexpr int32_t kEnoughStrikes = 2;
// Searchers wanted stand to those aloft as 1.25 to 1.
constexpr double kSearchMargin = 1.25;

bool ValidBase(int32_t base) { return base >= 0 && base < kMaxBases; }
int16_t Unit(int16_t base) { return static_cast<int16_t>(kBaseUnitFirst + base); }
int16_t BaseSide(int16_t base) { return UnitSide(Unit(base)); }

const AircraftType* StockType(const Base& b, const AircraftSlot& a) {
  if (a.type == kAircraftSlotFree) return nullptr;
  return DbAircraftType(b.nation, a.type);
}
RoleGroup StockRole(const Base& b, const AircraftSlot& a) {
  const AircraftType* t = StockType(b, a);
  return t ? RoleGroupOf(t->role) : ROLE_NONE;
}

struct Tally {
  int32_t hangar = 0, readying = 0, deck = 0, stocks = 0;
  int32_t Total() const { return hangar + readying + deck; }
};

// What one base has at hand and aloft at an operations tick.
struct Airfield {
  int16_t base = 0, side = 0, enemy = 1;
  Tally roles[ROLE_NONE];
  // The tallies are taken once a tick and are not lowered by launches, so code that needs the live
  // deck count reads the stock itself. These three count aircraft, while strikes and shadowers
  // count groups.
  int32_t freshAloft = 0, tiredAloft = 0, searchersAloft = 0;
  int32_t strikes[kContactsPerSide] = {};
  int32_t shadowers[kContactsPerSide] = {};
  Base& B() const { return gBases[base]; }
  bool Idle() const { return gBases[base].readyMode == 0; }
};

void TallyStocks(Airfield& f) {
  for (const AircraftSlot& a : f.B().aircraft) {
    const RoleGroup role = StockRole(f.B(), a);
    if (role == ROLE_NONE) continue;
    Tally& t = f.roles[role];
    t.hangar += a.inHangar;
    t.readying += a.readying;
    t.deck += a.onDeck;
    t.stocks += 1;
  }
}

void TallyGroups(Airfield& f) {
  const int16_t unit = Unit(f.base);
  for (const AirGroup& g : gAirGroups[f.side]) {
    if (g.state == kAirSlotFree || g.homeUnit != unit) continue;
    if (g.mission == AIRMISSION_FIGHTER) {
      const AircraftType* t = GroupType(g);
      // A group is tired below half its type's full endurance: with 300, 149 is tired and 150 is
      // fresh. Without a type full is 0, and an endurance of zero or more counts as fresh.
      const int32_t full = t ? t->missions[AIRMISSION_FIGHTER].endurance : 0;
      (g.endurance < full / 2 ? f.tiredAloft : f.freshAloft) += g.count;
    } else if (g.mission == AIRMISSION_SEARCH) {
      f.searchersAloft += g.count;
    } else if (g.mission >= AIRMISSION_LEVEL_BOMB_LAND && g.mission <= AIRMISSION_TORPEDO_BOMB) {
      if (g.target >= 0 && g.target < kContactsPerSide) f.strikes[g.target] += 1;
    } else if (g.mission == AIRMISSION_SHADOW && g.target >= 0 && g.target < gShipCount) {
      // A shadowing group targets a ship, and the number of that ship's task force serves as the
      // contact index.
      const int16_t tf = gShips[g.target].taskForce;
      if (tf >= 0 && tf < kContactsPerSide) f.shadowers[tf] += 1;
    }
  }
}

// The caller keeps n within the hangar count. The base has a single countdown, so readying another
// stock restarts it for all of them, and the new mission also covers aircraft of this stock that
// were already readying.
void StartReadying(int16_t base, int32_t stock, int32_t n, uint8_t mission) {
  Base& b = gBases[base];
  AircraftSlot a = b.aircraft[stock];
  a.readying = static_cast<int16_t>(a.readying + n);
  a.inHangar = static_cast<int16_t>(a.inHangar - n);
  a.mission = mission;
  b.aircraft[stock] = a;
  b.readyMode = 1;
  b.readyCountdown = static_cast<int16_t>(ReadyingTime(BaseSide(base)));
}

// Readies `need` aircraft of a role out of the hangars, shared among its
// stocks by their hangar counts, each cut to its hangar and to the most
// one readying may move.
void ReadyShare(Airfield& f, RoleGroup role, int32_t need, uint8_t mission, int32_t least) {
  const Tally& t = f.roles[role];
  const int32_t limit = f.B().airOpsValues[1];
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = f.B().aircraft[i];
    if (StockRole(f.B(), a) != role || a.inHangar <= 0) continue;
    int32_t n = need;
    // With hangars of 10 and 20 and a need of 6, t.hangar is 30 and the share 20 percent, which
    // gives 2 and 4; fractions are cut off. A lone stock takes the whole need.
    if (t.stocks > 1 && t.hangar > 0)
      n = static_cast<int32_t>(a.inHangar * (need * 100.0 / t.hangar) / 100.0);
    // The floor comes before the two caps, so it cannot overdraw the hangar. With least = 1, a
    // need of 1 over two stocks of 10 readies one from each, 2 in all, if the limit allows it.
    n = std::min({std::max(n, least), static_cast<int32_t>(a.inHangar), limit});
    if (n > 0) StartReadying(f.base, i, n, mission);
  }
}

// One group off a stock's deck; its slot, or -1 when nothing was launched.
int32_t LaunchDeck(Airfield& f, int32_t stock, int32_t count, uint8_t mission, int16_t mode, int16_t target) {
  Base& b = f.B();
  const int32_t g = AirLaunchGroup(Unit(f.base), static_cast<int16_t>(count), mission, b.aircraft[stock].type,
                                   mode, -1, -1, target);
  // The deck count is lowered only after a successful launch; a failed one leaves the aircraft on
  // deck.
  if (g < 0) return -1;
  AircraftSlot a = b.aircraft[stock];
  a.onDeck = static_cast<int16_t>(a.onDeck - count);
  b.aircraft[stock] = a;
  return g;
}

bool ValidContact(int16_t block, int16_t k) { return gContacts[block][k].state == 0; }

void LaunchSearchers(Airfield& f) {
  Base& b = f.B();
  // The fan opens to alternate sides: from a searchBearing of 90 it runs 90, 75, 105, 60, 120, as
  // odd k adds (k / 2) * 15 degrees and even k subtracts it. The counter runs on across the
  // stocks, so a second stock widens the fan instead of repeating it.
  int32_t k = 1;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    if (StockRole(b, b.aircraft[i]) != ROLE_RECCE || b.aircraft[i].onDeck <= 0) continue;
    auto launchOne = [&](float bearing) {
      if (LaunchDeck(f, i, 1, AIRMISSION_SEARCH, static_cast<int16_t>(bearing), -1) < 0) return false;
      if (b.aircraft[i].onDeck > 0) AirBaseSoundIfShown(f.base);
      return true;
    };
    // Contacts already found that too few watch get one searcher each.
    if (f.searchersAloft > 0) {
      for (int16_t c = 0; c < kContactsPerSide && b.aircraft[i].onDeck > 0; ++c) {
        if (!ValidContact(f.enemy, c) || f.shadowers[c] >= kEnoughShadowers) continue;
        const Contact& ct = gContacts[f.enemy][c];
        launchOne(static_cast<float>(static_cast<int32_t>(GeoBearing(ct.x - b.x, ct.y - b.y))));
      }
    }
    while (b.aircraft[i].onDeck > 0) {
      const float off = static_cast<float>((k / 2) * kSearchFanStep);
      const float bearing = k % 2 == 1 ? GeoAngleAdd(b.searchBearing, off) : GeoAngleSub(b.searchBearing, off);
      ++k;
      // A failed launch leaves onDeck as it was, so without this break the loop could go on
      // without end.
      if (!launchOne(static_cast<float>(static_cast<int32_t>(bearing)))) break;
    }
  }
}

void Searches(Airfield& f) {
  const Base& b = f.B();
  const Tally& recce = f.roles[ROLE_RECCE];
  // The double modulo handles arcs through north: 350 to 20 gives -330 and then 30. Equal ends
  // give 0, so nothing is wanted and the method returns below.
  const int32_t arc = ((b.searchArcEnd - b.searchArcStart) % 360 + 360) % 360;
  const int32_t wanted = std::min(recce.Total(), arc / 4);
  // With an arc of 120 and 40 aircraft at the base, wanted is 30 and enough is 24. Once 24 are
  // aloft, nothing more is readied or launched.
  const double enough = wanted / kSearchMargin;
  if (f.searchersAloft >= enough) return;
  const int32_t have = f.searchersAloft + recce.deck + recce.readying;
  if (have < enough && f.Idle())
    ReadyShare(f, ROLE_RECCE, static_cast<int32_t>(enough - have), AIRMISSION_SEARCH, 0);
  if (recce.deck > 0) LaunchSearchers(f);
}

void CombatAirPatrol(Airfield& f) {
  // Fighters on deck are held back while torpedo or dive bombers wait there, because LaunchStrikes
  // draws the escort from the same deck. Level bombers get no escort and so do not hold up the
  // patrol.
  if (f.roles[ROLE_TORPEDO].deck > 0 || f.roles[ROLE_DIVE].deck > 0) return;
  Base& b = f.B();
  const Tally& fighters = f.roles[ROLE_FIGHTER];
  const int32_t total = f.tiredAloft + fighters.Total();
  const int32_t wanted = f.side == gPlayerSide ? total * b.capPercent / 100 : total / 4;
  if (f.freshAloft >= wanted) return;
  const int32_t have = f.freshAloft + fighters.deck + fighters.readying;
  if (have < wanted && f.Idle()) ReadyShare(f, ROLE_FIGHTER, wanted - have, AIRMISSION_FIGHTER, 1);
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = b.aircraft[i];
    if (StockRole(b, a) != ROLE_FIGHTER || a.onDeck <= 0) continue;
    if (LaunchDeck(f, i, a.onDeck, AIRMISSION_FIGHTER, -1, -1) >= 0) AirBaseSoundIfShown(f.base);
  }
}

// The escort of a strike: the first fighter stock of the first six.
int32_t EscortStock(const Base& b) {
  for (int32_t i = 0; i < 6; ++i)
    if (StockRole(b, b.aircraft[i]) == ROLE_FIGHTER) return i;
  return -1;
}

void LaunchStrikes(Airfield& f, RoleGroup role) {
  Base& b = f.B();
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = b.aircraft[i];
    if (StockRole(b, a) != role || a.onDeck <= 0) continue;
    const int32_t g = LaunchDeck(f, i, a.onDeck, a.mission, -1, gBaseStrikeTarget[f.base]);
    if (g < 0 || role == ROLE_LEVEL) continue;
    const int32_t e = EscortStock(b);
    if (e < 0) continue;
    int32_t n = b.aircraft[e].onDeck;
    // The tally still shows dive bombers waiting, so a torpedo stock leaves half the fighters for
    // them: of 12 on deck, 6 go now and 6 stay. This relies on Strikes launching the torpedo
    // stocks first.
    if (role == ROLE_TORPEDO && f.roles[ROLE_DIVE].deck > 0) n /= 2;
    if (n > 0) LaunchDeck(f, e, n, AIRMISSION_FIGHTER, -2, static_cast<int16_t>(g));
  }
}

void Strikes(Airfield& f) {
  const Tally* r = f.roles;
  const int32_t bombers = r[ROLE_TORPEDO].Total() + r[ROLE_DIVE].Total() + r[ROLE_LEVEL].Total();
  const int32_t onDeck = r[ROLE_TORPEDO].deck + r[ROLE_DIVE].deck + r[ROLE_LEVEL].deck;
  // Nothing new is readied while bombers wait on deck, since that could overwrite the target they
  // are about to be launched at.
  if (bombers > 0 && onDeck == 0) {
    // The passes widen the choice: contacts with reported[0] set, however many strikes are out,
    // then those with reported[4] set, then any valid one, the last two only below two strikes.
    // Idle turns false once a strike is readied and ends them all. A contact may be tried in each
    // pass and so get up to three draws.
    for (int16_t k = 0; k < kContactsPerSide && f.Idle(); ++k)
      if (ValidContact(f.enemy, k) && gContacts[f.enemy][k].reported[0] != 0)
        AirBaseStrikeContact(f.base, f.enemy, k);
    for (int16_t k = 0; k < kContactsPerSide && f.Idle(); ++k)
      if (ValidContact(f.enemy, k) && f.strikes[k] < kEnoughStrikes && gContacts[f.enemy][k].reported[4] != 0)
        AirBaseStrikeContact(f.base, f.enemy, k);
    for (int16_t k = 0; k < kContactsPerSide && f.Idle(); ++k)
      if (ValidContact(f.enemy, k) && f.strikes[k] < kEnoughStrikes) AirBaseStrikeContact(f.base, f.enemy, k);
    if (f.Idle() && RandBelow(100) < 4) AirBaseStrikeBase(f.base, f.enemy);
  }
  if (r[ROLE_TORPEDO].deck > 0) LaunchStrikes(f, ROLE_TORPEDO);
  if (r[ROLE_DIVE].deck > 0) LaunchStrikes(f, ROLE_DIVE);
  if (r[ROLE_LEVEL].deck > 0) LaunchStrikes(f, ROLE_LEVEL);
}

// Half the hangar of a stock readied for a strike at `target`.
void ReadyHalf(int16_t base, int32_t stock, uint8_t mission, int16_t target) {
  StartReadying(base, stock, gBases[base].aircraft[stock].inHangar / 2, mission);
  gBaseStrikeTarget[base] = target;
}

}  // namespace

void AirUpdateBases() {
  for (int16_t b = 0; b < kMaxBases; ++b) {
    if (gBases[b].state == -1) continue;
    AirBaseReadiness(b);
    // In normal play this only spares calls, as AirBaseOperations itself asks for second 0 of a
    // fifth minute.
    if (gFastMode != 0 || gClock.second % 10 == 0) AirBaseOperations(b);
  }
}

void AirBaseReadiness(int16_t base) {
  if (!ValidBase(base)) return;
  // Normal play steps the countdown once every 10 game seconds by the same
  // 10 as a fast pass does, so that a readying lasts its readying time.
  if (gFastMode == 0 && gClock.second % kReadyStepSeconds != 1) return;
  Base& b = gBases[base];
  const int16_t side = BaseSide(base);
  // From hour 20 until midnight each step stows the computer's stocks again, deck included, and so
  // cancels a readying in progress. Groups aloft are not touched.
  if (side != gPlayerSide && gClock.hour >= kComputerStowHour) {
    StocksStowAll(b.aircraft);
    b.readyMode = 0;
    b.readyCountdown = 0;
    return;
  }
  if (b.readyCountdown > 0) b.readyCountdown = static_cast<int16_t>(b.readyCountdown - kReadyStepSeconds);
  // At zero or below the current mode is finished; a base in mode 0 passes through both tests
  // unchanged.
  if (b.readyCountdown >= 1) return;
  if (b.readyMode == 1) {
    const bool onlyFighters = StocksReadyAll(b.aircraft);
    b.readyMode = 0;
    b.readyCountdown = 0;
    // Fighters readied for a CAP the base keeps go up without a word.
    if (side == gPlayerSide && !(onlyFighters && b.capPercent != 0)) {
      MsgShowPopup(MSG_AIRCRAFT_READY, Unit(base), -1, -1);
      gHoldFlags = 1;
    }
  } else if (b.readyMode == 2) {
    StocksStowReadying(b.aircraft);
    b.readyMode = 0;
    b.readyCountdown = 0;
    if (side == gPlayerSide) MsgPost(MSG_AIRCRAFT_IN_HANGAR, Unit(base), -1, -1);
  }
}

void AirBaseOperations(int16_t base) {
  if (!ValidBase(base)) return;
  if (gClock.minute % 5 != 0 || gClock.second != 0 || EnvIsDaylight() == 0 || AirBaseCanOperate(base) == 0) return;
  const int16_t side = BaseSide(base);
  if (!ValidSide(side)) return;
  Airfield f;
  f.base = base;
  f.side = side;
  f.enemy = static_cast<int16_t>(1 - side);
  TallyStocks(f);
  TallyGroups(f);
  // Searches run first and so have first claim on the readying. A base of the player searches only
  // with the option set, and its strikes are not started here.
  if (side != gPlayerSide || gGameOptions.baseSearch != 0) Searches(f);
  CombatAirPatrol(f);
  if (side != gPlayerSide) Strikes(f);
}

void AirBaseStrikeContact(int16_t base, int16_t block, int16_t contact) {
  if (!ValidBase(base) || !ValidSide(block) || contact < 0 || contact >= kContactsPerSide) return;
  // Draws of 0, 1 and 2 go on, about 6 percent of the calls, so a contact is mostly passed over at
  // a given tick.
  if (RandBelow(50) >= 3) return;
  const Base& b = gBases[base];
  const Contact& ct = gContacts[block][contact];
  const int32_t d = GeoDistApprox(ct.x - b.x, ct.y - b.y);
  if (EnvIsDaylight() == 0) return;
  bool readied = false;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = b.aircraft[i];
    const AircraftType* t = StockType(b, a);
    if (t == nullptr || a.inHangar <= 0) continue;
    uint8_t mission = 0;
    switch (RoleGroupOf(t->role)) {
      case ROLE_TORPEDO: mission = AIRMISSION_TORPEDO_BOMB; break;
      case ROLE_DIVE: mission = AIRMISSION_DIVE_BOMB_SHIP; break;
      case ROLE_LEVEL: mission = AIRMISSION_LEVEL_BOMB_SHIP; break;
      default: continue;
    }
    // Half the range leaves enough for the way back: with a range of 600 the contact must be
    // nearer than 300.
    if (d >= t->missions[mission].range / 2) continue;
    ReadyHalf(base, i, mission, contact);
    readied = true;
  }
  if (!readied) return;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = b.aircraft[i];
    const AircraftType* t = StockType(b, a);
    // Fighters are reached only once some bomber stock is in range, so none are readied alone. The
    // test is for role 0 itself, so a stock of role 5, which RoleGroupOf also counts as fighters,
    // stays in the hangar.
    if (t == nullptr || t->role != 0 || a.inHangar <= 0) continue;
    if (d < t->missions[AIRMISSION_FIGHTER].range / 2) ReadyHalf(base, i, AIRMISSION_FIGHTER, contact);
  }
}

void AirBaseStrikeBase(int16_t base, int16_t block) {
  if (!ValidBase(base) || !ValidSide(block)) return;
  const int16_t target = AiPickEnemyBase(BaseSide(base));
  if (!ValidBase(target)) return;
  const Base& b = gBases[base];
  const int32_t d = GeoDistApprox(gBases[target].x - b.x, gBases[target].y - b.y);
  if (EnvIsDaylight() == 0) return;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = b.aircraft[i];
    const AircraftType* t = StockType(b, a);
    if (t == nullptr || a.inHangar <= 0) continue;
    const int32_t level = t->missions[AIRMISSION_LEVEL_BOMB_LAND].range;
    const RoleGroup role = RoleGroupOf(t->role);
    // Against land, torpedo aircraft go as level bombers, and only when their type has a range for
    // that mission.
    if ((role == ROLE_TORPEDO && level > 0 && d < level / 2) || (role == ROLE_LEVEL && d < level / 2))
      ReadyHalf(base, i, AIRMISSION_LEVEL_BOMB_LAND, target);
    else if (role == ROLE_DIVE && d < t->missions[AIRMISSION_DIVE_BOMB_LAND].range / 2)
      ReadyHalf(base, i, AIRMISSION_DIVE_BOMB_LAND, target);
  }
}

int32_t AirBaseCanOperate(int16_t base) {
  // Yes is -1 and no is 0, so callers compare with 0. Any airfield damage at all stops operations.
  return ValidBase(base) && gBases[base].airfieldDamage == 0 ? -1 : 0;
}

void AirBaseSoundIfShown(int16_t base) {
  if (gSoundOn != 0 && gStationRequested == STATION_AIR_OPS && gCurrentUnit == kUnitBaseFirst + base)
    SndPlayEffect(kLaunchSound, 64, 64);
}
