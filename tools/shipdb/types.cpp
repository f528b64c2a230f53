// The gun, torpedo and aircraft records of a nation, in the programs' own
// layouts (core/world/db.h). Where the source leaves a figure to the rule (shell
// class, penetration), the rule is written here once for every navy.

#include "tools/shipdb/types.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace shipdb {
namespace {

constexpr int32_t kUnitsPerNm = 200000;
constexpr int32_t kUnitsPerYard = 100;
constexpr double kMetresPerNm = 1852.0;
// A torpedo runs speed x 200,000 / 10,800 units a step, three steps a second.
constexpr int32_t kStepsPerHour = 10800;

template <size_t N>
void SetName(char (&out)[N], const std::string& name, const std::string& what) {
  if (name.size() >= N) throw std::runtime_error(what + ": name longer than " + std::to_string(N - 1));
  std::memset(out, 0, N);
  std::memcpy(out, name.data(), name.size());
}

}  // namespace

int32_t GunShellClass(const GunSource& g) {
  return g.shellClass >= 0 ? g.shellClass : static_cast<int32_t>(std::lround(g.calibreMm / 25.0));
}

// Belt penetration at the muzzle, in hundredths of an inch: the side-hit rule
// takes (range / 1000) x 2 / 3 off it, which over 0..30,000 yards follows
// the fall of a shell's striking power closely enough; 7.5 per millimetre of
// calibre gives the figures of the usual penetration tables at 10,000 and
// 20,000 yards for guns of normal velocity.
int32_t GunBeltPenetration(const GunSource& g) {
  return g.beltPen >= 0 ? g.beltPen : static_cast<int32_t>(std::lround(g.calibreMm * 7.5 * g.penFactor));
}

// Deck penetration: the deck-hit rule multiplies it by 100,000 and divides by
// the square of the range in thousands of yards, so one step stands for about
// 2.5 inches at 20,000 yards. Guns under 120 mm do not pierce armoured decks.
int32_t GunDeckPenetration(const GunSource& g) { return g.deckPen >= 0 ? g.deckPen : g.calibreMm / 120; }

GunType EncodeGun(const GunSource& g) {
  GunType t{};
  SetName(t.name, g.name, "gun " + g.key);
  t.maxRange = g.rangeYards * kUnitsPerYard;
  t.reload = static_cast<int16_t>(g.reloadSeconds);
  t.shellSize = static_cast<uint8_t>(GunShellClass(g));
  t.shellValue = GunBeltPenetration(g);
  t.penetration = GunDeckPenetration(g);
  return t;
}

TorpedoType EncodeTorpedo(const TorpedoSource& s) {
  TorpedoType t{};
  SetName(t.name, s.name, "torpedo " + s.key);
  for (int32_t i = 0; i < 3; ++i) {
    if (i >= static_cast<int32_t>(s.settings.size())) {
      t.range[i] = -1;  // the setting does not exist
      continue;
    }
    const TorpedoSetting& st = s.settings[i];
    const int64_t range = std::llround(st.rangeM / kMetresPerNm * kUnitsPerNm);
    const int64_t step = int64_t{st.speed} * kUnitsPerNm / kStepsPerHour;
    t.range[i] = static_cast<int32_t>(range);
    t.speed[i] = static_cast<int16_t>(st.speed);
    t.runTime[i] = static_cast<int16_t>((range + step - 1) / step);
  }
  return t;
}

AircraftType EncodeAircraft(const AircraftSource& a) {
  AircraftType t{};
  SetName(t.name, a.name, "aircraft " + a.key);
  t.role = static_cast<int8_t>(a.role);
  t.carrierUse = static_cast<uint8_t>(a.carrierUse);
  t.ceiling = a.ceiling;
  // A mission's range is how far out it strikes or searches; its endurance,
  // unless the source gives one, is the time the type flies on full tanks,
  // so that a group can come home from the end of its range.
  int32_t fullRange = 0;
  for (const MissionSource& ms : a.missions) fullRange = std::max(fullRange, ms.rangeNm);
  const int32_t fullEndurance = a.cruise > 0 ? fullRange * 60 / a.cruise : 0;
  for (int32_t m = 0; m < kAirMissionCount; ++m) {
    const MissionSource& ms = a.missions[m];
    AircraftMission out{};
    out.range = ms.rangeNm * kUnitsPerNm;
    out.endurance = ms.endurance >= 0 ? ms.endurance : (ms.rangeNm > 0 ? fullEndurance : 0);
    out.weapon = static_cast<uint8_t>(ms.weapon);
    out.weaponCount = static_cast<uint8_t>(ms.count);
    t.missions[m] = out;
  }
  t.airCombat = a.combat;
  t.runwayCategory = a.runway;
  t.maxSpeedClean = a.maxSpeed;
  t.maxSpeedLoaded = a.maxSpeedLoaded;
  t.cruiseSpeed = a.cruise;
  t.cruiseSpeedSecond = a.cruiseLoaded;
  for (int32_t i = 0; i < 6; ++i) t.flightModel[i] = a.flight[i];
  return t;
}

}  // namespace shipdb
