// Ports and bases: ships in port, base logistics and ground combat.
#pragma once

#include <cstdint>

// Ships in port (hourly), base logistics (midnight), ground combat (6-hourly).
void PortHourlyUpdate();
void PortDailyLogistics();
void PortGroundCombat();

// The statuses a ship lying at its home base is put into.
void PortStartFueling(int16_t ship);
// Hours by the share of cells destroyed and the damage ratio; nothing for an
// undamaged ship. Fuel, troops and supplies aboard go ashore.
void PortStartRepair(int16_t ship);
void PortStartLoading(int16_t ship);
void PortStartUnloading(int16_t ship);
