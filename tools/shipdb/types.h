// Encoding of the type records of AIRCRAFT.DAT and WEAPONS.DAT.
#pragma once

#include "core/world/db.h"
#include "tools/shipdb/source.h"

namespace shipdb {

int32_t GunShellClass(const GunSource& g);
int32_t GunBeltPenetration(const GunSource& g);
int32_t GunDeckPenetration(const GunSource& g);

// Throw std::runtime_error for a name too long for its record.
GunType EncodeGun(const GunSource& g);
TorpedoType EncodeTorpedo(const TorpedoSource& t);
AircraftType EncodeAircraft(const AircraftSource& a);

}  // namespace shipdb
