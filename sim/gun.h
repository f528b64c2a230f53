// Gunnery: the directors and turrets of every ship, once a game second, and
// the per-pass countdown of the weapons' firing flashes.
#pragma once

// The director pass, then the turret pass (phase 0).
void GunUpdateDirectors();
void GunUpdateTurrets();
// Every normal pass after the phase work: gun and torpedo mounts' flashes.
void ShipTickWeaponTimers();
