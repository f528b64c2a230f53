// Bodies that do nothing for the simulation jobs of the session schedule
// whose modules are not built yet. No stand-in logic: each goes when its
// module brings the real one.
#include "sim/air_pass.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/torp.h"

void GunUpdateDirectors() {}
void GunUpdateTurrets() {}
void ShipTickWeaponTimers() {}

void ShellUpdateAll() {}
void EnvTickEffects() {}

void TorpRunAll() {}
void AiTorpedoFire() {}

void AirFlyAircraft() {}
void AirUpdateGroups() {}
void AirUpdateBases() {}
void AirFlakFire() {}
