// The air operations of a task force's carriers: combat air patrol over the
// force, and for the computer side strikes at reported task forces and
// bases and search fans.
#include <algorithm>

#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "sim/ai.h"
#include "sim/air.h"
#include "sim/air_util.h"
#include "sim/ship.h"

using namespace airutil;

// Runs the carriers of one task force: patrol for both sides, strikes and searches for the
// computer alone. AiTfAirOperations picks the carriers, takes a tally of their aircraft on board
// and aloft, and decides from that snapshot. Work spans several calls: ReadyStock starts a
// countdown, AirCarrierReadiness finishes it, and a later call finds the aircraft on deck and
// launches them. In between, the stock keeps the mission and gShipStrikeTarget the target, which
// is a contact index for ship strikes and a base index for land strikes.
int16_t gShipStrikeTarget[kMaxShips];

namespace {

constexpr int32_t kMaxCarriers = 4;
constexpr int32_t kLaunchSound = 47;
// Move counts a mile as 200000 units, so this is two miles on each axis.
constexpr int32_t kPatrolOffset = 400000;
constexpr int32_t kSearchFanStep = 15;

const AircraftType* StockType(int16_t ship, const AircraftSlot& a) {
  if (a.type == kAircraftSlotFree) return nullptr;
  return DbAircraftType(gShips[ship].nation, a.type);
}

RoleGroup StockRole(int16_t ship, const AircraftSlot& a) {
  const AircraftType* t = StockType(ship, a);
  return t ? RoleGroupOf(t->role) : ROLE_NONE;
}

// The FIGHTER role alone (not floatplane fighters).
int32_t FirstFighterStock(int16_t ship, bool needHangar) {
  // With needHangar set, a stock whose hangar is empty is passed over, since nothing could be
  // readied from it.
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = gShips[ship].aircraft[i];
    const AircraftType* t = StockType(ship, a);
    if (t && t->role == 0 && (!needHangar || a.inHangar > 0)) return i;
  }
  return -1;
}

// Aircraft of one role aboard a ship, by where they stand; those in the air are counted separately
// in Carrier.
struct Tally {
  int32_t hangar = 0, readying = 0, deck = 0;
  int32_t Total() const { return hangar + readying + deck; }
};

// A snapshot taken at the start of a call. Launches and readying change the ship's stocks but not
// these counts, so code that needs the present number must read the stock.
struct Carrier {
  int16_t ship;
  Tally fighters, recce, torpedo, dive;
  // Patrol fighters are fresh while at least half their full endurance is left.
  int32_t freshAloft = 0, tiredAloft = 0, searchersAloft = 0;
};

// Moves n aircraft out of the hangar. The number replaces the readying count instead of adding to
// it, so the stock must have none readying, and n must not exceed the hangar. Mode and countdown
// belong to the ship: readying a second stock restarts the wait for both.
void ReadyStock(int16_t ship, int32_t stock, int32_t n, uint8_t mission) {
  Ship& s = gShips[ship];
  AircraftSlot a = s.aircraft[stock];
  a.readying = static_cast<int16_t>(n);
  a.inHangar = static_cast<int16_t>(a.inHangar - n);
  a.mission = mission;
  s.aircraft[stock] = a;
  s.readyMode = 1;
  s.readyCountdown = static_cast<int16_t>(ReadyingTime(ShipSide(ship)));
}

// Launches a stock's deck aircraft as one group; the group's slot, or -1.
int32_t LaunchDeck(int16_t ship, int32_t stock, int32_t count, uint8_t mission, int16_t mode,
                   int16_t target) {
  AircraftSlot a = gShips[ship].aircraft[stock];
  // The launch comes first and the deck is reduced only if it succeeds, so a full group table
  // leaves the aircraft on deck. The point is a dummy -1, -1, as the callers here use no mode that
  // needs one.
  const int32_t g = AirLaunchGroup(ship, static_cast<int16_t>(count), mission, a.type, mode, -1, -1, target);
  if (g < 0) return -1;
  a = gShips[ship].aircraft[stock];
  a.onDeck = static_cast<int16_t>(a.onDeck - count);
  gShips[ship].aircraft[stock] = a;
  return g;
}

void TallyStocks(Carrier& c) {
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = gShips[c.ship].aircraft[i];
    const RoleGroup role = StockRole(c.ship, a);
    Tally* t = nullptr;
    if (role == ROLE_FIGHTER) t = &c.fighters;
    else if (role == ROLE_RECCE) t = &c.recce;
    else if (role == ROLE_TORPEDO) t = &c.torpedo;
    else if (role == ROLE_DIVE) t = &c.dive;
    if (t == nullptr) continue;
    // Bombers sent to search count as reconnaissance. With 2 dive bombers on deck for a search,
    // recce.deck rises by 2 and dive.deck stays 0, so they neither hold back the patrol nor look
    // like a waiting strike.
    if ((role == ROLE_TORPEDO || role == ROLE_DIVE) && a.mission == AIRMISSION_SEARCH &&
        a.readying + a.onDeck > 0) {
      c.recce.readying += a.readying;
      c.recce.deck += a.onDeck;
      continue;
    }
    t->hangar += a.inHangar;
    t->readying += a.readying;
    t->deck += a.onDeck;
  }
}

void TallyGroups(int16_t side, Carrier* carriers, int32_t n, int32_t* strikes) {
  for (const AirGroup& g : gAirGroups[side]) {
    if (g.state == kAirSlotFree) continue;
    Carrier* c = nullptr;
    // Groups whose home is not one of the chosen carriers are ignored.
    for (int32_t k = 0; k < n; ++k)
      if (carriers[k].ship == g.homeUnit) c = &carriers[k];
    if (c == nullptr) continue;
    const AircraftType* t = GroupType(g);
    switch (g.mission) {
      case AIRMISSION_FIGHTER: {
        const int32_t full = t ? t->missions[AIRMISSION_FIGHTER].endurance : 0;
        // With a full endurance of 240, a group counts as fresh down to 120 and as tired at 119.
        if (g.endurance >= full / 2) c->freshAloft += g.count;
        else c->tiredAloft += g.count;
        break;
      }
      case AIRMISSION_SEARCH:
        c->searchersAloft += g.count;
        break;
      case AIRMISSION_LEVEL_BOMB_SHIP:
      case AIRMISSION_DIVE_BOMB_SHIP:
      case AIRMISSION_TORPEDO_BOMB: {
        const int16_t ship = g.target;
        if (!UnitIsShip(ship)) break;
        const int16_t tf = gShips[ship].taskForce;
        if (tf >= 0 && tf < kTaskForcesPerSide) strikes[tf] += 1;
        break;
      }
      default:
        break;
    }
  }
}

void CombatAirPatrol(int16_t side, const TaskForce& tf, Carrier& c) {
  // Bombers on deck go first; the patrol waits until they have left.
  if (c.torpedo.deck > 0 || c.dive.deck > 0) return;
  // Tired fighters are part of the strength but not of the patrol. A computer carrier with 16
  // fighters aboard and 4 tired aloft has a total of 20 and wants 5 fresh ones.
  const int32_t total = c.fighters.Total() + c.tiredAloft;
  const int32_t wanted = side == gPlayerSide ? total * tf.capPercent / 100 : total / 4;
  if (c.freshAloft >= wanted) return;
  Ship& s = gShips[c.ship];
  const int32_t stock = FirstFighterStock(c.ship, false);
  if (stock < 0) return;
  // Fighters on deck or being readied already count towards the patrol, so a repeated call does
  // not ready the same replacements twice.
  const int32_t have = c.freshAloft + c.fighters.deck + c.fighters.readying;
  if (have < wanted && s.readyMode == 0) {
    const int32_t n = std::min<int32_t>(wanted - have, s.aircraft[stock].inHangar);
    ReadyStock(c.ship, stock, std::max(n, 0), AIRMISSION_FIGHTER);
  }
  // Readying begun just above has set the countdown, which holds this launch back until it has run
  // out.
  if (c.fighters.deck > 0 && s.readyCountdown == 0) {
    // The tally spans the whole fighter role, while the launch uses one stock, so that stock's own
    // deck is checked again. Its whole deck goes up, even if the patrol then exceeds what was
    // wanted.
    const int32_t deck = s.aircraft[stock].onDeck;
    if (deck > 0 && LaunchDeck(c.ship, stock, deck, AIRMISSION_FIGHTER, -1, -1) >= 0)
      ShipSoundIfCurrent(c.ship);
  }
}

// Launches every deck stock of one bomber role, each with its escort.
void LaunchStrikes(const Carrier& c, RoleGroup role, bool* launched) {
  Ship& s = gShips[c.ship];
  for (int32_t i = 0; i < kAircraftSlotsPerUnit && s.readyCountdown == 0; ++i) {
    const AircraftSlot a = s.aircraft[i];
    if (StockRole(c.ship, a) != role || a.onDeck <= 0) continue;
    // Mission and target were settled when the stock was readied, possibly several calls ago. Mode
    // -1 makes it an attack on that target, not on a point.
    const int32_t g = LaunchDeck(c.ship, i, a.onDeck, a.mission, -1, gShipStrikeTarget[c.ship]);
    if (g < 0) continue;
    *launched = true;
    const int32_t f = FirstFighterStock(c.ship, false);
    // Read from the ship and not from the tally, because an earlier strike in this call may have
    // taken fighters already.
    if (f >= 0 && s.aircraft[f].onDeck > 0) {
      int32_t n = s.aircraft[f].onDeck;
      // Torpedo bombers launch first and leave half the fighters for the dive bombers: of 9 on
      // deck, 4 go now and 5 stay.
      if (role == ROLE_TORPEDO && c.dive.deck > 0) n /= 2;
      // For fighters, mode -2 means escort, and g is the slot of the strike just launched.
      if (n > 0) LaunchDeck(c.ship, f, n, AIRMISSION_FIGHTER, -2, static_cast<int16_t>(g));
    }
    ShipSoundIfCurrent(c.ship);
  }
}

void PlanStrikes(int16_t enemy, Carrier& c, const int32_t* strikes, bool* carriersKnown) {
  const Ship& s = gShips[c.ship];
  // Evaluated anew before each contact. AiTfStrikeContact sets readyMode when it finds something
  // to ready, which ends this loop and skips the remaining ones; a contact out of range leaves it
  // at 0 and the next one is tried.
  auto idle = [&] { return s.readyMode == 0; };
  for (int16_t k = 0; k < kContactsPerSide && idle(); ++k) {
    const Contact& ct = gContacts[enemy][k];
    // The first choice is a contact with reported[0] set, however many strikes are counted. Seeing
    // one is enough to set carriersKnown, even if it is out of range, and that stops the searches
    // of this call.
    if (ct.state == kContactFree || ct.reported[0] == 0) continue;
    *carriersKnown = true;
    AiTfStrikeContact(c.ship, enemy, k);
  }
  for (int16_t k = 0; k < kContactsPerSide && idle(); ++k) {
    const Contact& ct = gContacts[enemy][k];
    const int32_t count = k < kTaskForcesPerSide ? strikes[k] : 0;
    // Next come contacts with reported[4] set, then in the last loop whatever contact is left;
    // both pass over one that has two strikes counted.
    if (ct.state == kContactFree || count >= 2 || ct.reported[4] == 0) continue;
    AiTfStrikeContact(c.ship, enemy, k);
  }
  for (int16_t k = 0; k < kContactsPerSide && idle(); ++k) {
    const int32_t count = k < kTaskForcesPerSide ? strikes[k] : 0;
    if (gContacts[enemy][k].state == kContactFree || count >= 2) continue;
    AiTfStrikeContact(c.ship, enemy, k);
  }
  // If no contact led to a strike, there is a 4 in 100 chance per call of trying a base.
  if (idle() && RandBelow(100) < 4) AiTfStrikeBase(c.ship, enemy, -1);
}

// Replaces the route by a short diagonal line through the flagship's present position, so the
// force stays near the place where its strike took off. Unused route points must be -1.
void PatrolAroundLaunchPoint(int16_t side, int16_t tfIndex) {
  TaskForce& tf = gTaskForces[side][tfIndex];
  const int16_t flag = tf.flagship;
  if (!UnitIsShip(flag)) return;
  for (TfRoutePoint& p : tf.route) p = {-1, -1};
  tf.route[0] = {gShips[flag].x + kPatrolOffset, gShips[flag].y + kPatrolOffset};
  tf.route[1] = {gShips[flag].x - kPatrolOffset, gShips[flag].y - kPatrolOffset};
  tf.order = ORDER_PATROL_LINE;
}

void Searches(Carrier* carriers, int32_t n) {
  int32_t wanted = 0, aloft = 0, deck = 0, readying = 0;
  for (int32_t k = 0; k < n; ++k) {
    const Carrier& c = carriers[k];
    // One busy carrier postpones the search of the whole force, so that the fan is flown together.
    if (gShips[c.ship].readyMode != 0) return;
    wanted += std::min(c.dive.hangar / 4, 4) + std::min(c.torpedo.hangar / 4, 4) + c.recce.hangar;
    aloft += c.searchersAloft;
    deck += c.recce.deck;
    readying += c.recce.readying;
  }
  // Searchers already on deck are launched before new ones are considered.
  if (deck > 0) {
    // Runs on across stocks and carriers, so aircraft sharing a centre get different bearings: the
    // offsets are 0, -15, 15, -30, 30.
    int32_t i = 1;
    for (int32_t k = 0; k < n; ++k) {
      Ship& s = gShips[carriers[k].ship];
      const float ordered = s.orderedHeading;
      // An ordered heading of -1 gives no direction to search ahead of, so a random one is drawn.
      const float centre = ordered == -1.0f ? static_cast<float>(RandBelow(360)) : ordered;
      for (int32_t st = 0; st < kAircraftSlotsPerUnit; ++st) {
        const RoleGroup role = StockRole(carriers[k].ship, s.aircraft[st]);
        if (role != ROLE_RECCE && role != ROLE_TORPEDO && role != ROLE_DIVE) continue;
        // LaunchDeck lowers onDeck by one each time, which ends the loop. When a launch fails the
        // count stays as it was, and without the break the loop would not end.
        while (s.aircraft[st].onDeck > 0 && s.readyCountdown == 0) {
          const float off = static_cast<float>((i / 2) * kSearchFanStep);
          const float b = i % 2 == 1 ? GeoAngleAdd(centre, off) : GeoAngleSub(centre, off);
          // Passed as the mode, where -1 and -2 have meanings of their own, so it must be a
          // bearing from 0 up.
          const int16_t bearing = static_cast<int16_t>(b);
          if (LaunchDeck(carriers[k].ship, st, 1, AIRMISSION_SEARCH, bearing, -1) < 0) break;
          ++i;
        }
        ShipSoundIfCurrent(carriers[k].ship);
      }
    }
    return;
  }
  // New searchers are readied only after the previous ones are down.
  if (aloft > 0 || readying > 0 || wanted <= 0) return;
  for (int32_t k = 0; k < n; ++k) {
    const int16_t ship = carriers[k].ship;
    for (int32_t st = 0; st < kAircraftSlotsPerUnit; ++st) {
      AircraftSlot a = gShips[ship].aircraft[st];
      const RoleGroup role = StockRole(ship, a);
      int32_t count = 0;
      // Half the reconnaissance aircraft but only a fifth of the bombers are sent: 18 torpedo
      // bombers give 3, and 4 give none.
      if (role == ROLE_RECCE) count = a.inHangar / 2;
      else if (role == ROLE_TORPEDO || role == ROLE_DIVE) count = a.inHangar / 5;
      else continue;
      a.readying = static_cast<int16_t>(count);
      gShips[ship].aircraft[st] = a;
      // An empty share must not start the ship's countdown. The search mission set here is what
      // makes TallyStocks count bombers as searchers later.
      if (count >= 1) ReadyStock(ship, st, count, AIRMISSION_SEARCH);
    }
  }
}

// Fills out with at most kMaxCarriers ships of the force and returns their number. The first pass
// takes carriers able to operate aircraft; only if there are none does the second take the force's
// other ships.
int32_t PickCarriers(int16_t side, int16_t tf, Carrier* out) {
  const int16_t first = gSideShipRange[side * 2];
  const int16_t last = std::min<int16_t>(gSideShipRange[side * 2 + 1], kMaxShips - 1);
  int32_t n = 0;
  for (int pass = 0; pass < 2 && n == 0; ++pass) {
    // The side's ships lie in one inclusive index range; a negative first index means there are
    // none to look at.
    for (int16_t k = std::max<int16_t>(first, 0); first >= 0 && k <= last && n < kMaxCarriers; ++k) {
      const Ship& s = gShips[k];
      if (s.status != SHIPSTATUS_ACTIVE && s.status != SHIPSTATUS_OPERATIONAL) continue;
      if (s.taskForce != tf) continue;
      if (pass == 0 && (s.type != SHIPTYPE_CV || AirShipCanOperate(k) == 0)) continue;
      if (pass == 1 && s.type == SHIPTYPE_CV) continue;
      out[n] = Carrier{};
      out[n++].ship = k;
    }
  }
  return n;
}

}  // namespace

void ShipSoundIfCurrent(int16_t ship) {
  if (ship == gCurrentShip) SndPlayEffect(kLaunchSound, 64, 64);
}

void AiTfAirOperations(int16_t side, int16_t tf) {
  if (!ValidSide(side) || tf < 0 || tf >= kTaskForcesPerSide) return;
  // Acts on the first second of every fifth game minute, by day. A caller must therefore come by
  // in that very second.
  if (gClock.minute % 5 != 0 || gClock.second != 0 || !EnvIsDaylight()) return;
  Carrier carriers[kMaxCarriers];
  const int32_t n = PickCarriers(side, tf, carriers);
  if (n == 0) return;
  int32_t strikes[kTaskForcesPerSide] = {};
  // Both tallies must be complete before the first decision, as patrol, strikes and searches all
  // rely on them.
  for (int32_t k = 0; k < n; ++k) TallyStocks(carriers[k]);
  TallyGroups(side, carriers, n, strikes);
  const TaskForce& force = gTaskForces[side][tf];
  const bool player = side == gPlayerSide;
  // The player's carriers act by themselves only for the patrol, and only if a share is set for
  // it.
  if (player && force.capPercent <= 0) return;
  for (int32_t k = 0; k < n; ++k) CombatAirPatrol(side, force, carriers[k]);
  if (player) return;

  const int16_t enemy = static_cast<int16_t>(1 - side);
  bool carriersKnown = false;
  bool launched = false;
  for (int32_t k = 0; k < n; ++k) {
    Carrier& c = carriers[k];
    if (c.torpedo.Total() + c.dive.Total() <= 0) continue;
    // A new strike is planned only from a clear deck with nothing in progress, so one waiting to
    // launch keeps its target.
    if (c.torpedo.deck == 0 && c.dive.deck == 0 && gShips[c.ship].readyMode == 0)
      PlanStrikes(enemy, c, strikes, &carriersKnown);
    if (c.torpedo.deck > 0) LaunchStrikes(c, ROLE_TORPEDO, &launched);
    LaunchStrikes(c, ROLE_DIVE, &launched);
  }
  if (launched) PatrolAroundLaunchPoint(side, tf);
  if (!carriersKnown) Searches(carriers, n);
}

// Readies a strike on one contact if aircraft aboard can reach it; it launches nothing. When no
// stock qualifies the ship is left unchanged, which PlanStrikes takes as leave to try the next
// contact.
void AiTfStrikeContact(int16_t carrier, int16_t enemySide, int16_t contact) {
  if (!UnitIsShip(carrier) || !ValidSide(enemySide) || contact < 0 || contact >= kContactsPerSide) return;
  const Contact& ct = gContacts[enemySide][contact];
  const int32_t d = GeoDistApprox(ct.x - gShips[carrier].x, ct.y - gShips[carrier].y);
  const bool day = EnvIsDaylight() != 0;
  bool readied = false;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = gShips[carrier].aircraft[i];
    const AircraftType* t = StockType(carrier, a);
    if (t == nullptr || a.inHangar <= 0 || !day) continue;
    const RoleGroup role = RoleGroupOf(t->role);
    uint8_t mission = 0;
    // The bombers have to fly back, so the target must lie within half the range: a range of 600
    // reaches targets nearer than 300.
    if (role == ROLE_TORPEDO && d < t->missions[AIRMISSION_TORPEDO_BOMB].range / 2)
      mission = AIRMISSION_TORPEDO_BOMB;
    else if (role == ROLE_DIVE && d < t->missions[AIRMISSION_DIVE_BOMB_SHIP].range / 2)
      mission = AIRMISSION_DIVE_BOMB_SHIP;
    else
      continue;
    gShipStrikeTarget[carrier] = contact;
    // Half the stock stays in the hangar, unlike a strike on a base, which takes all of it.
    ReadyStock(carrier, i, a.inHangar / 2, mission);
    readied = true;
  }
  if (!readied) return;
  const int32_t f = FirstFighterStock(carrier, true);
  if (f < 0) return;
  const AircraftSlot a = gShips[carrier].aircraft[f];
  const AircraftType* t = StockType(carrier, a);
  // Escorts are added only if they can also fly there and back; otherwise the bombers go alone.
  if (d < t->missions[AIRMISSION_FIGHTER].range / 2) ReadyStock(carrier, f, a.inHangar / 2, AIRMISSION_FIGHTER);
}

void AiTfStrikeBase(int16_t carrier, int16_t enemySide, int16_t) {
  // No base strike is begun from 16:00 on.
  if (!UnitIsShip(carrier) || !ValidSide(enemySide) || gClock.hour > 15) return;
  // The picker is given the attacker's own side, hence the reversal.
  const int16_t base = AiPickEnemyBase(static_cast<int16_t>(1 - enemySide));
  if (base < 0 || base >= kMaxBases) return;
  const int32_t d = GeoDistApprox(gBases[base].x - gShips[carrier].x, gBases[base].y - gShips[carrier].y);
  const bool day = EnvIsDaylight() != 0;
  bool readied = false;
  for (int32_t i = 0; i < kAircraftSlotsPerUnit; ++i) {
    const AircraftSlot a = gShips[carrier].aircraft[i];
    const AircraftType* t = StockType(carrier, a);
    if (t == nullptr || a.inHangar <= 0 || !day) continue;
    const RoleGroup role = RoleGroupOf(t->role);
    // Torpedo bombers attack land by level bombing; a range below 1 rules the type out.
    const int32_t levelRange = t->missions[AIRMISSION_LEVEL_BOMB_LAND].range;
    uint8_t mission = 0;
    if (role == ROLE_TORPEDO && levelRange >= 1 && d < levelRange / 2)
      mission = AIRMISSION_LEVEL_BOMB_LAND;
    else if (role == ROLE_DIVE && d < t->missions[AIRMISSION_DIVE_BOMB_LAND].range / 2)
      mission = AIRMISSION_DIVE_BOMB_LAND;
    else
      continue;
    ReadyStock(carrier, i, a.inHangar, mission);
    // A base index, which LandStrike later uses to look up the base. The mission decides how the
    // number is read.
    gShipStrikeTarget[carrier] = base;
    readied = true;
  }
  if (!readied) return;
  const int32_t f = FirstFighterStock(carrier, true);
  if (f >= 0) ReadyStock(carrier, f, gShips[carrier].aircraft[f].inHangar / 2, AIRMISSION_FIGHTER);
}
