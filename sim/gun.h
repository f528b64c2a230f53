// Gunnery: the directors and turrets of every ship, once a game second, and
// the per-pass countdown of the weapons' firing flashes.
//
// A director picks a target, works up a fire-control solution and fires
// salvoes with every turret it holds; a turret trains, reloads and, without
// a director, picks and engages targets of its own. The salvo itself is
// handed to GunFireSalvo and GunTurretFire (sim/shell.h).
#pragma once

#include <cstdint>

#include "core/world/shiparrays.h"
#include "core/world/world.h"

// Fire-control state of a director or mount.
enum GunFireControl : int8_t {
  GUNFC_HOLD = 0,     // no solution; nothing is fired
  GUNFC_RANGING = 1,  // one salvo at a time, the next once the last has landed
  GUNFC_EFFECT = 2,   // a salvo whenever every gun is loaded and trained
};

// Readiness of a mount.
enum GunReadiness : int8_t {
  GUNREADY_READY = 0,     // loaded and trained on the target
  GUNREADY_LOADING = 1,   // reload countdown running
  GUNREADY_TRAINING = 2,  // turning toward the target bearing
};

// Ammunition kinds, the index of a magazine's rounds.
enum GunAmmo : int8_t {
  AMMO_HE = 0,
  AMMO_AP = 1,
  AMMO_STAR = 2,  // bursts over the aim point and lights it; no damage
};

// A mount's director field when it has none.
inline constexpr uint8_t kNoDirector = 255;
// The firing flash of a mount after a salvo, in passes.
inline constexpr int8_t kFiringFlashPasses = 20;

// One gun group's or the torpedoes' shot statistics.
#pragma pack(push, 1)
struct WeaponGroupStats {
  int16_t fired;
  int16_t hits;
};
#pragma pack(pop)
static_assert(sizeof(WeaponGroupStats) == 4);

// Per ship: groups 0 main guns, 1 secondary guns, 2 torpedoes.
inline constexpr int32_t kWeaponGroupTorpedoes = 2;
extern WeaponGroupStats gShipWeaponStats[kMaxShips][3];
static_assert(sizeof(gShipWeaponStats) == 2400);
// Per ship: the FIRE (0) / HOLD (1) selector.
extern uint8_t gShipFireHold[kMaxShips];

// The director pass, then the turret pass (phase 0).
void GunUpdateDirectors();
void GunUpdateTurrets();
// Every normal pass after the phase work: gun and torpedo mounts' flashes.
void ShipTickWeaponTimers();

// Fills the ship's main-battery and secondary-battery targets.
void GunAutoTarget(int16_t ship);
// Keep the director's target: the automatic and the manual way.
void GunDirectorAcquire(int16_t ship, GunDirector* director, int16_t directorIndex);
void GunDirectorTargetValid(int16_t ship, GunDirector* director, int16_t directorIndex);
// May give the mount to the director.
void GunAssignTurrets(int16_t ship, int16_t directorIndex, GunDirector* director, GunMount* mount);
// After the director's target changed.
void GunReleaseTurrets(int16_t ship, GunDirector* director, int16_t directorIndex);
// State machine, training, ammunition and the salvo of one director.
void GunDirectorFire(int16_t ship, int16_t directorIndex, GunDirector* director);
// 255 when the mount can fire at the target, else 0.
uint8_t GunTurretCanEngage(int16_t ship, int16_t target, const GunMount* mount);
// The mount works locally with no target from now on.
void GunTurretRelease(GunMount* mount);

// Shared by the director and turret passes.
// A target behind an ACTIVE friend nearer than it and within 4 degrees of
// the line of fire.
bool GunTargetMasked(int16_t ship, int16_t target);
// Ships neither move nor change status during the director and turret
// passes: between GunMaskHold (true) and (false) each pair's masking is
// worked out once.
void GunMaskHold(bool held);
// Trains the mount one second toward the target's bearing.
void GunTrainMount(int16_t ship, GunMount* mount, int16_t target);
// The reload countdown of a salvo of the gun type from the ship, seconds.
int16_t GunReloadCountdown(int16_t ship, int8_t gunType);
// Fires the mount's guns of the kind: magazine, readiness, reload, flash.
// False (nothing changed) when the magazine cannot supply a full salvo.
bool GunMountFireRounds(int16_t ship, GunMount* mount, int8_t kind);
// The kind the choice table gives this ship against the target.
int8_t GunChooseAmmo(int16_t ship, int16_t target);
// The mount's magazine, or null when its index or gun type lies outside the
// tables (such a mount counts as destroyed).
Magazine* GunMountMagazine(int16_t ship, const GunMount* mount);
