// Ports and bases: ships in port, base logistics and ground combat.
#pragma once

// Ships in port (hourly), base logistics (midnight), ground combat (6-hourly).
void PortHourlyUpdate();
void PortDailyLogistics();
void PortGroundCombat();
