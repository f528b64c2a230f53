// The air war's jobs in the session schedule: aircraft in flight, air
// groups, base air operations and anti-aircraft fire.
#pragma once

// Aircraft in flight and their attacks (phases 0, 2 and 4).
void AirFlyAircraft();
// Air groups and their missions, once a game second and every fast pass.
void AirUpdateGroups();
// The bases' air operations, once a game second and every fast pass.
void AirUpdateBases();
// Anti-aircraft fire of bases and ships at aircraft in flight (phase 1).
void AirFlakFire();
