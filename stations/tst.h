// Torpedo control (station 5): one torpedo mount of the current ship at a
// time, its control, aim, spread, speed setting, target and tubes, and fire.
// No key handler.
#pragma once

#include <cstdint>

#include "core/world/world.h"

struct InputEvent;

void TstEnter();
void TstUpdate();
void TstLeave();
void TstMouse(const InputEvent* event);

// The settings of every ship's mounts, [mount][ship], saved with the game;
// the tube states live with the torpedoes (gTorpTubes of sim/torp.h).
inline constexpr int32_t kTstMountSlots = 10;
// Aim in whole degrees 0..359 relative to the ship's heading.
extern int32_t gTorpAim[kTstMountSlots][kMaxShips];
// Spread selector: 0 three degrees, 1 one degree, 2 six degrees apart.
extern int32_t gTorpSpread[kTstMountSlots][kMaxShips];
// Speed setting 0..2 of the torpedo type.
extern int32_t gTorpSpeedSetting[kTstMountSlots][kMaxShips];
// Per ship, the mount the station shows (kept across visits).
extern int32_t gTorpStationMount[kMaxShips];
