// Ports and bases: ships in port, base logistics and ground combat.
#pragma once

#include <cstdint>

// Ships in port (hourly), base logistics (midnight), ground combat (6-hourly).
void PortHourlyUpdate();
void PortDailyLogistics();
void PortGroundCombat();

// A repaired ship as new: speed and turning restored, flooding gone, every
// cell, mount, director, magazine and system intact; fuel, troops and
// supplies aboard 0 (they went ashore when the repairs began).
void PortResetAfterRepair(int16_t ship);
// The computer's stance at a contested base of its own (hourly).
void PortContestLevel(int16_t base);

// The statuses a ship lying at its home base is put into.
void PortStartFueling(int16_t ship);
// Hours by the share of cells destroyed and the damage ratio; nothing for an
// undamaged ship. Fuel, troops and supplies aboard go ashore.
void PortStartRepair(int16_t ship);
void PortStartLoading(int16_t ship);
void PortStartUnloading(int16_t ship);
