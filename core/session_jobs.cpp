// The game's combat jobs of the session schedule.
#include "core/session.h"
#include "sim/air_pass.h"
#include "sim/gun.h"
#include "sim/shell.h"
#include "sim/torp.h"

// Designated initializers must keep the member order of SessionCombatJobs. A job added to the
// struct needs its entry here too, since one left out becomes a null pointer that a pass would
// call.
const SessionCombatJobs gSessionGameJobs = {
    .shellUpdateAll = ShellUpdateAll,
    .envTickEffects = EnvTickEffects,
    .shipTickWeaponTimers = ShipTickWeaponTimers,
    .torpRunAll = TorpRunAll,
    .airFlyAircraft = AirFlyAircraft,
    .gunUpdateDirectors = GunUpdateDirectors,
    .gunUpdateTurrets = GunUpdateTurrets,
    .airUpdateBases = AirUpdateBases,
    .aiTorpedoFire = AiTorpedoFire,
    .airUpdateGroups = AirUpdateGroups,
    .airFlakFire = AirFlakFire,
};
const SessionCombatJobs* gSessionJobs = &gSessionGameJobs;
