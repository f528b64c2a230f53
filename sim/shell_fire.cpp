// Firing a salvo: the aim error of the fire-control solution, the shell in
// flight that carries it, the splash timers, statistics and sounds; and the
// rings of splashes, effects and smoke that the shells and views fill.
#include <algorithm>
#include <cmath>

#include "core/world/calendar.h"
#include "core/session.h"
#include "core/world/cust.h"
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/snd.h"
#include "core/world/weather.h"
#include "sim/combat_log.h"
#include "sim/dmg.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "core/world/smoke.h"
#include "sim/torp.h"

// Turns an order to fire from a director or a mount into one record in the shell ring.
// GunFireSalvo and GunTurretFire first have GunAimError write its estimate into the shared
// gAimSolution, and ShellLaunch then reads it to fix the aim point, so those two calls must stay
// in that order. The flight time that ShellLaunch returns goes into the mounts' splash timers.
// Splashes, effects and smoke take their places through one common slot picker, and
// CombatClearTables resets the combat tables.
Shell gShells[kShellSlots];
int16_t gShellNext;
Splash gSplashes[kSplashSlots];
int16_t gSplashLast = -1;
Effect gEffects[kEffectSlots];
int16_t gEffectLast = -1;
Splash gMinorSplashes[kMinorSplashSlots];
int16_t gMinorSplashLast = -1;
int16_t gSmokeLast = -1;
int8_t gShipHitFlash[kMaxShips][kHitFlashSlots];
int8_t gShipHitFlashPos[kMaxShips][kHitFlashSlots];
int8_t gShipTorpHitAge[kMaxShips][kHitFlashSlots];
int8_t gShipTorpHitPos[kMaxShips][kHitFlashSlots];
uint8_t gFirstSalvoPending;
AimSolution gAimSolution;
WeaponGroupStats gShipWeaponStats[kMaxShips][3];
uint8_t gShipFireHold[kMaxShips];

// ShellLaunch holds its index between 1 and 39, so even a point-blank salvo flies 2 seconds and
// none flies longer than 80.
const int32_t gShellFlightTimes[kFlightTimeEntries] = {1,  2,  3,  5,  6,  7,  9,  10, 12, 13,
                                                       15, 17, 18, 20, 22, 24, 26, 28, 30, 32,
                                                       34, 36, 38, 40, 43, 45, 47, 50, 52, 55,
                                                       58, 61, 64, 67, 69, 71, 73, 75, 77, 80};

namespace {

constexpr int32_t kPassesPerSecond = 6;
constexpr int32_t kVoiceFirstSalvo = 66;
constexpr int32_t kSfxGunfire = 28;
constexpr int32_t kSfxGunfireHeavy = 93;
constexpr int32_t kSmokePasses = 1440;
constexpr int32_t kSmokeWindLimit = 8;
constexpr int32_t kSoundLevels = 1;  // gunfire sounds at time levels 0 and 1

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }

// Saturates at the limits of int32_t, so a sum that runs past them does not wrap and change sign.
int32_t ToInt32(int64_t v) {
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}

// A point `length` units from (x, y) along the bearing, rounded to whole units.
void Along(int32_t& x, int32_t& y, float bearing, int64_t length) {
  // Sine goes to x and cosine to y: bearing 0 runs along +y, and 1000 units at bearing 90 add 1000
  // to x alone.
  x = ToInt32(x + std::llround(static_cast<double>(length) * GeoSinDeg(bearing)));
  y = ToInt32(y + std::llround(static_cast<double>(length) * GeoCosDeg(bearing)));
}

bool IsNight() {
  const int32_t hour = gClock.hour;
  const int32_t minute = gClock.minute;
  const int16_t setH = gDaylight[DAYLIGHT_SUNSET][0];
  const int16_t setM = gDaylight[DAYLIGHT_SUNSET][1];
  const int16_t riseH = gDaylight[DAYLIGHT_SUNRISE][0];
  const int16_t riseM = gDaylight[DAYLIGHT_SUNRISE][1];
  // Both ends count as night. With sunset at 18:30 and sunrise at 6:10, 18:30 and 6:10 are night,
  // while 6:11 is day. The test relies on sunrise coming before sunset within the same day.
  return hour > setH || (hour == setH && minute >= setM) || hour < riseH || (hour == riseH && minute <= riseM);
}

// Gun group 0 or 1 of a gun type: the ship's main or secondary battery.
int32_t GunGroup(int16_t ship, int8_t gunType) {
  // The main type is tested first, so a type that fills both roles counts as main; a type matching
  // neither also lands in group 0. LandSalvo picks its group by the same rule, which keeps shots
  // and hits in the same record.
  if (gunType == gShips[ship].mainGunType) return 0;
  return gunType == gShips[ship].secondaryGunType ? 1 : 0;
}

// Only the current ship uses up the pending flag, and it does so even with the voice switched off,
// so turning the voice on later brings no late report.
void FirstSalvoReport(int16_t ship) {
  if (ship != gCurrentShip || gFirstSalvoPending == 0) return;
  if (gVoiceOn != 0) SndPlayEffect(kVoiceFirstSalvo, -1, 0);
  gFirstSalvoPending = 0;
}

void NoteFlightTime(GunMount* m, int32_t seconds) {
  // Three timers are used in turn, so up to three salvoes of one mount can be timed at once. An
  // index outside 0 to 2 restarts at 0 and cannot write past the array.
  int8_t ring = m->salvoRing;
  if (ring < 0 || ring > 2) ring = 0;
  m->splashTimers[ring] = static_cast<int16_t>(seconds);
  m->salvoRing = static_cast<int8_t>((ring + 1) % 3);
}

void CountFired(int16_t ship, int8_t gunType, int8_t kind, int32_t rounds) {
  if (kind == AMMO_STAR) return;
  WeaponGroupStats& stats = gShipWeaponStats[ship][GunGroup(ship, gunType)];
  stats.fired = static_cast<int16_t>(stats.fired + rounds);
}

bool GunfireSoundDue(int16_t ship) {
  return ship == gCurrentShip && gTimeLevel <= kSoundLevels && gSoundOn != 0;
}

template <typename T, int32_t N>
T& NextRingSlot(T (&ring)[N], int16_t& last) {
  // A last index of -1 gives slot 0, and so does the final slot, 99 in a ring of 100. The old
  // entry is not examined: a full ring gives up its oldest.
  last = static_cast<int16_t>(last < 0 || last + 1 >= N ? 0 : last + 1);
  return ring[last];
}

}  // namespace

// Builds a squared error term from the distance, lowers it for fire control, tracking time and
// salvoes landed, raises it for wind and rudder, and then spreads what is left over speed, course
// and range.
void GunAimError(int16_t f, int16_t, int16_t, int16_t t, int32_t seconds, int32_t salvos, int32_t quality) {
  const Ship& firer = gShips[f];
  const Ship& target = gShips[t];
  gAimSolution.bearing = GeoShipBearing(t, f);
  const int32_t d = GeoDistExact(ToInt32(int64_t{target.x} - firer.x), ToInt32(int64_t{target.y} - firer.y));
  // The distance is cut to whole steps of 10000 before squaring, so 200000 units give 20 * 20 =
  // 400. For the player's side, difficulty 0 makes that 267, 1 makes it 334 and 3 makes it 466; 2
  // leaves it alone.
  int64_t e = int64_t{d / 10000} * (d / 10000);
  if (ShipSide(f) == gPlayerSide) {
    switch (gDifficulty) {
      case 0: e -= e / 3; break;
      case 1: e -= e / 6; break;
      case 3: e += e / 6; break;
      default: break;
    }
  }
  if (IsNight() && gShipBurning[t] == 0) e *= 2;
  // The division by 25 comes first, so an error below 25 earns no reduction from quality at all.
  const int64_t c = e / 25 * quality * firer.aimErrorValue / 5;
  const int64_t p = int64_t{std::max(seconds, 5)} * std::max(seconds, 5);
  const int64_t w = e * std::max(gWeather.windForce - 5, 1);
  const int32_t n = std::min(salvos, 7);
  // The correction grows with the square of the salvoes landed, 10000 at two and 122500 from seven
  // on; none or one gives just 1.
  const int64_t v = n <= 1 ? 1 : int64_t{n * 50} * (n * 50);

  int64_t r = e;
  const int32_t rudder = std::abs(firer.rudder);
  if (rudder == 1) r += r / 10;
  if (rudder == 2) r += r / 4;
  // Each subtraction stops at 0 before the next term. Wind is added after quality and tracking
  // time, so neither can cancel it; only the salvoes already landed can.
  r = std::max<int64_t>(r - c, 0);
  r = std::max<int64_t>(r - p, 0);
  r += w;
  r = std::max<int64_t>(r - v, 0);

  // At k = 1 the speed is exact; at k = 8 it is off by -4 to +3 knots, and never below 0. The
  // course is always wrong by at least one degree.
  const int32_t k = ToInt32(std::clamp<int64_t>(r / 400, 1, 8));
  gAimSolution.speed = std::max(target.speed - k / 2 + RandBelow(k), 0);
  const float b = static_cast<float>(std::clamp<int64_t>(r / 100, 1, 50));
  gAimSolution.course = RandBelow(2) == 0 ? GeoAngleAdd(target.heading, b) : GeoAngleSub(target.heading, b);
  // For example, r = 694 shifts the range by 347 either way, the course by 6 degrees and the speed
  // not at all.
  const int64_t half = r / 2;
  gAimSolution.range = ToInt32(std::max<int64_t>(RandBelow(2) == 0 ? d + half : d - half, 0));
}

// Needs a fresh gAimSolution. The aim point is the estimated position of the target, moved along
// its estimated course for the time of flight.
int32_t ShellLaunch(int16_t f, int16_t directorIndex, int16_t mountIndex, int16_t t, int8_t kind, int8_t pattern,
                    int32_t rounds) {
  const Ship& firer = gShips[f];
  const int32_t range = gAimSolution.range;
  int32_t x = firer.x;
  int32_t y = firer.y;
  Along(x, y, gAimSolution.bearing, range);
  const int32_t k = Clamp(range / 100000, 1, kFlightTimeEntries - 1);
  const int32_t next = k == kFlightTimeEntries - 1 ? gShellFlightTimes[k] : gShellFlightTimes[k + 1];
  // The lead time is interpolated between table entries: range 250000 lies halfway between 3 and 5
  // seconds and gives 4. The last entry has no successor and is used as it is.
  const int64_t lead = gShellFlightTimes[k] + int64_t{next - gShellFlightTimes[k]} * (range % 100000) / 100000;
  // All products are formed in 64 bits before the one division, so little is lost to rounding: 10
  // seconds at 20 knots give 11111 units.
  Along(x, y, gAimSolution.course, lead * 3 * gAimSolution.speed * 200000 / 10800);

  if (gShellNext < 0 || gShellNext >= kShellSlots) gShellNext = 0;
  Shell& s = gShells[gShellNext];
  gShellNext = static_cast<int16_t>((gShellNext + 1) % kShellSlots);
  // Taken from the whole table entry, not the interpolated lead, so range 250000 flies 3 seconds
  // or 18 passes. It is never 0, which would mark the slot as free.
  s.flightPasses = gShellFlightTimes[k] * kPassesPerSecond;
  s.countdown = s.flightPasses;
  s.aimX = x;
  s.aimY = y;
  s.rounds = rounds;
  s.side = ShipSide(f);
  s.firer = f;
  s.target = t;
  s.director = static_cast<int8_t>(directorIndex);
  s.mount = static_cast<int8_t>(mountIndex);
  s.kind = kind;
  s.pattern = pattern;
  s.bearing = gAimSolution.bearing;
  s.range = range;
  return gShellFlightTimes[k];
}

void GunFireSalvo(int16_t ship, int16_t index, GunDirector* d, int32_t rounds) {
  // ShellUpdateAll returns at once while this flag is 0, so a launch without it would leave the
  // shell hanging.
  gShellsInFlight = 1;
  GunAimError(ship, index, -1, d->target, d->secondsOnTarget, d->salvosLanded, d->quality);
  const int32_t seconds = ShellLaunch(ship, index, -1, d->target, d->ammo, d->salvoPattern, rounds);
  FirstSalvoReport(ship);
  for (int32_t k = 0; k < gShipGunMountCount[ship]; ++k) {
    GunMount* m = &gShipGunMounts[ship][k];
    // One director's salvo is fired by several mounts, so each mount under it receives the same
    // flight time.
    if (m->director == static_cast<uint8_t>(index)) NoteFlightTime(m, seconds);
  }
  CountFired(ship, d->gunType, d->ammo, rounds);
  CombatLogSalvo(ship, d->target);
  if (GunfireSoundDue(ship)) SndPlayEffect(RandBelow(2) == 0 ? kSfxGunfire : kSfxGunfireHeavy, -1, 0);
}

void GunTurretFire(int16_t ship, int16_t index, GunMount* m, int32_t rounds) {
  gShellsInFlight = 1;
  FirstSalvoReport(ship);
  // Local control has no director to supply a quality, so a fixed 5 goes in, and -1 as the
  // director index marks the salvo as the mount's own.
  GunAimError(ship, -1, index, m->target, m->secondsOnTarget, m->salvosLanded, 5);
  const int32_t seconds = ShellLaunch(ship, -1, index, m->target, m->ammo, 0, rounds);
  NoteFlightTime(m, seconds);
  CountFired(ship, m->gunType, m->ammo, rounds);
  CombatLogSalvo(ship, m->target);
  if (GunfireSoundDue(ship)) SndPlayEffect(kSfxGunfire, -1, 0);
}

void FxAddSplash(int32_t x, int32_t y, int8_t size) {
  Splash& s = NextRingSlot(gSplashes, gSplashLast);
  // The random starting age of 0 to 2 keeps splashes of one salvo from all vanishing on the same
  // pass.
  s = {x, y, RandBelow(3), size};
  gEffectsActive = 1;
}

void FxAddEffect(int32_t x, int32_t y) {
  Effect& e = NextRingSlot(gEffects, gEffectLast);
  e = {x, y, RandBelow(30)};
  gEffectsActive = 1;
}

void ShipMakeSmoke(int32_t x, int32_t y) {
  // Checked before a slot is taken, so smoke refused in wind above 8 does not push an older cloud
  // out of the ring.
  if (gWeather.windForce > kSmokeWindLimit) return;
  SmokeCloud& c = NextRingSlot(gSmokeClouds, gSmokeLast);
  c = {x, y, kSmokePasses};
  gSmokeActive = 1;
}

void CombatClearTables() {
  for (Shell& s : gShells) s.countdown = 0;
  gShellNext = 0;
  // Free is -1 here, because 0 is a live age; shells and hit flashes count down instead and are
  // free at 0.
  for (Splash& s : gSplashes) s.age = -1;
  for (Splash& s : gMinorSplashes) s.age = -1;
  for (Effect& e : gEffects) e.age = -1;
  gSplashLast = gMinorSplashLast = gEffectLast = gSmokeLast = -1;
  gShellsInFlight = 0;
  gEffectsActive = 0;
  TorpClearAll();
  for (auto& ship : gShipWeaponStats)
    for (WeaponGroupStats& g : ship) g = {0, 0};
  for (int32_t i = 0; i < kMaxShips; ++i) {
    for (int32_t k = 0; k < kHitFlashSlots; ++k) {
      gShipHitFlash[i][k] = 0;
      gShipTorpHitAge[i][k] = -1;
    }
    gShipBurning[i] = 0;
    gShipFireCount[i] = 0;
    gShipFireHold[i] = 0;
  }
  gFirstSalvoPending = 1;
}
