// Shells in flight, and the splashes, star-shell effects and hit markers
// that they leave. A salvo is not resolved when it is fired: it flies as one
// Shell record for its time of flight and each round falls where the aim
// error and the scatter put it. Aircraft put their bombs into the same ring.
// Saved games store these tables raw, so the records are file images.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/activity.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"

#pragma pack(push, 1)

struct Shell {
  int32_t flightPasses;  // total time of flight in passes (gun shells)
  int32_t countdown;     // passes left; 0 = free
  int32_t aimX;
  int32_t aimY;
  int32_t rounds;        // guns in the salvo, or bombs
  int16_t side;          // firing side
  int16_t firer;         // firing ship; for bombs the air group
  int16_t target;        // ship; for bombs on a base 200 + base index
  int8_t director;       // -1 none
  int8_t mount;          // -1 none; both -1 mark bombs
  int8_t kind;           // AMMO_ of a gun salvo, or the bomb kind
  int8_t pattern;        // the director's salvo pattern; 0 for turret salvoes
  float bearing;         // of fire from the firer; bombs -1.0
  int32_t range;         // solution range; bombs: the aiming error unit
};
static_assert(sizeof(Shell) == 38);
static_assert(offsetof(Shell, rounds) == 16);
static_assert(offsetof(Shell, side) == 20);
static_assert(offsetof(Shell, target) == 24);
static_assert(offsetof(Shell, director) == 26);
static_assert(offsetof(Shell, kind) == 28);
static_assert(offsetof(Shell, bearing) == 30);
static_assert(offsetof(Shell, range) == 34);

struct Splash {
  int32_t x;
  int32_t y;
  int32_t age;   // passes; -1 = free
  int8_t size;   // the gun type's shell class, 9 for a bomb
};
static_assert(sizeof(Splash) == 13);
static_assert(offsetof(Splash, size) == 12);

// A burning star shell.
struct Effect {
  int32_t x;
  int32_t y;
  int32_t age;  // passes; -1 = free
};
static_assert(sizeof(Effect) == 12);

#pragma pack(pop)

inline constexpr int32_t kShellSlots = 100;
inline constexpr int32_t kSplashSlots = 100;
inline constexpr int32_t kEffectSlots = 100;
inline constexpr int32_t kMinorSplashSlots = 50;
inline constexpr int32_t kHitFlashSlots = 4;
// A shell's target at or above this is a base (bombs only).
inline constexpr int16_t kShellBaseTarget = 200;

extern Shell gShells[kShellSlots];
extern int16_t gShellNext;      // slot the next shell takes
extern Splash gSplashes[kSplashSlots];
extern int16_t gSplashLast;     // slot last written; -1 none
extern Effect gEffects[kEffectSlots];
extern int16_t gEffectLast;
// A second ring of splashes that saved games keep and the effect tick ages;
// nothing in the game fills it.
extern Splash gMinorSplashes[kMinorSplashSlots];
extern int16_t gMinorSplashLast;
extern int16_t gSmokeLast;      // ring index of gSmokeClouds

// Per ship: hit-flash countdowns (0 free) and their places along the hull in
// percent; torpedo-hit markers (age, -1 free) and their places.
extern int8_t gShipHitFlash[kMaxShips][kHitFlashSlots];
extern int8_t gShipHitFlashPos[kMaxShips][kHitFlashSlots];
extern int8_t gShipTorpHitAge[kMaxShips][kHitFlashSlots];
extern int8_t gShipTorpHitPos[kMaxShips][kHitFlashSlots];
// The spoken report of the current ship's first salvo is still to come.
extern uint8_t gFirstSalvoPending;

inline uint8_t& gShellsInFlight = gActivityFlags[ACTIVITY_SHELLS];
inline uint8_t& gEffectsActive = gActivityFlags[ACTIVITY_EFFECTS];

// The working solution of the salvo being fired.
struct AimSolution {
  float bearing;
  int32_t range;
  float course;   // estimated target course
  int32_t speed;  // estimated target speed, knots
};
extern AimSolution gAimSolution;

// Time of flight in game seconds by range / 100,000.
inline constexpr int32_t kFlightTimeEntries = 40;
extern const int32_t gShellFlightTimes[kFlightTimeEntries];

// A director's salvo of `rounds` guns, and one mount's under local control.
void GunFireSalvo(int16_t ship, int16_t directorIndex, GunDirector* director, int32_t rounds);
void GunTurretFire(int16_t ship, int16_t mountIndex, GunMount* mount, int32_t rounds);
// Fills gAimSolution for the firer against the target.
void GunAimError(int16_t ship, int16_t directorIndex, int16_t mountIndex, int16_t target,
                 int32_t secondsOnTarget, int32_t salvos, int32_t quality);
// Puts the salvo into the ring; returns its time of flight in seconds.
int32_t ShellLaunch(int16_t ship, int16_t directorIndex, int16_t mountIndex, int16_t target, int8_t kind,
                    int8_t pattern, int32_t rounds);

// Every normal pass before the phase work.
void ShellUpdateAll();
// Every normal pass after the phase work, while the effects byte of
// gActivityFlags is set: the rings of splashes and effects and the ships'
// hit markers age and free themselves.
void EnvTickEffects();

void FxAddSplash(int32_t x, int32_t y, int8_t size);
void FxAddEffect(int32_t x, int32_t y);
void ShipMakeSmoke(int32_t x, int32_t y);
// The first free hit flash of the ship, placed at the struck cell's column.
void ShellPlaceHitFlash(int16_t ship, int32_t cell);

// A new battle: no shell, torpedo, splash, effect or cloud; shot statistics
// and the ships' combat markers cleared; the first-salvo report pending.
void CombatClearTables();
