// The records of a class made from its source and its generated layout: the
// Ship template, the mount, director and magazine lists, the turret plan and
// the system lists; and the encoding of the whole class record.

#include "tools/shipdb/hull.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/shipdb/armour.h"
#include "tools/shipdb/layout.h"

namespace shipdb {
namespace {

// Stored for a mount whose battery has no director; the layout's -1 would not fit the unsigned
// byte.
constexpr uint8_t kNoDirector = 255;
// These index a magazine's rounds and capacity as well as naming a mount's ammunition; the star
// shell in Mounts takes index 2.
constexpr int8_t kAmmoHe = 0, kAmmoAp = 1;
constexpr int8_t kReadyTraining = 2;

[[noreturn]] void Fail(const ClassSource& cls, const std::string& what) {
  throw std::runtime_error("class " + cls.name + ": " + what);
}

// Battleships and cruisers only. Destroyers, carriers and the remaining types start with high
// explosive loaded and get the smaller share of armour-piercing shell in Mounts.
bool Warship(int32_t type) {
  return type == SHIPTYPE_BB || type == SHIPTYPE_CA || type == SHIPTYPE_CL || type == SHIPTYPE_CL2;
}

// Damage-control teams and pumps a class carries, by SHIPTYPE_.
constexpr int32_t kTeams[kShipTypeCount] = {6, 5, 4, 4, 2, 6, 2, 2};
constexpr int32_t kPumps[kShipTypeCount] = {6, 4, 4, 4, 2, 5, 2, 2};

// Where a mount rests when it is not trained, from its arc.
float RestBearing(int32_t arc) {
  // Degrees from the bow, through starboard. Arc 11, the default for centreline mounts amidships,
  // bears on both sides but rests to starboard; arcs not listed rest ahead.
  switch (arc) {
    case 1: return 180.0f;
    case 2: case 5: case 7: case 9: case 11: case 12: return 90.0f;
    case 3: case 6: case 8: case 10: case 13: return 270.0f;
    default: return 0.0f;
  }
}

// A turn rate from the turning circle: about two and a half lengths of
// tactical radius at full speed, in the movement rule's units (121 per
// degree a second at full rudder).
int32_t TurnRate(const ClassSource& cls) {
  // A figure in the source, zero included, is taken as it stands and skips the limits below.
  if (cls.turn >= 0) return cls.turn;
  // Length is in feet and the radius in metres. A 600-foot ship at 30 knots has a radius of about
  // 402 m, turns about 2.2 degrees a second and so gets 266.
  const double radiusM = 2.2 * cls.length * 0.3048;
  const double degreesPerSecond = cls.speed * 0.5144 / radiusM * 57.2958;
  return std::clamp(static_cast<int32_t>(std::lround(degreesPerSecond * 121.0)), 150, 600);
}

// Acceleration in thousandths of a knot per fifteen movement passes: heavy
// ships take minutes to work up, destroyers about two.
int32_t Acceleration(const ClassSource& cls) {
  if (cls.accel >= 0) return cls.accel;
  // 30 knots on 10,000 tons gives 60000 / 100 = 600; 36 knots on 1,600 tons gives 1800 and is held
  // at 1500. BuildClass has already refused displacements under 4, so the root is never zero.
  return std::clamp(static_cast<int32_t>(std::lround(2000.0 * cls.speed / std::sqrt(cls.displacement))), 150, 1500);
}

void SetName(char (&out)[22], const std::string& name, const ClassSource& cls) {
  // The builder appends one blank to the class name when it makes a ship.
  if (name.size() > 20) Fail(cls, "class name longer than 20 characters");
  // The 22 bytes hold 20 characters, the blank added later and a closing zero. Clearing them all
  // first leaves no stray bytes after a short name, which matters because the record is written
  // out byte for byte.
  std::memset(out, 0, sizeof out);
  std::memcpy(out, name.data(), name.size());
}

// Starts from an all-zero record, so a field needs setting here only where zero is not its right
// start, as with the -1 for no target, base or radar. It relies on BuildClass having checked the
// gun and torpedo names and the positive figures, and on the finished layout for the catapult
// count.
Ship Template(const NationSource& n, const ClassSource& cls, const Layout& l) {
  Ship s{};
  SetName(s.name, cls.name, cls);
  s.nation = static_cast<int8_t>(n.nation);
  s.type = static_cast<int8_t>(cls.type);
  s.taskForce = -1;
  s.orderTarget = -1;
  s.designTurnRate = s.turnRate = TurnRate(cls);
  s.acceleration = Acceleration(cls);
  // Half as much again as the acceleration, in whole numbers: 155 gives 232.
  s.deceleration = s.acceleration * 3 / 2;
  s.maxSpeed = s.designMaxSpeed = cls.speed;
  s.length = cls.length;
  s.aimErrorValue = cls.fireControl >= 0 ? cls.fireControl : n.fireControl;
  s.beltArmour = static_cast<int32_t>(std::lround(cls.belt * 100.0));
  s.deckArmour = static_cast<int32_t>(std::lround(cls.deck * 100.0));
  s.turretArmour = static_cast<int32_t>(std::lround(cls.turret * 100.0));
  // Every team slot gets a state; those past the type's allowance are marked as absent instead of
  // being left at zero.
  for (int32_t t = 0; t < kDcTeamsPerShip; ++t) s.dcTeams[t].state = t < kTeams[cls.type] ? kDcTeamReady : kDcTeamNone;
  for (int32_t p = 0; p < kPumpsPerShip; ++p) {
    s.pumps[p].mode = static_cast<int8_t>(p < kPumps[cls.type] ? PUMP_READY : -1);
    s.pumps[p].cell = -1;
  }
  s.mainTarget = s.secondaryTarget = -1;
  // -1 means the class has no such battery. An unknown name would give a negative index too, which
  // is why BuildClass rejects those before this point.
  s.mainGunType = static_cast<int8_t>(cls.main.gun.empty() ? -1 : GunIndex(n, cls.main.gun));
  s.secondaryGunType = static_cast<int8_t>(cls.secondary.gun.empty() ? -1 : GunIndex(n, cls.secondary.gun));
  s.torpedoType = static_cast<int8_t>(cls.torpedo.empty() ? -1 : TorpedoIndex(n, cls.torpedo));
  for (int32_t i = 0; i < 4; ++i) s.aaGuns[i] = cls.aa[i];
  s.surfaceRadar = s.airRadar = s.fireControlRadar = -1;
  int32_t aircraft = 0;
  // Runs over all the slots, not just the stocks named, so that unused ones are marked free; a
  // zero type would read as the first aircraft.
  for (int32_t k = 0; k < kAircraftSlotsPerUnit; ++k) {
    AircraftSlot slot{};
    slot.type = kAircraftSlotFree;
    slot.mission = 255;
    if (k < static_cast<int32_t>(cls.aircraft.size())) {
      const int32_t type = AircraftIndex(n, cls.aircraft[k].first);
      if (type < 0) Fail(cls, "unknown aircraft " + cls.aircraft[k].first);
      slot.type = static_cast<uint8_t>(type);
      slot.assigned = slot.inHangar = static_cast<int16_t>(cls.aircraft[k].second);
      aircraft += cls.aircraft[k].second;
    }
    s.aircraft[k] = slot;
  }
  // The loop above stops at the last slot, so surplus stocks are caught here and not quietly
  // dropped.
  if (cls.aircraft.size() > kAircraftSlotsPerUnit) Fail(cls, "more than eight aircraft stocks");
  const bool carrier = cls.type == SHIPTYPE_CV;
  s.hangarCapacity = static_cast<int16_t>(aircraft);
  // Without a figure in the source a carrier launches half its aircraft and lands a third, both
  // rounded up: 73 aircraft give 37 and 25. Other ships launch one per catapult and land one if
  // they carry aircraft.
  s.launchCapacity = static_cast<int16_t>(cls.launch >= 0 ? cls.launch : (carrier ? (aircraft + 1) / 2 : l.catapults));
  s.landingCapacity = static_cast<int16_t>(cls.landing >= 0 ? cls.landing : (carrier ? (aircraft + 2) / 3 : (aircraft > 0 ? 1 : 0)));
  s.cruiseSpeed = cls.cruise;
  // Tons an hour at cruise speed, from the endurance the class was built for.
  const double hours = static_cast<double>(cls.enduranceNm) / cls.cruise;
  // 2,000 tons and 6,000 miles at 15 knots make 400 hours, so 5 tons an hour.
  s.fuelPerHour = static_cast<float>(cls.fuel / hours);
  s.fuelCapacity = s.fuel = static_cast<float>(cls.fuel);
  s.cargoCapacity = cls.cargo;
  s.complement = cls.complement;
  s.displacement = cls.displacement;
  s.beam = cls.beam;
  s.draught = cls.draught;
  s.homeBase = -1;
  return s;
}

// Each battery has its own block in the plan: first the mount codes for three rows of columns,
// then a facing for each of the same places.
void Plan(ClassImage& img, const Layout& l) {
  std::fill(img.plan.begin(), img.plan.end(), 0);
  // Only the codes get the empty mark; the facings stay zero, and the search below tests the codes
  // alone.
  for (int32_t b = 0; b < 2; ++b) std::fill_n(img.plan.begin() + kTurretPlanBatteryBytes * b, kTurretPlanPlaces, kTurretPlanEmpty);
  for (size_t i = 0; i < l.guns.size(); ++i) {
    const GunPlace& p = l.guns[i];
    uint8_t* codes = img.plan.data() + kTurretPlanBatteryBytes * p.battery;
    // Rows run starboard, centre, port. A side mount faces its own side; a centreline mount faces
    // ahead in the forward half of the ship and astern in the after half.
    const int32_t row = p.side == Side::Starboard ? 0 : (p.side == Side::Port ? 2 : 1);
    const uint8_t facing = p.side == Side::Starboard ? 2 : p.side == Side::Port ? 3 : (p.at < 0.5 ? 0 : 1);
    const int32_t want = std::clamp(static_cast<int32_t>(std::lround(p.at * (kTurretPlanColumns - 1))), 0, kTurretPlanColumns - 1);
    for (int32_t step = 0; step < 2 * kTurretPlanColumns; ++step) {
      // Tries the wanted column, then one before it, one after, two before and so on. Twice the
      // column count is enough steps to reach the whole row even from one end.
      const int32_t col = want + ((step % 2 == 0) ? step / 2 : -(step / 2 + 1));
      if (col < 0 || col >= kTurretPlanColumns || codes[row * kTurretPlanColumns + col] != kTurretPlanEmpty) continue;
      // The same code that the layout puts on the weather deck, so the plan, the grid and the
      // mount list agree on a mount's number.
      codes[row * kTurretPlanColumns + col] = static_cast<uint8_t>(CODE_TURRET + i);
      codes[kTurretPlanPlaces + row * kTurretPlanColumns + col] = facing;
      break;
    }
  }
}

// Each list keeps the layout's order. The cell codes and the director and magazine numbers in the
// mounts are positions in these lists, so sorting or skipping entries would break those links.
void Mounts(ClassImage& img, const NationSource& n, const ClassSource& cls, const Layout& l) {
  const int32_t quality = cls.directorQuality >= 0 ? cls.directorQuality : n.directorQuality;
  int32_t perBattery[2] = {0, 0};
  for (const GunPlace& p : l.guns) {
    const BatterySource& b = p.battery == BATTERY_MAIN ? cls.main : cls.secondary;
    const int32_t type = GunIndex(n, b.gun);
    if (type < 0) Fail(cls, "unknown gun " + b.gun);
    if (p.guns > 4) Fail(cls, "more than four guns in a mount");
    // Counted per battery, since the layout limits only the total of both.
    if (++perBattery[p.battery] > kMaxBatteryMounts) Fail(cls, "more than 16 mounts in a battery");
    GunMount m{};
    m.control = 1;
    m.readiness = kReadyTraining;
    m.director = p.director < 0 ? kNoDirector : static_cast<uint8_t>(p.director);
    m.gunType = static_cast<int8_t>(type);
    m.guns = static_cast<int8_t>(p.guns);
    m.magazine = static_cast<int8_t>(p.magazine);
    m.arcKind = static_cast<int8_t>(p.arc);
    m.target = -1;
    m.ammo = Warship(cls.type) && p.battery == BATTERY_MAIN ? kAmmoAp : kAmmoHe;
    for (int32_t k = 0; k < 3; ++k) m.splashTimers[k] = -1;
    m.trainRate = static_cast<float>(n.guns[type].trainRate);
    m.train = RestBearing(p.arc);
    img.guns.push_back(m);
  }
  for (const TorpPlace& p : l.torps) {
    const int32_t type = TorpedoIndex(n, cls.torpedo);
    if (type < 0) Fail(cls, "unknown torpedo " + cls.torpedo);
    TorpMount t{};
    t.control = 1;
    t.torpedoType = static_cast<int8_t>(type);
    // Tubes start full; the reloads are counted apart from them.
    t.tubes = t.loaded = static_cast<int8_t>(p.tubes);
    t.reloads = static_cast<int8_t>(cls.reloads);
    t.arcKind = static_cast<int8_t>(p.arc);
    t.target = -1;
    t.reloadCountdown = -1;
    t.launchFlash = -1;
    img.torps.push_back(t);
  }
  for (const DirectorPlace& p : l.directors) {
    GunDirector d{};
    d.acquisition = 1;
    // A secondary director is one step poorer than the main battery's, but not below 1.
    d.quality = static_cast<int8_t>(p.battery == BATTERY_MAIN ? quality : std::max(1, quality - 1));
    d.arcKind = static_cast<int8_t>(p.arc);
    d.gunType = static_cast<int8_t>(GunIndex(n, p.battery == BATTERY_MAIN ? cls.main.gun : cls.secondary.gun));
    d.target = -1;
    d.ammo = Warship(cls.type) && p.battery == BATTERY_MAIN ? kAmmoAp : kAmmoHe;
    for (int32_t k = 0; k < 3; ++k) d.counters[k] = -1;
    img.directors.push_back(d);
  }
  // Warships' main magazines hold armour-piercing and high-explosive shell
  // in equal parts; other batteries mostly high explosive, and star shell
  // where the gun had it.
  for (const MagazinePlace& p : l.magazines) {
    const BatterySource& b = p.battery == BATTERY_MAIN ? cls.main : cls.secondary;
    const GunSource& gun = n.guns[GunIndex(n, b.gun)];
    // p.guns is the number of barrels the layout assigned to this magazine, summed over its
    // mounts, not the number of mounts.
    const int32_t rounds = p.guns * gun.roundsPerGun;
    const int32_t ap = Warship(cls.type) && p.battery == BATTERY_MAIN ? rounds / 2 : rounds / 5;
    Magazine m{};
    m.gunType = static_cast<int8_t>(GunIndex(n, b.gun));
    // High explosive takes whatever the division leaves, so no shell is lost to rounding: 801
    // rounds for a battleship's main guns split into 400 armour-piercing and 401 high explosive.
    m.rounds[kAmmoHe] = m.capacity[kAmmoHe] = static_cast<int16_t>(rounds - ap);
    m.rounds[kAmmoAp] = m.capacity[kAmmoAp] = static_cast<int16_t>(ap);
    // Star shell comes on top of the rounds divided above.
    m.rounds[2] = m.capacity[2] = static_cast<int16_t>(p.guns * gun.starPerGun);
    img.magazines.push_back(m);
  }
}

// Copies the value's bytes as they lie in memory, padding and byte order included. It suits only
// plain records without pointers, and a change to a record's fields changes the file format.
template <typename T>
void Append(std::vector<uint8_t>& out, const T& value) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

// A 16-bit count, then the records; an empty list is written as the count alone.
template <typename T>
void AppendBlock(std::vector<uint8_t>& out, const std::vector<T>& records) {
  Append(out, static_cast<int16_t>(records.size()));
  for (const T& r : records) Append(out, r);
}

}  // namespace

ClassImage BuildClass(const NationSource& n, const ClassSource& cls, const ArtNumbers& art) {
  if (!cls.main.gun.empty() && GunIndex(n, cls.main.gun) < 0) Fail(cls, "unknown gun " + cls.main.gun);
  if (!cls.secondary.gun.empty() && GunIndex(n, cls.secondary.gun) < 0) Fail(cls, "unknown gun " + cls.secondary.gun);
  if (!cls.torpedo.empty() && TorpedoIndex(n, cls.torpedo) < 0) Fail(cls, "unknown torpedo " + cls.torpedo);
  // These figures are divisors, directly or through the cruising hours, in TurnRate, Acceleration
  // and Template, so they must be checked before any of those runs.
  if (cls.speed <= 0 || cls.cruise <= 0 || cls.enduranceNm <= 0 || cls.displacement < 4 || cls.length <= 0) {
    Fail(cls, "speed, cruise, endurance, displacement and length must be positive");
  }
  // Everything below draws on this one layout, which keeps the grid, armour, plan and lists in
  // step.
  const Layout l = LayOut(cls);
  ClassImage img;
  img.entry.modelNo = art.model;
  img.entry.modelScale = art.scale;
  img.entry.profileLayout = art.layout;
  img.entry.profilePicture = art.profile;
  img.decks = l.decks;
  img.rows = l.rows;
  img.columns = l.columns;
  img.ship = Template(n, cls, l);
  img.cells = l.cells;
  img.bounds = CellBounds(cls, l);
  img.states.assign(l.cells.size(), CompartmentCell{});
  Plan(img, l);
  Mounts(img, n, cls, l);
  // One zero byte for each part, in the order of the layout's listLength.
  for (int32_t k = 0; k < kShipSystemListCount; ++k) img.lists[k].assign(static_cast<size_t>(l.listLength[k]), 0);
  img.catapults.assign(static_cast<size_t>(l.catapults), 0);
  img.hangars.assign(static_cast<size_t>(l.hangars), 0);
  return img;
}

// The order and widths here are the file format. The index entry is not among these bytes.
std::vector<uint8_t> EncodeClass(const ClassImage& img) {
  std::vector<uint8_t> out;
  Append(out, img.decks);
  Append(out, img.rows);
  Append(out, img.columns);
  Append(out, img.ship);
  // Cells, bounds and states have no counts of their own: a reader works out their sizes from the
  // three dimensions written first, with one layer more for the bounds.
  for (int16_t v : img.cells) Append(out, v);
  for (int16_t v : img.bounds) Append(out, v);
  for (const CompartmentCell& c : img.states) Append(out, c);
  out.insert(out.end(), img.plan.begin(), img.plan.end());
  AppendBlock(out, img.guns);
  AppendBlock(out, img.torps);
  AppendBlock(out, img.directors);
  AppendBlock(out, img.magazines);
  // All the list lengths come before the first list's contents, unlike the blocks above, where
  // each count stands directly before its records. Catapults and hangars follow the same pattern.
  for (const auto& list : img.lists) Append(out, static_cast<int16_t>(list.size()));
  for (const auto& list : img.lists) out.insert(out.end(), list.begin(), list.end());
  Append(out, static_cast<int16_t>(img.catapults.size()));
  Append(out, static_cast<int16_t>(img.hangars.size()));
  out.insert(out.end(), img.catapults.begin(), img.catapults.end());
  out.insert(out.end(), img.hangars.begin(), img.hangars.end());
  return out;
}

}  // namespace shipdb
