// The torpedo settings of every ship's mounts, which the saved game keeps.
#include "stations/tst.h"

int32_t gTorpAim[kTstMountSlots][kMaxShips];
int32_t gTorpSpread[kTstMountSlots][kMaxShips];
int32_t gTorpSpeedSetting[kTstMountSlots][kMaxShips];
int32_t gTorpStationMount[kMaxShips];
